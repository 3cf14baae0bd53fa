/*
 * Checks how Helicopter and Scenery read their folders. Configuration keys go into fields, and
 * numbered BODY_PART and LANDSCAPE_PART keys become animated parts with one shape per state; the
 * tests also cover the shadow and the reports for absent folders, files and keys. Each test writes
 * files into the WorldApp's temporary tree, loads them with the loader calls and compares getters,
 * shape counts, desktop messages and traced warning rows. Missing keys give one warning row each
 * in reading order, while absent folders and model files give message boxes. Several tests step
 * applyAnimation at a fixed seconds-per-frame to trace the state changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestSupport.h"
#include "platform/Object3D.h"
#include "platform/Picture.h"

using namespace world_test;

namespace {

// The kind phrases put into missing-key warnings, spelled exactly as the warnings carry them.
const char* const kHelicopterKind = "an helicopter folder";
const char* const kSceneryKind = "a scenery folder";

// Builds the expected warnings in the order of the given keys, because the loaders warn in reading
// order.
std::vector<std::string> missingKeyWarnings(const std::vector<std::string>& keys, const char* kind) {
    std::vector<std::string> out;
    for (const auto& key : keys) {
        out.push_back(missingKeyWarning(key, kind));
    }
    return out;
}

// The helicopter keys read whether or not body parts exist, in reading order. A missing numbered
// body-part key raises no warning, as the part tests show.
const std::vector<std::string> kHelicopterFixedKeys = {"HELICOPTER_NAME",
                                                       "HELICOPTER_VERSION",
                                                       "ENGINE_SOUND_FILE_NAME",
                                                       "CENTER_OF_GRAVITY_HEIGHT",
                                                       "MASS",
                                                       "MAIN_ROTOR_UNITARY_ABSOLUTE_LIFT",
                                                       "MAIN_ROTOR_AIRSPEED_LIFT",
                                                       "BODY_UNITARY_TILT_SPEED",
                                                       "TAIL_UNITARY_ROTATION_SPEED",
                                                       "BODY_TRANSLATION_FRICTION_COEFFICIENT",
                                                       "TAIL_ROTATION_FRICTION_COEFFICIENT",
                                                       "BACK_FACES_RENDERING"};

// The scenery keys that warn when absent, in reading order. The flood light keys are not among
// them, since a scenery with no configuration still ends up with a white flood light and no
// warning for it.
const std::vector<std::string> kSceneryKeys = {"SCENERY_NAME",
                                               "SCENERY_VERSION",
                                               "AMBIENT_SOUND_FILE_NAME",
                                               "AMBIENT_LIGHT_COLOR",
                                               "AMBIENT_LIGHT_INTENSITY",
                                               "FOG",
                                               "FOG_START_DISTANCE",
                                               "FOG_COLOR",
                                               "RENDERING_DISTANCE",
                                               "GRAVITY",
                                               "HELICOPTER_POSITION_ON_X_AXIS_AT_START",
                                               "HELICOPTER_POSITION_ON_Z_AXIS_AT_START",
                                               "HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START"};

// Casts a group item to Object3D for body or landscape parts. The index counts from 0, while the
// keys count parts from 1.
Ref<Object3D> part(const Group3D& group, int index) {
    return refCast<Object3D>(group.Item(index));
}

class WorldFolders : public ::testing::Test {
  protected:
    // A helicopter loaded from a folder holding the configuration with these extra lines.
    Ref<Helicopter> helicopterWith(const std::string& extraLines, Keys keys = helicopterKeys()) {
        // Writes the configuration and then loads it: configuration, body, shadow, initialize. The
        // body is built from the part file names the configuration read, and initialize resets the
        // animation states afterwards.
        w.folders.write("Helicopter/Helicopter configuration.txt", text(keys, extraLines));
        auto h = makeRef<Helicopter>();
        w.app.setHelicopter(h);
        h->loadConfigurationFile(w.folder("Helicopter"));
        h->loadBodyFile(w.folder("Helicopter"));
        h->loadShadow();
        h->initialize();
        return h;
    }

    WorldApp w;
};

}  // namespace

TEST_F(WorldFolders, HelicopterKeysAreReadIntoTheirFields) {
    w.loadScenery(sceneryKeys());
    TraceRows trace;
    // The trace is created before loading, so any warning row from the load lands in it.
    auto h = w.loadHelicopter(with(helicopterKeys(), "BACK_FACES_RENDERING", "true"));
    EXPECT_TRUE(trace.rows().empty());
    EXPECT_TRUE(w.desktop.messages.empty());
    EXPECT_EQ(h->getHelicopterName(), "Test copter");
    EXPECT_EQ(h->getHelicopterVersion(), "1.0");
    EXPECT_EQ(h->getEngineSoundFileName(), "Engine.wav");
    EXPECT_EQ(h->getCenterOfGravityHeight(), 0.2);
    EXPECT_EQ(h->getMass(), 2.0);
    EXPECT_EQ(h->getMainRotorUnitaryAbsoluteLift(), 10.0);
    EXPECT_EQ(h->getBodyUnitaryTiltSpeed(), 1.0);
    EXPECT_EQ(h->getTailUnitaryRotationSpeed(), 2.0);
    // With no BODY_PART keys there are zero parts and an empty body group.
    EXPECT_EQ(h->getNumberOfBodyParts(), 0);
    EXPECT_EQ(h->getBody()->Count(), 0);
}

TEST_F(WorldFolders, EveryMissingKeyWarnsInReadingOrder) {
    w.loadScenery(sceneryKeys());
    {
        // Without the configuration file there is one message box and then a warning row for every
        // fixed key in order. Text fields stay empty and numbers stay at zero.
        SCOPED_TRACE("no configuration file");
        w.folders.makeFolder("Empty");
        TraceRows trace;
        auto h = makeRef<Helicopter>();
        h->loadConfigurationFile(w.folder("Empty"));
        EXPECT_EQ(w.desktop.messages,
                  std::vector<std::string>{"The \"Helicopter configuration.txt\" file does not exist."});
        EXPECT_EQ(trace.rows(), missingKeyWarnings(kHelicopterFixedKeys, kHelicopterKind));
        EXPECT_EQ(h->getMass(), 0.0);
        EXPECT_EQ(h->getHelicopterName(), "");
        EXPECT_EQ(h->getNumberOfBodyParts(), 0);
    }
    {
        SCOPED_TRACE("empty values, non-numbers, huge numbers");
        TraceRows trace;
        // An empty value and a blank name count as missing and warn. A non-number does not warn
        // but reads as 0.
        auto h = helicopterWith("", with(with(with(helicopterKeys(), "MASS", ""), "HELICOPTER_NAME", "  "),
                                         "CENTER_OF_GRAVITY_HEIGHT", "abc"));
        EXPECT_EQ(trace.rows(), missingKeyWarnings({"HELICOPTER_NAME", "MASS"}, kHelicopterKind));
        EXPECT_EQ(h->getCenterOfGravityHeight(), 0.0);
        // 1e999 overflows a double, yet the mass must still come out finite.
        auto huge = helicopterWith("", with(helicopterKeys(), "MASS", "1e999"));
        EXPECT_TRUE(std::isfinite(huge->getMass()));
    }
}

TEST_F(WorldFolders, AMissingFolderIsReportedByEachLoader) {
    auto h = makeRef<Helicopter>();
    // Each loader call with an absent or null folder adds one message: three for the helicopter
    // and two for the scenery. Both groups stay empty.
    h->loadConfigurationFile(w.folder("Nowhere"));
    h->loadBodyFile(w.folder("Nowhere"));
    h->loadConfigurationFile(nullptr);
    auto s = makeRef<Scenery>();
    s->loadConfigurationFile(w.folder("Nowhere"));
    s->loadLandscapeFile(nullptr);
    // The quoted word is the loader's parameter name, not the path, so every helicopter case gives
    // the same text.
    const std::string helicopterFolder = "The \"helicopterFolder\" folder does not exist.";
    const std::string sceneryFolder = "The \"sceneryFolder\" folder does not exist.";
    EXPECT_EQ(w.desktop.messages, (std::vector<std::string>{helicopterFolder, helicopterFolder,
                                                            helicopterFolder, sceneryFolder, sceneryFolder}));
    EXPECT_EQ(h->getBody()->Count(), 0);
    EXPECT_EQ(s->getLandscape()->Count(), 0);
}

TEST_F(WorldFolders, PartKeyLoopStopsAtTheFirstGap) {
    w.loadScenery(sceneryKeys());
    // Builds the file-name and duration lines of one state. p and s are written as given, so "01"
    // tests a leading zero.
    const auto state = [](const char* p, const char* s) {
        return std::string("BODY_PART_") + p + "_STATE_" + s + "_FILE_NAME = m.obj\nBODY_PART_" + p +
               "_STATE_" + s + "_DURATION = 0.5\n";
    };
    // Parts are read from 1 upward until the first part with no state-1 file name, and each part's
    // states the same way up to the first gap. Parts 1 and 2 are read, part 3 has no state 1, so
    // its state 2 is ignored. "01" is not part 1, and a duration alone makes no state.
    const struct {
        const char* name;
        std::string lines;
        std::vector<int32_t> states;
    } cases[] = {
        {"gap in the parts", state("1", "1") + state("1", "2") + state("2", "1") + state("3", "2"), {2, 1}},
        {"gap in the states", state("1", "1") + state("1", "2") + state("1", "4"), {2}},
        {"no first part", state("2", "1"), {}},
        {"leading zero", state("01", "1"), {}},
        {"duration without file name", "BODY_PART_1_STATE_1_DURATION = 1\n", {}},
    };
    // Every state points at the same one-triangle model, so only the key loop decides the counts.
    w.folders.write("Helicopter/m.obj", kTriangleModel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TraceRows trace;
        auto h = helicopterWith(c.lines);
        EXPECT_TRUE(trace.rows().empty());
        // The part count from the configuration and the number of children in the body group must
        // agree. ASSERT stops the test before it indexes a part that is not there.
        ASSERT_EQ(h->getNumberOfBodyParts(), static_cast<int32_t>(c.states.size()));
        ASSERT_EQ(h->getBody()->Count(), static_cast<int>(c.states.size()));
        for (std::size_t p = 0; p < c.states.size(); ++p) {
            EXPECT_EQ(h->getNumberOfBodyPartStates(static_cast<int32_t>(p)), c.states[p]);
            EXPECT_EQ(part(*h->getBody(), static_cast<int>(p))->ShapeCount(), c.states[p]);
            // The getters count state indices from 0, while the keys count from 1.
            EXPECT_EQ(h->getBodyPartStateFileName(static_cast<int32_t>(p), 0), "m.obj");
            EXPECT_EQ(h->getBodyPartStateDuration(static_cast<int32_t>(p), 0), 0.5);
        }
    }
}

TEST_F(WorldFolders, AMissingDurationWarnsForThatStateAndLastsOneFrame) {
    w.loadScenery(sceneryKeys());
    w.folders.write("Helicopter/m.obj", kTriangleModel);
    TraceRows trace;
    auto h = helicopterWith(
        "BODY_PART_1_STATE_1_FILE_NAME = m.obj\nBODY_PART_1_STATE_1_DURATION = 1\n"
        "BODY_PART_2_STATE_1_FILE_NAME = m.obj\nBODY_PART_2_STATE_1_DURATION = 1\n"
        "BODY_PART_2_STATE_2_FILE_NAME = m.obj\nBODY_PART_2_STATE_2_DURATION = 1\n"
        "BODY_PART_2_STATE_3_FILE_NAME = m.obj\nBODY_PART_2_STATE_3_DURATION =\n");
    EXPECT_EQ(trace.rows(), missingKeyWarnings({"BODY_PART_2_STATE_3_DURATION"}, kHelicopterKind));
    EXPECT_EQ(h->getBodyPartStateDuration(1, 2), 0.0);
}

TEST_F(WorldFolders, PartsAndStatesBeyondTheTablesAreNotRead) {
    std::string lines;
    // 300 parts, and 300 states of part 1, go past 256. The counts stop at 256 without any error.
    for (int p = 1; p <= 300; ++p) {
        lines += "BODY_PART_" + std::to_string(p) + "_STATE_1_FILE_NAME = m.obj\n";
        lines += "BODY_PART_" + std::to_string(p) + "_STATE_1_DURATION = 1\n";
    }
    for (int s = 2; s <= 300; ++s) {
        lines += "BODY_PART_1_STATE_" + std::to_string(s) + "_FILE_NAME = m.obj\n";
        lines += "BODY_PART_1_STATE_" + std::to_string(s) + "_DURATION = 1\n";
    }
    w.folders.write("Helicopter/Helicopter configuration.txt", text(helicopterKeys(), lines));
    auto h = makeRef<Helicopter>();
    // Only the configuration is loaded, since this test checks counts and no model file is
    // written.
    h->loadConfigurationFile(w.folder("Helicopter"));
    EXPECT_EQ(h->getNumberOfBodyParts(), 256);
    EXPECT_EQ(h->getNumberOfBodyPartStates(0), 256);
    // Index 255 is part 256, the last one read, and it has a single state.
    EXPECT_EQ(h->getNumberOfBodyPartStates(255), 1);
}

TEST_F(WorldFolders, EveryStateKeepsItsShapeIndexWhateverItsFile) {
    w.loadScenery(sceneryKeys());
    w.folders.write("Helicopter/a.obj", kTriangleModel);
    // This file exists beside the helicopter folder, yet the state naming "../outside.obj" is
    // still reported as not existing.
    w.folders.write("outside.obj", kTriangleModel);
    w.folders.write("Helicopter/empty.obj", "");
    w.folders.write("Helicopter/text.obj", "This is not a model at all.\n\x01\x02\xff");
    w.folders.write("Helicopter/truncated.obj", std::string(kTriangleModel).substr(0, 20));
    w.folders.makeFolder("Helicopter/folder.obj");
    // Part 1 gets eight states, one per case, with a.obj repeated at the end. Every state adds a
    // shape whether or not its file loads, so the part has 8 shapes.
    const std::vector<std::string> names = {"a.obj",     "missing.obj", "../outside.obj", "sub/a.obj",
                                            "empty.obj", "text.obj",    "folder.obj",     "a.obj"};
    std::string lines;
    for (std::size_t s = 0; s < names.size(); ++s) {
        lines += "BODY_PART_1_STATE_" + std::to_string(s + 1) + "_FILE_NAME = " + names[s] + "\n";
        lines += "BODY_PART_1_STATE_" + std::to_string(s + 1) + "_DURATION = 0\n";
    }
    lines += "BODY_PART_2_STATE_1_FILE_NAME = truncated.obj\nBODY_PART_2_STATE_1_DURATION = 1\n";
    TraceRows trace;
    auto h = helicopterWith(lines);

    // Absent files, including the one reached through .. and the one in a subfolder, get one
    // message box each. Files that exist but hold no model get a warning row instead.
    EXPECT_EQ(w.desktop.messages, (std::vector<std::string>{"The \"missing.obj\" file does not exist.",
                                                            "The \"../outside.obj\" file does not exist.",
                                                            "The \"sub/a.obj\" file does not exist."}));
    // Files that are there but hold no model are named in the warnings.
    const auto rows = trace.rows();
    for (const char* name : {"empty.obj", "text.obj", "folder.obj"}) {
        EXPECT_EQ(std::count(rows.begin(), rows.end(),
                             "The \"" + std::string(name) + "\" file could not be read as a 3D model."),
                  1)
            << name;
    }
    ASSERT_EQ(h->getBody()->Count(), 2);
    // States whose files failed still count as shapes, which keeps each state index equal to its
    // shape index.
    EXPECT_EQ(part(*h->getBody(), 0)->ShapeCount(), static_cast<int>(names.size()));
    EXPECT_EQ(part(*h->getBody(), 1)->ShapeCount(), 1);
    // The animation cycles through all of them without failing.
    w.app.numberOfSecondsPerFrame_ = 0.04;
    for (int frame = 0; frame < 20; ++frame) {
        h->applyAnimation();
    }
    EXPECT_EQ(part(*h->getBody(), 0)->Shape(), 20 % 8);
}

TEST_F(WorldFolders, BackFacesFollowTheHelicopterKeyOnly) {
    w.loadScenery(sceneryKeys());
    w.folders.write("Helicopter/m.obj", kTriangleModel);
    const std::string onePart = "BODY_PART_1_STATE_1_FILE_NAME = m.obj\nBODY_PART_1_STATE_1_DURATION = 1\n";
    // Each spelling of true tested here turns back faces on. "1", "False" and an absent key leave
    // them off.
    for (const auto& [value, expected] : std::vector<std::pair<std::optional<std::string>, bool>>{
             {"True", true}, {"TRUE", true}, {"False", false}, {"1", false}, {std::nullopt, false}}) {
        auto h = helicopterWith(onePart, with(helicopterKeys(), "BACK_FACES_RENDERING", value));
        EXPECT_EQ(part(*h->getBody(), 0)->RenderBackFaces(), expected) << value.value_or("(none)");
    }
}

TEST_F(WorldFolders, PartsAnimateThroughTheirStatesAndWrap) {
    w.loadScenery(sceneryKeys());
    w.folders.write("Helicopter/m.obj", kTriangleModel);
    auto h = helicopterWith(
        "BODY_PART_1_STATE_1_FILE_NAME = m.obj\nBODY_PART_1_STATE_1_DURATION = 0.1\n"
        "BODY_PART_1_STATE_2_FILE_NAME = m.obj\nBODY_PART_1_STATE_2_DURATION = 0\n"
        "BODY_PART_1_STATE_3_FILE_NAME = m.obj\nBODY_PART_1_STATE_3_DURATION = 0.1\n"
        "BODY_PART_2_STATE_1_FILE_NAME = m.obj\nBODY_PART_2_STATE_1_DURATION = 0.05\n");
    // Part 1 cycles through three states. Part 2 has one state, so its shape never changes, but
    // its elapsed time still counts and resets.
    const Ref<Object3D> rotor = part(*h->getBody(), 0);
    const Ref<Object3D> single = part(*h->getBody(), 1);
    // Starting from shape 0 makes the first frame's expected shape match state 0.
    rotor->setShape(0);
    w.app.numberOfSecondsPerFrame_ = 0.04;
    // Frame by frame: the state and shape of part 1 and the elapsed time of part 2. A state of 0.1 s
    // lasts three frames (0.04, 0.08, 0.12) and the time beyond it is dropped.
    const struct {
        int32_t state;
        double singleElapsed;
    } frames[] = {{0, 0.04}, {0, 0.0}, {1, 0.04}, {2, 0.0}, {2, 0.04}, {2, 0.0}, {0, 0.04}};
    // Part 2 lasts 0.05 s. Its time reads 0.04 after one frame, then 0.08 passes 0.05 and it wraps
    // to its only state with the time reset to 0. Part 1's zero-length second state shows for one
    // frame, frame 3, before state 2.
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE(f + 1);
        h->applyAnimation();
        EXPECT_EQ(h->getBodyPartCurrentState(0), frames[f].state);
        EXPECT_EQ(rotor->Shape(), frames[f].state);
        EXPECT_EQ(h->getBodyPartCurrentState(1), 0);
        EXPECT_EQ(single->Shape(), 0);
        EXPECT_NEAR(h->getBodyPartCurrentStateElapsedTime(1), frames[f].singleElapsed, 1e-12);
    }
    for (int f = 0; f < 4; ++f) {
        h->applyAnimation();  // frames 8 to 11: states 0, 0, 1, 2
    }
    ASSERT_EQ(rotor->Shape(), 2);
    // initialize resets the current state and its elapsed time but leaves the shape that is shown.
    h->initialize();
    EXPECT_EQ(h->getBodyPartCurrentState(0), 0);
    EXPECT_EQ(h->getBodyPartCurrentStateElapsedTime(0), 0.0);
    h->applyAnimation();
    h->applyAnimation();
    EXPECT_EQ(rotor->Shape(), 2);  // shown until the next change
    // The first two frames at 0.04 keep state 0, since 0.08 < 0.1. The third passes 0.1 and moves
    // to state 1.
    h->applyAnimation();
    EXPECT_EQ(rotor->Shape(), 1);  // the first change after a restart shows shape 1
}

TEST_F(WorldFolders, ShadowIsADarkDiscLyingOnTheGround) {
    const Ref<Picture> picture = Helicopter::drawShadowPicture();
    // The picture is 32 by 32. The mask is white outside the disc, mid grey just inside the rim
    // and near-black at the centre.
    ASSERT_EQ(picture->Width(), 32);
    ASSERT_EQ(picture->Height(), 32);
    Graphics& mask = picture->Mask().graphics();
    EXPECT_EQ(mask.Pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mask.Pixel(31, 16), RGB(255, 255, 255));
    EXPECT_EQ(mask.Pixel(16, 1), RGB(150, 150, 150));  // just inside the rim
    EXPECT_EQ(mask.Pixel(1, 16), RGB(150, 150, 150));
    EXPECT_EQ(mask.Pixel(16, 16), RGB(10, 10, 10));  // the innermost disc
    EXPECT_EQ(mask.Pixel(15, 15), RGB(10, 10, 10));
    // Every colour pixel is black, so the disc varies only through its mask.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(picture->graphics().Pixel(x, y), RGB(0, 0, 0)) << x << "," << y;
        }
    }

    Helicopter h;
    // The shadow object is built from the drawn picture without any configuration being loaded.
    h.loadShadow();
    const Object3D& shadow = *h.getShadow();
    EXPECT_EQ(shadow.ShapeCount(), 1);
    EXPECT_TRUE(shadow.NullShader());
    // The shadow sits 0.01 up on Y above the origin.
    EXPECT_EQ(shadow.Position(), Vector3D(0.0, 0.01, 0.0));
    // The orientation must carry +Z onto +Y, so the picture lies flat with its face up.
    const Vector3D facing = shadow.Orientation().Transform({0, 0, 1});
    EXPECT_NEAR(facing.Y, 1.0, 1e-9);  // the picture's face looks up
}

TEST_F(WorldFolders, SceneryKeysLightsAndGravity) {
    TraceRows trace;
    auto s = w.loadScenery(with(sceneryKeys(), "FLOOD_LIGHT_INTENSITY", "80"));
    EXPECT_TRUE(trace.rows().empty());
    EXPECT_EQ(s->getSceneryName(), "Test field");
    EXPECT_EQ(s->getSceneryVersion(), "2.1");
    EXPECT_EQ(s->getAmbientSoundFileName(), "Ambience.wav");
    // The flood light defaults to white, pointing straight down.
    EXPECT_EQ(s->getAmbientLightColor(), RGB(128, 64, 255));
    EXPECT_EQ(s->getAmbientLightIntensity(), 60);
    EXPECT_EQ(s->getFloodLightColor(), RGB(255, 255, 255));
    EXPECT_EQ(s->getFloodLightIntensity(), 0);
    EXPECT_EQ(*s->getFloodLightDirection(), Vector3D(0, -1, 0));
    EXPECT_TRUE(s->getFog());
    EXPECT_EQ(s->getFogStartDistance(), 150);
    EXPECT_EQ(s->getFogColor(), RGB(180, 200, 230));
    EXPECT_EQ(s->getRenderingDistance(), 800);
    EXPECT_EQ(s->getGravityLength(), 9.81);
    EXPECT_EQ(*s->getGravity(), Vector3D(0, -9.81, 0));
    EXPECT_EQ(*s->getVertical(), Vector3D(0, 1, 0));
    EXPECT_EQ(s->getHelicopterPositionOnXAxisAtStart(), 1.5);
    EXPECT_EQ(s->getHelicopterPositionOnZAxisAtStart(), -4.0);
    EXPECT_EQ(s->getHelicopterRotationAboutYAxisAtStart(), 0.5);

    // A negative GRAVITY flips the vector upward: -3 gives (0, 3, 0). "False" turns fog off.
    auto up = w.loadScenery(with(with(sceneryKeys(), "GRAVITY", "-3"), "FOG", "False"));
    EXPECT_EQ(*up->getGravity(), Vector3D(0, 3, 0));
    EXPECT_FALSE(up->getFog());

    TraceRows noGravity;
    // Without GRAVITY, its warning is the only row and gravity has zero length. A rendering
    // distance of 1e20 does not fit an int, so it saturates to INT_MAX, 2147483647.
    auto weightless =
        w.loadScenery(with(with(sceneryKeys(), "GRAVITY", std::nullopt), "RENDERING_DISTANCE", "1e20"));
    EXPECT_EQ(noGravity.rows(), missingKeyWarnings({"GRAVITY"}, kSceneryKind));
    EXPECT_EQ(weightless->getGravity()->LenSquared(), 0.0);
    EXPECT_EQ(weightless->getRenderingDistance(), 2147483647);  // saturates
}

TEST_F(WorldFolders, SceneryWithoutConfigurationWarnsForEveryKey) {
    w.folders.makeFolder("Bare");
    TraceRows trace;
    auto s = makeRef<Scenery>();
    // A folder without the configuration file gives one message box and a warning for every
    // scenery key in order. The flood light is white, gravity is zero and loadLandscapeFile adds
    // no parts.
    s->loadConfigurationFile(w.folder("Bare"));
    s->loadLandscapeFile(w.folder("Bare"));
    EXPECT_EQ(w.desktop.messages,
              std::vector<std::string>{"The \"Scenery configuration.txt\" file does not exist."});
    EXPECT_EQ(trace.rows(), missingKeyWarnings(kSceneryKeys, kSceneryKind));
    EXPECT_EQ(s->getFloodLightColor(), RGB(255, 255, 255));
    EXPECT_EQ(*s->getGravity(), Vector3D(0, 0, 0));
    EXPECT_EQ(s->getLandscape()->Count(), 0);
}

TEST_F(WorldFolders, LandscapeAnimatesOnAcrossStarts) {
    w.folders.write("Scenery/flag1.obj", kTriangleModel);
    w.folders.write("Scenery/flag2.obj", kTriangleModel);
    Keys keys = sceneryKeys();
    // Two landscape states of 0.1 s each, keyed the same way as the body parts.
    keys = with(keys, "LANDSCAPE_PART_1_STATE_1_FILE_NAME", "flag1.obj");
    keys = with(keys, "LANDSCAPE_PART_1_STATE_1_DURATION", "0.1");
    keys = with(keys, "LANDSCAPE_PART_1_STATE_2_FILE_NAME", "flag2.obj");
    keys = with(keys, "LANDSCAPE_PART_1_STATE_2_DURATION", "0.1");
    const auto s = w.loadScenery(keys);
    ASSERT_EQ(s->getLandscape()->Count(), 1);
    const Ref<Object3D> flag = part(*s->getLandscape(), 0);
    EXPECT_EQ(flag->ShapeCount(), 2);
    // Back faces are off for landscape parts.
    EXPECT_FALSE(flag->RenderBackFaces());
    w.app.numberOfSecondsPerFrame_ = 0.05;
    s->applyAnimation();
    s->initialize();  // a start changes nothing
    // At 0.05 s per frame, the first frame leaves state 0 at 0.05 and initialize does not reset
    // it. The second frame reaches 0.1 and moves to shape 1, whereas a reset would have left shape
    // 0.
    s->applyAnimation();
    EXPECT_EQ(flag->Shape(), 1);
}

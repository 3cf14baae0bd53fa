/*
 * Checks how the application turns the preferred scenery and helicopter folder names into loaded
 * objects. Each test writes folders into a temporary application folder, sets the preference name
 * and calls createScenery or createHelicopter. It then checks the loaded object, the preference
 * afterwards and the messages on the test desktop. A missing scenery falls back to a default with
 * a message, while a missing helicopter falls back to Hughes without one. When the fallback is
 * missing too, the previous object is kept.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "app/PreferencesModule.h"

using namespace world_test;

namespace {

class WorldCreation : public ::testing::Test {
  protected:
    // Points the application folder at the temporary tree, so the Sceneries and Helicopters
    // lookups read the test's files. TearDown clears it again.
    void SetUp() override { FolderItem::setApplicationFolderForTesting(w.folders.path()); }
    void TearDown() override { FolderItem::setApplicationFolderForTesting(std::nullopt); }

    // Writes a minimal scenery whose distinctive key is the starting X position, which the tests
    // read back to tell which scenery was loaded.
    void scenery(const std::string& name, double startX) {
        w.folders.write(
            "Sceneries/" + name + "/Scenery configuration.txt",
            text(with(sceneryKeys(), "HELICOPTER_POSITION_ON_X_AXIS_AT_START", std::to_string(startX))));
        // Sound files that hold no sound: a warning row each, no message box.
        w.folders.write("Sceneries/" + name + "/Ambience.wav", "silence");
    }
    // The helicopter's name key equals its folder name, so getHelicopterName shows which folder
    // was loaded.
    void helicopter(const std::string& name) {
        w.folders.write("Helicopters/" + name + "/Helicopter configuration.txt",
                        text(with(helicopterKeys(), "HELICOPTER_NAME", name)));
        w.folders.write("Helicopters/" + name + "/Engine.wav", "silence");
    }

    WorldApp w;
};

// The name the application falls back to, as the messages and the reset preference show.
const char* const kFallbackScenery = "Country field with cloudy blue sky";

}  // namespace

TEST_F(WorldCreation, NamedSceneryLoadsWithoutAWord) {
    scenery("Hills", 7.0);
    PreferencesModule::sceneryFolderItemName = "Hills";
    w.app.createScenery();
    ASSERT_TRUE(w.app.getScenery());
    EXPECT_EQ(w.app.getScenery()->getHelicopterPositionOnXAxisAtStart(), 7.0);
    EXPECT_TRUE(w.desktop.messages.empty());
}

TEST_F(WorldCreation, MissingSceneryIsReportedAndTheFallbackKept) {
    scenery(kFallbackScenery, 3.0);
    w.folders.write("Sceneries/Flat file", "not a folder");
    // These names are not scenery folders: one is absent, one is a plain file, one climbs out of
    // the folder and one is empty. Each gives the same message and the fallback.
    for (const char* name : {"Gone", "Flat file", "../Sceneries/Hills", ""}) {
        SCOPED_TRACE(name);
        w.desktop.messages.clear();
        PreferencesModule::sceneryFolderItemName = name;
        w.app.createScenery();
        EXPECT_EQ(w.desktop.messages,
                  std::vector<std::string>{"The \"" + std::string(name) +
                                           "\" scenery folder does not exist in the \"Sceneries\" folder."});
        // The preference itself is rewritten to the fallback name, not only the loaded scenery.
        EXPECT_EQ(PreferencesModule::sceneryFolderItemName, kFallbackScenery);
        EXPECT_EQ(w.app.getScenery()->getHelicopterPositionOnXAxisAtStart(), 3.0);
    }
}

TEST_F(WorldCreation, BothSceneriesMissingKeepThePreviousScenery) {
    scenery("Hills", 7.0);
    PreferencesModule::sceneryFolderItemName = "Hills";
    w.app.createScenery();
    const Ref<Scenery> previous = w.app.getScenery();
    PreferencesModule::sceneryFolderItemName = "Gone";
    w.app.createScenery();
    // Two messages appear, first for the named folder and then for the default one, and the
    // scenery is not replaced.
    EXPECT_EQ(w.desktop.messages,
              (std::vector<std::string>{
                  "The \"Gone\" scenery folder does not exist in the \"Sceneries\" folder.",
                  "The default \"Country field with cloudy blue sky\" scenery folder does not exist in the "
                  "\"Sceneries\" folder."}));
    EXPECT_EQ(w.app.getScenery(), previous);
}

TEST_F(WorldCreation, HelicopterFallsBackSilentlyAndStartsAtTheSceneryStart) {
    scenery("Hills", 7.0);
    PreferencesModule::sceneryFolderItemName = "Hills";
    w.app.createScenery();
    helicopter("Hughes");
    helicopter("Robinson R22");

    PreferencesModule::helicopterFolderItemName = "Robinson R22";
    w.app.createHelicopter();
    EXPECT_EQ(w.app.getHelicopter()->getHelicopterName(), "Robinson R22");

    PreferencesModule::helicopterFolderItemName = "Gone";
    w.app.createHelicopter();
    // Unlike sceneries, a missing helicopter raises no message, and the preference moves to the
    // fallback, Hughes.
    EXPECT_TRUE(w.desktop.messages.empty());
    EXPECT_EQ(PreferencesModule::helicopterFolderItemName, "Hughes");
    const Ref<Helicopter> h = w.app.getHelicopter();
    EXPECT_EQ(h->getHelicopterName(), "Hughes");
    // Loaded, with its shadow, and initialised at the scenery's start.
    EXPECT_TRUE(h->getShadow());
    // 7.0 is this scenery's starting X. 0.2 and -4.0 match the centre of gravity height and the
    // starting Z set by the shared test keys.
    EXPECT_EQ(h->getPosition(), Vector3D(7.0, 0.2, -4.0));

    // Removing the fallback folder itself makes the next call report it and keep the existing
    // helicopter.
    std::filesystem::remove_all(w.folders.path() / "Helicopters" / "Hughes");
    w.app.createHelicopter();
    EXPECT_EQ(w.desktop.messages,
              std::vector<std::string>{
                  "The default \"Hughes\" helicopter folder does not exist in the \"Helicopters\" folder."});
    EXPECT_EQ(w.app.getHelicopter(), h);
}

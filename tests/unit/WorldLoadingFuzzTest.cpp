// Loads mutated helicopter and scenery folders through the real loaders (configuration reader, 3D
// model loaders) and flies them a little: whatever the files hold, loading reports and goes on, and
// the flight step and the animations stay clean under the sanitizers. The mutations come from a fixed
// seed, so a failure repeats; the number of rounds bounds the time.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>

#include "WorldTestSupport.h"

using namespace world_test;

namespace {

// Each round copies fresh fixtures, mutates them, loads both folders and flies 25 frames, so the
// test's run time grows linearly with this count.
constexpr int kRounds = 80;

// Values that replace what follows the "=" of a mutated line: empty and blank text, non-finite and
// overflowing numbers, negatives, integers too large for 32 bits, booleans in two spellings, text
// and lists where a number is read, and names that are relative paths, parent paths or bare file
// names.
const char* const kNastyValues[] = {
    "",         " ",          "nan",        "inf",         "-inf",       "1e999",        "-1e999", "1e-320",
    "0",        "-0",         "-1",         "256",         "257",        "99999999999",  "True",   "true",
    "abc",      "1,2",        "1, 2, 3, 4", "../body.obj", "/",          "sub/body.obj", ".",      "..",
    "body.obj", "rotor2.obj", "=",          "\x01\xff",    "4294967296", "2147483648"};

// Whole lines appended to a configuration rather than replacing one: part and state indices at
// zero, past the list or far out at 256, a negative and a zero duration, and a negative gravity.
const char* const kPartKeys[] = {"BODY_PART_1_STATE_3_FILE_NAME = rotor1.obj",
                                 "BODY_PART_3_STATE_1_FILE_NAME = body.obj",
                                 "BODY_PART_0_STATE_1_FILE_NAME = body.obj",
                                 "BODY_PART_256_STATE_1_FILE_NAME = body.obj",
                                 "BODY_PART_2_STATE_2_DURATION = -5",
                                 "LANDSCAPE_PART_3_STATE_1_FILE_NAME = flag1.obj",
                                 "LANDSCAPE_PART_2_STATE_3_FILE_NAME = ground.obj",
                                 "LANDSCAPE_PART_2_STATE_1_DURATION = 0",
                                 "GRAVITY = -9.81"};

// Reads the whole file as raw bytes; a missing or unreadable file gives an empty string, because
// the failed stream yields an empty iterator range.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream truncates the file first and is closed at the end of the statement; binary
// mode keeps CR bytes and random byte values exactly as mutated.
void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// All randomness comes from one generator, so every mutation depends on the seed and on the exact
// sequence of calls; adding or reordering a call anywhere in the test changes every later
// mutation.
class Mutator {
  public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // Uniform in [0, n - 1]; n must be at least 1, which is why callers pass a size plus one or
    // check for emptiness first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Splits on '\n' and drops the separators: "a\n\nb" gives "a", "", "b", a trailing newline
    // adds no empty last element, and empty text gives no lines.
    std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            // For "ab\ncd": the first pass finds end 2 and takes "ab", start becomes 3; the second
            // finds no newline, takes "cd" and start jumps to the size, ending the loop.
            out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return out;
    }

    // Applies 1 to 4 mutations, each to a randomly picked line (the same line can be hit twice),
    // rejoins every line with '\n', and in 1 case out of 8 cuts the result at a random length;
    // empty text stays empty.
    std::string configuration(const std::string& text) {
        std::vector<std::string> all = lines(text);
        for (int n = 1 + below(4); n > 0 && !all.empty(); --n) {
            std::string& line = all[static_cast<std::size_t>(below(static_cast<int>(all.size())))];
            switch (below(6)) {
                case 0:  // a nasty value
                    // If the line has no '=', find returns npos and npos + 1 wraps to 0, so the
                    // whole line becomes a blank plus the value; "GRAVITY = 9.81" keeps "GRAVITY
                    // =" and becomes "GRAVITY = nan" for that value.
                    line = line.substr(0, line.find('=') + 1) + " " +
                           kNastyValues[below(std::size(kNastyValues))];
                    break;
                case 1:  // a line gone
                    line.clear();
                    break;
                case 2:  // a part or state beyond the list, or a strange one
                    // Appending grows the list, so a later pass of the same loop can pick and
                    // mutate the appended line too.
                    all.push_back(kPartKeys[below(std::size(kPartKeys))]);
                    break;
                case 3:  // random bytes
                    // Up to three positions are overwritten, possibly the same one twice; an empty
                    // line is left as it is.
                    for (int k = 0; k < 3 && !line.empty(); ++k) {
                        line[static_cast<std::size_t>(below(static_cast<int>(line.size())))] =
                            static_cast<char>(below(256));
                    }
                    break;
                case 4:  // CR line ends, blanks
                    // The rejoin adds '\n' after the CR, giving a CRLF line end plus a leading
                    // blank.
                    line = " " + line + "\r";
                    break;
                default:  // a very long line
                    // Up to 99999 characters, appended to whatever the line holds, key or value.
                    line += std::string(static_cast<std::size_t>(below(100000)), 'x');
            }
        }
        std::string out;
        for (const auto& line : all) {
            out += line + "\n";
        }
        // The cut length runs from 0 to the full size inclusive, so the file may end up empty,
        // whole, or cut mid-line without a final newline.
        return below(8) == 0
                   ? out.substr(0, static_cast<std::size_t>(below(static_cast<int>(out.size()) + 1)))
                   : out;
    }

    // A model, material or texture file damaged in one of several ways (or left whole).
    void damage(const std::filesystem::path& file) {
        std::string contents = readFile(file);
        // Cases 0 to 5 damage the file and case 6 leaves it whole; since the caller damages only
        // one file in three, most non-configuration files stay intact.
        switch (below(7)) {
            case 0:
                // Keeps a prefix of 0 up to the full length.
                writeFile(file, contents.substr(0, static_cast<std::size_t>(
                                                       below(static_cast<int>(contents.size()) + 1))));
                break;
            case 1:
                // Up to eight bytes are overwritten; an empty file is rewritten unchanged.
                for (int k = 0; k < 8 && !contents.empty(); ++k) {
                    contents[static_cast<std::size_t>(below(static_cast<int>(contents.size())))] =
                        static_cast<char>(below(256));
                }
                writeFile(file, contents);
                break;
            case 2: {
                // Between 0 and 4095 random bytes replace the whole contents.
                std::string garbage(static_cast<std::size_t>(below(4096)), '\0');
                for (char& c : garbage) {
                    c = static_cast<char>(below(256));
                }
                writeFile(file, garbage);
                break;
            }
            case 3:
                writeFile(file, "");
                break;
            case 4:
                // The loader then finds no file at the name the configuration gives.
                std::filesystem::remove(file);
                break;
            case 5:  // numbers out of any range
                // Vertices with overflowing and non-finite coordinates, and faces pointing past
                // the three vertices, at index zero and at a negative index.
                writeFile(file, "v 1e999 nan -inf\nv 0 0 0\nv 1 1 1\nf 1 2 3\nf 1 2 99999\nf -5 0 2\n");
                break;
            default:
                break;
        }
    }

  private:
    std::mt19937 random_;
};

}  // namespace

TEST(WorldLoadingFuzz, MutatedFoldersLoadAndFlyWithoutFailing) {
    WorldApp w;
    // A fixed seed replays the same mutations in every run, as long as the order of the calls to
    // the mutator stays the same.
    Mutator mutate(20240517);
    const std::filesystem::path fixtures = std::filesystem::path(VANTORRA_FIXTURES_DIR) / "world";
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        TemporaryFolder folders;
        for (const char* name : {"Helicopter", "Scenery"}) {
            // Only the folders' top-level entries are visited below, so only those files are
            // mutated or damaged.
            std::filesystem::copy(fixtures / name, folders.path() / name);
            for (const auto& entry : std::filesystem::directory_iterator(folders.path() / name)) {
                // Configuration files are always mutated; every other file is damaged with a
                // chance of one in three.
                const bool configuration = entry.path().extension() == ".txt";
                if (configuration) {
                    writeFile(entry.path(), mutate.configuration(readFile(entry.path())));
                } else if (mutate.below(3) == 0) {
                    mutate.damage(entry.path());
                }
            }
        }
        const auto helicopterFolder = makeRef<FolderItem>(folders.path() / "Helicopter");
        const auto sceneryFolder = makeRef<FolderItem>(folders.path() / "Scenery");

        auto scenery = makeRef<Scenery>();
        w.app.setScenery(scenery);
        scenery->loadConfigurationFile(sceneryFolder);
        scenery->loadLandscapeFile(sceneryFolder);
        scenery->initialize();
        auto h = makeRef<Helicopter>();
        w.app.setHelicopter(h);
        h->loadConfigurationFile(helicopterFolder);
        h->loadBodyFile(helicopterFolder);
        h->loadShadow();
        h->initialize();

        // Wind arguments fall in 0 to 6, 0 to 19 and 0 to 4; the gyroscope mode is 0 or 1.
        w.setWind(mutate.below(7), mutate.below(20), mutate.below(5));
        w.app.getGyroscope()->setMode(mutate.below(2));
        // With a mass of 2 and gravity of 9.81 the hover value is 19.62, and each frame asks for
        // 1.2 times it, 23.544.
        const double hover = h->getMass() * scenery->getGravityLength();
        for (int frame = 0; frame < 25; ++frame) {
            // Set on each frame, so 25 frames make one simulated second.
            w.app.numberOfSecondsPerFrame_ = 0.04;
            h->computeAccelerationVelocityAndPosition(hover * 1.2);
            scenery->applyAnimation();
            h->applyAnimation();
            // An ASSERT failure leaves the whole test body, so the first bad frame ends every
            // remaining round.
            const double scale = h->getShadow()->Scale();
            ASSERT_TRUE(std::isfinite(scale) && scale > 0.0) << scale;
        }
        // Each part keeps one shape per state, whatever happened to its files.
        for (int i = 0; i < h->getNumberOfBodyParts(); ++i) {
            ASSERT_EQ(refCast<Object3D>(h->getBody()->Item(i))->ShapeCount(),
                      h->getNumberOfBodyPartStates(i));
        }
    }
}

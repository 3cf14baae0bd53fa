/*
 * Feeds the same "KEY = value" text to two readers, ConfigurationFile and the process-wide
 * CommonPreferencesModule table, so their rules can be compared line by line. Both trim blanks,
 * treat a line starting with '#' as a comment and look keys up ignoring letter case. They differ
 * on a value that holds '=': ConfigurationFile keeps only the text up to the next '=', while the
 * preferences table keeps the rest of the line. Later tests cover line endings, typed getters,
 * load failures, merging several files, arbitrary bytes and a 100 MB file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "TemporaryFolder.h"
#include "app/CommonPreferencesModule.h"
#include "app/ConfigurationFile.h"

namespace {

// Resets the shared preferences table on construction and destruction so no case sees another's
// keys; load writes the file once and hands the same FolderItem to both readers.
struct Readers {
    TemporaryFolder folder;
    ConfigurationFile configuration;

    Readers() { CommonPreferencesModule::resetForTesting(); }
    ~Readers() { CommonPreferencesModule::resetForTesting(); }

    void load(const std::string& contents, const std::string& name = "settings.txt") {
        const auto file = makeRef<FolderItem>(folder.write(name, contents));
        configuration.load(file);
        CommonPreferencesModule::loadFile(file);
    }
};

}  // namespace

TEST(KeyValueReaders, LineSyntaxThroughBothReaders) {
    // '#' marks a comment only as the very first character: " # MASS = 3" is a live key named "#
    // MASS". A line that is only "EMPTY =" gives a present key with an empty value.
    struct Case {
        const char* line;
        const char* key;
        bool present;
        const char* configurationValue;
        const char* preferencesValue;
    } cases[] = {
        {"MASS=2", "MASS", true, "2", "2"},
        {"   MASS   =   2   ", "MASS", true, "2", "2"},
        {"\tMASS\t=\t2\t", "MASS", true, "2", "2"},
        {"URL = a=b=c", "URL", true, "a", "a=b=c"},
        {"EMPTY =", "EMPTY", true, "", ""},
        {"# MASS = 3", "# MASS", false, "", ""},
        {"#MASS = 3", "MASS", false, "", ""},
        {" # MASS = 3", "# MASS", true, "3", "3"},
        {"value with = inside = twice", "value with", true, "inside", "inside = twice"},
        {"mass = 4", "MASS", true, "4", "4"},  // look-ups ignore letter case
    };
    // A fresh Readers for each case, so one line's keys never leak into the next.
    for (const auto& c : cases) {
        Readers readers;
        readers.load(std::string(c.line) + "\n");
        SCOPED_TRACE(c.line);
        EXPECT_EQ(readers.configuration.getString(c.key), c.configurationValue);
        EXPECT_EQ(CommonPreferencesModule::getStringOfVariable(c.key), c.preferencesValue);
        // A key counts as defined only when it is present with a non-empty value, so "EMPTY =" is
        // present yet undefined.
        EXPECT_EQ(readers.configuration.isVariableDefined(c.key), c.present && *c.configurationValue != '\0');
        EXPECT_EQ(CommonPreferencesModule::isValueOfVariableDefined(c.key),
                  c.present && *c.preferencesValue != '\0');
    }
}

TEST(KeyValueReaders, LineEndsLaterLinesAndLinesWithoutEquals) {
    Readers readers;
    // CRLF, a lone CR and LF each end a line, so B and C are separate keys; the blank line, the
    // whitespace-only line and the bare "FOG" are read without error.
    readers.load("A = 1\r\nB = 2\rC = 3\nA = 4\n\nFOG\n   \n");
    EXPECT_EQ(readers.configuration.getDouble("A"), 4.0);  // a later line wins
    EXPECT_EQ(readers.configuration.getDouble("B"), 2.0);
    EXPECT_EQ(readers.configuration.getDouble("C"), 3.0);
    EXPECT_FALSE(readers.configuration.isVariableDefined("FOG"));  // key alone: present, empty
    EXPECT_EQ(readers.configuration.getString("FOG"), "");
    EXPECT_EQ(CommonPreferencesModule::getStringOfVariable("B"), "2");
    EXPECT_EQ(CommonPreferencesModule::getDoubleOfVariable("A"), 4.0);
}

TEST(ConfigurationFile, TypedGetters) {
    Readers readers;
    readers.load(
        "COLOR = 128, 64,255\nSHORT = 10,20\nWIDE = 300,-5,12.9\nGRAVITY = 0, -9.81, 0\n"
        "YES = True\nYES2 = true\nNO = Truer\nBLANK =\nNUMBER = 12abc\n");
    const ConfigurationFile& c = readers.configuration;
    // Up to three comma fields are read, missing ones are 0, fractions are cut and each field is
    // clamped to 0..255: 300 becomes 255, -5 becomes 0, 12.9 becomes 12.
    EXPECT_EQ(c.getColor("COLOR"), (Color{128, 64, 255}));
    EXPECT_EQ(c.getColor("SHORT"), (Color{10, 20, 0}));
    EXPECT_EQ(c.getColor("WIDE"), (Color{255, 0, 12}));
    EXPECT_EQ(c.getColor("ABSENT"), (Color{0, 0, 0}));
    EXPECT_EQ(c.getVector3D("GRAVITY"), Vector3D(0, -9.81, 0));
    EXPECT_EQ(c.getVector3D("ABSENT"), Vector3D(0, 0, 0));
    // Only "true" in any letter case reads true; "Truer", an empty value and an absent key are all
    // false.
    EXPECT_TRUE(c.getBoolean("YES"));
    EXPECT_TRUE(c.getBoolean("YES2"));
    EXPECT_FALSE(c.getBoolean("NO"));
    EXPECT_FALSE(c.getBoolean("BLANK"));
    EXPECT_FALSE(c.getBoolean("ABSENT"));
    // getDouble reads the leading number, so "12abc" gives 12; absent keys give 0 and an empty
    // string.
    EXPECT_EQ(c.getDouble("NUMBER"), 12.0);
    EXPECT_EQ(c.getDouble("ABSENT"), 0.0);
    EXPECT_EQ(c.getString("ABSENT"), "");
}

TEST(ConfigurationFile, LoadStates) {
    Readers readers;
    ConfigurationFile& c = readers.configuration;
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(c.getDouble("MASS"), 0.0);  // nothing loaded yet

    // A null file is accepted and leaves the reader unloaded.
    c.load(nullptr);
    EXPECT_FALSE(c.isLoaded());

    c.load(makeRef<FolderItem>(readers.folder.write("a.txt", "MASS = 2\n")));
    EXPECT_TRUE(c.isLoaded());

    // A missing file: not loaded, but the previous table stays.
    c.load(makeRef<FolderItem>(readers.folder.path() / "missing.txt"));
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(c.getDouble("MASS"), 2.0);

    // A folder is not a file.
    c.load(makeRef<FolderItem>(readers.folder.path()));
    EXPECT_FALSE(c.isLoaded());

    // A new file replaces the whole table.
    c.load(makeRef<FolderItem>(readers.folder.write("b.txt", "FOG = True\n")));
    EXPECT_TRUE(c.isLoaded());
    EXPECT_FALSE(c.isVariableDefined("MASS"));
}

// A missing file is skipped, and each later file overrides only the keys it names: A goes from 1
// to 3 while B keeps 2.
TEST(CommonPreferencesModule, MergesEveryFileIntoOneTable) {
    Readers readers;
    EXPECT_FALSE(CommonPreferencesModule::isValueOfVariableDefined("A"));
    EXPECT_EQ(CommonPreferencesModule::getDoubleOfVariable("A"), 0.0);
    EXPECT_EQ(CommonPreferencesModule::getStringOfVariable("A"), "");

    CommonPreferencesModule::loadFile(makeRef<FolderItem>(readers.folder.path() / "missing"));
    CommonPreferencesModule::loadFile(makeRef<FolderItem>(readers.folder.write("1.txt", "A = 1\nB = 2\n")));
    CommonPreferencesModule::loadFile(makeRef<FolderItem>(readers.folder.write("2.txt", "A = 3\n")));
    EXPECT_EQ(CommonPreferencesModule::getDoubleOfVariable("A"), 3.0);
    EXPECT_EQ(CommonPreferencesModule::getDoubleOfVariable("B"), 2.0);
}

TEST(KeyValueReaders, AnyBytesAreRead) {
    Readers readers;
    std::string junk;
    // Because 7919 is odd, every byte value 0..255 appears, including NUL, newline, CR and '='.
    for (int i = 0; i < 4096; ++i) {
        junk.push_back(static_cast<char>((i * 7919) & 0xFF));
    }
    // The explicit length 12 keeps the embedded NUL, so the key is the 4 bytes "K\0EY" and the
    // value keeps its 0xFF 0xFE bytes.
    junk += std::string("\nK\0EY = v\xff\xfe\n", 12);
    junk += "LONG = " + std::string(1 << 20, 'x') + "\n";
    // 1e999 overflows a double; the getter must still return a finite number.
    junk += "NUMBERS = 1e999\n";
    readers.load(junk);
    EXPECT_TRUE(readers.configuration.isLoaded());
    EXPECT_EQ(readers.configuration.getString("LONG").size(), std::size_t(1) << 20);
    EXPECT_EQ(readers.configuration.getString(std::string("K\0EY", 4)), "v\xff\xfe");
    EXPECT_TRUE(std::isfinite(readers.configuration.getDouble("NUMBERS")));
}

TEST(KeyValueReaders, AHundredMegabyteFile) {
    Readers readers;
    // 6 + ((1 << 20) - 7) + 1 is exactly 1,048,576 bytes per line, so 100 lines make 100 MiB
    // before LAST.
    const std::string line = "BIG = " + std::string((1 << 20) - 7, 'z') + "\n";
    const auto file = readers.folder.path() / "big.txt";
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        for (int i = 0; i < 100; ++i) {
            std::fwrite(line.data(), 1, line.size(), out);
        }
        std::fputs("LAST = 1\n", out);
        std::fclose(out);
    }
    readers.configuration.load(makeRef<FolderItem>(file));
    EXPECT_TRUE(readers.configuration.isLoaded());
    EXPECT_EQ(readers.configuration.getDouble("LAST"), 1.0);
    // Subtracting 7 removes "BIG = " (6 characters) and the newline, leaving the value's length.
    EXPECT_EQ(readers.configuration.getString("BIG").size(), line.size() - 7);
}

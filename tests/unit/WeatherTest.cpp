/*
 * Checks how Weather takes its wind and turbulence from the shared preferences module. Each test
 * loads a preferences file written into a temporary folder, constructs a Weather and checks the
 * wind vector built from direction and speed. The fixture resets the preferences before and after
 * each test, so no keys carry over between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TemporaryFolder.h"
#include "app/CommonPreferencesModule.h"
#include "platform/FolderItem.h"
#include "platform/TextOutputStream.h"
#include "world/Weather.h"

namespace {

class WeatherKeys : public ::testing::Test {
  protected:
    void SetUp() override { CommonPreferencesModule::resetForTesting(); }
    void TearDown() override { CommonPreferencesModule::resetForTesting(); }
    // Writes the text as the preferences file and loads it. Tests call it before constructing a
    // Weather, so the new object sees these keys.
    void store(const std::string& text) {
        CommonPreferencesModule::loadFile(makeRef<FolderItem>(folder.write("preferences", text)));
    }
    TemporaryFolder folder;
};

}  // namespace

TEST_F(WeatherKeys, UndefinedKeysGiveStillAir) {
    // An empty value and a key with no '=' both count as undefined, and each yields zero.
    store("WEATHERWINDDIRECTION =\nWEATHERWINDSPEED\n");
    const Weather weather;
    EXPECT_EQ(weather.getWindDirection(), 0.0);
    EXPECT_EQ(weather.getWindSpeed(), 0.0);
    EXPECT_EQ(weather.getTurbulencesIntensity(), 0.0);
    EXPECT_EQ(*weather.getWindVelocity(), Vector3D(0, 0, 0));
}

TEST_F(WeatherKeys, DirectionAndSpeedMakeAHorizontalWind) {
    // The results match X = speed·cos(direction) and Z = speed·sin(direction). At π/2, X is only
    // close to zero because cos(π/2) is not exact in doubles, while Z is exactly 2. At π, X
    // becomes -5.
    store(
        "WEATHERWINDDIRECTION = 1.5707963267948966\nWEATHERWINDSPEED = 2\nWEATHERTURBULENCESINTENSITY = "
        "0.3\n");
    Weather weather;
    EXPECT_EQ(weather.getTurbulencesIntensity(), 0.3);
    const Vector3D wind = *weather.getWindVelocity();
    EXPECT_NEAR(wind.X, 0.0, 1e-15);
    EXPECT_EQ(wind.Y, 0.0);
    EXPECT_EQ(wind.Z, 2.0);  // the air moves towards +Z

    // The setters alone leave the wind as it was; computing it makes a new vector.
    const Ref<Vector3D> before = weather.getWindVelocity();
    weather.setWindDirection(std::numbers::pi);
    weather.setWindSpeed(5.0);
    // The pointers are compared, so this shows the setters neither replace nor recompute the
    // stored vector.
    EXPECT_EQ(weather.getWindVelocity(), before);
    weather.computeWindVelocity();
    EXPECT_NEAR(weather.getWindVelocity()->X, -5.0, 1e-12);
    // The old vector still has Z = 2, so computeWindVelocity installs a new object instead of
    // writing into the one callers already hold.
    EXPECT_EQ(before->Z, 2.0);
}

TEST_F(WeatherKeys, SavesThreeLinesThatReadBack) {
    Weather weather;
    weather.setWindDirection(-0.25);
    weather.setWindSpeed(12.5);
    // 1e300 checks that saving keeps the full exponent range, written out as 1e+300.
    weather.setTurbulencesIntensity(1e300);
    const auto file = makeRef<FolderItem>(folder.path() / "saved");
    auto stream = TextOutputStream::create(*file);
    weather.saveParameters(*stream);
    ASSERT_TRUE(stream->close());
    EXPECT_EQ(
        folder.read("saved"),
        "WEATHERWINDDIRECTION = -0.25\nWEATHERWINDSPEED = 12.5\nWEATHERTURBULENCESINTENSITY = 1e+300\n");

    // Loading the saved file and constructing a new Weather closes the round trip.
    CommonPreferencesModule::loadFile(file);
    const Weather reread;
    EXPECT_EQ(reread.getWindDirection(), -0.25);
    EXPECT_EQ(reread.getWindSpeed(), 12.5);
    EXPECT_EQ(reread.getTurbulencesIntensity(), 1e300);
}

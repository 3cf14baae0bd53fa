/*
 * Reads the wind and turbulence settings, derives the wind vector from them and writes the same
 * three keys back in the preferences format.
 */
#include "world/Weather.h"

#include <cmath>

#include "app/SettingsReader.h"
#include "platform/Number.h"
#include "platform/TextOutputStream.h"

Weather::Weather() {
    initialize();
}

void Weather::initialize() {
    windDirection_ = SettingsReader::number("WEATHERWINDDIRECTION", 0.0);
    windSpeed_ = SettingsReader::number("WEATHERWINDSPEED", 0.0);
    // Must come after both reads, since the vector is built from direction and speed: direction
    // pi/2 with speed 5 gives about (0, 0, 5).
    computeWindVelocity();
    turbulencesIntensity_ = SettingsReader::number("WEATHERTURBULENCESINTENSITY", 0.0);
}

void Weather::computeWindVelocity() {
    windVelocity_ =
        makeRef<Vector3D>(windSpeed_ * std::cos(windDirection_), 0.0, windSpeed_ * std::sin(windDirection_));
}

void Weather::saveParameters(TextOutputStream& stream) const {
    stream.writeLine("WEATHERWINDDIRECTION = " + platform::doubleToText(windDirection_));
    stream.writeLine("WEATHERWINDSPEED = " + platform::doubleToText(windSpeed_));
    stream.writeLine("WEATHERTURBULENCESINTENSITY = " + platform::doubleToText(turbulencesIntensity_));
}

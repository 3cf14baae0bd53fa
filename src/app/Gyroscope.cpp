/*
 * Reads the gyroscope mode from the shared dictionary at construction, 0 when the key is absent or
 * empty, and writes it back as one GYROSCOPEMODE line.
 */
#include "app/Gyroscope.h"

#include "app/SettingsReader.h"
#include "platform/Number.h"
#include "platform/TextOutputStream.h"

Gyroscope::Gyroscope() {
    initialize();
}

void Gyroscope::initialize() {
    mode_ = SettingsReader::integer("GYROSCOPEMODE", 0);
}

void Gyroscope::saveParameters(TextOutputStream& stream) const {
    stream.writeLine("GYROSCOPEMODE = " + platform::int32ToText(mode_));
}

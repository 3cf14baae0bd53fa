/*
 * Reads the eye height (1.75 by default) and the sight code (0 by default) from the shared
 * dictionary at construction. Writes both back as lines: the height with its fraction, the code as
 * an integer.
 */
#include "app/Pilot.h"

#include "app/SettingsReader.h"
#include "platform/Number.h"
#include "platform/TextOutputStream.h"

Pilot::Pilot() {
    initialize();
}

void Pilot::initialize() {
    height_ = SettingsReader::number("PILOTHEIGHT", 1.75);
    sight_ = SettingsReader::integer("PILOTSIGHT", 0);
}

void Pilot::saveParameters(TextOutputStream& stream) const {
    stream.writeLine("PILOTHEIGHT = " + platform::doubleToText(height_));
    stream.writeLine("PILOTSIGHT = " + platform::int32ToText(sight_));
}

#include "app/Display.h"

#include "app/CommonPreferencesModule.h"
#include "app/SettingsReader.h"
#include "platform/Number.h"
#include "platform/ScreenModes.h"
#include "platform/TextOutputStream.h"

Display::Display() {
    initialize();
}

void Display::initialize() {
    // The current mode is asked for only when no mode is stored.
    resolutionNumber_ = CommonPreferencesModule::isValueOfVariableDefined("RESOLUTIONNUMBER")
                            ? SettingsReader::integer("RESOLUTIONNUMBER", 0)
                            : ScreenModes::current().currentMode().ResolutionNum;
    left_ = SettingsReader::integer("LEFT", 100);
    top_ = SettingsReader::integer("TOP", 100);
    width_ = SettingsReader::integer("WIDTH", 640);
    height_ = SettingsReader::integer("HEIGHT", 480);
    fullScreen_ = SettingsReader::integer("FULLSCREEN", 1);
    sound_ = SettingsReader::integer("SOUND", 0);
    switchToStoredMode();
}

void Display::switchToStoredMode() {
    ScreenModes& screen = ScreenModes::current();
    const int32_t currentNumber = screen.currentMode().ResolutionNum;
    if (resolutionNumber_ == currentNumber) {
        return;
    }
    // A stored number outside the main display's list switches nothing and gives way to the current
    // mode, so the settings window and the next start see a mode that exists.
    if (resolutionNumber_ < 0 || resolutionNumber_ >= static_cast<int32_t>(screen.list().size())) {
        resolutionNumber_ = currentNumber;
        return;
    }
    screen.switchTo(resolutionNumber_);
}

void Display::saveParameters(TextOutputStream& stream) const {
    stream.writeLine("RESOLUTIONNUMBER = " + platform::int32ToText(resolutionNumber_));
    stream.writeLine("LEFT = " + platform::int32ToText(left_));
    stream.writeLine("TOP = " + platform::int32ToText(top_));
    stream.writeLine("WIDTH = " + platform::int32ToText(width_));
    stream.writeLine("HEIGHT = " + platform::int32ToText(height_));
    stream.writeLine("FULLSCREEN = " + platform::int32ToText(fullScreen_));
    stream.writeLine("SOUND = " + platform::int32ToText(sound_));
}

/*
 * Loads the preferences file into the shared dictionary, then takes the scenery and helicopter
 * folder names from it, falling back to built-in defaults. savePreferences writes the application
 * name and version, the two folder names, and then the gyroscope, weather, pilot and display
 * blocks, in that order. A failure is reported through the application's message. A failed save
 * writes nothing further; a failed load still sets the folder names.
 */
#include "app/PreferencesModule.h"

#include <initializer_list>

#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/Display.h"
#include "app/Gyroscope.h"
#include "app/Pilot.h"
#include "platform/ApplicationInfo.h"
#include "platform/FolderItem.h"
#include "platform/Number.h"
#include "platform/TextOutputStream.h"
#include "world/Weather.h"

namespace PreferencesModule {

std::string sceneryFolderItemName;
std::string helicopterFolderItemName;

namespace {

const char* const kNoFolderMessage = "The \"Preferences\" folder does not exist.";

// An empty stored value counts as undefined, so a line like "SCENERYFOLDERITEMNAME =" falls back
// to the default.
std::string storedText(const char* key, const char* defaultValue) {
    return CommonPreferencesModule::isValueOfVariableDefined(key)
               ? CommonPreferencesModule::getStringOfVariable(key)
               : defaultValue;
}

// The block of a settings object: written by the object when it exists; when it does not (a start-up
// that failed before making it), the values the dictionary holds for its keys are carried over, so
// nothing the user stored is lost.
template <class T>
void writeBlock(TextOutputStream& stream, const Ref<T>& object, std::initializer_list<const char*> keys) {
    if (object) {
        object->saveParameters(stream);
        return;
    }
    // Keys with empty values are left out here, just as SettingsReader would treat them as absent.
    for (const char* key : keys) {
        if (CommonPreferencesModule::isValueOfVariableDefined(key)) {
            stream.writeLine(std::string(key) + " = " + CommonPreferencesModule::getStringOfVariable(key));
        }
    }
}

}  // namespace

void loadPreferences() {
    const Ref<FolderItem> folder = FolderItem::preferencesFolder();
    if (folder) {
        // loadFile silently changes nothing when the file is missing, so a first run goes on with
        // defaults.
        CommonPreferencesModule::loadFile(folder->child(platform::applicationName()));
    } else {
        App::instance().displayMessage(kNoFolderMessage);
    }
    // Read after loading so that stored names override the defaults. This also runs when the
    // folder is missing.
    sceneryFolderItemName = storedText("SCENERYFOLDERITEMNAME", kDefaultSceneryFolderName);
    helicopterFolderItemName = storedText("HELICOPTERFOLDERITEMNAME", kDefaultHelicopterFolderName);
}

void savePreferences() {
    App& app = App::instance();
    const Ref<FolderItem> folder = FolderItem::preferencesFolder();
    if (!folder) {
        app.displayMessage(kNoFolderMessage);
        return;
    }
    const Ref<FolderItem> file = folder->child(platform::applicationName());
    if (!file) {
        app.displayMessage("The preferences file does not exist.");
        return;
    }
    auto stream = TextOutputStream::create(*file);
    if (!stream) {
        app.displayMessage("The preferences file could not be created.");
        return;
    }
    stream->writeLine("APPLICATIONNAME = " + platform::applicationName());
    // The version is written as "major.minor": 2 and 5 give "2.5".
    stream->writeLine("APPLICATIONVERSION = " + platform::int32ToText(platform::majorVersion()) + "." +
                      platform::int32ToText(platform::minorVersion()));
    stream->writeLine("SCENERYFOLDERITEMNAME = " + sceneryFolderItemName);
    stream->writeLine("HELICOPTERFOLDERITEMNAME = " + helicopterFolderItemName);
    writeBlock(*stream, app.getGyroscope(), {"GYROSCOPEMODE"});
    writeBlock(*stream, app.getWeather(),
               {"WEATHERWINDDIRECTION", "WEATHERWINDSPEED", "WEATHERTURBULENCESINTENSITY"});
    writeBlock(*stream, app.getPilot(), {"PILOTHEIGHT", "PILOTSIGHT"});
    writeBlock(*stream, app.getDisplay(),
               {"RESOLUTIONNUMBER", "LEFT", "TOP", "WIDTH", "HEIGHT", "FULLSCREEN", "SOUND"});
    // Write errors can surface at close, so they are reported with the same message as a failed
    // create.
    if (!stream->close()) {
        app.displayMessage("The preferences file could not be created.");
    }
}

}  // namespace PreferencesModule

/*
 * Both readers treat a missing key and an empty value alike and return the default. integer reads
 * the value as a double first, so "3.0" yields 3.
 */
#include "app/SettingsReader.h"

#include "app/CommonPreferencesModule.h"
#include "platform/Number.h"

namespace SettingsReader {

double number(const std::string& key, double defaultValue) {
    if (!CommonPreferencesModule::isValueOfVariableDefined(key)) {
        return defaultValue;
    }
    return CommonPreferencesModule::getDoubleOfVariable(key);
}

int32_t integer(const std::string& key, int32_t defaultValue) {
    if (!CommonPreferencesModule::isValueOfVariableDefined(key)) {
        return defaultValue;
    }
    return platform::doubleToInt32(CommonPreferencesModule::getDoubleOfVariable(key));
}

}  // namespace SettingsReader

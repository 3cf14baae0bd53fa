/*
 * Reads one whole file into a fresh table, split with the up-to-second-equals rule, and answers
 * typed look-ups from it. Each getter goes through find, which lowercases the key the same way the
 * reader did, so look-ups ignore ASCII letter case. Before any successful load, and for an absent
 * key, each getter returns its empty value. Call load before the getters. A failed load clears
 * isLoaded but keeps the previous table in use.
 */
#include "app/ConfigurationFile.h"

#include "platform/Number.h"
#include "platform/Text.h"

void ConfigurationFile::load(const Ref<FolderItem>& file) {
    isLoaded_ = false;
    if (!file) {
        return;
    }
    // The table is built apart from dictionary_, so it is replaced only after the read succeeds.
    auto table = std::make_unique<KeyValueFile::Table>();
    if (!KeyValueFile::read(*file, KeyValueFile::SplitRule::kUpToSecondEquals, *table)) {
        return;
    }
    dictionary_ = std::move(table);
    isLoaded_ = true;
}

const std::string* ConfigurationFile::find(const std::string& key) const {
    if (!dictionary_) {
        return nullptr;
    }
    const auto it = dictionary_->find(KeyValueFile::tableKey(key));
    return it == dictionary_->end() ? nullptr : &it->second;
}

bool ConfigurationFile::isVariableDefined(const std::string& key) const {
    const std::string* value = find(key);
    return value != nullptr && !value->empty();
}

std::string ConfigurationFile::getString(const std::string& key) const {
    const std::string* value = find(key);
    return value != nullptr ? *value : std::string();
}

double ConfigurationFile::getDouble(const std::string& key) const {
    const std::string* value = find(key);
    return value != nullptr ? platform::textToDouble(*value) : 0.0;
}

bool ConfigurationFile::getBoolean(const std::string& key) const {
    const std::string* value = find(key);
    return value != nullptr && platform::equalsIgnoringCase(*value, "True");
}

Color ConfigurationFile::getColor(const std::string& key) const {
    const std::string* value = find(key);
    if (value == nullptr) {
        return {};
    }
    // Fields are counted from 1 here (1, 2, 3 for r, g, b). Each is read as a double and then
    // converted to a 32-bit integer.
    auto component = [&](std::size_t n) {
        return platform::doubleToInt32(platform::textToDouble(platform::nthField(*value, ',', n)));
    };
    return RGB(component(1), component(2), component(3));
}

Vector3D ConfigurationFile::getVector3D(const std::string& key) const {
    const std::string* value = find(key);
    if (value == nullptr) {
        return {};
    }
    auto component = [&](std::size_t n) {
        return platform::textToDouble(platform::nthField(*value, ',', n));
    };
    return {component(1), component(2), component(3)};
}

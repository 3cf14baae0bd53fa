/*
 * Keeps one process-wide key-value table of common preferences, absent until the first file is
 * read successfully. Each load reads the file into a copy of the current table and replaces the
 * table only when the read succeeds, so keys from earlier files stay unless the read replaces
 * them. Lookups normalise the key with KeyValueFile::tableKey and give an empty string or 0.0 when
 * there is no table or no such key. resetForTesting drops the table.
 */
#include "app/CommonPreferencesModule.h"

#include <memory>

#include "app/KeyValueFile.h"
#include "platform/Number.h"

namespace CommonPreferencesModule {

namespace {

std::unique_ptr<KeyValueFile::Table> dictionary_;

// A null result covers both a missing table and a missing key.
const std::string* find(const std::string& key) {
    if (!dictionary_) {
        return nullptr;
    }
    const auto it = dictionary_->find(KeyValueFile::tableKey(key));
    return it == dictionary_->end() ? nullptr : &it->second;
}

}  // namespace

void loadFile(const Ref<FolderItem>& file) {
    // A null file leaves the table as it was.
    if (!file) {
        return;
    }
    // Read into a copy so that a file that fails to open leaves no empty table behind.
    KeyValueFile::Table merged = dictionary_ ? *dictionary_ : KeyValueFile::Table();
    if (KeyValueFile::read(*file, KeyValueFile::SplitRule::kRestOfLine, merged)) {
        dictionary_ = std::make_unique<KeyValueFile::Table>(std::move(merged));
    }
}

bool isValueOfVariableDefined(const std::string& key) {
    const std::string* value = find(key);
    // A key present with an empty value counts as undefined.
    return value != nullptr && !value->empty();
}

std::string getStringOfVariable(const std::string& key) {
    const std::string* value = find(key);
    return value != nullptr ? *value : std::string();
}

double getDoubleOfVariable(const std::string& key) {
    const std::string* value = find(key);
    // Text that does not read as a number is left to textToDouble; a missing key gives 0.0.
    return value != nullptr ? platform::textToDouble(*value) : 0.0;
}

void resetForTesting() {
    dictionary_.reset();
}

}  // namespace CommonPreferencesModule

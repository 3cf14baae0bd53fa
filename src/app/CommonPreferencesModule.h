#pragma once
// The shared settings dictionary: one key table for the whole process, into which the preferences
// file and every transmitter file the user loads are merged. A value runs to the end of its line.

#include <string>

#include "platform/FolderItem.h"
#include "platform/Ref.h"

namespace CommonPreferencesModule {

// Merges the file into the table (made on the first file that opens); keys the file lacks keep their
// values. A nil reference, a missing item or a file that cannot be opened changes nothing, silently.
void loadFile(const Ref<FolderItem>& file);

// Present with a non-empty value.
bool isValueOfVariableDefined(const std::string& key);
std::string getStringOfVariable(const std::string& key);  // "" when absent
double getDoubleOfVariable(const std::string& key);       // 0.0 when absent

// Tests start from an empty process: no table at all.
void resetForTesting();

}  // namespace CommonPreferencesModule

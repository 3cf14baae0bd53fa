#pragma once
// The preferences file: read once at start-up into the shared settings dictionary, rewritten whole
// (atomically) when the program closes. It also holds the chosen scenery and helicopter folder names.
// The file is named after the program, without extension, in the user's configuration folder.

#include <string>

namespace PreferencesModule {

inline constexpr const char* kDefaultSceneryFolderName = "Mount Pleasant field";
inline constexpr const char* kDefaultHelicopterFolderName = "Robinson R22";

// The names of the chosen folders inside "Sceneries" and "Helicopters".
extern std::string sceneryFolderItemName;
extern std::string helicopterFolderItemName;

void loadPreferences();
void savePreferences();

}  // namespace PreferencesModule

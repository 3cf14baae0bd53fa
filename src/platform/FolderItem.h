#pragma once
// A reference to an item of the file system, existing or not: the application folder, the user's
// preferences folder, children looked up by one name, and a folder's items.
// Names read from files are single names: a name holding "/", "\", NUL, or equal to "", "." or ".."
// finds nothing (child() gives nil).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ref.h"

class FolderItem {
  public:
    explicit FolderItem(std::filesystem::path path);

    // The folder that holds the program's executable.
    static Ref<FolderItem> applicationFolder();
    // The user's configuration folder ($XDG_CONFIG_HOME when absolute, else ~/.config), created when
    // missing; nil when there is none and none can be made.
    static Ref<FolderItem> preferencesFolder();
    // Tests run the program against a temporary application folder.
    static void setApplicationFolderForTesting(std::optional<std::filesystem::path> folder);

    static bool isSingleName(std::string_view name);

    // The item of that name inside this folder (it may not exist); nil when the name is not a single name.
    Ref<FolderItem> child(std::string_view name) const;

    bool exists() const;
    bool isFolder() const;
    // The item's name as the user sees it.
    std::string name() const;
    // The items inside this folder, sorted by name; none when this is not a readable folder.
    std::vector<Ref<FolderItem>> items() const;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/*
 * Resolves file-system items from std::filesystem paths; every file-system call takes an error
 * code, so a failure gives false, nil or an empty list instead of an exception. The application
 * folder comes from a process-wide override set by tests, else the executable's link, else the
 * working directory; the preferences folder comes from the environment and is created on demand.
 */
#include "platform/FolderItem.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& applicationFolderOverride() {
    static std::optional<fs::path> folder;
    return folder;
}

}  // namespace

FolderItem::FolderItem(fs::path path) : path_(std::move(path)) {}

Ref<FolderItem> FolderItem::applicationFolder() {
    if (applicationFolderOverride()) {
        return makeRef<FolderItem>(*applicationFolderOverride());
    }
    std::error_code error;
    // On Linux /proc/self/exe is a symbolic link to the running executable, whose parent is the
    // folder wanted.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        // current_path reuses the error code and gives an empty path if it fails as well, so the
        // item may hold an empty path.
        return makeRef<FolderItem>(fs::current_path(error));
    }
    return makeRef<FolderItem>(executable.parent_path());
}

Ref<FolderItem> FolderItem::preferencesFolder() {
    fs::path folder;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored: XDG_CONFIG_HOME=cfg with HOME=/home/u gives
    // /home/u/.config.
    if (configHome != nullptr && fs::path(configHome).is_absolute()) {
        folder = configHome;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || !fs::path(home).is_absolute()) {
            return nullptr;
        }
        folder = fs::path(home) / ".config";
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error || !fs::is_directory(folder, error)) {
            return nullptr;
        }
    }
    return makeRef<FolderItem>(folder);
}

void FolderItem::setApplicationFolderForTesting(std::optional<fs::path> folder) {
    applicationFolderOverride() = std::move(folder);
}

bool FolderItem::isSingleName(std::string_view name) {
    // The view is built with length 3 so that NUL is one of the searched characters; a plain
    // literal would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

Ref<FolderItem> FolderItem::child(std::string_view name) const {
    if (!isSingleName(name)) {
        return nullptr;
    }
    return makeRef<FolderItem>(path_ / fs::path(std::string(name)));
}

bool FolderItem::exists() const {
    std::error_code error;
    return fs::exists(path_, error);
}

bool FolderItem::isFolder() const {
    std::error_code error;
    return fs::is_directory(path_, error);
}

std::string FolderItem::name() const {
    return path_.filename().string();
}

std::vector<Ref<FolderItem>> FolderItem::items() const {
    std::vector<Ref<FolderItem>> result;
    std::error_code error;
    // An iterator that fails to open or to advance ends the listing with whatever was gathered so
    // far.
    for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
        result.push_back(makeRef<FolderItem>(it->path()));
    }
    // Names compare as byte strings, so upper-case ASCII names sort before lower-case ones.
    std::sort(result.begin(), result.end(),
              [](const Ref<FolderItem>& a, const Ref<FolderItem>& b) { return a->name() < b->name(); });
    return result;
}

/*
 * Makes a uniquely named folder under the system temporary folder and removes it, with everything
 * it holds, when destroyed; files and folders inside are written and read by paths relative to it.
 */
#include "TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantorra-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the folder it made.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // Owner permissions are restored first so that a mode set by a test cannot block the removal;
    // errors go into error so that the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(path_, error);
}

std::filesystem::path TemporaryFolder::write(const std::string& relativePath,
                                             std::string_view contents) const {
    const auto file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the contents byte for byte.
    std::ofstream out(file, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return file;
}

std::filesystem::path TemporaryFolder::makeFolder(const std::string& relativePath) const {
    const auto folder = path_ / relativePath;
    std::filesystem::create_directories(folder);
    return folder;
}

std::string TemporaryFolder::read(const std::string& relativePath) const {
    std::ifstream in(path_ / relativePath, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

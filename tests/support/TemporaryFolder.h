#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.

#include <filesystem>
#include <string>
#include <string_view>

class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file (its folders made as needed) and returns its path.
    std::filesystem::path write(const std::string& relativePath, std::string_view contents) const;
    std::filesystem::path makeFolder(const std::string& relativePath) const;
    std::string read(const std::string& relativePath) const;

  private:
    std::filesystem::path path_;
};

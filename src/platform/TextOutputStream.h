#pragma once
// Writes a text file atomically: the lines go to a temporary file beside the target, and close()
// renames it over the target only when everything was written. A failed or abandoned write leaves
// the old file whole. Lines end with LF.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/FolderItem.h"

class TextOutputStream {
  public:
    // Nil when the temporary file cannot be created (no folder, no permission).
    static std::unique_ptr<TextOutputStream> create(const FolderItem& item);
    ~TextOutputStream();

    void writeLine(std::string_view line);
    // Commits the file; false when any write, the flush or the rename failed.
    bool close();

  private:
    TextOutputStream(int descriptor, std::filesystem::path temporary, std::filesystem::path target);
    void discard();

    int descriptor_;
    std::filesystem::path temporary_;
    std::filesystem::path target_;
    std::string pending_;
    bool failed_ = false;
    bool closed_ = false;
};

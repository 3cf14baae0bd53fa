#pragma once
// Reads a text file line by line. Lines may end with LF, CRLF or CR; the line end is not returned.
// Any bytes are accepted (NUL, invalid UTF-8, very long lines).

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/FolderItem.h"

class TextInputStream {
  public:
    // Nil when the item does not exist, is a folder or cannot be opened.
    static std::unique_ptr<TextInputStream> open(const FolderItem& item);
    ~TextInputStream();

    // False at the end of the file; otherwise the next line is in `line`.
    bool readLine(std::string& line);

  private:
    explicit TextInputStream(std::FILE* file);
    bool fill();

    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    bool atEnd_ = false;
};

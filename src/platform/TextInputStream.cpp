/*
 * Opens a file for binary reading and hands out its lines from a 64 KiB buffer that fill() refills
 * with fread. readLine gathers a line across refills and consumes its line end, so position_ rests
 * at the start of the next line. Binary mode keeps CR bytes, which readLine treats as line ends
 * itself.
 */
#include "platform/TextInputStream.h"

std::unique_ptr<TextInputStream> TextInputStream::open(const FolderItem& item) {
    if (item.isFolder()) {
        return nullptr;
    }
    std::FILE* file = std::fopen(item.path().c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TextInputStream>(new TextInputStream(file));
}

TextInputStream::TextInputStream(std::FILE* file) : file_(file), buffer_(64 * 1024) {}

TextInputStream::~TextInputStream() {
    std::fclose(file_);
}

bool TextInputStream::fill() {
    if (atEnd_) {
        return false;
    }
    // A short read only shrinks size_; a read of zero bytes marks the end, and fill never reads
    // again after that.
    size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    position_ = 0;
    if (size_ == 0) {
        atEnd_ = true;
    }
    return size_ > 0;
}

bool TextInputStream::readLine(std::string& line) {
    line.clear();
    bool sawAnything = false;
    while (true) {
        if (position_ >= size_ && !fill()) {
            // A final line end adds no empty line: "a\n" gives "a", then false; "a" without a line
            // end still gives "a".
            return sawAnything;
        }
        sawAnything = true;
        const char* begin = buffer_.data() + position_;
        const char* end = buffer_.data() + size_;
        const char* stop = begin;
        while (stop < end && *stop != '\n' && *stop != '\r') {
            ++stop;
        }
        line.append(begin, stop);
        position_ += static_cast<std::size_t>(stop - begin);
        if (stop == end) {
            continue;  // the line goes on in the next chunk
        }
        const char ending = *stop;
        ++position_;
        if (ending == '\r') {
            // CRLF counts as one line end, even when the LF starts the next chunk.
            if (position_ >= size_) {
                // fill resets position_ to 0, so the test below looks at the first byte of the new
                // chunk.
                fill();
            }
            if (position_ < size_ && buffer_[position_] == '\n') {
                ++position_;
            }
        }
        return true;
    }
}

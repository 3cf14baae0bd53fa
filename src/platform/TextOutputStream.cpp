/*
 * Holds every line in memory and does all writing in close(): the bytes go to a mkstemp file in
 * the target's folder, are flushed with fsync, and that file is renamed over the target. discard()
 * closes and deletes the temporary file; close() calls it on a failed write or flush, and the
 * destructor calls it for a stream never closed.
 */
#include "platform/TextOutputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

std::unique_ptr<TextOutputStream> TextOutputStream::create(const FolderItem& item) {
    const auto& target = item.path();
    if (item.isFolder()) {
        return nullptr;
    }
    // The temporary file sits in the target's folder, so the rename stays on one file system;
    // mkstemp replaces the six X's with a unique suffix.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        return nullptr;
    }
    // Keep the old file's permissions; a new file gets the usual ones.
    struct stat old {};
    // The mask keeps the permission, setuid, setgid and sticky bits of the old file.
    fchmod(descriptor, stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    return std::unique_ptr<TextOutputStream>(new TextOutputStream(descriptor, pattern, target));
}

TextOutputStream::TextOutputStream(int descriptor, std::filesystem::path temporary,
                                   std::filesystem::path target)
    : descriptor_(descriptor), temporary_(std::move(temporary)), target_(std::move(target)) {}

TextOutputStream::~TextOutputStream() {
    if (!closed_) {
        discard();
    }
}

void TextOutputStream::writeLine(std::string_view line) {
    pending_.append(line);
    pending_.push_back('\n');
}

bool TextOutputStream::close() {
    if (closed_) {
        return false;
    }
    const char* data = pending_.data();
    std::size_t left = pending_.size();
    while (left > 0 && !failed_) {
        const ssize_t written = ::write(descriptor_, data, left);
        // A write interrupted by a signal is retried; a partial write moves data on and writes the
        // rest.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            failed_ = true;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (failed_ || ::fsync(descriptor_) != 0) {
        discard();
        return false;
    }
    // Set before the rename, so the destructor does not call discard and close the descriptor
    // again; a failed rename unlinks the temporary file here instead.
    closed_ = true;
    if (::close(descriptor_) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        return false;
    }
    return true;
}

void TextOutputStream::discard() {
    closed_ = true;
    ::close(descriptor_);
    ::unlink(temporary_.c_str());
}

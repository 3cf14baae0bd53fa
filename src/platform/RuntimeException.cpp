/*
 * Captures the call stack for RuntimeException with glibc's backtrace and names each frame through
 * dladdr, demangling C++ symbols. A frame with no symbol name is written as its address instead.
 */
#include "platform/RuntimeException.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    // Falls back to the raw symbol when demangling fails, as it does for plain C names.
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

}  // namespace

// Skipping 2 frames drops captureStack's own frame and this constructor's, so the first entry is
// the code that threw.
RuntimeException::RuntimeException(int32_t errorNumber, std::string message)
    : errorNumber_(errorNumber), message_(std::move(message)), stack_(captureStack(2)) {}

RuntimeException::RuntimeException(int32_t errorNumber, std::string message, std::vector<std::string> stack)
    : errorNumber_(errorNumber), message_(std::move(message)), stack_(std::move(stack)) {}

std::vector<std::string> RuntimeException::captureStack(int framesToSkip) {
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    // At most 64 frames are captured; a deeper stack keeps only its innermost 64.
    const int count = backtrace(frames, kMaxFrames);
    std::vector<std::string> entries;
    for (int i = framesToSkip; i < count; ++i) {
        Dl_info info{};
        // dladdr finds only symbols in the dynamic symbol table, so other functions show up as
        // addresses.
        if (dladdr(frames[i], &info) != 0 && info.dli_sname != nullptr) {
            entries.push_back(demangle(info.dli_sname));
        } else {
            char address[32];
            std::snprintf(address, sizeof address, "%p", frames[i]);
            entries.emplace_back(address);
        }
    }
    return entries;
}

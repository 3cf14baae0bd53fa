#pragma once
// The error object that reaches the application's unhandled-exception event: a number, a message
// and the call stack captured where it was thrown.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class RuntimeException : public std::exception {
  public:
    RuntimeException(int32_t errorNumber, std::string message);

    int32_t errorNumber() const { return errorNumber_; }
    const std::string& message() const { return message_; }
    // Innermost call first, one function name per entry.
    const std::vector<std::string>& stack() const { return stack_; }

    const char* what() const noexcept override { return message_.c_str(); }

    // Test and adapter hook: an error with a given stack (for errors that did not come from a throw here).
    RuntimeException(int32_t errorNumber, std::string message, std::vector<std::string> stack);

    static std::vector<std::string> captureStack(int framesToSkip);

  private:
    int32_t errorNumber_;
    std::string message_;
    std::vector<std::string> stack_;
};

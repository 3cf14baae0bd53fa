#pragma once
// A desktop that records what the program asks of it instead of showing it, and puts itself in place
// of the real one for its lifetime.

#include <string>
#include <vector>

#include "platform/Desktop.h"

class RecordingDesktop : public Desktop {
  public:
    RecordingDesktop() { Desktop::setCurrent(this); }
    ~RecordingDesktop() override { Desktop::setCurrent(nullptr); }

    void messageBox(const std::string& text) override { messages.push_back(text); }
    void beep() override { ++beeps; }
    void bringToFront() override { ++frontRequests; }
    bool showURL(const std::string& address) override {
        urls.push_back(address);
        return true;
    }

    std::vector<std::string> messages;
    std::vector<std::string> urls;
    int beeps = 0;
    int frontRequests = 0;
};

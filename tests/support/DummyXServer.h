#pragma once
// A real X server with several display modes for tests: Xorg with the dummy video driver, started on a
// free display number with a small configuration of its own, and stopped (with its log and files
// removed) when this object goes. Xorg needs root to start it; when it cannot start, running() is false
// and whyNotRunning() says why, so that the test can skip with that reason.

#include <sys/types.h>
#include <string>

#include "TemporaryFolder.h"

class DummyXServer {
  public:
    DummyXServer();
    ~DummyXServer();
    DummyXServer(const DummyXServer&) = delete;
    DummyXServer& operator=(const DummyXServer&) = delete;

    bool running() const { return pid_ > 0; }
    // ":<number>", for XOpenDisplay.
    const std::string& displayName() const { return displayName_; }
    const std::string& whyNotRunning() const { return problem_; }

  private:
    void start();
    // The number the server gives once it is ready; empty, with the reason, when it gives none.
    std::string waitForDisplayNumber(int fd, std::string& why);
    void stop();
    std::string logTail() const;

    TemporaryFolder folder_;
    pid_t pid_ = -1;
    std::string displayName_;
    std::string problem_;
};

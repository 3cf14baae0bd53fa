#include "platform/IsolatedRun.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void runChild(const std::function<bool()>& work) {
    // The program's own handlers (quit on SIGINT/SIGTERM) must not run in the child.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    bool succeeded = false;
    try {
        succeeded = work();
    } catch (...) {
    }
    _exit(succeeded ? 0 : 1);
}

}  // namespace

bool IsolatedRun::succeeds(const std::function<bool()>& work, std::chrono::milliseconds limit) {
    const pid_t child = fork();
    if (child < 0) {
        return true;
    }
    if (child == 0) {
        runChild(work);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0 && errno != EINTR) {
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/*
 * Forks one child per work; each child writes its result into its own memfd, which the parent
 * reads only after a clean exit. eachOutput keeps at most `parallel` children, polls them without
 * blocking, sleeps 200 µs when none has finished, kills any child past its deadline, and hands
 * results to the taker after the erase pass. The Reaper kills and closes whatever still runs if
 * the taker throws.
 */
#include "platform/IsolatedRun.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Child {
    pid_t pid;
    int output;  // the memory file the child writes its output into
    size_t work;
    SteadyClock::time_point deadline;
};

std::optional<std::string> runHere(const IsolatedRun::Work& work) {
    try {
        // Any exception gives nothing, both in a child and when the work runs in this process.
        return work();
    } catch (...) {
        return std::nullopt;
    }
}

bool writeAll(int file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried; writing 0 bytes or any other error fails the
        // whole output.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// The whole file, from its start: the child's writes moved the offset that parent and child share.
std::optional<std::string> readAll(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0) {
        return std::nullopt;
    }
    std::string bytes;
    try {
        bytes.resize(static_cast<size_t>(status.st_size));
    } catch (const std::exception&) {  // more than this process can hold
        return std::nullopt;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t read = pread(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            return std::nullopt;
        }
        done += static_cast<size_t>(read);
    }
    return bytes;
}

[[noreturn]] void runChild(const IsolatedRun::Work& work, int output) {
    // The program's own handlers (quit on SIGINT/SIGTERM) must not run in the child.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Standard output and error go to /dev/null; if it cannot be opened they stay as they were.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    const std::optional<std::string> result = runHere(work);
    // Exit status 0 only when the work gave a result and all of it was written; the parent reads
    // the file only in that case.
    _exit(result && writeAll(output, *result) ? 0 : 1);
}

std::optional<Child> start(const IsolatedRun::Work& work, size_t index, std::chrono::milliseconds limit) {
    // MFD_CLOEXEC closes the file in any program started by exec, while the forked child still
    // inherits it.
    const int output = memfd_create("isolated-run", MFD_CLOEXEC);
    if (output < 0) {
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(output);
        return std::nullopt;
    }
    if (pid == 0) {
        // runChild never returns, so only the parent reaches the return below.
        runChild(work, output);
    }
    // The deadline counts from this fork, so a work that starts late still gets the full limit.
    return Child{pid, output, index, SteadyClock::now() + limit};
}

void stop(const Child& child) {
    kill(child.pid, SIGKILL);
    int status = 0;
    // Retries the wait only on EINTR; reaping the killed child leaves no zombie behind.
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// True once the child is over, its output (if it succeeded) in `result`; a child past its deadline
// is killed.
bool ended(const Child& child, std::optional<std::string>& result) {
    int status = 0;
    const pid_t done = waitpid(child.pid, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) {
        if (SteadyClock::now() < child.deadline) {
            return false;
        }
        stop(child);
    } else if (done == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        result = readAll(child.output);
    }
    close(child.output);
    return true;
}

// Ends the children still running when the caller's work with the outputs throws.
struct Reaper {
    std::vector<Child>& running;
    ~Reaper() {
        for (const Child& child : running) {
            stop(child);
            close(child.output);
        }
    }
};

}  // namespace

std::optional<std::string> IsolatedRun::output(const Work& work, std::chrono::milliseconds limit) {
    std::optional<std::string> result;
    eachOutput({work}, limit, 1,
               [&](size_t, std::optional<std::string> output) { result = std::move(output); });
    return result;
}

void IsolatedRun::eachOutput(const std::vector<Work>& works, std::chrono::milliseconds limit,
                             unsigned parallel, const Taker& take) {
    std::vector<Child> running;
    const Reaper reaper{running};
    size_t next = 0;
    while (next < works.size() || !running.empty()) {
        // A parallel of 0 counts as 1. When a child cannot be started, the work runs here and its
        // result goes straight to the taker.
        for (; next < works.size() && running.size() < std::max(parallel, 1u); ++next) {
            if (const std::optional<Child> child = start(works[next], next, limit)) {
                running.push_back(*child);
            } else {
                take(next, runHere(works[next]));
            }
        }
        // Finished results are gathered first and handed over after erase_if, so the taker runs
        // only while `running` lists just the live children for the Reaper.
        std::vector<std::pair<size_t, std::optional<std::string>>> over;
        std::erase_if(running, [&](const Child& child) {
            std::optional<std::string> result;
            if (!ended(child, result)) {
                return false;
            }
            over.emplace_back(child.work, std::move(result));
            return true;
        });
        if (over.empty()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        for (auto& [work, result] : over) {
            take(work, std::move(result));
        }
    }
}

/*
 * Starts Xorg with the dummy driver as a child process, using a configuration file and an empty
 * configuration folder written into the object's temporary folder, and learns the display number
 * it picked through a pipe on descriptor 3. The constructor calls start() and the destructor calls
 * stop(). When start gives up, it records the reason in problem_ instead of throwing; on a late
 * failure it also stops the half-started server and adds the last lines of its log. stop() sends
 * SIGTERM, waits, then sends SIGKILL, and resets pid_ so that running() turns false.
 */
#include "DummyXServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// The driver's built-in modes (many sizes, several rates each) on a screen that starts at 1024x768.
// Devices and other GPUs are not added, so the server leaves the machine's own hardware alone.
constexpr const char* kConfiguration = R"(Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPUs" "false"
    Option "AutoBindGPU" "false"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1024x768" "800x600" "640x480"
        Virtual 1024 768
    EndSubSection
EndSection
)";

// The time limits, in seconds, for the server to report its display and to exit after SIGTERM.
constexpr int kStartSeconds = 30;
constexpr int kStopSeconds = 10;

// Walks PATH in order, or /usr/bin:/bin when it is unset, and returns the first executable with
// the given name; empty entries are skipped, and an empty string means none was found.
std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

}  // namespace

DummyXServer::DummyXServer() {
    start();
}

DummyXServer::~DummyXServer() {
    stop();
}

void DummyXServer::start() {
    // Checked first, so that the skip reason names the uid rather than a start failure.
    if (geteuid() != 0) {
        problem_ =
            "Xorg with the dummy driver must run as root; this test runs as uid " + std::to_string(geteuid());
        return;
    }
    const std::string xorg = findProgram("Xorg");
    if (xorg.empty()) {
        problem_ = "no Xorg program on the PATH (packages xserver-xorg-core, xserver-xorg-video-dummy)";
        return;
    }
    const std::string configuration = folder_.write("xorg.conf", kConfiguration).string();
    const std::string emptyFolder = folder_.makeFolder("xorg.conf.d").string();
    const std::string log = (folder_.path() / "Xorg.log").string();

    // -displayfd: the server takes the first free display number and writes it on fd 3 once it accepts
    // connections. -sharevts -novtswitch: it does not switch the machine's virtual terminal.
    std::vector<std::string> arguments = {
        xorg,        "-config", configuration, "-configdir",  emptyFolder, "-noreset", "+extension", "RANDR",
        "-nolisten", "tcp",     "-sharevts",   "-novtswitch", "-logfile",  log,        "-displayfd", "3"};
    // These pointers point into arguments, which must stay alive until execv.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int pipeEnds[2];
    // O_CLOEXEC keeps both ends out of the server except the copy on descriptor 3, so the parent
    // sees end of file once the server exits.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        problem_ = "cannot make a pipe for Xorg";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // The server goes when the test program does, even when it crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A dup2 onto the same descriptor does nothing and would leave the close-on-exec flag set,
        // so the flag is cleared directly; a dup2 to 3 makes a copy without it.
        if (pipeEnds[1] == 3) {
            fcntl(3, F_SETFD, 0);
        } else {
            dup2(pipeEnds[1], 3);
        }
        int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(nothing, 2);
        execv(argv[0], argv.data());
        // When execv fails, _exit leaves the child without running the test program's exit
        // handlers.
        _exit(127);
    }
    // The parent must close its write end, or reads would not see end of file when the server
    // dies.
    close(pipeEnds[1]);
    if (pid_ < 0) {
        close(pipeEnds[0]);
        problem_ = "cannot start Xorg";
        return;
    }
    std::string why;
    const std::string number = waitForDisplayNumber(pipeEnds[0], why);
    close(pipeEnds[0]);
    if (number.empty()) {
        // A server that started but gave no number is stopped before its log is read.
        stop();
        problem_ = "Xorg with the dummy driver " + why + "; the end of its log:\n" + logTail();
        return;
    }
    displayName_ = ":" + number;
}

std::string DummyXServer::waitForDisplayNumber(int fd, std::string& why) {
    // One deadline covers the whole wait; the time left is recomputed before each poll.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    std::string number;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            why = "was not ready within " + std::to_string(kStartSeconds) + " s";
            return {};
        }
        char c;
        // A read of 0 bytes is end of file: the server exited before writing its number.
        if (read(fd, &c, 1) != 1) {
            why = "ended before it was ready";
            return {};
        }
        // The number ends with a newline: 1 followed by a newline gives the display name :1.
        if (c == '\n') {
            return number;
        }
        number += c;
    }
}

void DummyXServer::stop() {
    // There is nothing to stop when the start failed or stop already ran, so start's own stop and
    // the destructor's stop do not clash.
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStopSeconds);
    // Polled every 20 ms; after 10 s the server is killed and then waited for with no limit.
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
}

std::string DummyXServer::logTail() const {
    std::ifstream in(folder_.path() / "Xorg.log");
    std::deque<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
        // Only the last 15 lines read are kept.
        if (lines.size() > 15) {
            lines.pop_front();
        }
    }
    std::string tail;
    for (const std::string& kept : lines) {
        tail += kept + "\n";
    }
    return tail.empty() ? "(no log)\n" : tail;
}

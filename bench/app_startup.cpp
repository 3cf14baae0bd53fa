// Start-up: from process start to the first window shown, with the sample data. Each iteration starts
// this program afresh as a child that does what the program's entry does and reports, through a pipe,
// when the first window is exposed on the screen. Run it under an X server (e.g. xvfb-run).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEvent>
#include <QWindow>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "app/App.h"
#include "platform/FolderItem.h"
#include "platform/GuardedApplication.h"

namespace {

const char* const kChildFlag = "--startup-child";

// Tells the parent, once, that a window reached the screen.
class FirstExposure : public QObject {
  public:
    explicit FirstExposure(int fd) : fd_(fd) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(object) != nullptr &&
            static_cast<QWindow*>(object)->isExposed()) {
            const char byte = 1;
            [[maybe_unused]] const auto written = ::write(fd_, &byte, 1);
            ::_exit(0);
        }
        return false;
    }

  private:
    int fd_;
};

int runChild(int argc, char** argv, int fd) {
    FolderItem::setApplicationFolderForTesting(VANTORRA_DATA_DIR);
    GuardedApplication qtApplication(argc, argv);
    FirstExposure watcher(fd);
    qtApplication.installEventFilter(&watcher);
    App application;
    return application.run();
}

void BM_StartupToFirstWindow(benchmark::State& state) {
    const auto config = std::filesystem::temp_directory_path() / "vantorra-bench-startup";
    std::filesystem::create_directories(config);
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            const std::string fd = std::to_string(fds[1]);
            ::execl("/proc/self/exe", "bench_app_startup", kChildFlag, fd.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        char byte = 0;
        const bool shown = ::read(fds[0], &byte, 1) == 1;
        const auto end = std::chrono::steady_clock::now();
        ::close(fds[0]);
        ::waitpid(child, nullptr, 0);
        if (!shown) {
            state.SkipWithError("the program showed no window");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_StartupToFirstWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) {
        int childArgc = 1;
        return runChild(childArgc, argv, std::atoi(argv[2]));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once
// Runs pieces of work in child processes and hands back what each produced there. Used where
// third-party code may crash or never return on bad input (the model readers on a damaged file), so
// that only the child is lost.
// The work must not touch the program's windows or its display connection; the child's standard
// output and error are discarded, the program's SIGINT/SIGTERM handlers do not run in it, and it ends
// without running any exit handler. Its output travels back in an anonymous memory file, so a child
// never waits for the program to read it.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class IsolatedRun {
  public:
    // The bytes a work produced; nothing for no result.
    using Work = std::function<std::optional<std::string>()>;

    // The work's output; nothing when the work gave nothing, threw, crashed or ran past `limit` (the
    // child is then killed). When no child process can be made the work runs in this process.
    static std::optional<std::string> output(const Work& work, std::chrono::milliseconds limit);
    // Several works, each in its own child, at most `parallel` children at once, each with its own
    // `limit` from its start. Each output (or nothing) is handed to `take` with its work's index as
    // soon as its child is over, while the others run on.
    using Taker = std::function<void(size_t work, std::optional<std::string> output)>;
    static void eachOutput(const std::vector<Work>& works, std::chrono::milliseconds limit, unsigned parallel,
                           const Taker& take);
};

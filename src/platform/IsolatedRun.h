#pragma once
// Runs a piece of work in a child process and tells whether it succeeded there: returned true within
// the time limit, without crashing. Used where third-party code may crash or never return on bad
// input (the model readers on a damaged file), so that only the child is lost.
// The work must not touch the program's windows or its display connection; the child's standard
// output and error are discarded and it ends without running any exit handler.

#include <chrono>
#include <functional>

class IsolatedRun {
  public:
    // False when the work returned false, threw, crashed or ran past `limit` (the child is then
    // killed). When no child process can be made the work is not tried and the answer is true.
    static bool succeeds(const std::function<bool()>& work, std::chrono::milliseconds limit);
};

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "platform/IsolatedRun.h"

TEST(IsolatedRun, TellsWhetherTheWorkSucceededInTheChild) {
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        std::function<bool()> work;
        bool succeeds;
    } cases[] = {
        {"true", [] { return true; }, true},
        {"false", [] { return false; }, false},
        {"throws", []() -> bool { throw std::runtime_error("no"); }, false},
        {"aborts", []() -> bool { std::abort(); }, false},
        {"segmentation fault",
         []() -> bool {
             std::raise(SIGSEGV);
             return true;
         },
         false},
        {"never ends",
         []() -> bool {
             for (volatile bool forever = true; forever;) {
             }
             return true;
         },
         false},
    };
    int state = 0;
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(IsolatedRun::succeeds(
                      [&] {
                          ++state;
                          return c.work();
                      },
                      300ms),
                  c.succeeds)
            << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << c.name;
    }
    EXPECT_EQ(state, 0) << "the work ran in another process";
}

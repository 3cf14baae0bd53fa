/*
 * Runs work in a child process and hands its optional string output back to the parent within a
 * time limit. The first test sends single runs through IsolatedRun::output. Ordinary, large, empty
 * and absent results come back as they are. A throw, an abort, a signal, or a run past the limit
 * gives no output. The second test drives IsolatedRun::eachOutput with several works and checks
 * that each output lands in its work's slot exactly once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "TemporaryFolder.h"
#include "platform/IsolatedRun.h"

using namespace std::chrono_literals;

namespace {

// Spins until the child is killed. The volatile flag keeps the loop from being optimised away, so
// the return is never reached and only the time limit ends the run.
std::optional<std::string> forever() {
    for (volatile bool looping = true; looping;) {
    }
    return "never";
}

}  // namespace

TEST(IsolatedRun, HandsBackWhatTheWorkProducedInTheChild) {
    // 8 << 20 is 8,388,608 characters, so the output must arrive whole rather than cut at some
    // buffer size.
    const std::string large(8 << 20, 'x');  // far more than a pipe holds
    struct Case {
        const char* name;
        IsolatedRun::Work work;
        std::optional<std::string> output;
    } cases[] = {
        {"text", [] { return "model"; }, "model"},
        {"large", [&] { return large; }, large},
        {"empty", [] { return ""; }, ""},
        {"nothing", [] { return std::nullopt; }, std::nullopt},
        {"throws", []() -> std::optional<std::string> { throw std::runtime_error("no"); }, std::nullopt},
        {"aborts", []() -> std::optional<std::string> { std::abort(); }, std::nullopt},
        {"segmentation fault",
         []() -> std::optional<std::string> {
             std::raise(SIGSEGV);
             return "after";
         },
         std::nullopt},
        {"never ends", forever, std::nullopt},
    };
    // The work increments this counter, but only inside the child's copy of memory, so the
    // parent's value must stay 0 after every case.
    int state = 0;
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<std::string> output = IsolatedRun::output(
            [&] {
                ++state;
                return c.work();
            },
            300ms);
        // Presence is compared first, and contents only when both sides hold a value; EXPECT_TRUE
        // with == keeps a failing large case from printing two 8 MiB strings.
        EXPECT_EQ(output.has_value(), c.output.has_value()) << c.name;
        if (output && c.output) {
            EXPECT_TRUE(*output == *c.output) << c.name;
        }
        // The limit passed is 300ms, so even the never-ending case must come back well inside this
        // bound.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << c.name;
    }
    EXPECT_EQ(state, 0) << "the work ran in another process";
}

// Several children at once, each output in its work's place: one lost child loses only its own work.
TEST(IsolatedRun, RunsWorksInParallelChildren) {
    TemporaryFolder folder;
    // Each of these works ends only once all of them have started: they succeed only side by side.
    auto together = [&](const std::string& name) {
        return [&folder, name]() -> std::optional<std::string> {
            std::ofstream(folder.path() / name) << name;
            while (!(std::filesystem::exists(folder.path() / "a") &&
                     std::filesystem::exists(folder.path() / "b") &&
                     std::filesystem::exists(folder.path() / "c"))) {
                std::this_thread::sleep_for(1ms);
            }
            return name;
        };
    };
    const std::vector<IsolatedRun::Work> works = {together("a"),
                                                  []() -> std::optional<std::string> { std::abort(); },
                                                  together("b"), forever, together("c")};
    std::vector<std::optional<std::string>> outputs(works.size(), "not handed over");
    // The callback gets the work's index and its output; a slot that no longer holds the sentinel
    // shows an index handed over twice.
    IsolatedRun::eachOutput(works, 2s, 5, [&](size_t work, std::optional<std::string> output) {
        EXPECT_EQ(outputs.at(work), "not handed over") << work;
        outputs.at(work) = std::move(output);
    });
    // The three "together" works finish only if their children ran at the same time, so the
    // aborting and endless works between them must not block them.
    EXPECT_EQ(outputs[0], "a");
    EXPECT_EQ(outputs[1], std::nullopt);
    EXPECT_EQ(outputs[2], "b");
    EXPECT_EQ(outputs[3], std::nullopt);
    EXPECT_EQ(outputs[4], "c");
}

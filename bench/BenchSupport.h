#pragma once
// Shared by the benchmark programs: a desktop that prints messages instead of showing a modal box
// (which would stop the run), and the main that runs the benchmarks inside a Qt application.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Desktop.h"
#include "platform/GuardedApplication.h"

class PrintingDesktop : public Desktop {
  public:
    PrintingDesktop() { Desktop::setCurrent(this); }
    ~PrintingDesktop() override { Desktop::setCurrent(nullptr); }
    void messageBox(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    void beep() override {}
    void bringToFront() override {}
    bool showURL(const std::string&) override { return true; }
};

// Runs the benchmarks with Qt's `platform` unless the caller set QT_QPA_PLATFORM.
inline int runBenchmarks(int argc, char** argv, const char* platform) {
    setenv("QT_QPA_PLATFORM", platform, 0);
    GuardedApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

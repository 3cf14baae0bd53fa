// How soon WaitForElement returns after a key press or a joystick button press. It polls every
// 10 ms, so the time from the press to the return must stay within one polling step. The press comes
// from another thread at a moment spread over a polling step: a key event posted to the application
// (as the window system delivers it), or a button of an SDL virtual joystick.
// Reported time: mean latency per press; "worst_ms": the longest one.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <QInputDevice>
#include <QKeyEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "BenchSupport.h"
#include "platform/GameInputManager.h"
#include "platform/JoystickSubsystem.h"
#include "platform/Keyboard.h"

namespace {

using Moment = std::chrono::steady_clock::time_point;

// Presses after a delay spread over [20, 30) ms, waits, and reports the latency from press to return.
void measure(benchmark::State& state, GameInputManager& manager, const std::function<void()>& press,
             const std::function<void()>& release) {
    std::mt19937 random(7);
    double worst = 0;
    for (auto _ : state) {
        const auto offset = std::chrono::microseconds(20000 + random() % 10000);
        std::atomic<Moment> pressedAt{};
        std::thread presser([&] {
            std::this_thread::sleep_for(offset);
            pressedAt = std::chrono::steady_clock::now();
            press();
        });
        const Ref<GameInputElement> found = manager.WaitForElement(2.0);
        const Moment returnedAt = std::chrono::steady_clock::now();
        presser.join();
        if (!found) {
            state.SkipWithError("nothing was found");
            break;
        }
        const double latency = std::chrono::duration<double>(returnedAt - pressedAt.load()).count();
        state.SetIterationTime(latency);
        worst = std::max(worst, latency);
        release();
    }
    state.counters["worst_ms"] = worst * 1000.0;
}

void BM_KeyPressToReturn(benchmark::State& state) {
    GameInputManager manager;
    QObject receiver;
    // Key events name their device; the default one is made here, on the event loop's thread.
    QInputDevice::primaryKeyboard();
    measure(
        state, manager,
        [&] {
            QCoreApplication::postEvent(&receiver,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        },
        [] { Keyboard::clear(); });
}
BENCHMARK(BM_KeyPressToReturn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_JoystickButtonToReturn(benchmark::State& state) {
    if (!JoystickSubsystem::start()) {
        state.SkipWithError("SDL's joystick subsystem did not start");
        return;
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = 2;
    description.nbuttons = 4;
    description.name = "Bench Pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    {
        GameInputManager manager;
        measure(
            state, manager, [&] { SDL_JoystickSetVirtualButton(pad, 2, SDL_PRESSED); },
            [&] {
                SDL_JoystickSetVirtualButton(pad, 2, SDL_RELEASED);
                JoystickSubsystem::update();
            });
    }
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
}
BENCHMARK(BM_JoystickButtonToReturn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, "offscreen");
}

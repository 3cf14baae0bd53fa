// One frame of control mapping, Transmitter::applyControls, for each transmitter type with every
// input in use: the default keyboard with its eight keys down, a digital device with its eight
// buttons pressed, a dual analog device with its four axes off centre (SDL virtual joysticks).
// Budget: under 5 us per frame.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <linux/input-event-codes.h>

#include "BenchSupport.h"
// after the wrapper
#include <QKeyEvent>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "controls/Transmitter.h"
#include "platform/FolderItem.h"
#include "platform/JoystickSubsystem.h"
#include "platform/Keyboard.h"
#include "world/Helicopter.h"

namespace {

using Field = Ref<ExtendedGameInputElement> Transmitter::*;

Ref<Helicopter> loadHelicopter() {
    const auto folder = std::filesystem::temp_directory_path() / "vantorra-bench-transmitter";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Helicopter configuration.txt")
        << "HELICOPTER_NAME = Bench\nHELICOPTER_VERSION = 1\nENGINE_SOUND_FILE_NAME = e.wav\n"
           "CENTER_OF_GRAVITY_HEIGHT = 0.2\nMASS = 3\nMAIN_ROTOR_UNITARY_ABSOLUTE_LIFT = 15\n"
           "MAIN_ROTOR_AIRSPEED_LIFT = 1\nBODY_UNITARY_TILT_SPEED = 1.5\nTAIL_UNITARY_ROTATION_SPEED = 2\n"
           "BODY_TRANSLATION_FRICTION_COEFFICIENT = 0.2\nTAIL_ROTATION_FRICTION_COEFFICIENT = 0.05\n"
           "BACK_FACES_RENDERING = False\n";
    auto helicopter = makeRef<Helicopter>();
    helicopter->loadConfigurationFile(makeRef<FolderItem>(folder));
    helicopter->loadBodyFile(makeRef<FolderItem>(folder));
    return helicopter;
}

// A joystick that exists only in SDL, opened so that its values can be set.
SDL_Joystick* attachJoystick(const char* name, int axes, int buttons) {
    JoystickSubsystem::start();
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = static_cast<Uint16>(axes);
    description.nbuttons = static_cast<Uint16>(buttons);
    description.name = name;
    return SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
}

void detach(SDL_Joystick* joystick) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) {
            SDL_JoystickDetachVirtual(index);
            return;
        }
    }
}

// An application whose helicopter the commands turn, at 25 frames a second.
struct BenchApp {
    App app;
    BenchApp() {
        app.setHelicopter(loadHelicopter());
        app.numberOfSecondsPerFrame_ = 0.04;
    }
};

void run(benchmark::State& state, Transmitter& transmitter) {
    for (auto _ : state) {
        transmitter.applyControls();
    }
    benchmark::DoNotOptimize(transmitter.getMainRotorThrottleAndPitchPosition());
}

void BM_DefaultKeyboard(benchmark::State& state) {
    BenchApp bench;
    Keyboard::install();
    for (int key : {KEY_A, KEY_D, KEY_W, KEY_X, KEY_K, KEY_SEMICOLON, KEY_O, KEY_COMMA}) {
        QObject receiver;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, static_cast<quint32>(key + 8), 0, 0);
        QCoreApplication::sendEvent(&receiver, &press);
    }
    Transmitter transmitter;
    run(state, transmitter);
    Keyboard::clear();
}
BENCHMARK(BM_DefaultKeyboard);

// A virtual device with every button pressed and every axis off centre, its inputs given to the fields.
struct Input {
    Field field;
    const char* element;
};
void runDevice(benchmark::State& state, int32_t type, int axes, int buttons,
               std::initializer_list<Input> inputs) {
    BenchApp bench;
    SDL_Joystick* device = attachJoystick("Bench device", axes, buttons);
    for (int button = 0; button < buttons; ++button) {
        SDL_JoystickSetVirtualButton(device, button, SDL_PRESSED);
    }
    for (int axis = 0; axis < axes; ++axis) {
        SDL_JoystickSetVirtualAxis(device, axis, 12000);
    }
    {
        Transmitter transmitter;
        transmitter.setType(type);
        for (const Input& input : inputs) {
            transmitter.*input.field = makeRef<ExtendedGameInputElement>("Bench device", input.element,
                                                                         transmitter.gameInputManager_, "");
            if (!(transmitter.*input.field)->isValid()) {
                state.SkipWithError("the virtual device was not found");
            }
        }
        run(state, transmitter);
    }
    detach(device);
}

void BM_DigitalDevice(benchmark::State& state) {
    runDevice(state, 1, 0, 8,
              {{&Transmitter::leftDirectionOfLeftControls_, "Button #1"},
               {&Transmitter::rightDirectionOfLeftControls_, "Button #2"},
               {&Transmitter::upDirectionOfLeftControls_, "Button #3"},
               {&Transmitter::downDirectionOfLeftControls_, "Button #4"},
               {&Transmitter::leftDirectionOfRightControls_, "Button #5"},
               {&Transmitter::rightDirectionOfRightControls_, "Button #6"},
               {&Transmitter::upDirectionOfRightControls_, "Button #7"},
               {&Transmitter::downDirectionOfRightControls_, "Button #8"}});
}
BENCHMARK(BM_DigitalDevice);

void BM_DualAnalogDevice(benchmark::State& state) {
    runDevice(state, 2, 4, 0,
              {{&Transmitter::horizontalDirectionOfLeftControls_, "X-Axis"},
               {&Transmitter::verticalDirectionOfLeftControls_, "Y-Axis"},
               {&Transmitter::horizontalDirectionOfRightControls_, "Z-Axis"},
               {&Transmitter::verticalDirectionOfRightControls_, "X-Rotation"}});
}
BENCHMARK(BM_DualAnalogDevice);

}  // namespace

int main(int argc, char** argv) {
    // No window is shown: the offscreen platform unless the caller chose one.
    return runBenchmarks(argc, argv, "offscreen");
}

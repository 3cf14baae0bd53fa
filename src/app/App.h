#pragma once
// The application object: the hub that builds, owns and hands out the simulation objects, starts and
// stops the simulation, runs the per-frame steps, and is the one place where errors (displayMessage)
// and data warnings (traceMessage) are shown. App::instance() is the global accessor.

#include <string>

#include "platform/Application.h"
#include "platform/Ref.h"

class Display;
class Gyroscope;
class Helicopter;
class Pilot;
class Scenery;
class SimulationTimer;
class Transmitter;
class Weather;

class App : public Application {
  public:
    App();
    ~App() override;

    // The one application object; throws NilObjectException when there is none.
    static App& instance();

    // Application events.
    bool Event_HandleAppleEvent(std::string_view eventClass, std::string_view eventID) override;
    void Event_Close() override;
    void Event_Open() override;
    bool Event_UnhandledException(const RuntimeException* error) override;

    // Menu handlers, bound by menu item name; the result tells whether the command was handled.
    bool _AppleAboutMenu_Action();
    bool _AppleQuitMenu_Action();
    bool _HelpWebsiteMenu_Action();
    bool _HelpForumMenu_Action();
    bool _HelpEmailMenu_Action();
    bool _HelpFrequentlyMenu_Action();

    void stopSimulation();
    void startSimulation();
    // Brings the program to the front, beeps and shows the text in a modal box.
    void displayMessage(const std::string& text);
    // Stops what runs and asks the event loop to end; returns to the caller.
    void quitApplication();
    // Brings the program to the front and appends the text to the warnings window.
    void traceMessage(const std::string& text);

    Ref<Display> getDisplay() const { return display_; }
    Ref<Gyroscope> getGyroscope() const { return gyroscope_; }
    Ref<Helicopter> getHelicopter() const { return helicopter_; }
    Ref<Pilot> getPilot() const { return pilot_; }
    Ref<Scenery> getScenery() const { return scenery_; }
    Ref<Transmitter> getTransmitter() const { return transmitter_; }
    Ref<Weather> getWeather() const { return weather_; }
    Ref<SimulationTimer> getSimulationTimer() const { return simulationTimer_; }
    void setHelicopter(Ref<Helicopter> helicopter) { helicopter_ = std::move(helicopter); }
    void setScenery(Ref<Scenery> scenery) { scenery_ = std::move(scenery); }
    void setDisplay(Ref<Display> display) { display_ = std::move(display); }
    void setGyroscope(Ref<Gyroscope> gyroscope) { gyroscope_ = std::move(gyroscope); }
    void setPilot(Ref<Pilot> pilot) { pilot_ = std::move(pilot); }
    void setTransmitter(Ref<Transmitter> transmitter) { transmitter_ = std::move(transmitter); }
    void setWeather(Ref<Weather> weather) { weather_ = std::move(weather); }
    void setSimulationTimer(Ref<SimulationTimer> timer) { simulationTimer_ = std::move(timer); }

    // Start-up, in the order createSimulation runs them.
    void createSimulation();
    void checkFolders();
    void createSimulationTimer();
    void createScenery();
    void createHelicopter();
    void createTransmitter();
    void createGyroscope();
    void createWeather();
    void createPilot();
    void createDisplay();
    void initializeSimulation();

    // The per-frame steps, in the order the frame runs them.
    void applyControls();
    void applyForces();
    void applyAnimations();
    void checkCollisions();
    void adjustCamera();
    void adjustSound();

    // The measured duration of the last frame (seconds): the time step of the whole simulation.
    double numberOfSecondsPerFrame_ = 0.0;

  private:
    Ref<Transmitter> transmitter_;
    Ref<Helicopter> helicopter_;
    Ref<Scenery> scenery_;
    Ref<Gyroscope> gyroscope_;
    Ref<Pilot> pilot_;
    Ref<Display> display_;
    Ref<Weather> weather_;
    Ref<SimulationTimer> simulationTimer_;
};

#pragma once
// The window where the user flies: one 3D view, MainZeph3DSpace, filling the window and showing the
// scenery, the helicopter and its shadow as the pilot sees them. It restores its rectangle and full
// screen from Display when it opens and writes them back when moved or resized. It owns the Simulation
// menu's Restart and Settings... commands.

#include "platform/Window.h"

class Zeph3DSpace;

class SimulationWindow : public Window {
  public:
    SimulationWindow();

    // The one simulation window, built (and its open handlers run) when none exists.
    static SimulationWindow& instance();
    // The window when it is open, else nullptr.
    static SimulationWindow* existing();

    Zeph3DSpace& MainZeph3DSpace() const { return *MainZeph3DSpace_; }

    void openControls() override { MainZeph3DSpace_Open(); }
    void MainZeph3DSpace_Open();
    void AddMenuHandlers();
    void Event_Moved();
    void Event_Resized();
    void Event_Open() override;
    bool _SimulationRestartMenu_Action();
    bool _SimulationSettingsMenu_Action();

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    Zeph3DSpace* MainZeph3DSpace_;
};

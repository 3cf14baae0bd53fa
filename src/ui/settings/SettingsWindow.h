#pragma once
// The settings window, the first window the user sees: the scenery and helicopter choosers beside their
// rotating previews, the display mode, full screen, gyroscope mode, pilot sight, 3D sound, wind and
// turbulence, the Controls button, Quit and Start. Every choice is written into the model objects at
// once; only the wind and turbulence fields wait for Start. Start closes the window (the next request
// builds a fresh one, refilled from the model) and shows the simulation window.

#include <string>

#include "platform/Timer.h"
#include "platform/Window.h"

class App;
class PopupMenu;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RadioButtonArray;
class Zeph3DSpace;

class SettingsWindow : public Window {
  public:
    SettingsWindow();
    ~SettingsWindow() override;

    // The one settings window, built (and filled by its open handlers) when none is open.
    static SettingsWindow& instance();

    // The controls' open handlers, in the order of the controls.
    void openControls() override;
    void Event_Open() override;

    void SceneryZeph3DSpace_Open();
    void LoadSceneryPopupMenu_Change();
    void LoadSceneryPopupMenu_Open();
    void HelicopterZeph3DSpace_Open();
    void LoadHelicopterPopupMenu_Change();
    void LoadHelicopterPopupMenu_Open();
    void ResolutionPopupMenu_Open();
    void ResolutionPopupMenu_Change();
    void FullScreenRadioButton_Action(int index);
    void GyroscopeModeRadioButton_Action(int index);
    void PilotSightRadioButton_Action(int index);
    void SoundRadioButton_Action(int index);
    void ControlsBevelButton_Action();
    void QuitPushButton_Action();
    void StartPushButton_Action();
    void RotationTimer_Action();
    // Empty a preview and rebuild it from the application's current helicopter or scenery.
    void setHelicopterZeph3DSpace();
    void setSceneryZeph3DSpace();

    // Set by each chooser's open handler; the next change of either chooser clears it and does nothing
    // else, so that the selection made while filling loads nothing.
    bool isOpening = false;

    // The controls, in creation order.
    QGroupBox* SceneryGroupBox;
    QFrame* SceneryRectangle;
    Zeph3DSpace* SceneryZeph3DSpace;
    QLabel* SceneryStaticText;
    PopupMenu* LoadSceneryPopupMenu;
    QGroupBox* HelicopterGroupBox;
    QFrame* HelicopterRectangle;
    Zeph3DSpace* HelicopterZeph3DSpace;
    QLabel* HelicopterStaticText;
    PopupMenu* LoadHelicopterPopupMenu;
    QGroupBox* SettingsGroupBox;
    QGroupBox* DisplayGroupBox;
    PopupMenu* ResolutionPopupMenu;
    QGroupBox* FullScreenGroupBox;
    RadioButtonArray* FullScreenRadioButton;
    QGroupBox* GyroscopeModeGroupBox;
    RadioButtonArray* GyroscopeModeRadioButton;
    QGroupBox* PilotSightGroupBox;
    RadioButtonArray* PilotSightRadioButton;
    QGroupBox* SoundGroupBox;
    RadioButtonArray* SoundRadioButton;
    QGroupBox* WindGroupBox;
    QLabel* WindDirectionStaticText;
    QLineEdit* WindDirectionEditField;
    QLabel* RadiansStaticText;
    QLabel* WindSpeedStaticText;
    QLineEdit* WindSpeedEditField;
    QLabel* MetersPerSecondStaticText;
    QGroupBox* TurbulencesGroupBox;
    QLabel* TurbulencesIntensityStaticText;
    QLineEdit* TurbulencesIntensityEditField;
    QLabel* RadiansPerSecondStaticText;
    QGroupBox* ControlsGroupBox;
    QToolButton* ControlsBevelButton;
    QPushButton* QuitPushButton;
    QPushButton* StartPushButton;
    Timer RotationTimer;

  private:
    // What tells the scenery chooser from the helicopter chooser.
    struct ChooserWords {
        const char* firstRow;
        const char* lastRow;
        const char* dataFolder;
        const char* configurationFile;
        const char* missingDataFolderMessage;
        const char* notSelectedMessage;
        const char* libraryPage;
        std::string* folderItemName;
        void (App::*create)();
        void (SettingsWindow::*rebuildPreview)();
    };
    static const ChooserWords kSceneryChooser;
    static const ChooserWords kHelicopterChooser;

    void buildPreviews();
    void buildOptionGroups();
    void buildWeatherFields();
    struct TextControl {
        QLabel*& control;
        const char* text;
    };
    // A static text, a number field after it and the field's unit (a row of the weather groups).
    void placeNumberRow(QGroupBox* box, TextControl name, QLineEdit*& field, TextControl unit, int left,
                        int top, int unitWidth);
    void buildButtons();
    void fillChooser(PopupMenu& menu, const ChooserWords& words);
    void chooseRow(const PopupMenu& menu, const ChooserWords& words);
    // Where Start hands over to the flight.
    void showSimulationWindow();
};

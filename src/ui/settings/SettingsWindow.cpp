/*
 * Builds and runs the settings window: scenery and helicopter 3D previews with chooser menus, a
 * display mode menu, four two-button option groups, wind and turbulence fields, a controls button,
 * and Quit and Start. Construction only lays the widgets out. openControls fills the previews and
 * menus, each as an event of its own. Event_Open copies the App's current display, gyroscope,
 * pilot and weather values into the controls. Radio buttons and the resolution menu write to App
 * at once. The weather fields are read, clamped and stored only on Start, which closes the window
 * and shows the simulation window. Both choosers share fillChooser, chooseRow and the isOpening
 * flag, and differ only by their ChooserWords table. RotationTimer turns both previews.
 */
#include "ui/settings/SettingsWindow.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <charconv>

#include "app/App.h"
#include "app/Display.h"
#include "app/Gyroscope.h"
#include "app/MetalPicture.h"
#include "app/Pilot.h"
#include "app/PreferencesModule.h"
#include "app/SimulationWindow.h"
#include "app/WebAddresses.h"
#include "platform/Desktop.h"
#include "platform/EventGuard.h"
#include "platform/EventLoop.h"
#include "platform/FolderItem.h"
#include "platform/Number.h"
#include "platform/Object3D.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButtonArray.h"
#include "platform/ScreenModes.h"
#include "platform/Text.h"
#include "platform/Zeph3DSpace.h"
#include "ui/settings/TransmitterIconPicture.h"
#include "ui/settings/WoodPicture.h"
#include "ui/transmitter/TransmitterWindow.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"
#include "world/Weather.h"

namespace {

// Fixed content size. The Quit and Start buttons at y 580, 20 high, end 10 pixels above the
// bottom.
constexpr int kWidth = 470;
constexpr int kHeight = 610;
// Applied to each preview on every RotationTimer tick; at the 50 ms period this is 0.2 radian per
// second, a full turn in about 31 seconds.
constexpr double kTurnPerTick = 0.01;  // radian

QGroupBox* groupBox(const char* caption) {
    auto* box = new QGroupBox(QString::fromUtf8(caption));
    box->setFont(Window::layoutFont(12));
    return box;
}

QLabel* staticText(const char* text, int size = 12) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setFont(Window::layoutFont(size));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLineEdit* editField() {
    auto* field = new QLineEdit;
    field->setFont(Window::layoutFont(12));
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setFrame(true);
    field->setTextMargins(1, 0, 1, 0);
    return field;
}

PopupMenu* popupMenu() {
    auto* menu = new PopupMenu;
    menu->setFont(Window::layoutFont(12));
    return menu;
}

// The preview's frame: white inside a one-pixel black border.
QFrame* previewRectangle() {
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

// Both previews start from these values; the scenery preview later takes the scenery's light and air.
void layOutPreview(Zeph3DSpace& view) {
    // Ambient light 100 with flood light 0 lights every face evenly until a scenery's own lights
    // replace these values. A hither of 0 makes the view draw from 0.1.
    const Color white = RGB(255, 255, 255);
    view.setHither(0);
    view.setYon(1000);
    view.setFieldOfView(45);
    view.setSkyColor(RGB(127, 127, 127));
    view.setAmbientLight(100);
    view.setAmbientColor(white);
    view.setFloodLight(0);
    view.setFloodColor(white);
    view.setFogVisible(false);
    view.setFogStart(0);
}

// Removes from the front until the count reads 0; the count is read afresh after each removal. An
// empty group is left as it is.
void emptyGroup(Group3D& group) {
    while (group.Count() > 0) {
        group.Remove(0);
    }
}

// Clones of the group's parts, appended in order; each part must be an Object3D (checked cast).
void appendClones(Group3D& target, const Group3D& parts) {
    for (int i = 0; i < parts.Count(); ++i) {
        target.Append(refCast<Object3D>(parts.Item(i))->Clone());
    }
}

// Puts the platform line ending between parts, but only once some text exists. So lines({"a",
// "b"}) gives a, line end, b, while an empty first part adds no leading line break.
std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += platform::kEndOfLine;
        }
        text += part;
    }
    return text;
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// The "#.00" mask: rounded to two decimals, without a forced leading zero (0 shows as .00).
std::string twoDecimals(double value) {
    // 400 characters hold any double in fixed notation with two decimals. If to_chars still
    // reports an error, the platform's own text of the value is returned instead.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc()) {
        return platform::doubleToText(value);
    }
    std::string text(buffer, end);
    // Skips a leading minus sign so that the check sees the integer part. 0.5 becomes 0.50 and
    // then .50; -0.25 becomes -.25; 10.00 is kept because it does not start with "0.".
    const std::size_t zero = text.front() == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0) {
        text.erase(zero, 1);
    }
    return text;
}

// Whatever textToDouble gives for text that is not a number is stored as is.
// StartPushButton_Action clamps speed and intensity after reading them.
double fieldNumber(const QLineEdit& field) {
    return platform::textToDouble(field.text().toStdString());
}

// For example "1920 x 1080 32 bits (60 Hz)". A rate of 0 leaves out the bracketed part.
std::string modeText(const ScreenMode& mode) {
    std::string text = platform::int32ToText(mode.Width) + " x " + platform::int32ToText(mode.Height) + " " +
                       platform::int32ToText(mode.Depth) + " bits";
    if (mode.Hz != 0) {
        text += " (" + platform::int32ToText(mode.Hz) + " Hz)";
    }
    return text;
}

// Offers a row only for an existing folder that has the named configuration file directly inside
// it; plain files are skipped.
bool holdsConfiguration(const FolderItem& item, const char* configurationFile) {
    if (!item.exists() || !item.isFolder()) {
        return false;
    }
    const Ref<FolderItem> configuration = item.child(configurationFile);
    return configuration && configuration->exists();
}

// The data folder beside the application, when it is there and is a folder.
Ref<FolderItem> dataFolder(const char* name) {
    // A null child, a missing entry or a plain file all give nullptr, which fillChooser and
    // chooseRow handle as no data folder.
    Ref<FolderItem> folder = FolderItem::applicationFolder()->child(name);
    return (folder && folder->exists() && folder->isFolder()) ? folder : nullptr;
}

}  // namespace

// The scenery chooser's table, in ChooserWords order: the first row, the last row (which opens the
// library page), the data folder name, the configuration file name, the missing-folder message,
// the not-selected message, the library page, the preference that receives the chosen folder's
// name, the App member that builds the scenery, and the preview rebuild.
const SettingsWindow::ChooserWords SettingsWindow::kSceneryChooser = {
    "Load a scenery...",
    "Other sceneries...",
    "Sceneries",
    "Scenery configuration.txt",
    "The \"Sceneries\" folder could not be found.",
    "You did not select a folder. Load another scenery folder. Sceneries are located in the \"Sceneries\" "
    "folder.",
    WebAddresses::kSceneryLibrary,
    &PreferencesModule::sceneryFolderItemName,
    &App::createScenery,
    &SettingsWindow::setSceneryZeph3DSpace,
};

// The same table for helicopters. fillChooser and chooseRow behave differently for the two kinds
// only through these values.
const SettingsWindow::ChooserWords SettingsWindow::kHelicopterChooser = {
    "Load an helicopter...",
    "Other helicopters...",
    "Helicopters",
    "Helicopter configuration.txt",
    "The \"Helicopters\" folder could not be found.",
    "You did not select a folder. Load another helicopter folder. Helicopters are located in the "
    "\"Helicopters\" folder.",
    WebAddresses::kHelicopterLibrary,
    &PreferencesModule::helicopterFolderItemName,
    &App::createHelicopter,
    &SettingsWindow::setHelicopterZeph3DSpace,
};

// Lays out the widgets only; their contents come from openControls and Event_Open.
// SettingsGroupBox is placed before the option and weather builders run, because they place their
// groups inside it.
SettingsWindow::SettingsWindow() {
    setWindowTitle("Settings");
    setFrame(Frame::kFixedDocument);
    setMenuBarVisible(true);
    setFixedContentSize(kWidth, kHeight);
    setBackdrop(MetalPicture());

    buildPreviews();
    SettingsGroupBox = groupBox("Settings");
    place(SettingsGroupBox, 10, 310, 450, 260);
    buildOptionGroups();
    buildWeatherFields();
    buildButtons();

    // The rotation is set running here, at construction, and nothing in this file stops it.
    RotationTimer.setAction([this] { RotationTimer_Action(); });
    RotationTimer.setPeriod(50);
    RotationTimer.setMode(Timer::kMultiple);
}

SettingsWindow::~SettingsWindow() = default;

SettingsWindow& SettingsWindow::instance() {
    return SingleWindow<SettingsWindow>::get();
}

// The Column rows hold references to the member pointers, so the assignments to column.box and the
// rest inside the loop set the window's own members. Each preview is a white bordered rectangle
// 202 pixels square with the 200-pixel view one pixel inside it, followed by the name label and
// the chooser below.
void SettingsWindow::buildPreviews() {
    struct Column {
        QGroupBox*& box;
        QFrame*& rectangle;
        Zeph3DSpace*& view;
        QLabel*& name;
        PopupMenu*& chooser;
        const char* caption;
        int left;
    };
    const Column columns[] = {
        {SceneryGroupBox, SceneryRectangle, SceneryZeph3DSpace, SceneryStaticText, LoadSceneryPopupMenu,
         "Scenery", 10},
        {HelicopterGroupBox, HelicopterRectangle, HelicopterZeph3DSpace, HelicopterStaticText,
         LoadHelicopterPopupMenu, "Helicopter", 240},
    };
    for (const Column& column : columns) {
        const int x = column.left;
        column.box = groupBox(column.caption);
        place(column.box, x, 10, 220, 290);
        column.rectangle = previewRectangle();
        placeIn(column.box, column.rectangle, x + 9, 39, 202, 202);
        column.view = new Zeph3DSpace;
        layOutPreview(*column.view);
        placeIn(column.rectangle, column.view, x + 10, 40, 200, 200);
        column.name = staticText("", 10);
        column.name->setAlignment(Qt::AlignCenter);
        placeIn(column.box, column.name, x + 10, 245, 200, 20);
        column.chooser = popupMenu();
        placeIn(column.box, column.chooser, x + 10, 270, 200, 20);
    }
    // Change handlers are attached once both menus exist. Each one reaches chooseRow with its own
    // kind's table.
    LoadSceneryPopupMenu->setChangeHandler([this] { LoadSceneryPopupMenu_Change(); });
    LoadHelicopterPopupMenu->setChangeHandler([this] { LoadHelicopterPopupMenu_Change(); });
}

void SettingsWindow::buildOptionGroups() {
    DisplayGroupBox = groupBox("Display");
    placeIn(SettingsGroupBox, DisplayGroupBox, 20, 330, 290, 50);
    DisplayGroupBox->setToolTip(
        "For best results we recommend you to play with the native resolution of your display in millions "
        "of colors.\nHowever, if your Mac is not powerfull enough for this setting (because of a slow "
        "graphic card or a slow CPU), make sure that the Dock is hidden, that no other window is visible, "
        "and try to reduce the resolution or the number of colors of the display.");
    ResolutionPopupMenu = popupMenu();
    placeIn(DisplayGroupBox, ResolutionPopupMenu, 30, 350, 270, 20);
    ResolutionPopupMenu->setChangeHandler([this] { ResolutionPopupMenu_Change(); });

    // Each Group row describes one two-button group: its caption, its tooltip, the box and button
    // rectangles, and the member that is called with the chosen index (0 for the first caption, 1
    // for the second).
    struct Group {
        QGroupBox*& box;
        RadioButtonArray*& buttons;
        const char* caption;
        const char* helpTag;
        QRect boxRect;
        const char* captions[2];
        QRect buttonRects[2];
        void (SettingsWindow::*action)(int);
    };
    const Group groups[] = {
        {FullScreenGroupBox,
         FullScreenRadioButton,
         "Full screen",
         "For best results we recommend you to play full screen.\nHowever, if your Mac is not powerfull "
         "enough for this setting (because of a slow graphic card or a slow CPU), make sure that the Dock "
         "is hidden, that no other window is visible, and try to play in a smaller window.",
         {320, 330, 130, 50},
         {"On", "Off"},
         {{330, 350, 50, 20}, {390, 350, 50, 20}},
         &SettingsWindow::FullScreenRadioButton_Action},
        {GyroscopeModeGroupBox,
         GyroscopeModeRadioButton,
         "Gyroscope mode",
         "The heading lock mode prevents the helicopter from automatically facing its movements and the "
         "wind.",
         {20, 390, 140, 80},
         {"Heading lock", "Normal lock"},
         {{30, 410, 120, 20}, {30, 440, 120, 20}},
         &SettingsWindow::GyroscopeModeRadioButton_Action},
        {PilotSightGroupBox,
         PilotSightRadioButton,
         "Pilot sight",
         "For more realism and difficulty we recommend you to set the pilot sight to normal.",
         {170, 390, 140, 80},
         {"Normal", "Adaptative"},
         {{180, 410, 120, 20}, {180, 440, 120, 20}},
         &SettingsWindow::PilotSightRadioButton_Action},
        {SoundGroupBox,
         SoundRadioButton,
         "3D sound engine",
         "For best results we recommend you to play with the 3D sound engine on.",
         {320, 390, 130, 80},
         {"On", "Off"},
         {{330, 410, 110, 20}, {330, 440, 110, 20}},
         &SettingsWindow::SoundRadioButton_Action},
    };
    for (const Group& group : groups) {
        group.box = groupBox(group.caption);
        group.box->setToolTip(QString::fromUtf8(group.helpTag));
        const QRect& r = group.boxRect;
        placeIn(SettingsGroupBox, group.box, r.x(), r.y(), r.width(), r.height());
        group.buttons = new RadioButtonArray(this);
        for (int i = 0; i < 2; ++i) {
            QRadioButton* button = group.buttons->add(group.captions[i]);
            button->setFont(layoutFont(12));
            const QRect& b = group.buttonRects[i];
            placeIn(group.box, button, b.x(), b.y(), b.width(), b.height());
        }
        // The member pointer is copied out because group refers into the local groups array. That
        // array is gone once this method returns, while the handler lives on.
        const auto action = group.action;
        group.buttons->setActionHandler([this, action](int index) { (this->*action)(index); });
    }
}

// The wind rows get a 30-pixel unit label; the turbulence row gets 40 pixels for the longer "
// rad/s".
void SettingsWindow::buildWeatherFields() {
    WindGroupBox = groupBox("Wind");
    WindGroupBox->setToolTip(
        "For more realism and difficulty we recommend you to set the speed of the wind to 1 m/s.");
    placeIn(SettingsGroupBox, WindGroupBox, 20, 480, 160, 80);
    placeNumberRow(WindGroupBox, {WindDirectionStaticText, "Direction:"}, WindDirectionEditField,
                   {RadiansStaticText, " rad"}, 30, 500, 30);
    placeNumberRow(WindGroupBox, {WindSpeedStaticText, "Speed:"}, WindSpeedEditField,
                   {MetersPerSecondStaticText, " m/s"}, 30, 530, 30);

    TurbulencesGroupBox = groupBox("Turbulences");
    TurbulencesGroupBox->setToolTip(
        "For more realism and difficulty we recommend you to set the intensity of the turbulences to 0.1 "
        "rad/s.");
    placeIn(SettingsGroupBox, TurbulencesGroupBox, 190, 480, 170, 80);
    placeNumberRow(TurbulencesGroupBox, {TurbulencesIntensityStaticText, "Intensity:"},
                   TurbulencesIntensityEditField, {RadiansPerSecondStaticText, " rad/s"}, 200, 500, 40);
}

// Lays out one label, field and unit row at (left, top): the label 60 wide, the field 40 wide at
// left + 70, and the unit at left + 110 with the given width, all 20 high. At left 30 the wind
// field sits at 100 and its unit at 140.
void SettingsWindow::placeNumberRow(QGroupBox* box, TextControl name, QLineEdit*& field, TextControl unit,
                                    int left, int top, int unitWidth) {
    name.control = staticText(name.text);
    placeIn(box, name.control, left, top, 60, 20);
    field = editField();
    placeIn(box, field, left + 70, top, 40, 20);
    unit.control = staticText(unit.text);
    placeIn(box, unit.control, left + 110, top, unitWidth, 20);
}

void SettingsWindow::buildButtons() {
    ControlsGroupBox = groupBox("Controls");
    ControlsGroupBox->setToolTip(
        "For more realism and difficulty we recommend you to use a dual analog device such as a dual analog "
        "gamepad, a fake radio-transmitter or even a real radio-transmitters (and not the keyboard nor a "
        "digital device).");
    placeIn(SettingsGroupBox, ControlsGroupBox, 370, 480, 80, 80);
    ControlsBevelButton = new QToolButton;
    ControlsBevelButton->setFocusPolicy(Qt::NoFocus);
    // The icon size is taken from the picture's own width and height, so the button shows the
    // picture at that size.
    const Ref<Picture> icon = TransmitterIconPicture();
    ControlsBevelButton->setIcon(QIcon(QPixmap::fromImage(icon->withAlpha())));
    ControlsBevelButton->setIconSize(QSize(icon->Width(), icon->Height()));
    placeIn(ControlsGroupBox, ControlsBevelButton, 380, 500, 60, 55);
    QObject::connect(ControlsBevelButton, &QToolButton::clicked,
                     [this] { EventGuard::run([this] { ControlsBevelButton_Action(); }); });

    QuitPushButton = new QPushButton("Quit");
    StartPushButton = new QPushButton("Start");
    QuitPushButton->setFont(layoutFont(12));
    StartPushButton->setFont(layoutFont(12));
    place(QuitPushButton, 10, 580, 70, 20);
    place(StartPushButton, 390, 580, 70, 20);
    // Quit is the window's cancel button and Start its default button.
    setCancelButton(QuitPushButton);
    setDefaultButton(StartPushButton);
    QObject::connect(QuitPushButton, &QPushButton::clicked,
                     [this] { EventGuard::run([this] { QuitPushButton_Action(); }); });
    QObject::connect(StartPushButton, &QPushButton::clicked,
                     [this] { EventGuard::run([this] { StartPushButton_Action(); }); });
}

void SettingsWindow::openControls() {
    // Each open handler is an event of its own: one that fails leaves the others to run.
    EventGuard::run([this] { SceneryZeph3DSpace_Open(); });
    EventGuard::run([this] { LoadSceneryPopupMenu_Open(); });
    EventGuard::run([this] { HelicopterZeph3DSpace_Open(); });
    EventGuard::run([this] { LoadHelicopterPopupMenu_Open(); });
    EventGuard::run([this] { ResolutionPopupMenu_Open(); });
}

// Copies the App's current settings into the controls. The stored resolution index is checked
// against the rows the menu holds at this moment, as ResolutionPopupMenu_Open filled them. For
// example, a stored 7 with five rows falls back to the current mode's ResolutionNum.
void SettingsWindow::Event_Open() {
    App& app = App::instance();
    centerOnMainScreen();
    FullScreenRadioButton->select(app.getDisplay()->getFullScreen());
    SoundRadioButton->select(app.getDisplay()->getSound());
    // A stored mode that the list does not hold (another display) gives way to the current mode.
    int32_t mode = app.getDisplay()->getResolutionNumber();
    if (mode < 0 || mode >= ResolutionPopupMenu->ListCount()) {
        mode = ScreenModes::current().currentMode().ResolutionNum;
    }
    ResolutionPopupMenu->setListIndex(mode);
    GyroscopeModeRadioButton->select(app.getGyroscope()->getMode());
    PilotSightRadioButton->select(app.getPilot()->getSight());
    const Ref<Weather> weather = app.getWeather();
    // Each value is shown with two decimals; a turbulence of 0.1 shows as .10.
    WindDirectionEditField->setText(qText(twoDecimals(weather->getWindDirection())));
    WindSpeedEditField->setText(qText(twoDecimals(weather->getWindSpeed())));
    TurbulencesIntensityEditField->setText(qText(twoDecimals(weather->getTurbulencesIntensity())));
    takeFocus();
}

// --- Previews -------------------------------------------------------------------------------------

void SettingsWindow::SceneryZeph3DSpace_Open() {
    // The open handlers build the previews through the same members that the chooser tables name
    // for rebuilding after a new choice.
    setSceneryZeph3DSpace();
}

void SettingsWindow::HelicopterZeph3DSpace_Open() {
    setHelicopterZeph3DSpace();
}

// Rebuilds the scenery preview from App's current scenery. The old objects go first, so without a
// landscape the preview stays empty while the name label and tooltip keep their previous text.
// After that, the scenery's light, fog and rendering distance replace the values set by
// layOutPreview. The fog colour also becomes the sky colour, so the fog blends into the
// background.
void SettingsWindow::setSceneryZeph3DSpace() {
    Zeph3DSpace& view = *SceneryZeph3DSpace;
    emptyGroup(view.Objects());
    const Ref<Scenery> scenery = App::instance().getScenery();
    const Ref<Group3D> landscape = scenery->getLandscape();
    if (!landscape) {
        return;
    }
    SceneryStaticText->setText(qText(scenery->getSceneryName() + " " + scenery->getSceneryVersion()));
    view.setToolTip(
        qText(lines({"Name : " + scenery->getSceneryName(), "Version : " + scenery->getSceneryVersion(),
                     "Gravity : " + platform::doubleToText(scenery->getGravityLength()) + " m/s2"})));
    appendClones(view.Objects(), *landscape);
    // The camera is raised to the pilot's height above the origin; its X and Z stay as they were.
    view.Camera().Position().Y = App::instance().getPilot()->getHeight();
    view.setAmbientColor(scenery->getAmbientLightColor());
    view.setAmbientLight(scenery->getAmbientLightIntensity());
    view.setFloodColor(scenery->getFloodLightColor());
    view.setFloodLight(scenery->getFloodLightIntensity());
    view.FloodDirection() = *scenery->getFloodLightDirection();
    view.setFogVisible(scenery->getFog());
    view.setFogStart(scenery->getFogStartDistance());
    view.setSkyColor(scenery->getFogColor());
    view.setYon(scenery->getRenderingDistance());
}

// Starts like the scenery preview: the view is emptied first and left empty when the helicopter
// has no body.
void SettingsWindow::setHelicopterZeph3DSpace() {
    Zeph3DSpace& view = *HelicopterZeph3DSpace;
    Group3D& objects = view.Objects();
    emptyGroup(objects);
    const Ref<Helicopter> helicopter = App::instance().getHelicopter();
    const Ref<Group3D> body = helicopter->getBody();
    if (!body) {
        return;
    }
    HelicopterStaticText->setText(
        qText(helicopter->getHelicopterName() + " " + helicopter->getHelicopterVersion()));
    view.setToolTip(qText(
        lines({"Name : " + helicopter->getHelicopterName(), "Version : " + helicopter->getHelicopterVersion(),
               "Center of gravity height : " +
                   platform::doubleToText(helicopter->getCenterOfGravityHeight() * 100.0) + " cm",
               "Mass : " + platform::doubleToText(helicopter->getMass()) + " kg"})));
    appendClones(objects, *body);

    // The wooden board behind the helicopter, always the last object.
    const Ref<Object3D> board = makeRef<Object3D>();
    board->AddShapePicture(WoodPicture(), 0.01, -1);
    // At Z -5 the board lies in front of the camera, which at rest stands at the origin looking
    // towards -Z.
    board->Position().Z = -5.0;
    objects.Append(board);

    // Every part goes to the same depth, far enough for the largest to fit the view.
    double radius = 0.0;
    // The loop stops at Count() - 2 to leave out the board, which is the last object. For example,
    // parts with radii 0.4 and 1.5 give a radius of 1.5, so every part is placed at Z -3.
    for (int i = 0; i <= objects.Count() - 2; ++i) {
        radius = std::max(radius, objects.Item(i)->ComputeBounds(1).Radius);
    }
    for (int i = 0; i <= objects.Count() - 2; ++i) {
        objects.Item(i)->Position().Z = -2.0 * radius;
    }
    // The flood light shines straight down, along -Y.
    view.FloodDirection() = Vector3D(0.0, -1.0, 0.0);
}

// Turns the whole scenery group by one step and redraws it, then turns the helicopter parts and
// redraws that view. Each Update draws nothing while its view is not on screen.
void SettingsWindow::RotationTimer_Action() {
    SceneryZeph3DSpace->Objects().Yaw(kTurnPerTick);
    SceneryZeph3DSpace->Update();
    // The board, last, stays; every part turns about its own vertical axis.
    Group3D& helicopter = HelicopterZeph3DSpace->Objects();
    for (int i = 0; i <= helicopter.Count() - 2; ++i) {
        helicopter.Item(i)->Yaw(kTurnPerTick);
    }
    HelicopterZeph3DSpace->Update();
}

// --- Choosers -------------------------------------------------------------------------------------

void SettingsWindow::LoadSceneryPopupMenu_Open() {
    fillChooser(*LoadSceneryPopupMenu, kSceneryChooser);
}

void SettingsWindow::LoadSceneryPopupMenu_Change() {
    chooseRow(*LoadSceneryPopupMenu, kSceneryChooser);
}

void SettingsWindow::LoadHelicopterPopupMenu_Open() {
    fillChooser(*LoadHelicopterPopupMenu, kHelicopterChooser);
}

void SettingsWindow::LoadHelicopterPopupMenu_Change() {
    chooseRow(*LoadHelicopterPopupMenu, kHelicopterChooser);
}

// Adds the fixed first row, then the names of the data folder's items that hold the configuration
// file, then the fixed last row, with separators between the three parts. The event loop gets a
// turn after each item, so a large folder does not stall the window. When the data folder is
// missing, a message is shown and the menu still gets its first and last rows.
void SettingsWindow::fillChooser(PopupMenu& menu, const ChooserWords& words) {
    menu.AddRow(words.firstRow);
    menu.AddSeparator();
    if (const Ref<FolderItem> folder = dataFolder(words.dataFolder)) {
        for (const Ref<FolderItem>& item : folder->items()) {
            if (holdsConfiguration(*item, words.configurationFile)) {
                menu.AddRow(item->name());
            }
            platform::yieldToEventLoop();
        }
    } else {
        App::instance().displayMessage(words.missingDataFolderMessage);
    }
    menu.AddSeparator();
    menu.AddRow(words.lastRow);
    // isOpening marks the selection made just below as the code's own. chooseRow then ignores the
    // next change it receives and clears the flag instead of acting on row 0.
    isOpening = true;
    menu.setListIndex(0);
}

// The first row does nothing, and the last row opens the library page. Any other row names a
// folder: its name is stored in the table's preference, the table's App member builds the new
// scenery or helicopter, and the preview is rebuilt from what App then holds.
void SettingsWindow::chooseRow(const PopupMenu& menu, const ChooserWords& words) {
    if (isOpening) {
        isOpening = false;
        return;
    }
    const std::string row = menu.Text();
    if (row == words.firstRow) {
        return;
    }
    if (row == words.lastRow) {
        Desktop::current().showURL(words.libraryPage);
        return;
    }
    // The folder is looked up again when the choice is made, so a folder removed since the menu
    // was filled gives the not-selected message.
    const Ref<FolderItem> folder = dataFolder(words.dataFolder);
    const Ref<FolderItem> chosen = folder ? folder->child(row) : nullptr;
    if (!chosen || !chosen->exists() || !chosen->isFolder()) {
        App::instance().displayMessage(words.notSelectedMessage);
        return;
    }
    *words.folderItemName = chosen->name();
    (App::instance().*words.create)();
    (this->*words.rebuildPreview)();
}

// --- Display mode ---------------------------------------------------------------------------------

void SettingsWindow::ResolutionPopupMenu_Open() {
    // The rows follow the order of list(), so a row index is the number that Event_Open and
    // ResolutionPopupMenu_Change compare with ResolutionNum and pass to switchTo.
    ResolutionPopupMenu->DeleteAllRows();
    for (const ScreenMode& mode : ScreenModes::current().list()) {
        ResolutionPopupMenu->AddRow(modeText(mode));
        platform::yieldToEventLoop();
    }
}

// Stores the chosen row, then reads it back from Display, so the switch uses the value Display
// kept. The screen is switched only when that number differs from the current mode's
// ResolutionNum; choosing the mode already in use just stores it.
void SettingsWindow::ResolutionPopupMenu_Change() {
    const int row = ResolutionPopupMenu->ListIndex();
    if (row < 0) {
        return;  // nothing chosen: no mode to store
    }
    const Ref<Display> display = App::instance().getDisplay();
    display->setResolutionNumber(row);
    const int32_t number = display->getResolutionNumber();
    ScreenModes& screen = ScreenModes::current();
    if (number != screen.currentMode().ResolutionNum) {
        screen.switchTo(number);
    }
}

// --- Option groups and buttons --------------------------------------------------------------------

void SettingsWindow::FullScreenRadioButton_Action(int index) {
    // The radio index is stored as is. Event_Open selects the button with the stored value, so the
    // index and the stored value are the same number; the same holds for the three other groups.
    App::instance().getDisplay()->setFullScreen(index);
}

void SettingsWindow::GyroscopeModeRadioButton_Action(int index) {
    App::instance().getGyroscope()->setMode(index);
}

void SettingsWindow::PilotSightRadioButton_Action(int index) {
    App::instance().getPilot()->setSight(index);
}

void SettingsWindow::SoundRadioButton_Action(int index) {
    App::instance().getDisplay()->setSound(index);
}

void SettingsWindow::ControlsBevelButton_Action() {
    // Shows the transmitter window modally over this window.
    TransmitterWindow::instance().ShowModal(this);
}

void SettingsWindow::QuitPushButton_Action() {
    App::instance().quitApplication();
}

// Reads the three fields, clamps wind speed into 0..10 and turbulence intensity into 0..1, and
// stores them. The wind velocity is computed after the speed clamp, so a typed 12 gives the
// velocity for 10. The direction is stored unclamped. This window closes before the simulation
// window is shown.
void SettingsWindow::StartPushButton_Action() {
    const Ref<Weather> weather = App::instance().getWeather();
    weather->setWindDirection(fieldNumber(*WindDirectionEditField));
    weather->setWindSpeed(fieldNumber(*WindSpeedEditField));
    if (weather->getWindSpeed() > 10.0) {
        weather->setWindSpeed(10.0);
    }
    if (weather->getWindSpeed() < 0.0) {
        weather->setWindSpeed(0.0);
    }
    weather->computeWindVelocity();
    weather->setTurbulencesIntensity(fieldNumber(*TurbulencesIntensityEditField));
    if (weather->getTurbulencesIntensity() > 1.0) {
        weather->setTurbulencesIntensity(1.0);
    }
    if (weather->getTurbulencesIntensity() < 0.0) {
        weather->setTurbulencesIntensity(0.0);
    }
    Close();
    showSimulationWindow();
}

void SettingsWindow::showSimulationWindow() {
    SimulationWindow::instance().Show();
}

#pragma once
// The base of the program's windows: a top-level Qt window whose controls sit at fixed positions in
// its content area (below the menu bar, when the window shows one).
//
// Rules every window follows:
// - It is built in one place, in this order: its properties, its controls, then (see openWindow) its
//   controls' open handlers, then its own Event_Open.
// - No close box: a close request from the window manager is refused and handed to closeRequested(),
//   which does nothing unless the window has its own Close or Hide command to run.
// - Close() destroys the window (later, once the current event is done); an accessor that finds the
//   window closed builds a fresh one (see SingleWindow).
// - Show() shows it, ShowModal() shows it and returns when it is closed or hidden.
// - The Return key presses its default button, the Escape key its cancel button.
// - Help tags are tool tips: a control without one shows the tag of the control it lies in.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/Ref.h"

class QMenuBar;
class QPushButton;

class Window : public QMainWindow {
  public:
    enum class Frame {
        kDocument,       // titled, resizable
        kPlainBox,       // no title bar, a one-pixel border
        kTitled,         // titled, fixed size
        kFixedDocument,  // titled with a minimise button, fixed size
    };

    Window();
    ~Window() override;

    // Runs the open handlers once the window is built: its controls' (openControls), then its own.
    void openWindow();
    virtual void openControls() {}
    virtual void Event_Open() {}

    void Show();
    // Holds the caller until the window is closed or hidden. With a parent, the window stays over the
    // parent and blocks it alone; without, it blocks every window.
    void ShowModal(Window* parent = nullptr);
    void Hide();
    void Close();
    bool isClosed() const { return closed_; }

    // Geometry of the content area in screen pixels (the frame and the menu bar are outside it).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int left);
    void setTop(int top);
    void setContentSize(int width, int height);
    // A content area of exactly that size, which the user cannot resize.
    void setFixedContentSize(int width, int height);
    void setMinimumContentSize(int width, int height);

    // The main screen (screen 0), whole, menu bar included.
    static QSize mainScreenSize();
    // left = (screen width - content width) / 2, top likewise, truncated toward zero, not limited.
    void centerOnMainScreen();
    // 0 opaque .. 255 invisible (needs a compositor to be seen; the level is set all the same).
    void setTransparency(int level);
    // The window itself holds the keyboard focus, so that no control keeps it.
    void takeFocus();
    // The button pressed by the Return (or Enter) key, and the one pressed by the Escape key.
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);

    void setFrame(Frame frame);
    void setBackdrop(Ref<Picture> picture);
    // Shows the program's menu bar in this window (the menus are built by the menu bar's builder).
    void setMenuBarVisible(bool visible);

    // Where controls go: positions are relative to the content area.
    QWidget* content() const { return content_; }
    // Places a control at a fixed rectangle of the content area and keeps its distances to the chosen
    // edges when the window is resized (a control anchored left and right grows with the width).
    void place(QWidget* control, int left, int top, int width, int height, bool anchorLeft = true,
               bool anchorTop = true, bool anchorRight = false, bool anchorBottom = false);
    // Places a control inside a placed control (a group box, a frame); the rectangle is still given
    // relative to the content area.
    void placeIn(QWidget* parent, QWidget* control, int left, int top, int width, int height);

    // The system font at a size given as the layouts give it (one point a pixel, so that text keeps
    // fitting the controls' pixel sizes).
    static QFont layoutFont(int size);

    // Menu commands bound to this window by menu item name (its AddMenuHandlers); each handler tells
    // whether it handled the command.
    void addMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool hasMenuHandler(const std::string& itemName) const;
    bool runMenuHandler(const std::string& itemName);

    // The program's menu builder: fills a window's menu bar. Set once at start-up.
    static void setMenuBuilder(std::function<void(QMenuBar&, Window&)> builder);

  protected:
    virtual void closeRequested() {}
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    struct Anchored {
        QPointer<QWidget> control;
        QRect rect;  // as placed, in a content area of placedSize
        QSize placedSize;
        bool left, top, right, bottom;
    };
    void layoutAnchored();
    int menuBarHeight() const;

    QWidget* content_;
    Ref<Picture> backdrop_;
    Frame frame_ = Frame::kDocument;
    std::vector<Anchored> anchored_;
    QSize designSize_;
    std::map<std::string, std::function<bool()>>
        menuHandlers_;  // the content size the controls were placed for
    class QEventLoop* modalLoop_ = nullptr;
    bool closed_ = false;
};

// One instance per window class: get() returns the open window or builds a new one (running its open
// handlers); Close destroys it and the next get() builds a fresh one.
template <class W>
class SingleWindow {
  public:
    static W& get() {
        if (window_ == nullptr || window_->isClosed()) {
            window_ = new W();
            window_->openWindow();
        }
        return *window_;
    }
    // The window when one is open, else nullptr; builds nothing.
    static W* existing() { return (window_ != nullptr && !window_->isClosed()) ? window_ : nullptr; }

  private:
    static inline QPointer<W> window_;
};

/*
 * The base window is a QMainWindow whose central Content widget paints the backdrop and, for a
 * plain box, a border, and which re-lays the anchored controls on each resize. Controls are placed
 * in content coordinates. Those anchored right or bottom are recorded together with the design
 * size (the first size given to setContentSize) and are shifted or stretched by the difference
 * from it. The geometry accessors subtract the menu bar. Close requests are refused and routed to
 * closeRequested until Close has run. ShowModal runs a nested event loop that is ended by
 * hideEvent or the destructor.
 */
#include "platform/Window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include "platform/QtApplication.h"

#include "platform/EventGuard.h"

namespace {

// A single builder shared by every window: setMenuBuilder sets it and setMenuBarVisible reads it.
std::function<void(QMenuBar&, Window&)>& menuBuilder() {
    static std::function<void(QMenuBar&, Window&)> builder;
    return builder;
}

// The content area, which draws the window's backdrop picture at its top left corner, and the
// one-pixel border of a plain box.
class Content : public QWidget {
  public:
    Content(const Ref<Picture>& backdrop, const Window::Frame& frame, std::function<void()> resized)
        : backdrop_(backdrop), frame_(frame), resized_(std::move(resized)) {}

  protected:
    void resizeEvent(QResizeEvent*) override { resized_(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (backdrop_) {
            painter.drawImage(0, 0, backdrop_->image());
        }
        if (frame_ == Window::Frame::kPlainBox) {
            painter.setPen(QColor(64, 64, 64));
            // A drawRect with a one-pixel pen covers one extra pixel right and below, so the
            // rectangle is shrunk by one to keep the border inside the widget.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

  private:
    // References into the owning Window's backdrop_ and frame_, so setBackdrop and setFrame take
    // effect on the next repaint.
    const Ref<Picture>& backdrop_;
    const Window::Frame& frame_;
    std::function<void()> resized_;
};

}  // namespace

// Content only stores references to backdrop_ and frame_, and reads them later when it paints or
// resizes.
Window::Window() : content_(new Content(backdrop_, frame_, [this] { layoutAnchored(); })) {
    // A close never deletes the window by itself; only Close() schedules deletion.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCentralWidget(content_);
    setFrame(Frame::kDocument);
}

Window::~Window() {
    // A window destroyed while shown modally ends its own loop, so that the ShowModal caller
    // returns.
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

void Window::openWindow() {
    // The controls' handlers run before the window's Event_Open, each in its own guarded run.
    EventGuard::run([this] { openControls(); });
    EventGuard::run([this] { Event_Open(); });
}

void Window::Show() {
    show();
    raise();
    activateWindow();
}

void Window::ShowModal(Window* parent) {
    if (parent != nullptr) {
        // Passing the current flags keeps the window top-level while it is given a parent.
        setParent(parent, windowFlags());
        setWindowModality(Qt::WindowModal);
    } else {
        setWindowModality(Qt::ApplicationModal);
    }
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    // Tracks whether the window was deleted during the loop; if it was, neither modalLoop_ nor the
    // modality may be touched afterwards.
    QPointer<Window> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        modalLoop_ = nullptr;
        setWindowModality(Qt::NonModal);
    }
}

void Window::Hide() {
    hide();
}

void Window::Close() {
    // closed_ makes repeated calls no-ops, makes closeEvent accept, and makes isClosed report the
    // window as gone before deleteLater runs.
    if (closed_) {
        return;
    }
    closed_ = true;
    hide();
    deleteLater();
}

int Window::menuBarHeight() const {
    const QWidget* bar = menuWidget();
    if (bar == nullptr || !bar->isVisibleTo(this)) {
        return 0;
    }
    // Before the window is laid out for the first time, the bar's own height is not known yet.
    return isVisible() && bar->height() > 0 ? bar->height() : bar->sizeHint().height();
}

int Window::Left() const {
    return geometry().x();
}
int Window::Top() const {
    // With a geometry y of 100 and a 22-pixel bar, Top is 122; setTop subtracts the bar again.
    return geometry().y() + menuBarHeight();
}
int Window::Width() const {
    return geometry().width();
}
int Window::Height() const {
    return geometry().height() - menuBarHeight();
}

void Window::setLeft(int left) {
    QRect frame = geometry();
    frame.moveLeft(left);
    setGeometry(frame);
}

void Window::setTop(int top) {
    QRect frame = geometry();
    frame.moveTop(top - menuBarHeight());
    setGeometry(frame);
}

void Window::setContentSize(int width, int height) {
    // Only the first size given becomes the design size that anchored controls are measured
    // against.
    if (!designSize_.isValid()) {
        designSize_ = QSize(width, height);
    }
    resize(width, height + menuBarHeight());
}

void Window::setFixedContentSize(int width, int height) {
    setContentSize(width, height);
    content_->setFixedSize(width, height);
    // SetFixedSize locks the window to its layout's size hint, which is the fixed content plus the
    // menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::setMinimumContentSize(int width, int height) {
    content_->setMinimumSize(width, height);
}

QFont Window::layoutFont(int size) {
    QFont font;
    font.setPixelSize(size);
    return font;
}

QSize Window::mainScreenSize() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QSize() : screens.first()->geometry().size();
}

void Window::centerOnMainScreen() {
    const QSize screen = mainScreenSize();
    // Activating the layout first makes Width and Height current; for example, a 1920-wide screen
    // with 801-wide content gives left (1920-801)/2 = 559.
    layout()->activate();
    setLeft((screen.width() - Width()) / 2);
    setTop((screen.height() - Height()) / 2);
}

void Window::setTransparency(int level) {
    // Qt keeps the opacity in 8 bits, truncated: aim at the middle of the level's step.
    setWindowOpacity(std::min(1.0, (255 - std::clamp(level, 0, 255) + 0.5) / 255.0));
}

void Window::takeFocus() {
    content_->setFocusPolicy(Qt::ClickFocus);
    content_->setFocus(Qt::OtherFocusReason);
}

namespace {

void pressOnKeys(QWidget* window, QPushButton* button, std::initializer_list<int> keys) {
    for (int key : keys) {
        // Each key gets its own shortcut that fires only while this window is active.
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            // A hidden or disabled button ignores the key.
            if (button->isVisible() && button->isEnabled()) {
                button->click();
            }
        });
    }
}

}  // namespace

void Window::setDefaultButton(QPushButton* button) {
    button->setDefault(true);
    pressOnKeys(this, button, {Qt::Key_Return, Qt::Key_Enter});
}

void Window::setCancelButton(QPushButton* button) {
    pressOnKeys(this, button, {Qt::Key_Escape});
}

void Window::setFrame(Frame frame) {
    frame_ = frame;
    content_->update();
    // CustomizeWindowHint drops the default decorations, so only the hints added below appear; no
    // case adds a close button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (frame) {
        case Frame::kDocument:
            flags |= Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
            break;
        case Frame::kPlainBox:
            flags |= Qt::FramelessWindowHint;
            break;
        case Frame::kTitled:
            flags |= Qt::WindowTitleHint;
            break;
        case Frame::kFixedDocument:
            flags |= Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
            break;
    }
    // Qt hides a shown window when its flags change, so it must be shown again afterwards.
    setWindowFlags(flags);
}

void Window::setBackdrop(Ref<Picture> picture) {
    backdrop_ = std::move(picture);
    content_->update();
}

void Window::setMenuBarVisible(bool visible) {
    // The builder refills the bar each time the bar is made visible; without a builder the bar
    // stays hidden.
    if (visible && menuBuilder()) {
        menuBuilder()(*menuBar(), *this);
    }
    menuBar()->setVisible(visible && menuBuilder());
}

void Window::setMenuBuilder(std::function<void(QMenuBar&, Window&)> builder) {
    menuBuilder() = std::move(builder);
}

void Window::closeEvent(QCloseEvent* event) {
    // Only the close that follows Close() is accepted; any other close is ignored and turned into
    // closeRequested.
    if (closed_) {
        event->accept();
        return;
    }
    event->ignore();
    EventGuard::run([this] { closeRequested(); });
}

void Window::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // The modal loop ends only once the window is actually hidden.
    if (modalLoop_ != nullptr && !isVisible()) {
        modalLoop_->quit();
    }
}

void Window::place(QWidget* control, int left, int top, int width, int height, bool anchorLeft,
                   bool anchorTop, bool anchorRight, bool anchorBottom) {
    control->setParent(content_);
    control->setGeometry(left, top, width, height);
    // Controls anchored only left and top keep the geometry just set, so they are not recorded.
    if (anchorRight || anchorBottom) {
        anchored_.push_back(Anchored{control, QRect(left, top, width, height), designSize_, anchorLeft,
                                     anchorTop, anchorRight, anchorBottom});
    }
}

void Window::placeIn(QWidget* parent, QWidget* control, int left, int top, int width, int height) {
    control->setParent(parent);
    // mapFrom needs content_ to be an ancestor of parent; it turns the content-relative point into
    // parent coordinates.
    control->setGeometry(QRect(parent->mapFrom(content_, QPoint(left, top)), QSize(width, height)));
}

void Window::layoutAnchored() {
    const QSize size = content_->size();
    for (const Anchored& a : anchored_) {
        // A control deleted since it was placed leaves a null QPointer and is skipped.
        if (!a.control) {
            continue;
        }
        // For example, a control at x 10 and width 100 in a 400-wide design, with content now 500
        // wide: dx is 100, so anchored left and right it grows to width 200, and anchored right
        // only it moves to x 110.
        const int dx = size.width() - a.placedSize.width();
        const int dy = size.height() - a.placedSize.height();
        QRect r = a.rect;
        if (a.right) {
            a.left ? r.setRight(r.right() + dx) : r.translate(dx, 0);
        }
        if (a.bottom) {
            a.top ? r.setBottom(r.bottom() + dy) : r.translate(0, dy);
        }
        a.control->setGeometry(r);
    }
}

void Window::addMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    // A second handler for the same name replaces the first.
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::hasMenuHandler(const std::string& itemName) const {
    return menuHandlers_.count(itemName) != 0;
}

bool Window::runMenuHandler(const std::string& itemName) {
    const auto it = menuHandlers_.find(itemName);
    // An unknown name counts as not handled.
    return it != menuHandlers_.end() && it->second();
}

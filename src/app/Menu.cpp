/*
 * Builds each window's menu bar from one static item table and routes commands by item name. A
 * triggered item first looks for a handler in the window it was chosen in, then in any other open
 * window, then among the application-wide handlers bound by name. Last of all, an item whose name
 * begins with "Edit" is applied to the focused text field. Each time a menu opens, its items are
 * enabled by the same search, so handlers bound after build take effect without a rebuild. For
 * Edit items, enabling depends only on whether a text field has the focus.
 */
#include "app/Menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <map>

#include "platform/EventGuard.h"
#include "platform/QtApplication.h"
#include "platform/Window.h"

namespace {

// A function-local static, so the map exists before any binding call and is shared by every
// window.
std::map<std::string, std::function<bool()>>& applicationHandlers() {
    static std::map<std::string, std::function<bool()>> handlers;
    return handlers;
}

QKeySequence toKeySequence(const std::string& shortcut) {
    std::string keys = shortcut;
    // Only a leading "Cmd+" is rewritten: "Cmd+R" becomes "Ctrl+R". Any other text passes to
    // QKeySequence unchanged.
    if (keys.rfind("Cmd+", 0) == 0) {
        keys = "Ctrl+" + keys.substr(4);
    }
    return QKeySequence(QString::fromStdString(keys));
}

// The window that holds a handler for the item: `window` itself, else another open window.
Window* handlerWindow(const std::string& itemName, Window* window) {
    if (window != nullptr && window->hasMenuHandler(itemName)) {
        return window;
    }
    // Closed windows are skipped, so a closed simulation window no longer serves Restart or
    // Settings from another window.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* other = dynamic_cast<Window*>(top);
        if (other != nullptr && !other->isClosed() && other->hasMenuHandler(itemName)) {
            return other;
        }
    }
    return nullptr;
}

// The Edit items act on the text field that has the focus, as a desktop user expects.
QLineEdit* focusedField() {
    // Null whenever the focus is on anything but a QLineEdit, which also disables the Edit items.
    return dynamic_cast<QLineEdit*>(QApplication::focusWidget());
}

bool runEditCommand(const std::string& itemName) {
    QLineEdit* field = focusedField();
    if (field == nullptr) {
        return false;
    }
    if (itemName == "EditCut") {
        field->cut();
    } else if (itemName == "EditCopy") {
        field->copy();
    } else if (itemName == "EditPaste") {
        field->paste();
    } else if (itemName == "EditClear") {
        field->del();
    } else {
        // A name that starts with "Edit" but is not one of these four runs nothing and reports
        // false.
        return false;
    }
    return true;
}

bool isEditCommand(const std::string& itemName) {
    return itemName.rfind("Edit", 0) == 0;
}

}  // namespace

const std::vector<Menu::Item>& Menu::items() {
    static const std::vector<Item> table = {
        {"EditMenu", "Edit", "EditCut", "Cut", "Cmd+X"},
        {"EditMenu", "Edit", "EditCopy", "Copy", "Cmd+C"},
        {"EditMenu", "Edit", "EditPaste", "Paste", "Cmd+V"},
        {"EditMenu", "Edit", "EditClear", "Clear", ""},
        {"EditMenu", "Edit", "AppleQuitMenu", "Quit", ""},
        {"SimulationMenu", "Simulation", "SimulationRestartMenu", "Restart", "Cmd+R"},
        {"SimulationMenu", "Simulation", "SimulationSettingsMenu", "Settings...", "Cmd+S"},
        {"HelpMenu", "Help", "HelpWebsiteMenu", "Quillbrook website...", ""},
        {"HelpMenu", "Help", "HelpEmailMenu", "Email addresses...", ""},
        {"HelpMenu", "Help", "HelpFrequentlyMenu", "Frequently asked questions...", ""},
        {"HelpMenu", "Help", "HelpForumMenu", "Forum of discussions (unofficial)...", ""},
        {"HelpMenu", "Help", "AppleAboutMenu", "About...", ""},
    };
    return table;
}

void Menu::build(QMenuBar& bar, Window& window) {
    bar.clear();
    // A guarded pointer: once the window is destroyed, data() yields null, and commands fall back
    // to other windows and the application handlers.
    QPointer<Window> owner(&window);
    std::map<std::string, QMenu*> menus;
    for (const Item& item : items()) {
        // The reference makes a null entry the first time a menu name is seen, so items of one
        // menu share a single QMenu, in table order.
        QMenu*& menu = menus[item.menuName];
        if (menu == nullptr) {
            menu = bar.addMenu(QString::fromStdString(item.menuCaption));
            menu->setObjectName(QString::fromStdString(item.menuName));
            // Automatic enabling: each time the menu opens, an item is enabled when its handler is reachable.
            QObject::connect(menu, &QMenu::aboutToShow, [menu, owner] {
                for (QAction* action : menu->actions()) {
                    action->setEnabled(isReachable(action->objectName().toStdString(), owner.data()));
                }
            });
        }
        QAction* action = menu->addAction(QString::fromStdString(item.caption));
        action->setObjectName(QString::fromStdString(item.name));
        if (!item.shortcut.empty()) {
            action->setShortcut(toKeySequence(item.shortcut));
        }
        // Captured by value, so the slot keeps its own copy of the name after the loop moves on.
        const std::string name = item.name;
        QObject::connect(action, &QAction::triggered,
                         [name, owner] { EventGuard::run([&] { run(name, owner.data()); }); });
    }
}

void Menu::bindApplicationHandler(const std::string& itemName, std::function<bool()> handler) {
    applicationHandlers()[itemName] = std::move(handler);
}

void Menu::clearApplicationHandlers() {
    applicationHandlers().clear();
}

bool Menu::isReachable(const std::string& itemName, Window* window) {
    // Edit items depend only on the focused field, never on bound handlers.
    if (isEditCommand(itemName)) {
        return focusedField() != nullptr;
    }
    return handlerWindow(itemName, window) != nullptr || applicationHandlers().count(itemName) != 0;
}

bool Menu::run(const std::string& itemName, Window* window) {
    if (Window* target = handlerWindow(itemName, window)) {
        return target->runMenuHandler(itemName);
    }
    const auto it = applicationHandlers().find(itemName);
    if (it != applicationHandlers().end()) {
        return it->second();
    }
    // Edit commands are tried last, so a window or application handler bound to an Edit name takes
    // precedence over the text field.
    return isEditCommand(itemName) && runEditCommand(itemName);
}

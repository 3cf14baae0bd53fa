#pragma once
// The menu bar: Edit, Simulation and Help with their items, names, captions and shortcuts. Every
// window the user works in shows it. A command runs the handler bound to its item name: first the
// window's own (Restart and Settings... belong to the simulation window, and also work from another
// window while it is open), then the application's (Quit, About, Help). An item whose handler cannot be
// reached is shown disabled and does nothing.

#include <functional>
#include <string>
#include <vector>

class QMenuBar;
class Window;

class Menu {
  public:
    struct Item {
        std::string menuName;
        std::string menuCaption;
        std::string name;
        std::string caption;
        std::string shortcut;  // "Cmd+X" means Ctrl+X here; "" for none
    };

    // The menus and items in their order.
    static const std::vector<Item>& items();

    // Fills a window's menu bar (the builder that Window::setMenuBarVisible calls).
    static void build(QMenuBar& bar, Window& window);

    // Binds an application-wide handler by item name.
    static void bindApplicationHandler(const std::string& itemName, std::function<bool()> handler);
    static void clearApplicationHandlers();

    // Runs the command of that item as chosen in `window`; false when no handler took it.
    static bool run(const std::string& itemName, Window* window);
    static bool isReachable(const std::string& itemName, Window* window);
};

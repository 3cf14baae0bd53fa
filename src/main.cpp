// The program's entry: the Qt application, then the application object, then the event loop.

#include "app/App.h"
#include "platform/GuardedApplication.h"

int main(int argc, char** argv) {
    GuardedApplication qtApplication(argc, argv);
    App application;
    return application.run();
}

// The program's entry: the Qt application, then the application object, then the event loop.

#include "platform/Application.h"
#include "platform/GuardedApplication.h"

int main(int argc, char** argv) {
    GuardedApplication qtApplication(argc, argv);
    Application application;
    return application.run();
}

/*
 * Gives the name as a fixed string and the version from build-time macros.
 */
#include "platform/ApplicationInfo.h"

namespace platform {

std::string applicationName() {
    return "Vantorra";
}
int32_t majorVersion() {
    return VANTORRA_VERSION_MAJOR;
}
int32_t minorVersion() {
    return VANTORRA_VERSION_MINOR;
}

}  // namespace platform

#pragma once
// The program's own name and version.

#include <cstdint>
#include <string>

namespace platform {

std::string applicationName();  // "Vantorra"
int32_t majorVersion();
int32_t minorVersion();

}  // namespace platform

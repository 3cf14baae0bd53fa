/*
 * Builds the NilObjectException message from the demangled type name, falling back to the mangled
 * name when demangling fails.
 */
#include "platform/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "platform/NilObjectException.h"

namespace platform {

void throwNilObject(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string typeName = status == 0 && name ? name : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free.
    std::free(name);
    throw NilObjectException("A missing " + typeName + " object was used.");
}

}  // namespace platform

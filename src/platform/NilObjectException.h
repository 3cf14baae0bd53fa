#pragma once
// Raised when a missing object is used through a checked reference (Ref).

#include "platform/RuntimeException.h"

class NilObjectException : public RuntimeException {
  public:
    static constexpr int32_t kErrorNumber = 1;
    explicit NilObjectException(std::string message);
};

/*
 * Gives the exception error number 1 and the message.
 */
#include "platform/NilObjectException.h"

NilObjectException::NilObjectException(std::string message)
    : RuntimeException(kErrorNumber, std::move(message)) {}

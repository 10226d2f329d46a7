#pragma once

#include "support/exception/Exception.h"

namespace orv {
namespace tesk {
namespace exception {

// A code page name the library does not know.
class InvalidLocale : public Exception {
public:
    const char *what() const noexcept override;
    std::int32_t errorCode() const override;
};

} // namespace exception
} // namespace tesk
} // namespace orv

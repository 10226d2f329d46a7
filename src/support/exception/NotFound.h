#pragma once

#include "support/exception/Exception.h"

namespace orv {
namespace tesk {
namespace exception {

// Raised by the host's property set for a missing key (or, in the reference
// host, a key holding a value of another type). The plug-in catches it by
// const reference wherever it reads properties.
class NotFound : public Exception {
public:
    const char *what() const noexcept override;
};

} // namespace exception
} // namespace tesk
} // namespace orv

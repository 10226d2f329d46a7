#pragma once

#include "support/osdep/OSException.h"

namespace orv {
namespace tesk {
namespace osdep {

// The calling thread's last system error with the system's text for it.
// Construct it right after the failing call, before anything can change the
// last error.
class WinError : public OSException {
public:
    WinError();

    // The library-wide code for osError.
    std::int32_t errorCode() const override;
};

} // namespace osdep
} // namespace tesk
} // namespace orv

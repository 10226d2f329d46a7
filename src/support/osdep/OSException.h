#pragma once

#include "support/DLLString.h"
#include "support/exception/Exception.h"

#include <cstdint>

namespace orv {
namespace tesk {
namespace osdep {

// A failure reported by the operating system, with its error number and text.
class OSException : public exception::Exception {
public:
    OSException();

    const char *what() const noexcept override;
    std::int32_t errorCode() const override;
    virtual std::uint32_t osErrorCode() const;

    DLLString message;
    std::uint32_t osError = 0;
};

} // namespace osdep
} // namespace tesk
} // namespace orv

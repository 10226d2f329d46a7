#pragma once

#include <cstdint>
#include <exception>

namespace orv {
namespace tesk {
namespace exception {

// Root of the support library's exceptions: a text, a library-wide error code
// and, when raised through throwAt, the source location.
class Exception : public std::exception {
public:
    const char *what() const noexcept override;
    virtual std::int32_t errorCode() const;

    std::int32_t line = 0;
    const char *file = nullptr;
};

} // namespace exception
} // namespace tesk
} // namespace orv

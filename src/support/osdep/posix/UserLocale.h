#pragma once

#include <locale.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

// The user's default locale from the environment (the "C" locale when the
// environment names none that is installed), made once for the process.
locale_t userLocale();

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv

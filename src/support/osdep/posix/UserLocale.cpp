#include "support/osdep/posix/UserLocale.h"

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

locale_t userLocale()
{
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
        return made ? made : newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    }();
    return locale;
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv

#include "support/osdep/posix/UserLocale.h"

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

namespace {
// Freed with the library: a host may load and unload the plug-in many times.
struct OwnedLocale {
    OwnedLocale() : locale(newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0)))
    {
        if (!locale)
            locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    }
    ~OwnedLocale()
    {
        if (locale)
            freelocale(locale);
    }
    OwnedLocale(const OwnedLocale &) = delete;
    OwnedLocale &operator=(const OwnedLocale &) = delete;

    locale_t locale;
};
} // namespace

locale_t userLocale()
{
    static const OwnedLocale owned;
    return owned.locale;
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv

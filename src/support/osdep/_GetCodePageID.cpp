/*
 * Maps a code page name to its number by case-sensitive match and throws InvalidLocale for a name
 * it does not list.
 */
#include "support/osdep/_GetCodePageID.h"

#include "support/exception/InvalidLocale.h"
#include "support/exception/throwAt.h"

#include <cstring>

namespace orv {
namespace tesk {
namespace osdep {

std::uint32_t GetCodePageID(const char *name)
{
    if (name && *name == '\0')
        return 0;
    if (name && std::strcmp(name, "US-ASCII") == 0)
        return 20127;
    if (name && std::strcmp(name, "cp932") == 0)
        return 932;
    // A null name fails each test before strcmp is reached and ends here too.
    exception::throwAt(exception::InvalidLocale(), __FILE__, __LINE__);
}

} // namespace osdep
} // namespace tesk
} // namespace orv

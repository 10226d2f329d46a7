#include "AlarmingPage.h"
#include "Export.h"

#include "variable/dialog/GetInterface.h"

#include <type_traits>

namespace {
bool isPageInterfaceId(const orv::tesk::WChar *id)
{
    const orv::tesk::WChar *expected = orv::variable::dialog::pageInterfaceId;
    for (; *expected; ++id, ++expected)
        if (*id != *expected)
            return false;
    return *id == 0;
}
} // namespace

// A new page, reference count 0, for the page interface id; null (and nothing
// allocated) for a null or any other id.
extern "C" ALARMING_EXPORT orv::variable::dialog::Page *GetInterface(const orv::tesk::WChar *id)
{
    if (!id || !isPageInterfaceId(id))
        return nullptr;
    return new orv::variable::dialog::plugins::AlarmingPage();
}

// Hosts resolve the function by name and call it through this type.
static_assert(std::is_same<decltype(&GetInterface), GetInterfaceFunction>::value,
              "GetInterface keeps the signature hosts call it with");

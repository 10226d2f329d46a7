#include "AlarmingPage.h"
#include "Export.h"

#include "variable/dialog/GetInterface.h"

#include <string_view>
#include <type_traits>

// A new page, reference count 0, for the page interface id; null (and nothing
// allocated) for a null or any other id.
extern "C" ALARMING_EXPORT orv::variable::dialog::Page *GetInterface(const orv::tesk::WChar *id)
{
    using Id = std::basic_string_view<orv::tesk::WChar>;
    if (!id || Id(id) != Id(orv::variable::dialog::pageInterfaceId))
        return nullptr;
    return new orv::variable::dialog::plugins::AlarmingPage();
}

// Hosts resolve the function by name and call it through this type.
static_assert(std::is_same<decltype(&GetInterface), GetInterfaceFunction>::value,
              "GetInterface keeps the signature hosts call it with");

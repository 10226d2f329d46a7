#pragma once

#include "support/WideChar.h"

namespace orv {
namespace variable {
namespace dialog {
class Page;
}
} // namespace variable
} // namespace orv

// The signature of the plug-in library's one exported function, GetInterface:
// a new page with reference count 0 for the id "orv.variable.dialog.Page"
// (pageInterfaceId), null for any other id. Hosts resolve it by that name.
using GetInterfaceFunction = orv::variable::dialog::Page *(*)(const orv::tesk::WChar *interfaceId);

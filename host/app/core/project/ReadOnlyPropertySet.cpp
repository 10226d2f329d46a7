/*
 * Turns down each change to a property or a category by throwing, before any argument is looked
 * at.
 */
#include "host/app/core/project/ReadOnlyPropertySet.h"

#include <stdexcept>

namespace orv {
namespace host {
namespace app {

namespace {
// One place for the exception, so that all the changing calls fail alike; [[noreturn]] tells the
// compiler that control does not come back to them.
[[noreturn]] void refuse()
{
    throw std::logic_error("the properties are read only");
}
} // namespace

void ReadOnlyPropertySet::addCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}

void ReadOnlyPropertySet::removeCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}

void ReadOnlyPropertySet::setString(const tesk::DLLString &, const tesk::DLLString &)
{
    refuse();
}

void ReadOnlyPropertySet::setDouble(const tesk::DLLString &, double)
{
    refuse();
}

void ReadOnlyPropertySet::setUInt(const tesk::DLLString &, std::uint32_t)
{
    refuse();
}

void ReadOnlyPropertySet::setInt(const tesk::DLLString &, std::int32_t)
{
    refuse();
}

void ReadOnlyPropertySet::setBool(const tesk::DLLString &, bool)
{
    refuse();
}

} // namespace app
} // namespace host
} // namespace orv

/*
 * Makes the seven changing calls of a property set throw before they look at an argument, so that
 * a derived view such as VariablePropertiesView has only the reading half to supply.
 */
#include "host/app/core/project/WriteRefusingPropertySet.h"

#include <stdexcept>

namespace orv {
namespace host {
namespace app {

namespace {
// std::logic_error stands for a mistake in the calling program, not for a state of the data; no
// setter that calls this returns normally.
[[noreturn]] void refuse()
{
    throw std::logic_error("the properties are read only");
}
} // namespace

void WriteRefusingPropertySet::addCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}

void WriteRefusingPropertySet::removeCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}

void WriteRefusingPropertySet::setString(const tesk::DLLString &, const tesk::DLLString &)
{
    refuse();
}

void WriteRefusingPropertySet::setDouble(const tesk::DLLString &, double)
{
    refuse();
}

void WriteRefusingPropertySet::setUInt(const tesk::DLLString &, std::uint32_t)
{
    refuse();
}

void WriteRefusingPropertySet::setInt(const tesk::DLLString &, std::int32_t)
{
    refuse();
}

void WriteRefusingPropertySet::setBool(const tesk::DLLString &, bool)
{
    refuse();
}

} // namespace app
} // namespace host
} // namespace orv

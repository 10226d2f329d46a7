#include "host/reference/RefHostServices.h"

namespace orv {
namespace host {

bool RefHostServices::modeFlag() const
{
    ++modeFlagCount;
    return mode;
}

std::int32_t RefHostServices::decodeDataType(const variable::dialog::DataTypeHandle &handle,
                                             std::int32_t &code, bool *flag, void *reserved) const
{
    ++decodeCalls;
    if (reserved)
        ++nonNullReserved;
    const auto found = types.find(handle.token);
    if (found == types.end())
        return unknownHandleStatus;
    code = found->second.code;
    if (flag)
        *flag = found->second.treatAsOther;
    return found->second.status;
}

variable::dialog::DataTypeHandle RefHostServices::registerType(std::int32_t code, bool treatAsOther,
                                                               std::int32_t status)
{
    variable::dialog::DataTypeHandle handle;
    handle.token = nextToken++;
    types[handle.token] = Registered{code, treatAsOther, status};
    return handle;
}

variable::dialog::DataTypeHandle RefHostServices::typeHandle(std::int32_t code)
{
    const auto found = plainHandles.find(code);
    if (found != plainHandles.end())
        return found->second;
    const variable::dialog::DataTypeHandle handle = registerType(code);
    plainHandles[code] = handle;
    return handle;
}

void RefHostServices::resetCounts()
{
    decodeCalls = 0;
    nonNullReserved = 0;
    modeFlagCount = 0;
}

} // namespace host
} // namespace orv

/*
 * Issues data-type handles and decodes them through a map from token to registered values,
 * counting calls on the way. typeHandle goes through registerType once per code and keeps the
 * handle, while registerType makes a new handle each time, so two registrations of one code decode
 * alike but differ in token.
 */
#include "host/reference/RefHostServices.h"

namespace orv {
namespace host {

bool RefHostServices::modeFlag() const
{
    ++m_modeFlagCalls;
    return m_mode;
}

std::int32_t RefHostServices::decodeDataType(const variable::dialog::DataTypeHandle &handle,
                                             std::int32_t &code, bool *flag, void *reserved) const
{
    // Counted before the lookup, so a call with an unknown handle counts too.
    ++m_decodeCount;
    if (reserved)
        ++m_nonNullReservedCount;
    const auto found = m_types.find(handle.token);
    if (found == m_types.end())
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
    handle.token = m_nextToken++;
    m_types[handle.token] = Registered{code, treatAsOther, status};
    return handle;
}

variable::dialog::DataTypeHandle RefHostServices::typeHandle(std::int32_t code)
{
    const auto found = m_plainHandles.find(code);
    if (found != m_plainHandles.end())
        return found->second;
    const variable::dialog::DataTypeHandle handle = registerType(code);
    m_plainHandles[code] = handle;
    return handle;
}

void RefHostServices::resetCounts()
{
    // Only the counters restart; the mode and the registrations stay, so handles given out earlier
    // still decode.
    m_decodeCount = 0;
    m_nonNullReservedCount = 0;
    m_modeFlagCalls = 0;
}

} // namespace host
} // namespace orv

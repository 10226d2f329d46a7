#pragma once

#include "variable/dialog/HostServices.h"

#include <cstdint>
#include <map>

namespace orv {
namespace host {

// The reference host's services: the mode flag and data-type decoding.
//
// A handle decodes only when this object registered it: decodeDataType then
// writes the registered code, writes the registered flag when the flag pointer
// is not null, and returns the registered status (0 unless given). Any other
// handle (also the default DataTypeHandle{}, token 0) makes decodeDataType
// return unknownHandleStatus and write nothing. Every call is counted.
class RefHostServices : public variable::dialog::HostServices {
public:
    static constexpr std::int32_t unknownHandleStatus = -1;

    RefHostServices() = default;
    RefHostServices(const RefHostServices &) = delete;
    RefHostServices &operator=(const RefHostServices &) = delete;
    virtual ~RefHostServices() = default;

    bool modeFlag() const override;
    std::int32_t decodeDataType(const variable::dialog::DataTypeHandle &handle, std::int32_t &code,
                                bool *flag, void *reserved) const override;

    void setModeFlag(bool on) { m_mode = on; }
    int modeFlagCalls() const { return m_modeFlagCalls; }

    // A new handle (tokens are unique, never 0) that decodes to these values.
    variable::dialog::DataTypeHandle registerType(std::int32_t code, bool treatAsOther = false,
                                                  std::int32_t status = 0);
    // The handle of the plain code (flag false, status 0); the same handle on
    // every call for one code.
    variable::dialog::DataTypeHandle typeHandle(std::int32_t code);

    // How often decodeDataType was called; and with a non-null reserved pointer.
    int decodeCount() const { return m_decodeCount; }
    int nonNullReservedCount() const { return m_nonNullReservedCount; }
    void resetCounts();

private:
    struct Registered {
        std::int32_t code;
        bool treatAsOther;
        std::int32_t status;
    };

    bool m_mode = false;
    std::uintptr_t m_nextToken = 0x100;
    std::map<std::uintptr_t, Registered> m_types;
    std::map<std::int32_t, variable::dialog::DataTypeHandle> m_plainHandles;
    mutable int m_decodeCount = 0;
    mutable int m_nonNullReservedCount = 0;
    mutable int m_modeFlagCalls = 0;
};

} // namespace host
} // namespace orv

#pragma once

#include "variable/dialog/PropertySet.h"

namespace orv {
namespace host {
namespace app {

// The writing half of a property set that a page may only read: every change
// throws std::logic_error, so a page that writes while it is read for the
// host's tools is a fault that shows, not a silent edit.
class WriteRefusingPropertySet : public variable::dialog::PropertySet {
public:
    void addCategory(const variable::dialog::PropertyCategory &category) final;
    void removeCategory(const variable::dialog::PropertyCategory &category) final;
    void setString(const tesk::DLLString &key, const tesk::DLLString &value) final;
    void setDouble(const tesk::DLLString &key, double value) final;
    void setUInt(const tesk::DLLString &key, std::uint32_t value) final;
    void setInt(const tesk::DLLString &key, std::int32_t value) final;
    void setBool(const tesk::DLLString &key, bool value) final;

protected:
    ~WriteRefusingPropertySet() = default;
};

} // namespace app
} // namespace host
} // namespace orv

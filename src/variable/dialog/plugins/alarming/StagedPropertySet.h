#pragma once

#include "support/DLLString.h"
#include "variable/dialog/PropertySet.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Collects the writes of a store before any reaches the host. Building keys
// and string values takes task memory; once they are all built, commit hands
// them to the host in the order they were made without taking any more. So a
// store that runs out of memory on the way leaves the host's set as it was,
// instead of with some of the page's keys written and others not.
//
// Reads go straight to the host's set: they see what was there before.
class StagedPropertySet : public PropertySet {
public:
    explicit StagedPropertySet(PropertySet &target) : target(target) {}
    StagedPropertySet(const StagedPropertySet &) = delete;
    StagedPropertySet &operator=(const StagedPropertySet &) = delete;
    ~StagedPropertySet() = default;

    DataTypeHandle dataType() const override { return target.dataType(); }
    void getString(const tesk::DLLString &key, tesk::DLLString &value) const override;
    void getDouble(const tesk::DLLString &key, double &value) const override;
    void getUInt(const tesk::DLLString &key, std::uint32_t &value) const override;
    void getInt(const tesk::DLLString &key, std::int32_t &value) const override;
    void getBool(const tesk::DLLString &key, bool &value) const override;
    bool hasCategory(const tesk::DLLString &name) const override;
    void addCategory(const PropertyCategory &category) override;
    void removeCategory(const PropertyCategory &category) override;
    void setString(const tesk::DLLString &key, const tesk::DLLString &value) override;
    void setDouble(const tesk::DLLString &key, double value) override;
    void setUInt(const tesk::DLLString &key, std::uint32_t value) override;
    void setInt(const tesk::DLLString &key, std::int32_t value) override;
    void setBool(const tesk::DLLString &key, bool value) override;

    // Hands every collected write to the host's set, in order.
    void commit();

private:
    enum class Kind { string, real, unsignedInt, signedInt, boolean, addCategory, removeCategory };

    struct Write {
        Kind kind;
        // Into texts: the key, and a string write's value.
        std::size_t key = 0;
        std::size_t text = 0;
        double real = 0;
        std::uint32_t unsignedInt = 0;
        std::int32_t signedInt = 0;
        bool boolean = false;
        const PropertyCategory *category = nullptr;
    };

    // Copies key; a write is listed only once all its texts are copied.
    Write staged(Kind kind, const tesk::DLLString &key);

    PropertySet &target;
    std::vector<Write> writes;
    // A deque never moves what it holds, so no text is copied twice.
    std::deque<tesk::DLLString> texts;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

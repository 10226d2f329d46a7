#pragma once

#include "support/DLLString.h"
#include "variable/dialog/PropertySet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Collects the writes of a store before any reaches the host. Copying keys
// and string values takes task memory; once they are all copied, commit hands
// them to the host in the order they were made without taking any more. So a
// store that runs out of memory on the way leaves the host's set as it was,
// instead of with some of the page's keys written and others not.
//
// One stage serves all the stores of a page. It keeps the strings it copied
// into, and the next store copies into them again, so that only a store that
// writes more or longer texts than the ones before takes task memory.
//
// Reads go straight to the host's set: they see what was there before.
class StagedPropertySet : public PropertySet {
public:
    StagedPropertySet() = default;
    StagedPropertySet(const StagedPropertySet &) = delete;
    StagedPropertySet &operator=(const StagedPropertySet &) = delete;
    ~StagedPropertySet() = default;

    // Starts the writes of a store to target, dropping those of a store that
    // did not reach its commit.
    void begin(PropertySet &target);
    // Hands every write collected since begin to the target, in order.
    void commit();
    // Drops the writes collected since begin and the strings added for them,
    // so that a store that fails holds no more task memory than before.
    void abandon();

    DataTypeHandle dataType() const override { return m_target->dataType(); }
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

private:
    enum class Kind { string, real, unsignedInt, signedInt, boolean, addCategory, removeCategory };

    struct Write {
        Kind kind;
        // Into m_texts: the key, and a string write's value.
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
    // Copies text into the next string of m_texts, which it adds only when
    // every one is in use; returns its index.
    std::size_t copied(const tesk::DLLString &text);

    PropertySet *m_target = nullptr;
    std::vector<Write> m_writes;
    // The first m_textsInUse hold the texts of the writes; the others wait
    // for a later store.
    std::vector<tesk::DLLString> m_texts;
    std::size_t m_textsInUse = 0;
    // How many m_texts held when the store began.
    std::size_t m_textsBefore = 0;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

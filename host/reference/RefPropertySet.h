#pragma once

#include "host/reference/JournalEntry.h"
#include "host/reference/PropertyEntry.h"
#include "host/reference/SharedText.h"
#include "variable/dialog/PropertySet.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv {
namespace host {

// The reference host's property set: a typed in-memory store of one variable's
// properties (string, double, unsigned 32, signed 32 and bool values), a set of
// category names and a data type handle, with an optional journal of the
// interface calls.
//
// The interface (PropertySet) behaves as the page expects: a getter of a missing
// key, or of a key holding a value of another type, throws
// orv::tesk::exception::NotFound and leaves its out-argument untouched; getString
// assigns into the out-string (task-allocated storage); a setter creates or
// overwrites the key, also changing its type. addCategory and removeCategory take
// a RefPropertyCategory's name (any other category object: std::invalid_argument).
//
// The host side (put*, *Value, remove, ...) is never journaled and never throws
// for a missing key. Strings are UTF-8 bytes. Copyable; a copy has the same
// values, categories, type handle and journal.
//
// Held compactly, because a project holds one set per variable: the values in
// one vector sorted by key, two words a value (PropertyEntry), keys and string
// values as SharedText, so that sets read together share their keys and
// repeated texts.
class RefPropertySet : public variable::dialog::PropertySet {
public:
    using ValueType = PropertyType;
    using Value = std::variant<std::string, double, std::uint32_t, std::int32_t, bool>;

    RefPropertySet() = default;
    RefPropertySet(const RefPropertySet &) = default;
    RefPropertySet &operator=(const RefPropertySet &) = default;
    // A reader builds sets and moves them into place: without these, a move would copy.
    RefPropertySet(RefPropertySet &&) = default;
    RefPropertySet &operator=(RefPropertySet &&) = default;
    virtual ~RefPropertySet() = default;

    // --- PropertySet, journaled -------------------------------------------
    variable::dialog::DataTypeHandle dataType() const override;
    void getString(const tesk::DLLString &key, tesk::DLLString &value) const override;
    void getDouble(const tesk::DLLString &key, double &value) const override;
    void getUInt(const tesk::DLLString &key, std::uint32_t &value) const override;
    void getInt(const tesk::DLLString &key, std::int32_t &value) const override;
    void getBool(const tesk::DLLString &key, bool &value) const override;
    bool hasCategory(const tesk::DLLString &name) const override;
    void addCategory(const variable::dialog::PropertyCategory &category) override;
    void removeCategory(const variable::dialog::PropertyCategory &category) override;
    void setString(const tesk::DLLString &key, const tesk::DLLString &value) override;
    void setDouble(const tesk::DLLString &key, double value) override;
    void setUInt(const tesk::DLLString &key, std::uint32_t value) override;
    void setInt(const tesk::DLLString &key, std::int32_t value) override;
    void setBool(const tesk::DLLString &key, bool value) override;

    // --- Host side, not journaled -----------------------------------------
    void setDataType(variable::dialog::DataTypeHandle handle) { m_handle = handle; }
    variable::dialog::DataTypeHandle dataTypeHandle() const { return m_handle; }

    // Create or overwrite (also changing the type).
    void putString(const std::string &key, const std::string &value) { put(key, Value(value)); }
    void putDouble(const std::string &key, double value) { put(key, Value(value)); }
    void putUInt(const std::string &key, std::uint32_t value) { put(key, Value(value)); }
    void putInt(const std::string &key, std::int32_t value) { put(key, Value(value)); }
    void putBool(const std::string &key, bool value) { put(key, Value(value)); }
    void put(const std::string &key, const Value &value);
    // The same with a key (and a string's text) shared with other sets.
    void put(const SharedText &key, const Value &value);
    void putString(const SharedText &key, const SharedText &value);

    // Many values in any order: add() appends without looking for the key,
    // and sortAdded() then puts the set in key order at once, instead of an
    // insert for each value that comes before the last one. Nothing else is
    // called on the set in between.
    void add(const SharedText &key, const Value &value);
    void addString(const SharedText &key, const SharedText &value);
    // A key added twice: its later add's number among the adds since the set
    // was last in order, counted from 0.
    struct AddedTwice {
        std::size_t index;
        std::string key;
    };
    // Nothing when every key was added once; else the first key (in the
    // order of the adds) that came again, and the set is left empty.
    std::optional<AddedTwice> sortAdded();

    // The value when key holds one of that type, else nothing.
    std::optional<std::string> stringValue(const std::string &key) const;
    std::optional<double> doubleValue(const std::string &key) const;
    std::optional<std::uint32_t> uintValue(const std::string &key) const;
    std::optional<std::int32_t> intValue(const std::string &key) const;
    std::optional<bool> boolValue(const std::string &key) const;
    // The stored value and its type, or nothing for a missing key.
    std::optional<Value> value(const std::string &key) const;
    std::optional<ValueType> type(const std::string &key) const;

    bool contains(const std::string &key) const { return find(key) != nullptr; }
    class ValueRef;
    // The value when key holds one of that type, without copying the key or
    // the value; valid until the set changes.
    std::optional<ValueRef> valueOfType(std::string_view key, ValueType type) const;
    void remove(const std::string &key);
    void clear() { m_values.clear(); }
    // Room for that many values, and giving back the room to spare: a reader
    // makes one set per variable of a project.
    void reserve(std::size_t values) { m_values.reserve(values); }
    void shrinkToFit() { m_values.shrink_to_fit(); }
    // Every key, sorted (byte order).
    std::vector<std::string> keys() const;
    std::size_t size() const { return m_values.size(); }
    // A stored value as it is held, without a copy of its text.
    // Calls visit(std::string_view key, const ValueRef &value) for every key,
    // sorted, without copying anything.
    template <class Visit>
    void forEach(Visit visit) const;

    // For display: "bool false", "double 0.5", "uint 7", "int -3",
    // "string \"Pump\""; "missing" for a missing key.
    QString describe(const std::string &key) const;
    // Every key with its describe(), one a line, sorted.
    QString describeAll() const;

    const std::set<std::string> &categories() const { return m_categoryNames; }
    void addCategoryName(const std::string &name) { m_categoryNames.insert(name); }
    void removeCategoryName(const std::string &name) { m_categoryNames.erase(name); }
    bool hasCategoryName(const std::string &name) const { return m_categoryNames.count(name) != 0; }

    // Same values with the same types, same categories, same type handle; the
    // journal is not compared.
    bool operator==(const RefPropertySet &other) const;
    bool operator!=(const RefPropertySet &other) const { return !(*this == other); }

    // --- Journal ----------------------------------------------------------
    // While on, every interface call is appended, in call order. Off at first.
    void setJournaling(bool on) { m_journaling = on; }
    bool isJournaling() const { return m_journaling; }
    const QList<JournalEntry> &journal() const { return m_entries; }
    void clearJournal() { m_entries.clear(); }

    // Value texts as the journal writes them.
    static QString valueText(const Value &value);

private:
    using Entry = PropertyEntry;
    static Entry entryOf(SharedText key, const Value &value);
    static void assign(Entry &entry, const Value &value);
    static Value valueOf(const Entry &entry);
    static bool sameValue(const Entry &a, const Entry &b);
    const Entry *find(std::string_view key) const;
    void store(Entry entry);

    template <class T>
    std::optional<T> typed(const std::string &key) const;
    template <class T>
    void get(const char *operation, const tesk::DLLString &key, T &value) const;
    void set(const char *operation, const tesk::DLLString &key, Value value);
    // Callers check journaling first: formatting the texts is most of a call's cost.
    void record(const char *operation, const QString &key, const QString &value) const;

    std::vector<Entry> m_values; // sorted by key bytes
    std::set<std::string> m_categoryNames;
    variable::dialog::DataTypeHandle m_handle;
    bool m_journaling = false;
    mutable QList<JournalEntry> m_entries;
};

class RefPropertySet::ValueRef {
public:
    explicit ValueRef(const Entry &entry) : m_entry(entry) {}
    ValueType type() const { return m_entry.type(); }
    std::string_view text() const { return m_entry.text(); }
    double doubleValue() const { return m_entry.doubleValue(); }
    std::uint32_t uintValue() const { return m_entry.uintValue(); }
    std::int32_t intValue() const { return m_entry.intValue(); }
    bool boolValue() const { return m_entry.boolValue(); }

private:
    const Entry &m_entry;
};

inline std::optional<RefPropertySet::ValueRef> RefPropertySet::valueOfType(std::string_view key,
                                                                           ValueType type) const
{
    const Entry *found = find(key);
    if (!found || found->type() != type)
        return std::nullopt;
    return ValueRef(*found);
}

template <class Visit>
void RefPropertySet::forEach(Visit visit) const
{
    for (const Entry &entry : m_values)
        visit(entry.key(), ValueRef(entry));
}

} // namespace host
} // namespace orv

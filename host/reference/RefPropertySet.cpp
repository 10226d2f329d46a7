/*
 * Keeps typed values in one vector sorted by key, so that lookups are binary searches, beside the
 * names of the categories added. The getters and setters that take a DLLString journal their calls
 * while m_journaling is on; the host-side methods such as put, value and remove do not. Entry is
 * the stored form and Value the variant passed around, with assign and valueOf converting between
 * them. add and addString append without ordering, so sortAdded must run after them before
 * anything searches the set.
 */
#include "host/reference/RefPropertySet.h"

#include "host/reference/RefPropertyCategory.h"
#include "support/exception/NotFound.h"
#include "support/exception/throwAt.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace orv {
namespace host {

namespace {

// The length comes from size(), not from a terminator. Category names and the values of setString
// pass through here as well as keys.
std::string keyOf(const tesk::DLLString &key)
{
    return std::string(key.c_str(), key.size());
}

QString textOf(const tesk::DLLString &key)
{
    return QString::fromUtf8(key.c_str(), static_cast<int>(key.size()));
}

// The name of one of our categories, or null for a foreign category object.
const std::string *categoryName(const variable::dialog::PropertyCategory &category)
{
    // The pointer refers to the category's own member, so it holds only as long as the category.
    const auto *ours = dynamic_cast<const RefPropertyCategory *>(&category);
    return ours ? &ours->name() : nullptr;
}

[[noreturn]] void throwForeignCategory()
{
    throw std::invalid_argument("RefPropertySet: the category is not a RefPropertyCategory");
}

// Stands in the journal in place of a value when a getter is about to throw.
const char *const notFoundText = "NotFound";

} // namespace

namespace {
// Compares an entry with a bare key, so that lower_bound needs no Entry built for the search.
struct KeyLess {
    template <class Entry>
    bool operator()(const Entry &entry, std::string_view key) const
    {
        return entry.key() < key;
    }
};
} // namespace

namespace {
// Maps a C++ type to its ValueType tag at compile time. There is no general body, so get and typed
// work only for the five types specialized below.
template <class T>
RefPropertySet::ValueType typeOf();
template <>
RefPropertySet::ValueType typeOf<std::string>()
{
    return RefPropertySet::ValueType::String;
}
template <>
RefPropertySet::ValueType typeOf<double>()
{
    return RefPropertySet::ValueType::Double;
}
template <>
RefPropertySet::ValueType typeOf<std::uint32_t>()
{
    return RefPropertySet::ValueType::UInt;
}
template <>
RefPropertySet::ValueType typeOf<std::int32_t>()
{
    return RefPropertySet::ValueType::Int;
}
template <>
RefPropertySet::ValueType typeOf<bool>()
{
    return RefPropertySet::ValueType::Bool;
}
} // namespace

QString RefPropertySet::valueText(const Value &value)
{
    struct Visitor {
        QString operator()(const std::string &v) const { return QString::fromStdString(v); }
        // 17 significant digits tell any two different doubles apart, at the price of long texts:
        // 0.1 reads 0.10000000000000001.
        QString operator()(double v) const { return QString::number(v, 'g', 17); }
        QString operator()(std::uint32_t v) const { return QString::number(v); }
        QString operator()(std::int32_t v) const { return QString::number(v); }
        QString operator()(bool v) const
        {
            return v ? QStringLiteral("true") : QStringLiteral("false");
        }
    };
    return std::visit(Visitor(), value);
}

// Callers test m_journaling first, so that no key or value text is built while the journal is off.
void RefPropertySet::record(const char *operation, const QString &key, const QString &value) const
{
    m_entries.append(JournalEntry{QString::fromLatin1(operation), key, value});
}

variable::dialog::DataTypeHandle RefPropertySet::dataType() const
{
    // The token is written in decimal: a handle with token 0x100 reads 256.
    if (m_journaling)
        record("dataType", QString(), QString::number(m_handle.token));
    return m_handle;
}

// Reads by exact type. Nothing is converted between int, uint and double, and an entry of another
// type counts as a missing key. value is written only on success, so a caller that catches
// NotFound still has what it passed in.
template <class T>
void RefPropertySet::get(const char *operation, const tesk::DLLString &key, T &value) const
{
    const Entry *found = find(std::string_view(key.c_str(), key.size()));
    if (!found || found->type() != typeOf<T>()) {
        // Journaled ahead of the throw, so that a failed read leaves its trace too.
        if (m_journaling)
            record(operation, textOf(key), QString::fromLatin1(notFoundText));
        tesk::exception::throwNewAt<tesk::exception::NotFound>(__FILE__, __LINE__);
    }
    value = std::get<T>(valueOf(*found));
    if (m_journaling)
        record(operation, textOf(key), valueText(valueOf(*found)));
}

// Follows the rules of get, but takes the text straight from the entry to a DLLString, where get
// would assign a std::string from a Value.
void RefPropertySet::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    const Entry *found = find(std::string_view(key.c_str(), key.size()));
    if (!found || found->type() != ValueType::String) {
        if (m_journaling)
            record("getString", textOf(key), QString::fromLatin1(notFoundText));
        tesk::exception::throwNewAt<tesk::exception::NotFound>(__FILE__, __LINE__);
    }
    // DLLString's assignment keeps or reallocates the target's task storage.
    value = tesk::DLLString(found->c_str());
    if (m_journaling)
        record("getString", textOf(key), valueText(valueOf(*found)));
}

void RefPropertySet::getDouble(const tesk::DLLString &key, double &value) const
{
    get("getDouble", key, value);
}

void RefPropertySet::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    get("getUInt", key, value);
}

void RefPropertySet::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    get("getInt", key, value);
}

void RefPropertySet::getBool(const tesk::DLLString &key, bool &value) const
{
    get("getBool", key, value);
}

bool RefPropertySet::hasCategory(const tesk::DLLString &name) const
{
    const bool has = m_categoryNames.count(keyOf(name)) != 0;
    if (m_journaling)
        record("hasCategory", textOf(name), has ? QStringLiteral("true") : QStringLiteral("false"));
    return has;
}

void RefPropertySet::addCategory(const variable::dialog::PropertyCategory &category)
{
    const std::string *name = categoryName(category);
    if (!name) {
        // A foreign category has no name to journal, so the key stays empty. The throw comes
        // before the names are touched.
        if (m_journaling)
            record("addCategory", QString(), QStringLiteral("invalid_argument"));
        throwForeignCategory();
    }
    if (m_journaling)
        record("addCategory", QString::fromStdString(*name), QString());
    m_categoryNames.insert(*name);
}

void RefPropertySet::removeCategory(const variable::dialog::PropertyCategory &category)
{
    const std::string *name = categoryName(category);
    if (!name) {
        if (m_journaling)
            record("removeCategory", QString(), QStringLiteral("invalid_argument"));
        throwForeignCategory();
    }
    if (m_journaling)
        record("removeCategory", QString::fromStdString(*name), QString());
    // Erasing a name that was not added changes nothing, though the call is journaled all the
    // same.
    m_categoryNames.erase(*name);
}

// Journals the call, then inserts the key or updates its entry. The new value may have another
// type than the old one: setInt on a key that held a string leaves an int.
void RefPropertySet::set(const char *operation, const tesk::DLLString &key, Value value)
{
    // This stands before the early returns below, so writing an unchanged string is journaled as
    // well.
    if (m_journaling)
        record(operation, textOf(key), valueText(value));
    // A key that is there keeps its shared text, and a string value equal to
    // the stored one its storage: a page writes back mostly what it read.
    const std::string_view name(key.c_str(), key.size());
    // Finds the first entry not less than name, which is either the key itself or the place to
    // insert it. With keys a and c, the name b leads to c, and inserting before c keeps the order.
    const auto at = std::lower_bound(m_values.begin(), m_values.end(), name, KeyLess());
    if (at == m_values.end() || at->key() != name) {
        m_values.insert(at, entryOf(SharedText(name), value));
        return;
    }
    const auto *text = std::get_if<std::string>(&value);
    if (text && at->type() == ValueType::String && at->text() == *text)
        return;
    assign(*at, value);
}

// keyOf serves here only to make a std::string of the value, which selects the string alternative
// of Value.
void RefPropertySet::setString(const tesk::DLLString &key, const tesk::DLLString &value)
{
    set("setString", key, keyOf(value));
}

void RefPropertySet::setDouble(const tesk::DLLString &key, double value)
{
    set("setDouble", key, value);
}

void RefPropertySet::setUInt(const tesk::DLLString &key, std::uint32_t value)
{
    set("setUInt", key, value);
}

void RefPropertySet::setInt(const tesk::DLLString &key, std::int32_t value)
{
    set("setInt", key, value);
}

void RefPropertySet::setBool(const tesk::DLLString &key, bool value)
{
    set("setBool", key, value);
}

// The variant's index is cast to ValueType, so the enumerators must be numbered in the order of
// Value's alternatives. If the two drift apart, std::get throws bad_variant_access.
void RefPropertySet::assign(Entry &entry, const Value &value)
{
    switch (static_cast<ValueType>(value.index())) {
    case ValueType::String:
        entry.setText(SharedText(std::get<std::string>(value)));
        break;
    case ValueType::Double:
        entry.setDouble(std::get<double>(value));
        break;
    case ValueType::UInt:
        entry.setUInt(std::get<std::uint32_t>(value));
        break;
    case ValueType::Int:
        entry.setInt(std::get<std::int32_t>(value));
        break;
    case ValueType::Bool:
        entry.setBool(std::get<bool>(value));
        break;
    }
}

RefPropertySet::Entry RefPropertySet::entryOf(SharedText key, const Value &value)
{
    Entry entry(std::move(key));
    assign(entry, value);
    return entry;
}

// The reverse of assign. A text is copied into a std::string, so the result does not depend on the
// entry.
RefPropertySet::Value RefPropertySet::valueOf(const Entry &entry)
{
    switch (entry.type()) {
    case ValueType::String:
        return std::string(entry.text());
    case ValueType::Double:
        return entry.doubleValue();
    case ValueType::UInt:
        return entry.uintValue();
    case ValueType::Int:
        return entry.intValue();
    case ValueType::Bool:
        return entry.boolValue();
    }
    return Value();
}

// Compares key, type and value, so an int 1 and a uint 1 differ.
bool RefPropertySet::sameValue(const Entry &a, const Entry &b)
{
    if (a.type() != b.type() || !a.sameKey(b))
        return false;
    switch (a.type()) {
    case ValueType::String:
        return a.sameText(b);
    case ValueType::Double:
        // Plain double comparison: 0.0 equals -0.0, and a NaN differs even from itself.
        return a.doubleValue() == b.doubleValue();
    case ValueType::UInt:
        return a.uintValue() == b.uintValue();
    case ValueType::Int:
        return a.intValue() == b.intValue();
    case ValueType::Bool:
        return a.boolValue() == b.boolValue();
    }
    return false;
}

// Relies on m_values being sorted. The pointer leads into the vector, so it must not be kept
// across a call that adds or removes entries.
const RefPropertySet::Entry *RefPropertySet::find(std::string_view key) const
{
    const auto found = std::lower_bound(m_values.begin(), m_values.end(), key, KeyLess());
    return found != m_values.end() && found->key() == key ? &*found : nullptr;
}

// Inserts or replaces without journaling; put and putString both end here.
void RefPropertySet::store(Entry entry)
{
    // Sets are mostly filled in key order: then the new key goes last.
    if (m_values.empty() || m_values.back().key() < entry.key()) {
        m_values.push_back(std::move(entry));
        return;
    }
    // A key equal to the last one also gets here, since the test above is strict, and is then
    // replaced rather than appended twice.
    const auto at = std::lower_bound(m_values.begin(), m_values.end(), entry.key(), KeyLess());
    if (at != m_values.end() && at->key() == entry.key()) {
        // The key stays as it was, shared with whatever shared it.
        at->takeValue(std::move(entry));
    } else {
        m_values.insert(at, std::move(entry));
    }
}

void RefPropertySet::put(const std::string &key, const Value &value)
{
    store(entryOf(SharedText(key), value));
}

void RefPropertySet::put(const SharedText &key, const Value &value)
{
    store(entryOf(key, value));
}

void RefPropertySet::putString(const SharedText &key, const SharedText &value)
{
    Entry entry(key);
    entry.setText(value);
    store(std::move(entry));
}

void RefPropertySet::add(const SharedText &key, const Value &value)
{
    // No search and no check for duplicates here; sortAdded does both once for the whole batch.
    m_values.push_back(entryOf(key, value));
}

void RefPropertySet::addString(const SharedText &key, const SharedText &value)
{
    // Built in place at the end, and the text is set through the reference emplace_back returns.
    m_values.emplace_back(key).setText(value);
}

// Ends a run of adds. It sorts by key and returns nothing, or, if a key occurs twice, empties the
// set and reports the earliest entry that repeats a key. Adding b, a, b, a gives the order 1, 3,
// 0, 2: entry 3 repeats a, entry 2 repeats b, and 2 is reported. The index is a position in
// m_values, so entries present before the adds count too.
std::optional<RefPropertySet::AddedTwice> RefPropertySet::sortAdded()
{
    // Equal neighbours count as out of order, so a sorted run with a duplicate does not leave by
    // the short way.
    const auto notBefore = [](const Entry &a, const Entry &b) { return !(a.key() < b.key()); };
    // Most sets come in key order, as this program writes them.
    if (std::adjacent_find(m_values.begin(), m_values.end(), notBefore) == m_values.end())
        return std::nullopt;
    // Sorted by the adds' numbers, so that of equal keys the later add
    // stands second.
    std::vector<std::size_t> order(m_values.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Positions are sorted instead of entries, because the report needs the order of the adds.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return m_values[a].key() < m_values[b].key();
    });
    std::optional<AddedTwice> twice;
    // Equal keys are neighbours now. The hits come in key order, not in add order, so the smallest
    // index has to be picked out.
    for (std::size_t i = 1; i < order.size(); ++i)
        if (m_values[order[i]].key() == m_values[order[i - 1]].key() &&
            (!twice || order[i] < twice->index))
            twice = AddedTwice{order[i], std::string(m_values[order[i]].key())};
    if (twice) {
        // twice holds its own copy of the key, made before the entries go.
        m_values.clear();
        return twice;
    }
    // Each position occurs once in order, so no entry is moved from twice.
    std::vector<Entry> sorted;
    sorted.reserve(m_values.size());
    for (const std::size_t index : order)
        sorted.push_back(std::move(m_values[index]));
    m_values = std::move(sorted);
    return std::nullopt;
}

void RefPropertySet::remove(const std::string &key)
{
    const auto at =
        std::lower_bound(m_values.begin(), m_values.end(), std::string_view(key), KeyLess());
    // at is the end or the next greater key when the key is missing; then nothing is erased.
    if (at != m_values.end() && at->key() == key)
        m_values.erase(at);
}

// The host side's counterpart of get: the same exact type match, but an empty optional instead of
// an exception, and no journal entry.
template <class T>
std::optional<T> RefPropertySet::typed(const std::string &key) const
{
    const Entry *found = find(key);
    if (!found || found->type() != typeOf<T>())
        return std::nullopt;
    return std::get<T>(valueOf(*found));
}

std::optional<std::string> RefPropertySet::stringValue(const std::string &key) const
{
    return typed<std::string>(key);
}

std::optional<double> RefPropertySet::doubleValue(const std::string &key) const
{
    return typed<double>(key);
}

std::optional<std::uint32_t> RefPropertySet::uintValue(const std::string &key) const
{
    return typed<std::uint32_t>(key);
}

std::optional<std::int32_t> RefPropertySet::intValue(const std::string &key) const
{
    return typed<std::int32_t>(key);
}

std::optional<bool> RefPropertySet::boolValue(const std::string &key) const
{
    return typed<bool>(key);
}

// Answers whatever type is stored, so it is empty only for a missing key.
std::optional<RefPropertySet::Value> RefPropertySet::value(const std::string &key) const
{
    const Entry *found = find(key);
    if (!found)
        return std::nullopt;
    return valueOf(*found);
}

// Tells a missing key from one of another type, which the typed readers above both answer with an
// empty optional.
std::optional<RefPropertySet::ValueType> RefPropertySet::type(const std::string &key) const
{
    const Entry *found = find(key);
    if (!found)
        return std::nullopt;
    return found->type();
}

// The keys are copies in ascending order, so the set may be changed while going through them.
std::vector<std::string> RefPropertySet::keys() const
{
    std::vector<std::string> result;
    result.reserve(m_values.size());
    for (const Entry &entry : m_values)
        result.emplace_back(entry.key());
    return result;
}

// Gives the type and the value, with quotes round strings only: an int 5 reads int 5, a string 5
// reads string "5". Quotes inside a text are not escaped.
QString RefPropertySet::describe(const std::string &key) const
{
    const Entry *found = find(key);
    if (!found)
        return QStringLiteral("missing");
    // Indexed by ValueType, so the names must follow the order of its enumerators.
    static const char *const typeNames[] = {"string", "double", "uint", "int", "bool"};
    const QString text = valueText(valueOf(*found));
    const bool isString = found->type() == ValueType::String;
    return QString::fromLatin1(typeNames[static_cast<int>(found->type())]) + QLatin1Char(' ') +
           (isString ? QLatin1Char('"') + text + QLatin1Char('"') : text);
}

QString RefPropertySet::describeAll() const
{
    QString text;
    for (const Entry &entry : m_values) {
        // Each entry adds at least its colon, so text is empty only before the first one, and no
        // line break stands at either end.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        const std::string key(entry.key());
        text += QString::fromStdString(key) + QStringLiteral(": ") + describe(key);
    }
    return text;
}

bool RefPropertySet::operator==(const RefPropertySet &other) const
{
    // The sizes are compared first, because std::equal with three iterators reads the other vector
    // as far as this one reaches. The walk in step works since both are sorted. The journal takes
    // no part.
    return m_values.size() == other.m_values.size() &&
           std::equal(m_values.begin(), m_values.end(), other.m_values.begin(), sameValue) &&
           m_categoryNames == other.m_categoryNames && m_handle.token == other.m_handle.token;
}

} // namespace host
} // namespace orv

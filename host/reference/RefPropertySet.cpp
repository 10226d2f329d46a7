#include "host/reference/RefPropertySet.h"

#include "host/reference/RefPropertyCategory.h"
#include "support/exception/NotFound.h"
#include "support/exception/throwAt.h"

#include <stdexcept>

namespace orv {
namespace host {

namespace {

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
    const auto *ours = dynamic_cast<const RefPropertyCategory *>(&category);
    return ours ? &ours->name() : nullptr;
}

[[noreturn]] void throwForeignCategory()
{
    throw std::invalid_argument("RefPropertySet: the category is not a RefPropertyCategory");
}

const char *const notFoundText = "NotFound";

} // namespace

QString RefPropertySet::valueText(const Value &value)
{
    struct Visitor {
        QString operator()(const std::string &v) const { return QString::fromStdString(v); }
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

void RefPropertySet::record(const char *operation, const QString &key, const QString &value) const
{
    entries.append(JournalEntry{QString::fromLatin1(operation), key, value});
}

variable::dialog::DataTypeHandle RefPropertySet::dataType() const
{
    if (journaling)
        record("dataType", QString(), QString::number(handle.token));
    return handle;
}

template <class T>
void RefPropertySet::get(const char *operation, const tesk::DLLString &key, T &value) const
{
    const auto found = values.find(keyOf(key));
    if (found == values.end() || !std::holds_alternative<T>(found->second)) {
        if (journaling)
            record(operation, textOf(key), QString::fromLatin1(notFoundText));
        tesk::exception::throwAt(tesk::exception::NotFound(), __FILE__, __LINE__);
    }
    value = std::get<T>(found->second);
    if (journaling)
        record(operation, textOf(key), valueText(found->second));
}

void RefPropertySet::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    std::string text;
    get("getString", key, text);
    // DLLString's assignment keeps or reallocates the target's task storage.
    value = tesk::DLLString(text.c_str());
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
    const bool has = categoryNames.count(keyOf(name)) != 0;
    if (journaling)
        record("hasCategory", textOf(name), has ? QStringLiteral("true") : QStringLiteral("false"));
    return has;
}

void RefPropertySet::addCategory(const variable::dialog::PropertyCategory &category)
{
    const std::string *name = categoryName(category);
    if (!name) {
        if (journaling)
            record("addCategory", QString(), QStringLiteral("invalid_argument"));
        throwForeignCategory();
    }
    if (journaling)
        record("addCategory", QString::fromStdString(*name), QString());
    categoryNames.insert(*name);
}

void RefPropertySet::removeCategory(const variable::dialog::PropertyCategory &category)
{
    const std::string *name = categoryName(category);
    if (!name) {
        if (journaling)
            record("removeCategory", QString(), QStringLiteral("invalid_argument"));
        throwForeignCategory();
    }
    if (journaling)
        record("removeCategory", QString::fromStdString(*name), QString());
    categoryNames.erase(*name);
}

void RefPropertySet::set(const char *operation, const tesk::DLLString &key, Value value)
{
    if (journaling)
        record(operation, textOf(key), valueText(value));
    values[keyOf(key)] = std::move(value);
}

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

namespace {
template <class T>
std::optional<T> typed(const std::map<std::string, RefPropertySet::Value> &values,
                       const std::string &key)
{
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<T>(found->second))
        return std::nullopt;
    return std::get<T>(found->second);
}
} // namespace

std::optional<std::string> RefPropertySet::stringValue(const std::string &key) const
{
    return typed<std::string>(values, key);
}

std::optional<double> RefPropertySet::doubleValue(const std::string &key) const
{
    return typed<double>(values, key);
}

std::optional<std::uint32_t> RefPropertySet::uintValue(const std::string &key) const
{
    return typed<std::uint32_t>(values, key);
}

std::optional<std::int32_t> RefPropertySet::intValue(const std::string &key) const
{
    return typed<std::int32_t>(values, key);
}

std::optional<bool> RefPropertySet::boolValue(const std::string &key) const
{
    return typed<bool>(values, key);
}

std::optional<RefPropertySet::Value> RefPropertySet::value(const std::string &key) const
{
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

std::optional<RefPropertySet::ValueType> RefPropertySet::type(const std::string &key) const
{
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    return static_cast<ValueType>(found->second.index());
}

std::vector<std::string> RefPropertySet::keys() const
{
    std::vector<std::string> result;
    result.reserve(values.size());
    for (const auto &entry : values)
        result.push_back(entry.first);
    return result;
}

QString RefPropertySet::describe(const std::string &key) const
{
    const auto found = values.find(key);
    if (found == values.end())
        return QStringLiteral("missing");
    static const char *const typeNames[] = {"string", "double", "uint", "int", "bool"};
    const QString text = valueText(found->second);
    const bool isString = std::holds_alternative<std::string>(found->second);
    return QString::fromLatin1(typeNames[found->second.index()]) + QLatin1Char(' ') +
           (isString ? QLatin1Char('"') + text + QLatin1Char('"') : text);
}

QString RefPropertySet::describeAll() const
{
    QString text;
    for (const auto &entry : values) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromStdString(entry.first) + QStringLiteral(": ") + describe(entry.first);
    }
    return text;
}

bool RefPropertySet::operator==(const RefPropertySet &other) const
{
    // std::variant's == compares the alternative first, then the value.
    return values == other.values && categoryNames == other.categoryNames &&
           handle.token == other.handle.token;
}

} // namespace host
} // namespace orv

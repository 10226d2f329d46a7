/*
 * Translates between data type names and codes by walking one constant table from the front, in
 * either direction. The table's order is therefore also the order of dataTypeNames(), and a new
 * type needs only a new entry here. DataTypeNames puts a hash in front of the walk for callers
 * that ask for the same codes again and again.
 */
#include "host/app/core/project/DataTypes.h"

#include "variable/dialog/HostServices.h"

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog;

struct DataTypeEntry {
    const char *name;
    std::int32_t code;
};

constexpr DataTypeEntry dataTypes[] = {
    {"Float", typeFloat},   {"Double", typeDouble},   {"Int8", typeInt8},
    {"UInt8", typeUInt8},   {"Int16", typeInt16},     {"UInt16", typeUInt16},
    {"Int32", typeInt32},   {"UInt32", typeUInt32},   {"Int64", typeInt64},
    {"UInt64", typeUInt64}, {"Boolean", typeBoolean}, {"BitArray", typeBitArray},
    {"String", typeString},
};
} // namespace

std::optional<std::int32_t> dataTypeCode(const QString &name)
{
    // The match is exact, so "double" finds nothing.
    for (const DataTypeEntry &entry : dataTypes)
        if (name == QLatin1String(entry.name))
            return entry.code;
    return std::nullopt;
}

std::optional<std::int32_t> dataTypeCode(std::string_view name)
{
    for (const DataTypeEntry &entry : dataTypes)
        if (name == entry.name)
            return entry.code;
    return std::nullopt;
}

QString dataTypeName(std::int32_t code)
{
    for (const DataTypeEntry &entry : dataTypes)
        if (entry.code == code)
            return QString::fromLatin1(entry.name);
    return QString();
}

const QString &DataTypeNames::of(std::int32_t code)
{
    auto found = m_names.constFind(code);
    // An unknown code is stored too, with its empty name. The reference returned points into the
    // hash, so use it before asking for another code, which may move the entries.
    if (found == m_names.cend())
        found = m_names.insert(code, dataTypeName(code));
    return found.value();
}

QStringList dataTypeNames()
{
    QStringList names;
    for (const DataTypeEntry &entry : dataTypes)
        names.append(QString::fromLatin1(entry.name));
    return names;
}

} // namespace app
} // namespace host
} // namespace orv

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {
namespace host {
namespace app {

// The host's own code for text variables: any code the page does not know
// gives it the default view.
constexpr std::int32_t typeString = 11;

// Data types by the name a project file and the user see ("Double",
// "Boolean", ...), and the code the host decodes a type handle into.
std::optional<std::int32_t> dataTypeCode(const QString &name);
// The same for a name in UTF-8, as the reader finds it in the file.
std::optional<std::int32_t> dataTypeCode(std::string_view name);
// The name of a known code; empty for an unknown one.
QString dataTypeName(std::int32_t code);
// Every name, in the order the General page offers them.
QStringList dataTypeNames();

// dataTypeName() made once per code, for loops over many variables.
class DataTypeNames {
public:
    const QString &of(std::int32_t code);

private:
    QHash<std::int32_t, QString> m_names;
};

} // namespace app
} // namespace host
} // namespace orv

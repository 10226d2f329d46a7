#include "VariedProject.h"

#include "ScaleProject.h"

#include "host/app/core/project/ProjectFile.h"
#include "variable/dialog/HostServices.h"

#include <QFileInfo>

#include <cstdlib>
#include <string>
#include <variant>

namespace bench {

namespace {
using namespace orv::variable::dialog;

// Another code of the same alarm table, chosen by the variable's number.
std::int32_t siblingType(std::int32_t type, int i)
{
    static const std::int32_t analog[] = {typeFloat, typeDouble, typeInt8,  typeUInt8,
                                          typeInt16, typeUInt16, typeInt32, typeUInt32};
    for (std::int32_t code : analog)
        if (code == type)
            return analog[i % 8];
    return type;
}

const char *const words[] = {"Pumpe", "Kessel", "Température", "温度", "Ventil", "Motor"};
} // namespace

orv::host::app::Project variedProject(int variables)
{
    using namespace orv::host::app;
    Project project = scaleProject(variables);
    for (int i = 0; i < project.variables.size(); ++i) {
        Variable &variable = project.variables[i];
        variable.name = QStringLiteral("%1_%2_%3")
                            .arg(QString::fromUtf8(words[(i * 7) % 6]))
                            .arg(i % 997)
                            .arg(i);
        variable.dataType = siblingType(variable.dataType, i);
        orv::host::RefPropertySet &properties = variable.properties;
        for (const std::string &key : properties.keys()) {
            if (key.rfind("Alarming:", 0) != 0)
                continue;
            const auto value = *properties.value(key);
            const bool enabled = key.size() > 8 && key.compare(key.size() - 8, 8, ":Enabled") == 0;
            if (enabled)
                properties.putBool(key, (i + int(key.size())) % 3 != 0);
            else if (const auto *text = std::get_if<std::string>(&value))
                properties.putString(key, *text + ' ' + words[(i + int(key.size())) % 6] + ' ' +
                                              std::to_string(i % 503));
            else if (const auto *number = std::get_if<double>(&value))
                properties.putDouble(key, *number + (i % 89) * 0.25);
            else if (const auto *integer = std::get_if<std::int32_t>(&value))
                properties.putInt(key, 1 + (*integer + i) % 999);
        }
    }
    return project;
}

QString variedProjectFile(const QString &folder, int variables)
{
    const QString path = folder + QStringLiteral("/varied-%1.json").arg(variables);
    QString error;
    if (!QFileInfo::exists(path) &&
        !orv::host::app::ProjectFile::save(path, variedProject(variables), error))
        std::abort();
    return path;
}

} // namespace bench

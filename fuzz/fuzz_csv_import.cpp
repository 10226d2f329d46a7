// The alarm settings' spreadsheet export and import over arbitrary projects
// and files. The bytes give a project (variables of every data type, with and
// without the Alarming category, properties at and near the real keys with
// finite values of every type) and a file: an export of that project, the export
// with bytes changed, or bytes of their own. Then:
// - an export imports back clean and changes nothing, or writes nothing and
//   says what the table could not hold;
// - an import with faults names each as "file:line:column: what" and changes
//   nothing; a clean one, applied, leaves a project whose export imports
//   back clean and changes nothing, into which the same file imports again
//   without a change.

#include "FuzzChecks.h"
#include "host/app/core/alarmcsv/AlarmCsv.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using namespace orv::host::app;

namespace {

using fuzzing::oneOf;
using fuzzing::prefixes;
using fuzzing::require;
using fuzzing::suffixes;

// Finite: a project file cannot hold more, nor can the page's editors.
double doubleFrom(FuzzedDataProvider &input)
{
    static const double special[] = {std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::lowest(),
                                     std::numeric_limits<double>::denorm_min(),
                                     -0.0,
                                     0.1,
                                     0.062,
                                     1e21};
    if (input.ConsumeBool())
        return special[input.ConsumeIntegralInRange<std::size_t>(0, std::size(special) - 1)];
    return input.ConsumeFloatingPoint<double>();
}

std::string textFrom(FuzzedDataProvider &input, std::size_t length)
{
    return input.ConsumeRandomLengthString(length);
}

Variable variableFrom(FuzzedDataProvider &input, int index)
{
    Variable variable;
    variable.name = input.ConsumeBool() ? QStringLiteral("V%1").arg(index)
                                        : QString::fromStdString(textFrom(input, 16));
    variable.dataType = input.ConsumeIntegralInRange(-1, 15);
    if (input.ConsumeIntegralInRange(0, 3) != 0)
        variable.properties.addCategoryName("Alarming");
    const int entries = input.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < entries && input.remaining_bytes() > 0; ++i) {
        const std::string key = input.ConsumeIntegralInRange(0, 15) == 0
                                    ? textFrom(input, 24)
                                    : std::string(oneOf(input, prefixes)) + oneOf(input, suffixes);
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            variable.properties.putString(key, textFrom(input, 24));
            break;
        case 1:
            variable.properties.putDouble(key, doubleFrom(input));
            break;
        case 2:
            variable.properties.putUInt(key, input.ConsumeIntegral<std::uint32_t>());
            break;
        case 3:
            variable.properties.putInt(key, input.ConsumeIntegral<std::int32_t>());
            break;
        default:
            variable.properties.putBool(key, input.ConsumeBool());
            break;
        }
    }
    return variable;
}

const QString fileName = QStringLiteral("alarms.csv");

// An import with faults changes nothing and names each fault where it is:
// at a line and column of a table, at a cell of a workbook's sheet, or the
// file alone when it is no workbook.
void requireWellReported(const AlarmCsv::Import &import)
{
    static const QRegularExpression where(
        QStringLiteral("^alarms\\.csv(:[1-9][0-9]*:[1-9][0-9]*|:[^\\n]*![A-Z]+[1-9][0-9]*)?: \\S"));
    if (import.problems.isEmpty())
        return;
    require(import.changes.isEmpty());
    for (const QString &problem : import.problems)
        require(where.match(problem).hasMatch());
}

// The project's export, which imports back clean and changes nothing; none
// when the export says what the table could not hold (a name that is not a
// text of its own, a number that is not finite).
std::optional<QByteArray> stableExport(const Project &project)
{
    QStringList unwritable;
    const QByteArray exported = AlarmCsv::exportAlarms(project, {}, &unwritable);
    if (!unwritable.isEmpty())
        return std::nullopt;
    const AlarmCsv::Import import = AlarmCsv::importAlarms(project, exported, fileName);
    require(import.problems.isEmpty());
    require(import.changes.isEmpty());
    return exported;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Project project;
    const int variables = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < variables; ++i)
        project.variables.append(variableFrom(input, i));
    const std::optional<QByteArray> written = stableExport(project);
    if (!written) {
        // Nothing was exported; a file of any bytes is still well reported.
        const std::string bytes = input.ConsumeRemainingBytesAsString();
        requireWellReported(AlarmCsv::importAlarms(
            project, QByteArray(bytes.data(), static_cast<int>(bytes.size())), fileName));
        return 0;
    }
    const QByteArray &exported = *written;

    QByteArray file;
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: { // the export with some bytes changed, put in or taken out
        file = exported;
        const int edits = input.ConsumeIntegralInRange(1, 8);
        for (int i = 0; i < edits && input.remaining_bytes() > 0; ++i) {
            const int at = input.ConsumeIntegralInRange(0, static_cast<int>(file.size()));
            const std::string bytes = input.ConsumeRandomLengthString(8);
            switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0:
                file.insert(at, bytes.data(), static_cast<int>(bytes.size()));
                break;
            case 1:
                file.remove(at, static_cast<int>(bytes.size()));
                break;
            default:
                file.replace(at, static_cast<int>(bytes.size()), bytes.data(),
                             static_cast<int>(bytes.size()));
                break;
            }
        }
        break;
    }
    case 1:
        file = exported;
        break;
    default: {
        const std::string bytes = input.ConsumeRemainingBytesAsString();
        file = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
        break;
    }
    }

    const AlarmCsv::Import import = AlarmCsv::importAlarms(project, file, fileName);
    requireWellReported(import);
    if (!import.problems.isEmpty())
        return 0;
    Project changed = project;
    AlarmCsv::apply(changed, import);
    // What a clean import wrote, the table can always hold again.
    require(stableExport(changed).has_value());
    const AlarmCsv::Import again = AlarmCsv::importAlarms(changed, file, fileName);
    require(again.problems.isEmpty());
    require(again.changes.isEmpty());
    return 0;
}

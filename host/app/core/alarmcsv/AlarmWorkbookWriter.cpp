#include "host/app/core/alarmcsv/AlarmWorkbookWriter.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/AlarmExportChecks.h"
#include "host/app/core/alarmcsv/ExportedVariables.h"
#include "host/app/core/alarmcsv/OrderedBlocks.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/runtime/ReadingThreads.h"
#include "host/app/core/text/NumberText.h"
#include "host/app/core/text/Utf8Text.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/Deadband.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <xlsxwriter.h>

namespace orv {
namespace host {
namespace app {
namespace AlarmWorkbookWriter {

namespace {
using namespace AlarmCsvColumns;
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmWorkbook)
};

// What a cell of a workbook holds at most.
constexpr int cellCharacters = 32767;
// What a spreadsheet's list of choices in data validation holds.
constexpr int listCharacters = 255;
// Columns wider than this would hide the others; the text stays whole.
constexpr double widestColumn = 60;

struct Row {
    int variable;
    QString typeName;
    AlarmSetting alarm;
};

// The choices of every key of the catalog that ends in the suffix, each
// once, in the order first met.
QStringList choicesEndingIn(const Project &project, const char *suffix)
{
    QStringList choices;
    const auto categories = project.catalog.categories();
    const auto found = categories.constFind(QLatin1String(alarmingCategoryText));
    if (found == categories.cend())
        return choices;
    for (auto key = found->cbegin(); key != found->cend(); ++key)
        if (key.key().endsWith(QLatin1String(suffix)))
            for (const QString &choice : key.value())
                if (!choices.contains(choice))
                    choices.append(choice);
    return choices;
}

QString textOf(const Row &row, const Project &project, int column)
{
    const AlarmSetting &alarm = row.alarm;
    switch (column) {
    case VariableColumn:
        return project.variables.at(row.variable).name;
    case DataTypeColumn:
        return row.typeName;
    case AlarmColumn:
        return alarm.key;
    case NameColumn:
        return alarm.name;
    case AlarmOnColumn:
        return alarm.alarmOn;
    case InvertMaskColumn:
        return NumberText::hexMask(alarm.invertMask);
    case SelectMaskColumn:
        return NumberText::hexMask(alarm.selectMask);
    case AckTypeColumn:
        return alarm.ackType;
    case AreaColumn:
        return alarm.area;
    case DescriptionColumn:
        return alarm.description;
    default:
        return QString();
    }
}

// The library writes a character XML cannot hold as "_xHHHH_", which a
// spreadsheet reads back as the character; a text that holds such a form
// itself has its underscore written so ("_x005F_"), to read back as it was.
void cellText(const QString &text, std::string &out)
{
    static const QRegularExpression escapeLike(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    if (!text.contains(QLatin1String("_x")))
        assignUtf8(out, text);
    else
        assignUtf8(out, QString(text).replace(escapeLike, QStringLiteral("_x005F_")));
}

// The number as the page shows it, to 15 digits. The library writes a
// number to 16 significant digits, which neither hold every stored value nor
// round to what the page shows: 445.38719405480145 was written as
// 445.3871940548015, and read back as a change to 445.387194054802 where the
// page shows 445.387194054801. The shown number's 15 digits go through the
// library unchanged, and the import takes them for the stored value, as it
// does a table's.
double shown(double value)
{
    char digits[32];
    const int size = shownDigits(value, digits);
    double read = value;
    return NumberText::toDouble(std::string_view(digits, static_cast<std::size_t>(size)), read)
               ? read
               : value;
}

class Writer {
public:
    Writer(const Project &project, lxw_workbook *book) : m_project(project), m_book(book) {}

    lxw_error write(const std::vector<Row> &rows);

private:
    lxw_error cell(lxw_worksheet *sheet, lxw_row_t line, int column, const Row &row);
    lxw_error validate(lxw_worksheet *sheet, lxw_row_t last);

    const Project &m_project;
    lxw_workbook *m_book;
    std::string m_text; // a cell's, its room kept for the next
};

lxw_error Writer::cell(lxw_worksheet *sheet, lxw_row_t line, int column, const Row &row)
{
    const AlarmSetting &alarm = row.alarm;
    const auto col = static_cast<lxw_col_t>(column);
    switch (column) {
    case EnabledColumn:
        return worksheet_write_boolean(sheet, line, col, alarm.enabled, nullptr);
    case LogColumn:
        return worksheet_write_boolean(sheet, line, col, alarm.allowLog, nullptr);
    case LimitColumn:
        return worksheet_write_number(sheet, line, col, shown(alarm.limit), nullptr);
    case DeadbandColumn:
        return worksheet_write_number(sheet, line, col, shown(alarm.deadband), nullptr);
    case ChangeColumn:
        return worksheet_write_number(sheet, line, col, shown(alarm.change), nullptr);
    case TimeColumn:
        return worksheet_write_number(sheet, line, col, alarm.time, nullptr);
    case PriorityColumn:
        return worksheet_write_number(sheet, line, col, alarm.priority, nullptr);
    case InvertMaskColumn:
    case SelectMaskColumn: {
        NumberText::Digits mask = NumberText::hexMaskDigits(
            column == InvertMaskColumn ? alarm.invertMask : alarm.selectMask);
        mask.text[mask.size] = '\0';
        return worksheet_write_string(sheet, line, col, mask.text, nullptr);
    }
    default: {
        cellText(textOf(row, m_project, column), m_text);
        // An empty string would be a cell of its own; a blank reads back
        // the same.
        if (m_text.empty())
            return LXW_NO_ERROR;
        return worksheet_write_string(sheet, line, col, m_text.c_str(), nullptr);
    }
    }
}

lxw_error Writer::validate(lxw_worksheet *sheet, lxw_row_t last)
{
    const auto range = [&](int column, lxw_data_validation &rule) {
        const auto col = static_cast<lxw_col_t>(column);
        return worksheet_data_validation_range(sheet, 1, col, last, col, &rule);
    };
    lxw_error error = LXW_NO_ERROR;
    // The lists offer the project's choices; another text stays possible,
    // as the page keeps what a project holds. A spreadsheet holds a list of
    // at most 255 characters, commas included: a longer one is not offered.
    const auto list = [&](int column, const char *suffix) {
        const QStringList choices = choicesEndingIn(m_project, suffix);
        if (choices.isEmpty() || choices.join(QLatin1Char(',')).size() > listCharacters ||
            error != LXW_NO_ERROR)
            return;
        std::vector<QByteArray> texts;
        std::vector<char *> pointers;
        for (const QString &choice : choices)
            texts.push_back(choice.toUtf8());
        for (QByteArray &text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        lxw_data_validation rule{};
        rule.validate = LXW_VALIDATION_TYPE_LIST;
        rule.value_list = pointers.data();
        rule.error_type = LXW_VALIDATION_ERROR_TYPE_WARNING;
        error = range(column, rule);
    };
    list(AckTypeColumn, ackTypeSuffix);
    list(AlarmOnColumn, alarmOnSuffix);
    // The ranges import and the page hold the numbers to.
    const auto between = [&](int column, std::uint8_t type, double low, double high) {
        if (error != LXW_NO_ERROR)
            return;
        lxw_data_validation rule{};
        rule.validate = type;
        rule.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        rule.minimum_number = low;
        rule.maximum_number = high;
        error = range(column, rule);
    };
    between(PriorityColumn, LXW_VALIDATION_TYPE_INTEGER, Alarm::minimumPriority,
            Alarm::maximumPriority);
    between(DeadbandColumn, LXW_VALIDATION_TYPE_DECIMAL, minimumDeadbandPercent,
            maximumDeadbandPercent);
    return error;
}

lxw_error Writer::write(const std::vector<Row> &rows)
{
    lxw_worksheet *sheet = workbook_add_worksheet(m_book, sheetName().toUtf8().constData());
    if (!sheet)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    // Columns as wide as their widest text, numbers and flags at their
    // header's width or a number's.
    std::array<double, ColumnCount> widths{};
    for (int column = 0; column < ColumnCount; ++column)
        widths[column] = std::max<double>(std::strlen(name(column)), 8) + 2;
    for (const Row &row : rows)
        for (int column : {VariableColumn, DataTypeColumn, NameColumn, AckTypeColumn, AreaColumn,
                           DescriptionColumn, AlarmOnColumn})
            widths[column] =
                std::max<double>(widths[column], textOf(row, m_project, column).size() + 2);
    // A mask is always "0x" and eight digits.
    if (!rows.empty())
        for (int column : {InvertMaskColumn, SelectMaskColumn})
            widths[column] = std::max<double>(widths[column], std::strlen("0x00000000") + 2);
    lxw_format *bold = workbook_add_format(m_book);
    format_set_bold(bold);
    for (int column = 0; column < ColumnCount; ++column) {
        const auto col = static_cast<lxw_col_t>(column);
        worksheet_set_column(sheet, col, col, std::min(widths[column], widestColumn), nullptr);
    }
    worksheet_freeze_panes(sheet, 1, 0);

    lxw_error error = LXW_NO_ERROR;
    for (int column = 0; column < ColumnCount && error == LXW_NO_ERROR; ++column)
        error =
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), name(column), bold);
    lxw_row_t line = 1;
    for (const Row &row : rows) {
        for (int column = 0; column < ColumnCount && error == LXW_NO_ERROR; ++column)
            if (hasColumn(row.alarm.kind, column))
                error = cell(sheet, line, column, row);
        ++line;
    }
    if (error == LXW_NO_ERROR && !rows.empty())
        error = validate(sheet, static_cast<lxw_row_t>(rows.size()));
    return error;
}

// Texts longer than a cell holds: the spreadsheet would cut them.
void textFaults(const Project &project, const Row &row, QStringList &out)
{
    for (int column : {VariableColumn, NameColumn, AckTypeColumn, AreaColumn, DescriptionColumn,
                       AlarmOnColumn}) {
        const int size = textOf(row, project, column).size();
        if (size > cellCharacters)
            out.append(Text::tr("variable \"%1\", alarm %2: the %3 has %4 characters, more "
                                "than the %5 a workbook's cell holds")
                           .arg(project.variables.at(row.variable).name.left(80), row.alarm.key,
                                QLatin1String(name(column)))
                           .arg(size)
                           .arg(cellCharacters));
    }
}

struct Block {
    std::vector<Row> rows;
    QStringList unwritable;
};

// The rows of the variables variables[begin, end) (project rows), and what
// of them a workbook cannot hold when shared is given.
Block readBlock(AlarmReader &reader, const Project &project, const std::vector<int> &variables,
                std::size_t begin, std::size_t end, const std::vector<bool> *shared)
{
    Block result;
    DataTypeNames typeNames;
    for (std::size_t i = begin; i < end; ++i) {
        const int index = variables[i];
        const Variable &variable = project.variables.at(index);
        if (shared) {
            const QString fault = AlarmExportChecks::nameFault(project, index, *shared);
            if (!fault.isEmpty())
                result.unwritable.append(fault);
        }
        for (const AlarmSetting &alarm : reader.read(variable).alarms) {
            result.rows.push_back(Row{index, typeNames.of(variable.dataType), alarm});
            if (shared) {
                AlarmExportChecks::numberFaults(variable, alarm, result.unwritable);
                textFaults(project, result.rows.back(), result.unwritable);
            }
        }
    }
    return result;
}
} // namespace

QString sheetName()
{
    return QStringLiteral("Alarms");
}

bool exportAlarms(QIODevice &device, const Project &project, const QList<int> &rows,
                  QStringList *unwritable, QString &error)
{
    const std::vector<int> variables = exportedVariables(project, rows);
    const std::vector<bool> shared = unwritable ? AlarmExportChecks::sharedNames(project)
                                                : std::vector<bool>();
    // The alarms are read in blocks of variables on a few threads, as a
    // table's are: reading them is most of what the export does beside the
    // library's own work.
    constexpr std::size_t blockSize = 512;
    const unsigned threads = readingThreads();
    const std::size_t blocks = (variables.size() + blockSize - 1) / blockSize;
    std::vector<Row> table;
    makeInOrder<AlarmReader, Block>(
        blocks, threads, 4 * std::size_t(threads),
        [&](AlarmReader &reader, std::size_t block) {
            const std::size_t begin = block * blockSize;
            return readBlock(reader, project, variables, begin,
                             std::min(variables.size(), begin + blockSize),
                             unwritable ? &shared : nullptr);
        },
        [&](Block &&done) {
            table.insert(table.end(), std::make_move_iterator(done.rows.begin()),
                         std::make_move_iterator(done.rows.end()));
            if (unwritable)
                unwritable->append(done.unwritable);
        });
    if (table.size() >= LXW_ROW_MAX) {
        if (unwritable)
            unwritable->append(Text::tr("%1 alarms are more rows than a sheet holds (%2)")
                                   .arg(table.size())
                                   .arg(LXW_ROW_MAX - 1));
        table.resize(LXW_ROW_MAX - 1);
    }

    // The library writes a file of its own: made in a folder of its own,
    // then handed to the device.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        error = Text::tr("cannot make a temporary folder for the workbook: %1")
                    .arg(folder.errorString());
        return false;
    }
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("alarms.xlsx")));
    QByteArray tmpdir = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.data();
    lxw_workbook *book = workbook_new_opt(path.constData(), &options);
    if (!book) {
        error = Text::tr("cannot make the workbook");
        return false;
    }
    lxw_error written = Writer(project, book).write(table);
    const lxw_error closed = workbook_close(book);
    if (written == LXW_NO_ERROR)
        written = closed;
    if (written != LXW_NO_ERROR) {
        error =
            Text::tr("cannot make the workbook: %1").arg(QString::fromUtf8(lxw_strerror(written)));
        return false;
    }
    QFile made(QFile::decodeName(path));
    if (!made.open(QIODevice::ReadOnly)) {
        error = made.errorString();
        return false;
    }
    // In blocks: a workbook of many thousand alarms is megabytes.
    QByteArray block;
    while (!(block = made.read(1 << 20)).isEmpty())
        if (device.write(block) != block.size()) {
            error = device.errorString();
            return false;
        }
    if (made.error() != QFileDevice::NoError) {
        error = made.errorString();
        return false;
    }
    return true;
}

} // namespace AlarmWorkbookWriter
} // namespace app
} // namespace host
} // namespace orv

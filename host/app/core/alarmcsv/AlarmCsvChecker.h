#pragma once

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/CsvReader.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/project/Project.h"

#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {
namespace host {
namespace app {

// A row of an alarm spreadsheet that passed every check. Small, because most rows
// of a table change nothing.
struct AlarmCsvRow {
    int variable = -1; // the project's row
    int alarm = -1;    // index in the variable's table
    // When the row differs from what the page shows now, its setting's
    // index in the checker's settings.
    int setting = -1;
    bool changed() const { return setting >= 0; }
};

// Checks the rows of an alarm spreadsheet against a project, collecting every
// fault as "file:line:column: what". The alarms of a variable are read once,
// by the page's rules, and kept for the caller. A row is compared with the
// alarm as its values are read; only a row that differs becomes a setting
// of its own (texts it leaves as they were keep their very strings).
class AlarmCsvChecker {
public:
    AlarmCsvChecker(const Project &project, const QString &fileName);

    // A row's cells, from a table or a workbook's sheet.
    struct Cells {
        const CsvReader::Cell *cells = nullptr;
        int count = 0;     // of its fields, kept or not
        int line = 0;      // the line or sheet row, from 1
        int endColumn = 0; // just after its last field
    };
    // Faults are placed as "file:Sheet!F12" rather than "file:12:6".
    void setSheet(const QString &sheet) { m_sheet = sheet; }
    // A number may have a decimal comma (in a table not separated by commas).
    void setDecimalComma(bool decimalComma) { m_decimalComma = decimalComma; }
    // Texts may begin with the apostrophe that keeps a spreadsheet from
    // running them (in a table; a workbook's texts are texts).
    void setApostrophes(bool apostrophes) { m_apostrophes = apostrophes; }

    // Reads the header row: false, with the faults, when it lacks the
    // variable or alarm column, names an unknown one or one twice, or has
    // more fields than there are columns. The other columns are optional:
    // a row without one leaves its setting as it is.
    bool header(const CsvReader &cells, const CsvReader::Row &row);
    bool header(const Cells &row);
    // Checks one row; a row without faults joins rows.
    void row(const CsvReader &cells, const CsvReader::Row &row);
    void row(const Cells &row);
    // The header's columns, in the table's order; whether it has all.
    QStringList columnsRead() const;
    bool hasEveryColumn() const;
    // Adds a fault at a place of the file: listed while fewer than
    // listedFaults are, counted always.
    void problem(int line, int column, const QString &what);
    // A table of millions of faulty lines would be listed in many times its
    // size, and no one reads such a list to its end.
    static constexpr int listedFaults = 1000;
    // The variable's alarms as the page shows them, read on first use.
    const VariableAlarms &alarmsOf(int variable);

    QStringList problems;
    int faultCount = 0;
    std::vector<AlarmCsvRow> rows;
    std::vector<AlarmSetting> settings; // of the rows that change

private:
    const CsvReader::Cell &cell(int column) const { return m_row->cells[m_position[column]]; }
    bool has(int column) const { return m_position[column] >= 0; }
    QString text(int column) const { return cell(column).toString(); }
    void fault(int column, const QString &what);
    // A row's values as read, before they become a setting: the alarm's own
    // where the row has none, texts as their cells.
    struct Values {
        explicit Values(const AlarmSetting &alarm);
        bool differsFrom(const AlarmSetting &alarm, bool apostrophes) const;
        void applyTo(AlarmSetting &setting, bool apostrophes) const;

        bool enabled;
        bool allowLog;
        std::int32_t priority;
        double limit;
        double deadband;
        double change;
        std::uint32_t time;
        std::uint32_t invertMask;
        std::uint32_t selectMask;
        const CsvReader::Cell *name = nullptr;
        const CsvReader::Cell *ackType = nullptr;
        const CsvReader::Cell *area = nullptr;
        const CsvReader::Cell *description = nullptr;
        const CsvReader::Cell *alarmOn = nullptr;
    };

    bool boolean(int column, bool &out);
    bool number(int column, double &out);
    bool whole(int column, std::uint32_t &out);
    void value(int column, Values &values, const VariableAlarms &alarms);

    const Project &m_project;
    QString m_fileName;
    AlarmReader m_reader;
    struct Known {
        std::optional<VariableAlarms> alarms;
        int firstLines = -1; // where the lines of its alarms' rows begin in m_lines
    };
    std::vector<Known> m_known;
    // Reads the variable's alarms and, when the table goes on through the
    // project's order, those of the variables after it.
    void readFrom(int variable);
    int m_runEnd = 0;    // the project row after the last variable read ahead
    int m_runLength = 1; // variables in the next run
    // The line of each alarm's row so far, 0 for none.
    std::vector<int> m_lines;
    int variableNamed(std::string_view name);
    // The UTF-8 of the project row's name, in m_nameBytes.
    std::string_view nameBytes(int row) const;

    // The variables by the UTF-8 of their names (the last of equal names),
    // viewing m_nameBytes; where each name ends there, and whether the map
    // holds the variable for its name.
    std::string m_nameBytes;
    std::vector<std::size_t> m_nameEnds;
    std::vector<bool> m_named;
    std::unordered_map<std::string_view, int> m_byName;
    int m_lastVariable = -1;
    DataTypeNames m_typeNames;
    int m_position[AlarmCsvColumns::ColumnCount] = {};
    int m_fieldCount = 0;
    const Cells *m_row = nullptr;
    QString m_sheet;
    bool m_decimalComma = false;
    bool m_apostrophes = true;
};

} // namespace app
} // namespace host
} // namespace orv

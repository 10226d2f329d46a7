#include "host/app/core/alarmcsv/AlarmWorkbookImport.h"

#include "host/app/core/alarmcsv/AlarmCsvChecker.h"
#include "host/app/core/alarmcsv/AlarmWorkbookReader.h"
#include "host/app/core/alarmcsv/AlarmWorkbookWriter.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace AlarmWorkbookImport {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmWorkbook)
};

// A sheet's row as the checker reads a table's: a cell per column, each
// at its column, as many as the header has at least.
class RowCells {
public:
    AlarmCsvChecker::Cells make(int line, const std::vector<QString> &values, int least)
    {
        const std::size_t count = std::max(values.size(), static_cast<std::size_t>(least));
        m_texts.assign(count, std::string());
        m_cells.assign(count, CsvReader::Cell());
        for (std::size_t i = 0; i < count; ++i) {
            if (i < values.size())
                m_texts[i] = values[i].toStdString();
            const std::string &text = m_texts[i];
            m_cells[i].text = text;
            m_cells[i].column = static_cast<int>(i) + 1;
            m_cells[i].ascii = std::all_of(text.cbegin(), text.cend(), [](char byte) {
                return (static_cast<unsigned char>(byte) & 0x80) == 0;
            });
        }
        const int size = static_cast<int>(count);
        return AlarmCsvChecker::Cells{m_cells.data(), size, line, size + 1};
    }

private:
    std::vector<std::string> m_texts;
    std::vector<CsvReader::Cell> m_cells;
};
} // namespace

AlarmCsv::Import importAlarms(const Project &project, const QByteArray &bytes,
                              const QString &fileName)
{
    AlarmWorkbookReader reader;
    QString error;
    AlarmCsvChecker checker(project, fileName);
    const auto refused = [&] {
        AlarmCsv::Import result;
        result.problems = QStringList{QStringLiteral("%1: %2").arg(fileName, error)};
        result.faultCount = 1;
        result.notATable = true;
        return result;
    };
    if (!reader.open(bytes, AlarmWorkbookWriter::sheetName(), error))
        return refused();
    checker.setSheet(reader.sheetName());
    checker.setApostrophes(false);
    RowCells cells;
    bool headerRead = false;
    bool headerComplete = false;
    int headerFields = 0;
    const bool read = reader.readRows(
        [&](int line, const std::vector<QString> &values) {
            if (!headerRead) {
                headerRead = true;
                headerComplete = checker.header(cells.make(line, values, 0));
                headerFields = static_cast<int>(values.size());
            } else if (headerComplete) {
                checker.row(cells.make(line, values, headerFields));
            }
        },
        error);
    if (!read)
        return refused();
    if (!headerRead)
        checker.problem(1, 1, Text::tr("the sheet is empty: expected a header row"));
    return AlarmCsv::importOf(project, checker);
}

} // namespace AlarmWorkbookImport
} // namespace app
} // namespace host
} // namespace orv

/*
 * Feeds the rows of one sheet to the checker that tables use, then lets AlarmCsv::importOf build
 * the changes. The first row handed on is the header, and later rows are checked only if it was
 * complete. A workbook that cannot be opened or read to its end gives a single problem, whatever
 * its rows had given.
 */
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
// at its column, as many as the header has at least. The cells view the
// reader's texts.
class RowCells {
public:
    // The result points into m_cells and the given texts, so it holds only until the next call or
    // until the reader reuses them. The reader drops empty cells at a row's end: 3 texts under a
    // header of 5 fields give 5 cells, the last two empty, at columns 4 and 5.
    AlarmCsvChecker::Cells make(int line, const std::string *texts, int given, int least)
    {
        const int count = std::max(given, least);
        m_cells.assign(static_cast<std::size_t>(count), CsvReader::Cell());
        for (int i = 0; i < count; ++i) {
            CsvReader::Cell &cell = m_cells[static_cast<std::size_t>(i)];
            if (i < given)
                cell.text = texts[i];
            cell.column = i + 1;
            cell.ascii = std::all_of(cell.text.cbegin(), cell.text.cend(), [](char byte) {
                return (static_cast<unsigned char>(byte) & 0x80) == 0;
            });
        }
        return AlarmCsvChecker::Cells{m_cells.data(), count, line, count + 1};
    }

private:
    std::vector<CsvReader::Cell> m_cells;
};
} // namespace

AlarmCsv::Import importAlarms(const Project &project, const QByteArray &bytes,
                              const QString &fileName)
{
    AlarmWorkbookReader reader;
    QString error;
    AlarmCsvChecker checker(project, fileName);
    // Reads error when called, so open or readRows must have filled it first.
    const auto refused = [&] {
        AlarmCsv::Import result;
        result.problems = QStringList{QStringLiteral("%1: %2").arg(fileName, error)};
        result.faultCount = 1;
        result.notATable = true;
        return result;
    };
    if (!reader.open(bytes, AlarmWorkbookWriter::sheetName(), error))
        return refused();
    // The name is known only once the workbook is open, and must be set before the first row so
    // that faults can name the sheet.
    checker.setSheet(reader.sheetName());
    checker.setApostrophes(false);
    RowCells cells;
    bool headerRead = false;
    bool headerComplete = false;
    int headerFields = 0;
    const bool read = reader.readRows(
        [&](int line, const std::string *texts, int count) {
            // The reader does not hand on empty rows, so blank rows above the header are passed
            // over; line still counts them.
            if (!headerRead) {
                headerRead = true;
                headerComplete = checker.header(cells.make(line, texts, count, 0));
                headerFields = count;
            } else if (headerComplete) {
                checker.row(cells.make(line, texts, count, headerFields));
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

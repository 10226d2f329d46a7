/*
 * Copies between the view-based CsvReader or the CsvWriter and Qt strings the caller owns.
 */
#include "host/app/core/alarmcsv/CsvTable.h"

#include "host/app/core/alarmcsv/CsvReader.h"
#include "host/app/core/alarmcsv/CsvWriter.h"

#include <utility>

namespace orv {
namespace host {
namespace app {
namespace CsvTable {

bool read(const QByteArray &bytes, QVector<Record> &records, Error &error)
{
    CsvReader cells;
    if (!cells.read(bytes, error))
        return false;
    // Filled aside and moved out only at the end, so a fault leaves the caller's records
    // untouched.
    QVector<Record> result;
    result.reserve(static_cast<int>(cells.rows().size()));
    for (const CsvReader::Row &row : cells.rows()) {
        Record record;
        record.line = row.line;
        record.endColumn = row.endColumn;
        record.fields.reserve(row.count);
        // The count includes fields beyond a limit, which have no cell; no limit is set here, so
        // each index is valid.
        for (int i = 0; i < row.count; ++i) {
            const CsvReader::Cell &cell = cells.cell(row, i);
            record.fields.append(Field{cell.toString(), cell.column});
        }
        result.append(std::move(record));
    }
    records = std::move(result);
    return true;
}

QByteArray byteOrderMark()
{
    return QByteArray("\xEF\xBB\xBF");
}

void appendRecord(QByteArray &out, const QStringList &fields)
{
    // The earlier bytes move into the writer and come back only through take().
    CsvWriter writer(std::move(out));
    for (const QString &field : fields)
        writer.text(field);
    // With no fields this writes a bare CR LF, an empty line that reading skips.
    writer.endRecord();
    out = writer.take();
}

} // namespace CsvTable
} // namespace app
} // namespace host
} // namespace orv

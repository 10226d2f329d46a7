#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace orv {
namespace host {
namespace app {

// The cells of one sheet of a workbook (.xlsx), row by row: shared and
// inline strings, numbers as the file writes them, booleans as "true" and
// "false", the cached values of formulas. The zip container is read with
// libzip, the sheet's XML as it is unpacked.
class AlarmWorkbookReader {
public:
    AlarmWorkbookReader();
    ~AlarmWorkbookReader();
    AlarmWorkbookReader(const AlarmWorkbookReader &) = delete;
    AlarmWorkbookReader &operator=(const AlarmWorkbookReader &) = delete;

    // Whether bytes are a zip container, as every workbook is.
    static bool isWorkbook(const QByteArray &bytes);

    // Opens the workbook in bytes (kept until the reader ends) and picks its
    // sheet named like wanted (in any case), else its first; false with the
    // reason when the bytes are no workbook.
    bool open(const QByteArray &bytes, const QString &wanted, QString &error);
    QString sheetName() const { return m_sheetName; }

    // The rows that hold a value, in order: their number (from 1) and their
    // cells by column (from A), as long as the last that holds a value.
    using RowHandler = std::function<void(int line, const std::vector<QString> &cells)>;
    bool readRows(const RowHandler &row, QString &error);

private:
    struct Zip;
    bool sharedStrings(const QString &path, QString &error);

    std::unique_ptr<Zip> m_zip;
    QByteArray m_bytes;
    QString m_sheetName;
    QString m_sheetPath;
    QStringList m_strings;
};

} // namespace app
} // namespace host
} // namespace orv

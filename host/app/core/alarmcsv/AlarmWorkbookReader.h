#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace host {
namespace app {

// The cells of one sheet of a workbook (.xlsx), row by row: shared and
// inline strings, numbers as the file writes them, booleans as "true" and
// "false", the cached values of formulas. The zip container is read with
// libzip, each part's XML unpacked into one buffer and parsed with expat
// (AlarmWorkbookXml), a large sheet in ranges of rows on several threads.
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

    // The rows that hold a value, in order: their number (from 1) and the
    // UTF-8 of their cells by column (from A), count of them, as many as up
    // to the last that holds a value. The texts last until the next row.
    using RowHandler = std::function<void(int line, const std::string *cells, int count)>;
    bool readRows(const RowHandler &row, QString &error);

    // The least bytes of the sheet's XML that a thread parses apart from the
    // rest; a smaller sheet is parsed in one.
    void setRangeBytes(int bytes) { m_rangeBytes = bytes; }

private:
    struct Zip;
    bool sharedStrings(const QString &path, QString &error);

    std::unique_ptr<Zip> m_zip;
    QByteArray m_bytes;
    QString m_sheetName;
    QString m_sheetPath;
    std::vector<std::string> m_strings; // UTF-8
    int m_rangeBytes = 1 << 20;
};

} // namespace app
} // namespace host
} // namespace orv

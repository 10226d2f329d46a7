/*
 * Builds and reads zip containers wholly in memory, with no file on disk. workbookOf puts together
 * the XML parts, keyed by their path in the container, and passes them to zipOf, which packs them;
 * partOf goes the other way and unpacks one part. Errors are not reported as such: an archive that
 * cannot be read gives an empty array.
 */
#pragma once

// Workbooks made part by part for the tests, in a zip container written
// with libzip; and the parts of a workbook read back.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <zip.h>

namespace apptest {

inline QByteArray zipOf(const QMap<QString, QByteArray> &parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // Closing the archive releases its reference to the buffer. This extra one keeps the written
    // bytes readable afterwards, and zip_source_free gives it back at the end.
    zip_source_keep(buffer);
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        // The last argument, 0, leaves ownership with the map: libzip does not copy the bytes and
        // reads them when the archive is closed, so parts must live until then.
        zip_source_t *bytes = zip_source_buffer(archive, part.value().constData(),
                                                static_cast<zip_uint64_t>(part.value().size()), 0);
        zip_file_add(archive, part.key().toUtf8().constData(), bytes, ZIP_FL_OVERWRITE);
    }
    // The container is written here; before this call the buffer holds nothing to read.
    zip_close(archive);
    QByteArray result;
    zip_stat_t stat;
    if (zip_source_open(buffer) == 0 && zip_source_stat(buffer, &stat) == 0) {
        result.resize(static_cast<int>(stat.size));
        zip_source_read(buffer, result.data(), stat.size);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return result;
}

inline QByteArray partOf(const QByteArray &workbook, const QString &path)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(
        workbook.constData(), static_cast<zip_uint64_t>(workbook.size()), 0, &error);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    QByteArray result;
    // An archive that did not open and a part that is not in it both skip the block, so the caller
    // gets the same empty array as for an empty part.
    if (zip_file_t *file = archive ? zip_fopen(archive, path.toUtf8().constData(), 0) : nullptr) {
        char block[4096];
        zip_int64_t read;
        // zip_fread returns 0 at the end and -1 on an error; either ends the loop, with what was
        // read so far kept.
        while ((read = zip_fread(file, block, sizeof block)) > 0)
            result.append(block, static_cast<int>(read));
        zip_fclose(file);
    }
    // The archive was opened just for reading, so it is dropped without a write.
    if (archive)
        zip_discard(archive);
    zip_error_fini(&error);
    return result;
}

// A workbook of sheets, by name, each its sheet XML's rows; shared strings
// as given; the prolog after each sheet's XML declaration.
inline QByteArray workbookOf(const QList<QPair<QString, QByteArray>> &sheets,
                             const QByteArray &sharedStrings = QByteArray(),
                             const QByteArray &prolog = QByteArray())
{
    const QByteArray main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray relations =
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    QMap<QString, QByteArray> parts;
    QByteArray book = "<?xml version=\"1.0\"?><workbook " + main + " " + relations + "><sheets>";
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 0; i < sheets.size(); ++i) {
        // This id ties three places together: for the first sheet, rId1 stands in the workbook's
        // sheet entry and in the relationship, whose target is sheet1.xml. Targets are relative to
        // xl/, the folder of workbook.xml.
        const QByteArray id = "rId" + QByteArray::number(i + 1);
        // Names and rows go in as they are, so characters such as & or < must arrive already
        // escaped.
        book += "<sheet name=\"" + sheets.at(i).first.toUtf8() + "\" sheetId=\"" +
                QByteArray::number(i + 1) + "\" r:id=\"" + id + "\"/>";
        rels += "<Relationship Id=\"" + id +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "worksheet\" Target=\"worksheets/sheet" +
                QByteArray::number(i + 1) + ".xml\"/>";
        parts.insert(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                     "<?xml version=\"1.0\"?>" + prolog + "<worksheet " + main + "><sheetData>" +
                         sheets.at(i).second + "</sheetData></worksheet>");
    }
    // Without shared strings, both the part and its relationship are left out. The id rIdS cannot
    // clash with the numbered sheet ids.
    if (!sharedStrings.isEmpty()) {
        rels += "<Relationship Id=\"rIdS\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts.insert(QStringLiteral("xl/sharedStrings.xml"),
                     "<?xml version=\"1.0\"?><sst " + main + ">" + sharedStrings + "</sst>");
    }
    // The closing tags are added here, once the loop has put in the last sheet.
    parts.insert(QStringLiteral("xl/workbook.xml"), book + "</sheets></workbook>");
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), rels + "</Relationships>");
    return zipOf(parts);
}

} // namespace apptest

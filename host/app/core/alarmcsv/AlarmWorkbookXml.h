#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

struct zip;
struct zip_file;

namespace orv {
namespace host {
namespace app {

// One XML part of a workbook's zip container, unpacked into one buffer and
// parsed with expat in one go. A handler sees the elements by their names
// without the namespace's prefix, their attributes as expat gives them
// (name, value, ..., null) and the texts in pieces. A part never declares a
// document type: one that does is refused, and so are its entities.
class AlarmWorkbookXml {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        // Each false when the part holds what a workbook must not, with
        // why in fault; the parse stops there.
        virtual bool start(std::string_view name, const char **attributes) = 0;
        virtual bool end(std::string_view name) = 0;
        virtual bool text(std::string_view piece) = 0;

        QString fault;
    };

    AlarmWorkbookXml(struct zip *archive, const QString &path);
    AlarmWorkbookXml(const AlarmWorkbookXml &) = delete;
    AlarmWorkbookXml &operator=(const AlarmWorkbookXml &) = delete;

    // Whether the container has the part.
    bool isOpen() const { return m_open; }
    // Parses the whole part into handler; false with why the part could not
    // be read (placed at its line and column when it is no valid XML) or
    // the handler's fault.
    bool parse(Handler &handler, QString &fault);

    // The value of the attribute of that qualified name; null when absent.
    static const char *attribute(const char **attributes, const char *name);
    // The name without its namespace's prefix.
    static std::string_view localName(const char *qualified);

private:
    void unpack(struct zip_file *file);

    bool m_open = false;
    QByteArray m_bytes;
    QString m_fault;
};

} // namespace app
} // namespace host
} // namespace orv

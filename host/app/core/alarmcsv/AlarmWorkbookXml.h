#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

struct zip;
struct zip_file;
struct zip_stat;

namespace orv {
namespace host {
namespace app {

// One XML part of a workbook's zip container, unpacked into one buffer and
// parsed with expat in one go, or cut into ranges parsed apart. A handler sees the elements by
// their names without the namespace's prefix, their attributes as expat gives them (name, value,
// ..., null) and the texts in pieces. A part never declares a document type: one that does is
// refused, and so are its entities.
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

    // Bytes begin to end of the part, which a parser of their own reads
    // within the elements open where the first range ends.
    struct Range {
        int begin;
        int end;
    };
    // The part in ranges of at least least bytes, about count of them, each
    // but the first starting with an element of that local name (with or
    // without a prefix); one range when the part cannot be cut so (too
    // small, no such element, another encoding than UTF-8, a document type).
    // Whether each cut is sound, not within a comment, CDATA or a processing
    // instruction, only the ranges' parses tell.
    std::vector<Range> cut(std::string_view element, int count, int least);

    enum class Outcome {
        Parsed,
        // The handler's fault, as one parser of the whole part would meet it
        // after the ranges before.
        Refused,
        // Not XML as cut: the fault, and whether the cut was sound, only one
        // parser of the whole part tells.
        Unsure,
    };
    // Parses one of cut()'s ranges into handler, the elements of the context
    // not seen by it; thread-safe.
    Outcome parseRange(const Range &range, Handler &handler, QString &fault) const;

    // The value of the attribute of that qualified name; null when absent.
    static const char *attribute(const char **attributes, const char *name);
    // The name without its namespace's prefix.
    static std::string_view localName(const char *qualified);

private:
    bool unpackWhole(struct zip *archive, const struct zip_stat &stat);
    void unpack(struct zip_file *file);
    bool readContext(int end);

    bool m_open = false;
    QByteArray m_bytes;
    QString m_fault;
    // The start tags of the elements open before the first cut, and their
    // end tags: what a range after the first is parsed within.
    QByteArray m_context;
    QByteArray m_tail;
};

} // namespace app
} // namespace host
} // namespace orv

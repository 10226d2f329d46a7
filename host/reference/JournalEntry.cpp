/*
 * Compares journal entries and turns them into text for logs and test output. formatEntry sets the
 * form of one entry, which formatJournal and toString reuse.
 */
#include "host/reference/JournalEntry.h"

#include <QDebug>

#include <cstring>

namespace orv {
namespace host {

bool operator==(const JournalEntry &a, const JournalEntry &b)
{
    return a.operation == b.operation && a.key == b.key && a.value == b.value;
}

QString formatEntry(const JournalEntry &entry)
{
    QString text = entry.operation + QLatin1Char('(') + entry.key + QLatin1Char(')');
    // Without a value the " = " is left out, so an empty string written prints like a call that
    // has none.
    if (!entry.value.isEmpty())
        text += QStringLiteral(" = ") + entry.value;
    return text;
}

QString formatJournal(const QList<JournalEntry> &journal)
{
    QString text;
    for (int i = 0; i < journal.size(); ++i) {
        if (i)
            text += QLatin1Char('\n');
        text += QStringLiteral("  %1: ").arg(i) + formatEntry(journal.at(i));
    }
    return text;
}

QDebug operator<<(QDebug debug, const JournalEntry &entry)
{
    // Restores the caller's spacing after nospace().
    QDebugStateSaver saver(debug);
    debug.nospace() << "JournalEntry{" << entry.operation << ", " << entry.key << ", "
                    << entry.value << '}';
    return debug;
}

char *toString(const JournalEntry &entry)
{
    const QByteArray text = formatEntry(entry).toUtf8();
    // The extra byte is for the terminating NUL, which QByteArray keeps after its data and the
    // copy takes along.
    char *copy = new char[text.size() + 1];
    std::memcpy(copy, text.constData(), static_cast<std::size_t>(text.size()) + 1);
    return copy;
}

} // namespace host
} // namespace orv

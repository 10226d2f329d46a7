#pragma once

// Makes a failing QCOMPARE of two journals (QList<JournalEntry>) name the first
// differing entry and show both journals from there on (a few entries, one a
// line: Qt cuts a failure message at about 1000 characters), also when their
// lengths differ (Qt's own list comparison then prints only the sizes). Use
// formatJournal for a whole journal.

#include "host/reference/JournalEntry.h"

#include <QtTest/QtTest>

namespace QTest {

// A non-template overload: QCOMPARE prefers it to Qt's template for QList<T>.
inline bool qCompare(const QList<orv::host::JournalEntry> &actualJournal,
                     const QList<orv::host::JournalEntry> &expectedJournal, const char *actual,
                     const char *expected, const char *file, int line)
{
    const bool same = actualJournal == expectedJournal;
    int first = 0;
    while (first < actualJournal.size() && first < expectedJournal.size() &&
           actualJournal.at(first) == expectedJournal.at(first))
        ++first;
    const QByteArray message = QStringLiteral("Compared journals differ at entry %1 "
                                              "(actual %2 entries, expected %3).")
                                   .arg(first)
                                   .arg(actualJournal.size())
                                   .arg(expectedJournal.size())
                                   .toUtf8();
    // At most four entries, from the one before the first difference.
    const auto text = [first](const QList<orv::host::JournalEntry> &journal) -> char * {
        const int from = first > 0 ? first - 1 : 0;
        QString lines;
        for (int i = from; i < journal.size() && i < from + 4; ++i)
            lines += QStringLiteral("\n    %1: ").arg(i) + orv::host::formatEntry(journal.at(i));
        if (from + 4 < journal.size())
            lines += QStringLiteral("\n    ...");
        if (first >= journal.size())
            lines += QStringLiteral("\n    (no entry %1)").arg(first);
        return qstrdup(lines.toUtf8().constData());
    };
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
    return compare_helper(
        same, same ? nullptr : message.constData(), [&] { return text(actualJournal); },
        [&] { return text(expectedJournal); }, actual, expected, file, line);
#else
    return compare_helper(same, same ? nullptr : message.constData(),
                          same ? nullptr : text(actualJournal),
                          same ? nullptr : text(expectedJournal), actual, expected, file, line);
#endif
}

} // namespace QTest

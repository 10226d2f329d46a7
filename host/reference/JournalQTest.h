#pragma once

// For tests only: makes QCOMPARE of two journals (QList<JournalEntry>) print both
// journals in full, one entry a line, when they differ in any way, also when
// their lengths differ (Qt's own list comparison then prints only the sizes).

#include "host/reference/JournalEntry.h"

#include <QtTest/QtTest>

namespace QTest {

// A non-template overload: QCOMPARE prefers it to Qt's template for QList<T>.
inline bool qCompare(const QList<orv::host::JournalEntry> &actualJournal,
                     const QList<orv::host::JournalEntry> &expectedJournal, const char *actual,
                     const char *expected, const char *file, int line)
{
    const bool same = actualJournal == expectedJournal;
    QByteArray message;
    if (!same) {
        int first = 0;
        while (first < actualJournal.size() && first < expectedJournal.size() &&
               actualJournal.at(first) == expectedJournal.at(first))
            ++first;
        message = QStringLiteral("Compared journals differ from entry %1 on "
                                 "(actual %2 entries, expected %3).")
                      .arg(first)
                      .arg(actualJournal.size())
                      .arg(expectedJournal.size())
                      .toUtf8();
    }
    const auto text = [](const QList<orv::host::JournalEntry> &journal) -> char * {
        return qstrdup(("\n" + orv::host::formatJournal(journal)).toUtf8().constData());
    };
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
    return compare_helper(
        same, message.constData(), [&] { return text(actualJournal); },
        [&] { return text(expectedJournal); }, actual, expected, file, line);
#else
    return compare_helper(same, message.constData(), same ? nullptr : text(actualJournal),
                          same ? nullptr : text(expectedJournal), actual,
                          expected, file, line);
#endif
}

} // namespace QTest

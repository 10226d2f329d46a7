#pragma once

#include <QList>
#include <QString>

class QDebug;

namespace orv {
namespace host {

// One call of a host interface, as RefPropertySet's journal records it.
//   operation: the interface operation's name ("getBool", "setString",
//              "dataType", "hasCategory", "addCategory", "removeCategory", ...)
//   key:       the property key, or the category name
//   value:     the value written, the value read, or "NotFound" for a getter
//              that threw (empty for addCategory and removeCategory)
// Values as text: bools "true"/"false", integers in decimal, doubles with
// QString::number(v, 'g', 17), strings as their UTF-8 text, a data type handle
// as its token in decimal.
// An aggregate: JournalEntry{"setBool", "Alarming:HiHi:Enabled", "false"}.
struct JournalEntry {
    QString operation;
    QString key;
    QString value;
};

bool operator==(const JournalEntry &a, const JournalEntry &b);
inline bool operator!=(const JournalEntry &a, const JournalEntry &b)
{
    return !(a == b);
}

// "setBool(Alarming:HiHi:Enabled) = false"
QString formatEntry(const JournalEntry &entry);
// One entry a line, numbered from 0.
QString formatJournal(const QList<JournalEntry> &journal);

QDebug operator<<(QDebug debug, const JournalEntry &entry);

// Found by argument-dependent lookup from QCOMPARE (QTest::toString), so that a
// failing QCOMPARE of two journals names the differing entries. Include
// "tests/host/JournalQTest.h" in a test to also see both journals in full
// when their lengths differ. The result is allocated with new[], as QTest wants.
char *toString(const JournalEntry &entry);

} // namespace host
} // namespace orv

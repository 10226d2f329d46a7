/*
 * Tests the reference property set from its two sides. Host-side calls such as putInt and intValue
 * fill and read the set directly, while the PropertySet interface gets and sets values, throws
 * NotFound for a missing key or another type, and can journal its calls. Many tests write on one
 * side and check on the other, using one object through both. The helpers at the top turn a
 * ValueType into a typed call, so that data rows can cover pairs of types. Copies taken before a
 * change show what it did or did not touch.
 */
#include "host/reference/RefPropertySet.h"
#include "host/reference/RefPropertyCatalog.h"
#include "support/DLLString.h"
#include "support/exception/NotFound.h"
#ifndef _WIN32
#include "support/osdep/posix/TaskAllocatorHooks.h"
#endif
#include "tests/host/JournalQTest.h"

#include <QtTest/QtTest>

#include <cstring>
#include <stdexcept>

using orv::host::JournalEntry;
using orv::host::RefPropertyCategory;
using orv::host::RefPropertySet;
using orv::tesk::DLLString;
using orv::tesk::exception::NotFound;
using orv::variable::dialog::DataTypeHandle;
using orv::variable::dialog::PropertyCategory;
using orv::variable::dialog::PropertySet;

// Lets addColumn and QFETCH carry this enum in test data. The macro has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(RefPropertySet::ValueType)

namespace {

// A category object that is not the reference host's.
class ForeignCategory : public PropertyCategory {
public:
    orv::variable::VariableProperty *property(const orv::tesk::WChar *) const override
    {
        // The object's type is what matters: the set must refuse it in addCategory and
        // removeCategory.
        return nullptr;
    }
};

// Puts a value of the given type under key.
void putTyped(RefPropertySet &set, const std::string &key, RefPropertySet::ValueType type)
{
    // The values are fixed, so two sets given the same type under the same key compare equal,
    // which valueReplacedByAnyType relies on.
    switch (type) {
    case RefPropertySet::ValueType::String:
        set.putString(key, "text");
        break;
    case RefPropertySet::ValueType::Double:
        set.putDouble(key, 2.5);
        break;
    case RefPropertySet::ValueType::UInt:
        set.putUInt(key, 7);
        break;
    case RefPropertySet::ValueType::Int:
        set.putInt(key, -7);
        break;
    case RefPropertySet::ValueType::Bool:
        set.putBool(key, true);
        break;
    }
}

// Calls the interface getter of the given type on key; true when it threw
// NotFound; false when it returned. The out-argument must then be unchanged.
bool getterThrowsAndLeavesOut(const PropertySet &set, const DLLString &key,
                              RefPropertySet::ValueType type, bool &untouched)
{
    try {
        switch (type) {
        case RefPropertySet::ValueType::String: {
            DLLString out("before");
            // The destructor runs on both ways out, when getString returns and when it throws. On
            // a throw it runs during unwinding, before the catch below returns true, so untouched
            // is set in time for the caller. check is declared after out and so is destroyed
            // first, while out is still alive. The other cases work the same way.
            struct Check {
                DLLString &out;
                bool &untouched;
                ~Check() { untouched = out == DLLString("before"); }
            } check{out, untouched};
            set.getString(key, out);
            break;
        }
        case RefPropertySet::ValueType::Double: {
            double out = -1.25;
            struct Check {
                double &out;
                bool &untouched;
                ~Check() { untouched = out == -1.25; }
            } check{out, untouched};
            set.getDouble(key, out);
            break;
        }
        case RefPropertySet::ValueType::UInt: {
            std::uint32_t out = 4242;
            struct Check {
                std::uint32_t &out;
                bool &untouched;
                ~Check() { untouched = out == 4242; }
            } check{out, untouched};
            set.getUInt(key, out);
            break;
        }
        case RefPropertySet::ValueType::Int: {
            std::int32_t out = -4242;
            struct Check {
                std::int32_t &out;
                bool &untouched;
                ~Check() { untouched = out == -4242; }
            } check{out, untouched};
            set.getInt(key, out);
            break;
        }
        case RefPropertySet::ValueType::Bool: {
            // Starts as true, so a getter that cleared the value to false would show up.
            bool out = true;
            struct Check {
                bool &out;
                bool &untouched;
                ~Check() { untouched = out; }
            } check{out, untouched};
            set.getBool(key, out);
            break;
        }
        }
    } catch (const NotFound &) {
        // Only NotFound counts as the expected failure; another exception passes on to the caller.
        return true;
    }
    return false;
}

const RefPropertySet::ValueType allTypes[] = {
    RefPropertySet::ValueType::String, RefPropertySet::ValueType::Double,
    RefPropertySet::ValueType::UInt, RefPropertySet::ValueType::Int,
    RefPropertySet::ValueType::Bool};

const char *typeName(RefPropertySet::ValueType type)
{
    // The enumerator's number is the index, so the names must stay in the order of the enum and a
    // new type needs a name here.
    static const char *const names[] = {"string", "double", "uint", "int", "bool"};
    return names[static_cast<int>(type)];
}

} // namespace

class RefPropertySetTest : public QObject {
    Q_OBJECT

private slots:
    void getterThrowsNotFound_data()
    {
        QTest::addColumn<RefPropertySet::ValueType>("getter");
        QTest::addColumn<bool>("present");
        QTest::addColumn<RefPropertySet::ValueType>("stored");
        // Five types give one missing-key row each and four rows for the other stored types, 25 in
        // all. In a missing-key row the last column is only filler, as nothing is stored under the
        // key.
        for (RefPropertySet::ValueType getter : allTypes) {
            QTest::addRow("%s of a missing key", typeName(getter)) << getter << false << getter;
            for (RefPropertySet::ValueType stored : allTypes)
                if (stored != getter)
                    QTest::addRow("%s of a %s", typeName(getter), typeName(stored))
                        << getter << true << stored;
        }
    }

    void getterThrowsNotFound()
    {
        QFETCH(RefPropertySet::ValueType, getter);
        QFETCH(bool, present);
        QFETCH(RefPropertySet::ValueType, stored);
        RefPropertySet set;
        // An unrelated entry, so that the set is not empty even when the key is missing.
        set.putBool("Other", false);
        if (present)
            putTyped(set, "Key", stored);
        // The copy shows that a failed getter leaves the set itself unchanged, not just the
        // out-argument.
        const RefPropertySet before = set;
        bool untouched = false;
        QVERIFY(getterThrowsAndLeavesOut(set, "Key", getter, untouched));
        QVERIFY(untouched);
        QVERIFY(set == before);
    }

    void getterReadsStoredValue()
    {
        RefPropertySet set;
        set.putString("s", "Température 温度");
        set.putDouble("d", 0.1);
        set.putUInt("u", 4294967295u);
        // The lowest int32_t. It is written as a difference because 2147483648 does not fit an
        // int, so -2147483648 would have a wider type.
        set.putInt("i", -2147483647 - 1);
        set.putBool("b", true);

        // Longer than the stored text, so leftovers of the old content would show in the size
        // check below.
        DLLString s("a much longer text than the stored one, to be replaced");
        double d = 0;
        std::uint32_t u = 0;
        std::int32_t i = 0;
        bool b = false;
        set.getString("s", s);
        set.getDouble("d", d);
        set.getUInt("u", u);
        set.getInt("i", i);
        set.getBool("b", b);
        QCOMPARE(QString::fromUtf8(s.c_str()), QStringLiteral("Température 温度"));
        // size counts bytes and not characters: in UTF-8 the text has 14 characters but takes 19
        // bytes.
        QCOMPARE(s.size(), std::string("Température 温度").size());
        QCOMPARE(d, 0.1);
        QCOMPARE(u, 4294967295u);
        QCOMPARE(i, -2147483647 - 1);
        QCOMPARE(b, true);
    }

    void getStringUsesTaskStorage()
    {
#ifdef _WIN32
        QSKIP("The Windows task allocator has no test hooks.");
#else
        namespace platform = orv::tesk::osdep::platform;
        RefPropertySet set;
        set.putString("k", "a value that does not fit in the out-string's storage");
        // Taken after putString, so whatever the set itself holds is already in the count and only
        // the out-string can change it.
        const long before = platform::liveAllocations();
        {
            DLLString out;
            set.getString("k", out);
            QCOMPARE(out.size(), std::strlen(out.c_str()));
            QCOMPARE(QByteArray(out.c_str()),
                     QByteArray("a value that does not fit in the out-string's storage"));
            // The out-string holds exactly one task block (plus the temporaries'
            // blocks, all freed by now).
            QCOMPARE(platform::liveAllocations(), before + 1);
        }
        // dllFree of the string's storage balanced the task allocator.
        QCOMPARE(platform::liveAllocations(), before);
#endif
    }

    void setterCreatesAndOverwrites()
    {
        RefPropertySet set;
        PropertySet &host = set;
        host.setBool("k", true);
        QCOMPARE(set.boolValue("k"), std::optional<bool>(true));
        host.setBool("k", false);
        QCOMPARE(set.boolValue("k"), std::optional<bool>(false));
        // Another type replaces the value and its type.
        host.setDouble("k", 1.5);
        QCOMPARE(set.type("k"),
                 std::optional<RefPropertySet::ValueType>(RefPropertySet::ValueType::Double));
        // The typed getters of the host side give an empty optional for another type, where the
        // interface throws NotFound.
        QVERIFY(!set.boolValue("k"));
        bool b = true;
        QVERIFY_EXCEPTION_THROWN(host.getBool("k", b), NotFound);
        double d = 0;
        host.getDouble("k", d);
        QCOMPARE(d, 1.5);
        host.setString("k", "x");
        host.setUInt("u", 3);
        host.setInt("i", -3);
        QCOMPARE(set.stringValue("k"), std::optional<std::string>("x"));
        QCOMPARE(set.uintValue("u"), std::optional<std::uint32_t>(3));
        QCOMPARE(set.intValue("i"), std::optional<std::int32_t>(-3));
        // The value 3 would fit an int, but the getters do not convert: it was stored as an
        // unsigned one.
        QVERIFY(!set.intValue("u"));
        // Sorted by key; the order of insertion was k, u, i.
        QCOMPARE(set.keys(), (std::vector<std::string>{"i", "k", "u"}));
    }

    // A value replaced by one of each type, on the host's side and through the
    // interface: the set holds only the new value, and a copy made before,
    // which shares the key and any text, keeps the old one.
    void valueReplacedByAnyType_data()
    {
        QTest::addColumn<RefPropertySet::ValueType>("before");
        QTest::addColumn<RefPropertySet::ValueType>("after");
        for (const auto before : allTypes)
            for (const auto after : allTypes)
                QTest::addRow("%s to %s", typeName(before), typeName(after)) << before << after;
    }

    void valueReplacedByAnyType()
    {
        QFETCH(RefPropertySet::ValueType, before);
        QFETCH(RefPropertySet::ValueType, after);
        RefPropertySet set;
        putTyped(set, "k", before);
        const RefPropertySet copy = set;
        putTyped(set, "k", after);
        QCOMPARE(set.type("k"), std::optional<RefPropertySet::ValueType>(after));
        QCOMPARE(copy.type("k"), std::optional<RefPropertySet::ValueType>(before));
        RefPropertySet expected;
        putTyped(expected, "k", after);
        QVERIFY(set == expected);
        putTyped(expected, "k", before);
        QVERIFY(copy == expected);

        PropertySet &host = set;
        // Changes the set once more through the interface, with the old type but a new value. This
        // matters when both types are the same: then the first replacement put an equal value, and
        // only this one can show that the copy is independent. With String, "other text" in the
        // set must leave "text" in the copy.
        if (before == RefPropertySet::ValueType::String)
            host.setString("k", "other text");
        else
            host.setDouble("k", -0.5);
        QCOMPARE(copy.describe("k"), expected.describe("k"));
        QCOMPARE(set.describe("k"), before == RefPropertySet::ValueType::String
                                        ? QStringLiteral("string \"other text\"")
                                        : QStringLiteral("double -0.5"));
    }

    void hostSide()
    {
        RefPropertySet set;
        QVERIFY(!set.contains("a"));
        set.putInt("b", 1);
        set.putString("a", "x");
        QVERIFY(set.contains("a"));
        QCOMPARE(set.keys(), (std::vector<std::string>{"a", "b"}));
        QCOMPARE(set.describe("a"), QStringLiteral("string \"x\""));
        QCOMPARE(set.describe("b"), QStringLiteral("int 1"));
        QCOMPARE(set.describe("c"), QStringLiteral("missing"));
        set.remove("a");
        set.remove("never there");
        QCOMPARE(set.keys(), (std::vector<std::string>{"b"}));
        // Journaling starts switched off, so the list is empty without a call to clearJournal.
        QVERIFY(set.journal().isEmpty());
    }

    void equalityAndCopy()
    {
        RefPropertySet a;
        a.putBool("x", true);
        a.addCategoryName("Alarming");
        a.setDataType(DataTypeHandle{5});
        RefPropertySet b = a;
        QVERIFY(a == b);
        b.putInt("x", 1); // same key, other type
        QVERIFY(a != b);
        // Each b = a starts again from an equal copy, so each inequality comes from one difference
        // alone.
        b = a;
        b.setDataType(DataTypeHandle{6});
        QVERIFY(a != b);
        b = a;
        b.removeCategoryName("Alarming");
        QVERIFY(a != b);
        b = a;
        b.putUInt("y", 0);
        QVERIFY(a != b);
        // The journal is not compared.
        b = a;
        b.setJournaling(true);
        b.dataType();
        QVERIFY(a == b);
    }

    // Keys added in any order are sorted once: the set equals one put in
    // order, and a key added twice is named with the number of its second add.
    void addedValuesAreSorted_data()
    {
        QTest::addColumn<QStringList>("keys");
        // The position in keys of the second add that sortAdded must report, or -1 when no key
        // repeats.
        QTest::addColumn<int>("twice");
        QTest::newRow("in order") << QStringList{"a", "b", "c"} << -1;
        QTest::newRow("reversed") << QStringList{"c", "b", "a"} << -1;
        QTest::newRow("mixed, prefixes") << QStringList{"ab", "a", "b", "abc", ""} << -1;
        QTest::newRow("twice, in order") << QStringList{"a", "b", "b"} << 2;
        // Both c and b repeat, c at 3 and b at 4. The report is 3, the earliest second add, not
        // the repeated key that sorts first.
        QTest::newRow("twice, first one later") << QStringList{"c", "b", "a", "c", "b"} << 3;
    }

    void addedValuesAreSorted()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, twice);
        RefPropertySet added;
        RefPropertySet put;
        for (int i = 0; i < keys.size(); ++i) {
            const std::string key = keys.at(i).toStdString();
            // Even positions add an int and odd ones a text, so values as well as keys must move
            // in the sort: a value separated from its key fails the comparison with put.
            if (i % 2)
                added.addString(orv::host::SharedText(key), orv::host::SharedText("t" + key));
            else
                added.add(orv::host::SharedText(key), RefPropertySet::Value(std::int32_t(i)));
            if (i % 2)
                put.putString(key, "t" + key);
            else
                put.putInt(key, i);
        }
        // Runs once after the last add and before the set is read. An empty result means that no
        // key repeats.
        const auto again = added.sortAdded();
        if (twice < 0) {
            QVERIFY(!again);
            QVERIFY(added == put);
            QCOMPARE(added.intValue(keys.at(0).toStdString()), std::optional<std::int32_t>(0));
        } else {
            QVERIFY(again);
            QCOMPARE(int(again->index), twice);
            QCOMPARE(QString::fromStdString(again->key), keys.at(twice));
            // On a repeated key the set is left empty, not half filled.
            QCOMPARE(added.size(), std::size_t(0));
        }
    }

    void categories()
    {
        RefPropertySet set;
        PropertySet &host = set;
        RefPropertyCategory alarming(QStringLiteral("Alarming"));
        RefPropertyCategory other(QStringLiteral("Other"));
        QVERIFY(!host.hasCategory("Alarming"));
        host.addCategory(alarming);
        // Adding a category twice keeps one entry, so one removal is enough and the second does
        // nothing.
        host.addCategory(alarming);
        host.addCategory(other);
        QVERIFY(host.hasCategory("Alarming"));
        QVERIFY(!host.hasCategory("alarming"));
        QCOMPARE(set.categories(), (std::set<std::string>{"Alarming", "Other"}));
        host.removeCategory(alarming);
        host.removeCategory(alarming);
        QVERIFY(!host.hasCategory("Alarming"));
        QCOMPARE(set.categories(), (std::set<std::string>{"Other"}));

        ForeignCategory foreign;
        // A category of another class is refused with an exception in both calls, and the names
        // stay as they were.
        QVERIFY_EXCEPTION_THROWN(host.addCategory(foreign), std::invalid_argument);
        QVERIFY_EXCEPTION_THROWN(host.removeCategory(foreign), std::invalid_argument);
        QCOMPARE(set.categories(), (std::set<std::string>{"Other"}));
    }

    void dataType()
    {
        RefPropertySet set;
        // A set that was never given a data type returns the token 0.
        QCOMPARE(static_cast<const PropertySet &>(set).dataType().token, std::uintptr_t(0));
        set.setDataType(DataTypeHandle{0x1234});
        QCOMPARE(static_cast<const PropertySet &>(set).dataType().token, std::uintptr_t(0x1234));
    }

    void journalRecordsCallsInOrder()
    {
        RefPropertySet set;
        set.putDouble("Alarming:HiHi:Limit", 0.1);
        set.putString("Alarming:HiHi:Name", "Pumpe Ü");
        set.setDataType(DataTypeHandle{300});
        PropertySet &host = set;
        RefPropertyCategory alarming(QStringLiteral("Alarming"));
        ForeignCategory foreign;

        // Made before journaling is on, so it has no entry in the expected list.
        host.setBool("before journaling", true);
        set.setJournaling(true);

        double d = 0;
        bool b = false;
        std::uint32_t u = 0;
        std::int32_t i = 0;
        DLLString s;
        host.dataType();
        host.getDouble("Alarming:HiHi:Limit", d);
        host.getString("Alarming:HiHi:Name", s);
        // The getter throws, as 0.1 is stored as a double. The exception is swallowed so that the
        // calls after it still run; its entry, with NotFound as the result, is checked below.
        try {
            host.getBool("Alarming:HiHi:Limit", b);
        } catch (const NotFound &) {
        }
        try {
            host.getUInt("missing", u);
        } catch (const NotFound &) {
        }
        host.setBool("Alarming:HiHi:Enabled", false);
        host.setDouble("Alarming:HiHi:Deadband", 1e300);
        host.setDouble("Alarming:Hi:Deadband", -0.5);
        host.setUInt("Alarming:BitArray:SelectMask", 4294967295u);
        host.setInt("Alarming:HiHi:Priority", -12);
        host.setString("Alarming:HiHi:Area", "温度");
        host.getInt("Alarming:HiHi:Priority", i);
        host.getUInt("Alarming:BitArray:SelectMask", u);
        host.hasCategory("Alarming");
        host.addCategory(alarming);
        host.hasCategory("Alarming");
        host.removeCategory(alarming);
        try {
            // The journal entry for a refused category has no name, only the kind of exception.
            host.addCategory(foreign);
        } catch (const std::invalid_argument &) {
        }
        host.getBool("Alarming:HiHi:Enabled", b);
        set.putBool("host side", true); // not journaled

        // There are 19 entries, one for each interface call made while journaling was on. Getters
        // record the value read and setters the value written. Doubles get up to 17 significant
        // digits, enough to tell any two apart, so 0.1 appears as 0.10000000000000001 while -0.5
        // stays short. The data type handle appears as its token in decimal.
        const QList<JournalEntry> expected = {
            {"dataType", "", "300"},
            {"getDouble", "Alarming:HiHi:Limit", "0.10000000000000001"},
            {"getString", "Alarming:HiHi:Name", "Pumpe Ü"},
            {"getBool", "Alarming:HiHi:Limit", "NotFound"},
            {"getUInt", "missing", "NotFound"},
            {"setBool", "Alarming:HiHi:Enabled", "false"},
            {"setDouble", "Alarming:HiHi:Deadband", "1.0000000000000001e+300"},
            {"setDouble", "Alarming:Hi:Deadband", "-0.5"},
            {"setUInt", "Alarming:BitArray:SelectMask", "4294967295"},
            {"setInt", "Alarming:HiHi:Priority", "-12"},
            {"setString", "Alarming:HiHi:Area", "温度"},
            {"getInt", "Alarming:HiHi:Priority", "-12"},
            {"getUInt", "Alarming:BitArray:SelectMask", "4294967295"},
            {"hasCategory", "Alarming", "false"},
            {"addCategory", "Alarming", ""},
            {"hasCategory", "Alarming", "true"},
            {"removeCategory", "Alarming", ""},
            {"addCategory", "", "invalid_argument"},
            {"getBool", "Alarming:HiHi:Enabled", "false"},
        };
        QCOMPARE(set.journal(), expected);

        // Switching journaling off stops new entries but keeps the old ones; clearJournal is what
        // empties the list.
        set.setJournaling(false);
        host.setBool("after", true);
        QCOMPARE(set.journal().size(), expected.size());
        set.clearJournal();
        QVERIFY(set.journal().isEmpty());
    }

    void journalEntryText()
    {
        const JournalEntry entry{"setBool", "Alarming:HiHi:Enabled", "false"};
        QVERIFY(entry == (JournalEntry{"setBool", "Alarming:HiHi:Enabled", "false"}));
        QVERIFY(entry != (JournalEntry{"setBool", "Alarming:HiHi:Enabled", "true"}));
        // toString returns an array that the caller owns; the scoped pointer frees it with
        // delete[].
        QScopedArrayPointer<char> text(orv::host::toString(entry));
        QCOMPARE(QByteArray(text.data()), QByteArray("setBool(Alarming:HiHi:Enabled) = false"));
        QString debugText;
        // The debug form is a second, separate text: it quotes each field, where toString writes
        // them as a call with its result.
        QDebug(&debugText).nospace() << entry;
        QCOMPARE(debugText, QStringLiteral("JournalEntry{\"setBool\", \"Alarming:HiHi:Enabled\", "
                                           "\"false\"}"));
    }
};

QTEST_APPLESS_MAIN(RefPropertySetTest)
#include "RefPropertySetTest.moc"

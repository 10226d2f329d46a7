// The plug-in as a third-party host sees it: the built module file, loaded at
// run time with QLibrary, its one exported function resolved by name, and the
// page driven only through the host interface headers. This test links the
// reference host, never the plug-in's objects.

#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "support/DLLWString.h"
#include "support/DLLWStringVector.h"
#include "variable/dialog/GetInterface.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/Page.h"
#include "variable/dialog/QtPage.h"
#include "variable/dialog/WideText.h"

#include <QLibrary>
#include <QtTest/QtTest>

#ifndef ALARMING_PLUGIN_FILE
#error "ALARMING_PLUGIN_FILE must name the built plug-in module"
#endif

using orv::host::RefDialogEvent;
using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::tesk::DLLWString;
using orv::tesk::DLLWStringVector;
using orv::tesk::WChar;
using orv::variable::dialog::fromWide;
using orv::variable::dialog::Page;
using orv::variable::dialog::QtPage;

namespace {

} // namespace

class PluginBoundaryTest : public QObject {
    Q_OBJECT

private:
    QLibrary library;
    GetInterfaceFunction getInterface = nullptr;

    // A page from GetInterface, holding the one reference the test takes.
    Page *newPage()
    {
        Page *page = getInterface(orv::variable::dialog::pageInterfaceId);
        if (page)
            page->addRef();
        return page;
    }

private slots:
    void initTestCase()
    {
        library.setFileName(QStringLiteral(ALARMING_PLUGIN_FILE));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        getInterface = reinterpret_cast<GetInterfaceFunction>(library.resolve("GetInterface"));
        QVERIFY2(getInterface, qPrintable(library.errorString()));
    }

    void nothingElseResolves_data()
    {
        QTest::addColumn<QByteArray>("symbol");
        // What a host might try by mistake: our classes and library-wide state
        // are not reachable by name (the exports test checks the whole table).
        QTest::newRow("C++ name of GetInterface") << QByteArray("_Z12GetInterfacePKDs");
        QTest::newRow("AlarmingPage::title")
            << QByteArray("_ZN3orv8variable6dialog7plugins12AlarmingPage5titleEv");
        QTest::newRow("currentHostContext")
            << QByteArray("_ZN3orv8variable6dialog7plugins18currentHostContextE");
        QTest::newRow("dllAlloc") << QByteArray("_ZN3orv4tesk8dllAllocEm");
    }

    void nothingElseResolves()
    {
        QFETCH(QByteArray, symbol);
        QVERIFY(!library.resolve(symbol.constData()));
    }

    void otherIdsGiveNull_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("other letter case") << QStringLiteral("ORV.variable.dialog.Page");
        QTest::newRow("lower case") << QStringLiteral("orv.variable.dialog.page");
        QTest::newRow("prefix") << QStringLiteral("orv.variable.dialog.Pag");
        QTest::newRow("longer") << QStringLiteral("orv.variable.dialog.Page2");
        QTest::newRow("trailing space") << QStringLiteral("orv.variable.dialog.Page ");
        QTest::newRow("page id") << QStringLiteral("Alarming");
        QTest::newRow("other interface") << QStringLiteral("orv.variable.dialog.QtPage");
    }

    void otherIdsGiveNull()
    {
        QFETCH(QString, id);
        // utf16() of an empty QString is a valid empty C string.
        const WChar *wide = orv::variable::dialog::wideText(id);
        QVERIFY(wide);
        QCOMPARE(getInterface(wide), static_cast<Page *>(nullptr));
    }

    void nullIdGivesNull() { QCOMPARE(getInterface(nullptr), static_cast<Page *>(nullptr)); }

    void referenceCount()
    {
        Page *page = getInterface(orv::variable::dialog::pageInterfaceId);
        QVERIFY(page);
        // A new page has count 0: the first addRef makes it 1.
        QCOMPARE(page->addRef(), 1);
        QCOMPARE(page->addRef(), 2);
        QCOMPARE(page->release(), 1);
        // The last release destroys the page.
        QCOMPARE(page->release(), 0);
    }

    void everyCallMakesANewPage()
    {
        Page *a = newPage();
        Page *b = newPage();
        QVERIFY(a && b);
        QVERIFY(a != b);
        QCOMPARE(a->release(), 0);
        QCOMPARE(b->release(), 0);
    }

    void titleAndIds()
    {
        Page *page = newPage();
        QVERIFY(page);
        const DLLWString &title = page->title();
        QCOMPARE(fromWide(title), QStringLiteral("Alarming"));
        QCOMPARE(&page->title(), &title);

        const DLLWStringVector &ids = page->ids();
        QCOMPARE(ids.size(), std::size_t(1));
        QCOMPARE(fromWide(ids[0]), QStringLiteral("Alarming"));
        QCOMPARE(&page->ids(), &ids);
        QCOMPARE(&page->secondaryIds(), &ids);

        // Built once for the library: another page answers the same objects.
        Page *other = newPage();
        QCOMPARE(&other->title(), &title);
        QCOMPARE(&other->ids(), &ids);
        QCOMPARE(other->release(), 0);

        QCOMPARE(page->queryA(), true);
        QCOMPARE(page->queryB(), true);
        QCOMPARE(page->release(), 0);
    }

    void pageInHostWidget()
    {
        RefHostContext context;
        RefPropertySet set;
        set.setDataType(context.services().typeHandle(orv::variable::dialog::typeDouble));
        set.putBool("Alarming:EventOnDataChange", true);
        {
            RefHostPageWidget widget(&context);
            Page *page = newPage();
            QVERIFY(page);
            // By single inheritance the Page is the page's QtPage.
            static_cast<QtPage *>(page)->createWidget(&widget);
            QVERIFY(widget.layout());
            QCOMPARE(context.events().listenerCount(), 1);

            page->load(&set);
            RefPropertySet stored;
            stored.setDataType(set.dataTypeHandle());
            page->store(&stored, true);
            QVERIFY(stored.hasCategoryName("Alarming"));
            QCOMPARE(stored.boolValue("Alarming:EventOnDataChange"), std::optional<bool>(true));
            page->store(&stored, false);
            QVERIFY(!stored.hasCategoryName("Alarming"));

            // A data-type event for a property set of the page.
            RefPropertySet changed = stored;
            changed.addCategoryName("Alarming");
            changed.setDataType(context.services().typeHandle(orv::variable::dialog::typeBoolean));
            RefDialogEvent event(orv::variable::dialog::dataTypeChangedEvent, &changed);
            context.events().deliver(event);

            QCOMPARE(page->help(), false);
            QCOMPARE(context.helpCalls().size(), 1);

            // The host stops the page's events before it lets the page go.
            context.events().removeListener(context.events().listeners().value(0));
            QCOMPARE(page->release(), 0);
        }
    }

    // The 8-bit texts of a set cross the module boundary both ways as UTF-8:
    // the page reads them from the host's set and writes them into another.
    void textsCrossUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("Tank level high");
        QTest::newRow("latin") << QStringLiteral("Température über Grenze");
        QTest::newRow("cjk") << QStringLiteral("温度が高い");
    }

    void textsCrossUnchanged()
    {
        QFETCH(QString, text);
        RefHostContext context;
        RefPropertySet set;
        set.setDataType(context.services().typeHandle(orv::variable::dialog::typeDouble));
        // One whole alarm; the others' reads are refused by the host's set.
        const std::string utf8 = text.toStdString();
        set.putBool("Alarming:HiHi:Enabled", true);
        set.putInt("Alarming:HiHi:Priority", 1);
        set.putString("Alarming:HiHi:Name", utf8);
        set.putString("Alarming:HiHi:AckType", "Auto");
        set.putString("Alarming:HiHi:Area", utf8);
        set.putString("Alarming:HiHi:Description", utf8);
        set.putBool("Alarming:HiHi:AllowLog", true);
        set.putDouble("Alarming:HiHi:Limit", 95.0);
        set.putDouble("Alarming:HiHi:Deadband", 0.5);
        RefHostPageWidget widget(&context);
        Page *page = newPage();
        QVERIFY(page);
        static_cast<QtPage *>(page)->createWidget(&widget);
        page->load(&set);
        RefPropertySet stored;
        stored.setDataType(set.dataTypeHandle());
        page->store(&stored, true);
        for (const char *key :
             {"Alarming:HiHi:Name", "Alarming:HiHi:Area", "Alarming:HiHi:Description"})
            QCOMPARE(stored.stringValue(key), std::optional(utf8));
        context.events().removeListener(context.events().listeners().value(0));
        QCOMPARE(page->release(), 0);
    }

    void cleanupTestCase()
    {
        // Every page and widget is gone: the host may unload the library.
        QVERIFY2(library.unload(), qPrintable(library.errorString()));
    }
};

QTEST_MAIN(PluginBoundaryTest)
#include "PluginBoundaryTest.moc"

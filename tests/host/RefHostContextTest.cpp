/*
 * Checks the reference host objects against what a page sees of them: access to services,
 * messages, events, help and the page widget. Calls go largely through the plugin-side interfaces,
 * and their effects are then read back through the extra accessors of the Ref classes, such as
 * history(), helpCalls() and listenerCount(). Each slot builds its own objects, so the slots share
 * no state and can run in any order. Within a slot the order matters, because handles, counters
 * and call records build up from step to step.
 */
#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/EventListener.h"
#include "variable/dialog/WideText.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

using orv::host::MessageCall;
using orv::host::RefDialogEvent;
using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefMessageArea;
using orv::host::RefPropertySet;
using orv::variable::dialog::DialogEvent;
using orv::variable::dialog::EventListener;
using orv::variable::dialog::HostContext;
using orv::variable::dialog::MessageArea;
using orv::variable::dialog::Page;
using orv::variable::dialog::PropertySet;
using orv::variable::dialog::toDLLWString;

namespace {

// Records what it was handed, tagged with its name.
class RecordingListener : public EventListener {
public:
    RecordingListener(QStringList &log, const QString &name) : m_log(log), m_name(name) {}
    void handleEvent(DialogEvent *event) override
    {
        // Only the presence of a set is recorded, giving entries such as "a:1:set" or "a:7:null".
        const PropertySet *set = event->propertySet();
        m_log.append(QStringLiteral("%1:%2:%3")
                         .arg(m_name)
                         .arg(event->eventKind())
                         .arg(set ? "set" : "null"));
    }

private:
    // A reference, so that several listeners write into one list and the order of delivery between
    // them can be checked; the list must outlive the listener.
    QStringList &m_log;
    QString m_name;
};

// Makes distinct non-null addresses, 0x1000 for 1 and 0x2000 for 2. No object lies behind them, so
// they may be stored and compared but never dereferenced.
Page *fakePage(int n)
{
    return reinterpret_cast<Page *>(static_cast<std::uintptr_t>(0x1000 * n));
}

} // namespace

class RefHostContextTest : public QObject {
    Q_OBJECT

private slots:
    // Compares addresses, not contents: the interface and the concrete accessors must hand out the
    // same objects.
    void accessors()
    {
        RefHostContext context;
        HostContext &host = context;
        QCOMPARE(static_cast<const void *>(&host.propertyCatalog()),
                 static_cast<const void *>(&context.catalog()));
        QCOMPARE(static_cast<const void *>(&host.hostServices()),
                 static_cast<const void *>(&context.services()));
        // The inner cast to MessageArea comes first because that base may lie at an offset inside
        // RefMessageArea, and a direct cast to void would keep the address of the whole object.
        QCOMPARE(static_cast<void *>(&host.messageArea()),
                 static_cast<void *>(static_cast<MessageArea *>(&context.messages())));
        QCOMPARE(static_cast<void *>(&host.eventSource()), static_cast<void *>(&context.events()));
        QCOMPARE(context.catalog().categoryNames(), QStringList{"Alarming"});
        RefHostContext empty(RefHostContext::Catalog::Empty);
        QVERIFY(empty.catalog().categoryNames().isEmpty());
    }

    void messageHandles()
    {
        RefMessageArea area;
        MessageArea &host = area;
        // The spies must exist before the first call, as they record only signals emitted after
        // their construction.
        QSignalSpy added(&area, &RefMessageArea::messageAdded);
        QSignalSpy removed(&area, &RefMessageArea::messageRemoved);

        const QString warning = QStringLiteral("Alarm levels should be HI_HI > HI > LO > LO_LO.");
        // Handles count up from 1, across pages: the second message gets 2 although another page
        // adds it.
        QCOMPARE(host.addMessage(fakePage(1), toDLLWString(warning)), 1);
        QCOMPARE(host.addMessage(fakePage(2), toDLLWString(QStringLiteral("Température 温度"))), 2);
        QCOMPARE(added.size(), 2);
        QCOMPARE(added.at(0).at(0).toInt(), 1);
        QCOMPARE(added.at(0).at(1).toString(), warning);
        QCOMPARE(area.messages(), (QMap<int, QString>{{1, warning}, {2, "Température 温度"}}));
        QCOMPARE(area.pageOf(2), fakePage(2));

        host.removeMessage(fakePage(1), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), 1);
        // Unknown and withdrawn handles are ignored.
        host.removeMessage(fakePage(1), 1);
        host.removeMessage(fakePage(1), 99);
        host.removeMessage(nullptr, 0);
        // Still the one signal from the first removal; the three ignored calls emit nothing.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(area.messages(), (QMap<int, QString>{{2, "Température 温度"}}));
        // Handles are never reused.
        QCOMPARE(host.addMessage(fakePage(1), toDLLWString(warning)), 3);

        // The history keeps ignored calls too. A removal shows the text the handle had at that
        // moment, so the second removal of 1 has an empty one.
        const QList<MessageCall> expected = {
            {"addMessage", 1, warning, fakePage(1)},
            {"addMessage", 2, "Température 温度", fakePage(2)},
            {"removeMessage", 1, warning, fakePage(1)},
            {"removeMessage", 1, "", fakePage(1)},
            {"removeMessage", 99, "", fakePage(1)},
            {"removeMessage", 0, "", nullptr},
            {"addMessage", 3, warning, fakePage(1)},
        };
        QVERIFY(area.history() == expected);
    }

    void eventDelivery()
    {
        RefHostContext context;
        QStringList log;
        RecordingListener a(log, "a");
        RecordingListener b(log, "b");
        // Four calls leave three registrations: the null is dropped, while the repeated listener
        // counts twice.
        context.eventSource().addListener(&a);
        context.eventSource().addListener(nullptr);
        context.eventSource().addListener(&b);
        context.eventSource().addListener(&a);
        QCOMPARE(context.events().listenerCount(), 3);

        RefPropertySet set;
        RefDialogEvent event(1, &set);
        QCOMPARE(event.eventKind(), 1);
        QCOMPARE(event.propertySet(), static_cast<PropertySet *>(&set));
        context.events().deliver(event);
        RefDialogEvent other(7, nullptr);
        context.events().deliver(other);
        // Delivery follows the order of registration, a, b, a, and finishes one event before the
        // next begins, which makes six entries for two events.
        QCOMPARE(log, (QStringList{"a:1:set", "b:1:set", "a:1:set", "a:7:null", "b:7:null",
                                   "a:7:null"}));

        // One call removes both registrations of a, taking the count from 3 to 1 and leaving b.
        context.events().removeListener(&a);
        QCOMPARE(context.events().listenerCount(), 1);
    }

    void showHelp()
    {
        RefHostContext context;
        HostContext &host = context;
        // With no handler set the result is 1, and the call is recorded all the same.
        QCOMPARE(host.showHelp("alarms_page.html", "quillet.chm"), 1);
        // Returns 0 only for the matching topic and file and 3 otherwise, so a result of 3 proves
        // that the handler was asked and did not merely fall back to 1.
        context.setHelpHandler([](const QString &topic, const QString &file) {
            return topic == "alarms_page.html" && file == "brask.chm" ? 0 : 3;
        });
        QCOMPARE(host.showHelp("alarms_page.html", "brask.chm"), 0);
        QCOMPARE(host.showHelp("alarms_page.html", "quillet.chm"), 3);
        // Clearing the handler brings back the result 1. The null strings that follow must be
        // accepted and are recorded as empty ones.
        context.setHelpHandler(nullptr);
        QCOMPARE(host.showHelp(nullptr, nullptr), 1);
        using Call = QPair<QString, QString>;
        QCOMPARE(context.helpCalls(), (QList<Call>{{"alarms_page.html", "quillet.chm"},
                                                   {"alarms_page.html", "brask.chm"},
                                                   {"alarms_page.html", "quillet.chm"},
                                                   {"", ""}}));
    }

    void pageWidget()
    {
        RefHostContext context;
        RefHostPageWidget widget(&context);
        orv::variable::dialog::HostPageWidget &host = widget;
        QCOMPARE(host.hostContext(), static_cast<HostContext *>(&context));
        QSignalSpy modified(&widget, &RefHostPageWidget::modified);
        // Each call both raises the counter and emits the signal; two calls in a row are not
        // merged into one.
        host.pageModified();
        host.pageModified();
        QCOMPARE(widget.pageModifiedCount(), 2);
        QCOMPARE(modified.size(), 2);
        // The single hostContext() call above is the one counted; the plain accessors used in
        // between do not add to it.
        QCOMPARE(widget.hostContextCalls(), 1);

        // A widget without a context is allowed and reports null.
        RefHostPageWidget orphan(nullptr);
        QCOMPARE(static_cast<orv::variable::dialog::HostPageWidget &>(orphan).hostContext(),
                 nullptr);
        // The class name comes from the meta-object, so this fails if the class has none of its
        // own and reports its base instead.
        QCOMPARE(QByteArray(widget.metaObject()->className()),
                 QByteArray("orv::host::RefHostPageWidget"));
    }

    void journalComparesWithoutTheHelperHeader()
    {
        // Qt's own QList comparison, with orv::host::toString found by ADL.
        RefPropertySet set;
        // Journaling is switched on before the call that is to be recorded.
        set.setJournaling(true);
        static_cast<PropertySet &>(set).setBool("k", true);
        QCOMPARE(set.journal(), (QList<orv::host::JournalEntry>{{"setBool", "k", "true"}}));
    }
};

// RefHostPageWidget is a widget and needs the application object this main creates.
QTEST_MAIN(RefHostContextTest)
#include "RefHostContextTest.moc"

#include "AlarmingPage.h"

#include "AlarmKeys.h"
#include "AnalogAlarmView.h"
#include "BitArrayAlarmView.h"
#include "BooleanAlarmView.h"
#include "BoundaryText.h"
#include "Check.h"
#include "DefaultAlarmView.h"
#include "HostAccess.h"
#include "StagedPropertySet.h"
#include "TableModelBase.h"
#include "support/exception/NotFound.h"
#include "variable/dialog/DialogEvent.h"
#include "variable/dialog/HostContext.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/PropertySet.h"

#include "variable/dialog/EventSource.h"
#include "variable/dialog/HostPageWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QObject>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>
#include <set>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
const char pageId[] = "Alarming";
const char helpTopic[] = "alarms_page.html";
const char helpFile[] = "quillet.chm";
const char modeHelpFile[] = "brask.chm";

// The model of a view of the stack; null when the stack holds something else.
TableModelBase *modelOf(QWidget *view)
{
    auto *alarmView = dynamic_cast<AlarmView *>(view);
    return alarmView ? dynamic_cast<TableModelBase *>(alarmView->model()) : nullptr;
}

} // namespace

const tesk::DLLWString &AlarmingPage::title()
{
    // Translated once: the host installs the page's translation before it asks.
    static const tesk::DLLWString text = toDLLWString(QObject::tr("Alarming"));
    return text;
}

const tesk::DLLWStringVector &AlarmingPage::ids()
{
    struct PageIds {
        tesk::DLLWStringVector list;
        PageIds() { list.push_back(toDLLWString(QString::fromLatin1(pageId))); }
    };
    static const PageIds pageIds;
    return pageIds.list;
}

const tesk::DLLWStringVector &AlarmingPage::secondaryIds()
{
    return static_cast<Page *>(this)->ids();
}

bool AlarmingPage::queryA()
{
    return true;
}

bool AlarmingPage::queryB()
{
    return true;
}

void AlarmingPage::createWidget(QWidget *parent)
{
    ALARMING_CHECK(parent, return );
    // The host calls this once; a second call must not build a second tree.
    if (m_stack)
        return;
    // The views ask the host while they are built, so record it first. A
    // parent that is no host's page widget has no context to give: the
    // earlier pages keep reaching their host.
    if (auto *hostWidget = dynamic_cast<HostPageWidget *>(parent)) {
        if (HostContext *context = hostWidget->hostContext()) {
            currentHostContext = context;
            currentPage = this;
            context->eventSource().addListener(this);
        }
    }

    // Built under owners of its own and handed to parent only once all of it
    // exists: a host that runs out of memory half-way frees what was built.
    std::unique_ptr<QStackedWidget> views(new QStackedWidget);
    // In the order of ViewIndex; each made only when the one before is held.
    using MakeView = AlarmView *(*)();
    for (MakeView make : {+[]() -> AlarmView * { return new AnalogAlarmView; },
                          +[]() -> AlarmView * { return new BooleanAlarmView; },
                          +[]() -> AlarmView * { return new BitArrayAlarmView; },
                          +[]() -> AlarmView * { return new DefaultAlarmView; }}) {
        std::unique_ptr<AlarmView> view(make());
        view->initialize();
        views->addWidget(view.release());
    }
    // The bad-status alarms of all views share one prefix; the set keeps it once.
    std::set<tesk::DLLString, tesk::DLLStringLess> prefixes;
    for (int index = 0; index < views->count(); ++index)
        if (const TableModelBase *model = modelOf(views->widget(index)))
            for (int row = 0; row < model->alarmCount(); ++row)
                prefixes.insert(model->alarms()[row]->keyPrefix());

    std::unique_ptr<QGroupBox> group(new QGroupBox(QObject::tr("Alarms")));
    auto *inner = new QVBoxLayout;
    group->setLayout(inner);
    QStackedWidget *builtStack = views.get();
    inner->addWidget(views.release(), 1);

    std::unique_ptr<QCheckBox> box(new QCheckBox(QObject::tr("Generate event on value change")));
    std::unique_ptr<QVBoxLayout> outer(new QVBoxLayout);
    outer->setAlignment(Qt::AlignTop);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group.get(), 1);
    auto *checkLayout = new QVBoxLayout;
    checkLayout->setSpacing(0);
    checkLayout->addWidget(box.get(), 0);
    outer->addLayout(checkLayout, 0);

    // From here on nothing can fail: parent takes the widgets.
    parent->setLayout(outer.release());
    group.release();
    m_eventOnChangeBox = box.release();
    m_stack = builtStack;
    m_keyPrefixes.swap(prefixes);
}

void AlarmingPage::load(PropertySet *propertySet)
{
    ALARMING_CHECK(propertySet && m_stack, return );
    const int index = classifyDataType(propertySet->dataType());
    if (TableModelBase *model = modelOf(m_stack->widget(index)))
        model->load(*propertySet);
    m_stack->setCurrentIndex(index);

    bool eventOnDataChange = false;
    try {
        propertySet->getBool(tesk::DLLString(eventOnDataChangeKey), eventOnDataChange);
    } catch (const tesk::exception::NotFound &) {
        eventOnDataChange = false;
    }
    m_eventOnChangeBox->setChecked(eventOnDataChange);
}

void AlarmingPage::store(PropertySet *propertySet, bool include)
{
    ALARMING_CHECK(propertySet && m_stack, return );
    if (!include) {
        if (const PropertyCategory *category = alarmingCategory())
            propertySet->removeCategory(*category);
        return;
    }
    // Every key is built before the first write reaches the host, so that a
    // store that runs out of memory leaves the variable as it was.
    const tesk::DLLString eventOnDataChange(eventOnDataChangeKey);
    m_stage.begin(*propertySet);
    try {
        // Switch off the alarms of every view; the shown one's then write their own.
        for (const tesk::DLLString &prefix : m_keyPrefixes)
            m_stage.setBool(prefix + enabledSuffix, false);
        if (TableModelBase *model = modelOf(m_stack->currentWidget()))
            model->store(m_stage);
    } catch (...) {
        m_stage.abandon();
        throw;
    }
    m_stage.commit();
    // Asked only now: a catalog that fails finds the alarms written.
    if (const PropertyCategory *category = alarmingCategory())
        propertySet->addCategory(*category);
    propertySet->setBool(eventOnDataChange, m_eventOnChangeBox->checkState() == Qt::Checked);
}

bool AlarmingPage::help()
{
    const HostServices *services = hostServices();
    if (!services)
        return false;
    return showHostHelp(helpTopic, services->modeFlag() ? modeHelpFile : helpFile) == 0;
}

int AlarmingPage::classifyDataType(const DataTypeHandle &handle)
{
    const HostServices *services = hostServices();
    if (!services)
        return defaultView;
    // A host that fails without writing the code leaves -1: another type.
    std::int32_t code = -1;
    bool treatAsOther = false;
    services->decodeDataType(handle, code, &treatAsOther, nullptr);
    if (treatAsOther || code < 0)
        return defaultView;
    if (code <= typeUInt64)
        return analogView;
    if (code == typeBoolean)
        return booleanView;
    if (code == typeBitArray)
        return bitArrayView;
    return defaultView;
}

void AlarmingPage::handleEvent(DialogEvent *event)
{
    ALARMING_CHECK(event, return );
    // A page whose widgets could not be built has no views to switch; the
    // listener was registered before the building began.
    if (event->eventKind() != dataTypeChangedEvent || !m_stack)
        return;
    PropertySet *propertySet = event->propertySet();
    if (!propertySet || !propertySet->hasCategory(tesk::DLLString(pageId)))
        return;
    if (classifyDataType(propertySet->dataType()) == m_stack->currentIndex())
        return;
    Page *page = this;
    page->load(propertySet);
    page->store(propertySet, true);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

#include "AlarmingPage.h"

#include "AlarmKeys.h"
#include "AnalogAlarmView.h"
#include "BitArrayAlarmView.h"
#include "BooleanAlarmView.h"
#include "BoundaryText.h"
#include "Check.h"
#include "DefaultAlarmView.h"
#include "TableModelBase.h"
#include "HostAccess.h"
#include "variable/dialog/DialogEvent.h"
#include "variable/dialog/HostContext.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/PropertySet.h"
#include "support/exception/NotFound.h"

#include "variable/dialog/EventSource.h"
#include "variable/dialog/HostPageWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QObject>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
const char pageId[] = "Alarming";
const char eventOnDataChangeKey[] = "Alarming:EventOnDataChange";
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
    ALARMING_CHECK(parent, return);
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

    auto *outer = new QVBoxLayout;
    outer->setAlignment(Qt::AlignTop);
    outer->setContentsMargins(0, 0, 0, 0);

    m_stack = new QStackedWidget;
    // In the order of ViewIndex.
    for (AlarmView *view : {static_cast<AlarmView *>(new AnalogAlarmView),
                            static_cast<AlarmView *>(new BooleanAlarmView),
                            static_cast<AlarmView *>(new BitArrayAlarmView),
                            static_cast<AlarmView *>(new DefaultAlarmView)}) {
        view->initialize();
        m_stack->addWidget(view);
    }

    auto *group = new QGroupBox(QObject::tr("Alarms"));
    auto *inner = new QVBoxLayout;
    inner->addWidget(m_stack, 1);
    group->setLayout(inner);
    outer->addWidget(group, 1);

    auto *checkLayout = new QVBoxLayout;
    checkLayout->setSpacing(0);
    m_eventOnChangeBox = new QCheckBox(QObject::tr("Generate event on value change"));
    checkLayout->addWidget(m_eventOnChangeBox, 0);
    outer->addLayout(checkLayout, 0);

    parent->setLayout(outer);

    // The bad-status alarms of all views share one prefix; the set keeps it once.
    for (int index = 0; index < m_stack->count(); ++index)
        if (const TableModelBase *model = modelOf(m_stack->widget(index)))
            for (int row = 0; row < model->alarmCount(); ++row)
                m_keyPrefixes.insert(model->alarms()[row]->keyPrefix());
}

void AlarmingPage::load(PropertySet *propertySet)
{
    ALARMING_CHECK(propertySet && m_stack, return);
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
    ALARMING_CHECK(propertySet && m_stack, return);
    if (!include) {
        if (const PropertyCategory *category = alarmingCategory())
            propertySet->removeCategory(*category);
        return;
    }
    TableModelBase *model = modelOf(m_stack->currentWidget());
    // Switch off the alarms of every view; the shown one's then write their own.
    for (const tesk::DLLString &prefix : m_keyPrefixes)
        propertySet->setBool(prefix + enabledSuffix, false);
    if (model)
        model->store(*propertySet);
    // Asked only now: a catalog that fails finds the alarms written.
    if (const PropertyCategory *category = alarmingCategory())
        propertySet->addCategory(*category);
    propertySet->setBool(tesk::DLLString(eventOnDataChangeKey),
                         m_eventOnChangeBox->checkState() == Qt::Checked);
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
    ALARMING_CHECK(event && m_stack, return);
    if (event->eventKind() != dataTypeChangedEvent)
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

#pragma once

#include "StagedPropertySet.h"
#include "support/DLLString.h"
#include "support/RefCounted.h"
#include "variable/dialog/DataTypeHandle.h"
#include "variable/dialog/EventListener.h"
#include "variable/dialog/QtPage.h"

#include <cstdint>
#include <set>

class QCheckBox;
class QStackedWidget;

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The Alarming page: the host drives it through Page and QtPage and owns it
// through its reference count; it also listens to the host dialog's events.
class AlarmingPage
    : public tesk::RefCountedImplementation<QtPage, tesk::RefCountedThreadSafePolicy>,
      public EventListener {
public:
    // Indexes of the views in the page's stack.
    enum ViewIndex { analogView = 0, booleanView = 1, bitArrayView = 2, defaultView = 3 };

    AlarmingPage() = default;
    ~AlarmingPage() override = default;

    const tesk::DLLWString &title() override;
    const tesk::DLLWStringVector &ids() override;
    const tesk::DLLWStringVector &secondaryIds() override;
    void load(PropertySet *propertySet) override;
    void store(PropertySet *propertySet, bool include) override;
    bool queryA() override;
    bool help() override;
    bool queryB() override;
    void createWidget(QWidget *parent) override;

    void handleEvent(DialogEvent *event) override;

    // The view index for a variable's data type.
    static int classifyDataType(const DataTypeHandle &handle);

private:
    QStackedWidget *m_stack = nullptr;
    QCheckBox *m_eventOnChangeBox = nullptr;
    std::set<tesk::DLLString, tesk::DLLStringLess> m_keyPrefixes;
    // Where store collects its writes; kept, so that its strings serve again.
    StagedPropertySet m_stage;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

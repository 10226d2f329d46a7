/*
 * Keeps the current host context and page in globals and answers questions about the host through
 * the context. Each function tests the context first, so a call made before it is set gives false,
 * null or an empty optional.
 */
#include "HostAccess.h"

#include "AlarmKeys.h"

#include "support/DLLWStringVector.h"
#include "variable/dialog/HostContext.h"
#include "variable/dialog/PropertyCatalog.h"
#include "variable/dialog/PropertyCategory.h"
#include "variable/dialog/VariablePropertyEnum.h"
#include "variable/dialog/WideText.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Each thread has its own copy, which starts as null: a thread that never set it sees no host even
// while another thread has one. currentPage below is shared by all threads.
thread_local HostContext *currentHostContext = nullptr;
Page *currentPage = nullptr;

bool hostRecorded()
{
    return currentHostContext != nullptr;
}

const HostServices *hostServices()
{
    return currentHostContext ? &currentHostContext->hostServices() : nullptr;
}

MessageArea *hostMessageArea()
{
    return currentHostContext ? &currentHostContext->messageArea() : nullptr;
}

const PropertyCategory *alarmingCategory()
{
    return currentHostContext ? currentHostContext->propertyCatalog().category(alarmingCategoryName)
                              : nullptr;
}

std::optional<QStringList> alarmingChoices(const tesk::DLLWString &key)
{
    if (!currentHostContext)
        return std::nullopt;
    QStringList choices;
    const PropertyCategory *category = alarmingCategory();
    // From here on a host exists, so a failure returns an empty list and not nullopt; callers can
    // tell the two apart.
    if (!category)
        return choices;
    const auto *property =
        dynamic_cast<const VariablePropertyEnum *>(category->property(key.c_str()));
    // The cast gives null for a missing property as well as for one of another type, so one test
    // covers both.
    if (!property)
        return choices;
    const tesk::DLLWStringVector &texts = property->choices();
    for (std::size_t i = 0; i < texts.size(); ++i)
        choices.append(fromWide(texts[i]));
    return choices;
}

std::optional<std::int32_t> showHostHelp(const char *topic, const char *file)
{
    if (!currentHostContext)
        return std::nullopt;
    return currentHostContext->showHelp(topic, file);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

// The property path: arbitrary bytes become a variable's property set (keys
// at and near the real ones, values of any type: NaN, infinities, huge and
// non-ASCII texts), which one of the four table models or the whole page
// loads and stores. Afterwards every priority is within 0 to 1000, and a
// second load and store, by a fresh model or page, writes the very same set.

#include "OffscreenApplication.h"

#include "host/reference/RefEventSource.h"
#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AlarmView.h"
#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QStackedWidget>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

using namespace orv::variable::dialog::plugins;
using orv::host::RefDialogEvent;
using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

const char *const prefixes[] = {"Alarming:HiHi",   "Alarming:Hi",     "Alarming:Lo",
                                "Alarming:LoLo",   "Alarming:Status", "Alarming:ROC",
                                "Alarming:Boolean", "Alarming:BitArray"};
const char *const suffixes[] = {":Enabled",   ":Priority",  ":Name",        ":AckType",
                                ":Area",      ":Description", ":AllowLog",  ":Limit",
                                ":Deadband",  ":ROCChange", ":ROCTime",     ":AlarmOn",
                                ":InvertMask", ":SelectMask"};

template <std::size_t n> const char *oneOf(FuzzedDataProvider &input, const char *const (&list)[n])
{
    return list[input.ConsumeIntegralInRange<std::size_t>(0, n - 1)];
}

std::string keyFrom(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return "Alarming:EventOnDataChange";
    case 1: // near a real key: another letter case, or a random suffix
        return std::string("alarming:") + (oneOf(input, prefixes) + 9) + oneOf(input, suffixes);
    case 2:
        return oneOf(input, prefixes) + input.ConsumeRandomLengthString(12);
    case 3:
        return input.ConsumeRandomLengthString(24);
    default:
        return std::string(oneOf(input, prefixes)) + oneOf(input, suffixes);
    }
}

double doubleFrom(FuzzedDataProvider &input)
{
    static const double special[] = {std::numeric_limits<double>::quiet_NaN(),
                                     -std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::lowest(),
                                     std::numeric_limits<double>::denorm_min(),
                                     -0.0,
                                     9.223372036854775807e18,
                                     1.8446744073709551615e19,
                                     0.062};
    if (input.ConsumeBool())
        return special[input.ConsumeIntegralInRange<std::size_t>(0, std::size(special) - 1)];
    return input.ConsumeFloatingPoint<double>();
}

std::string textFrom(FuzzedDataProvider &input)
{
    std::string text = input.ConsumeRandomLengthString(48);
    if (input.ConsumeIntegralInRange(0, 15) == 0) // huge
        text = std::string(70000, text.empty() ? 'x' : text[0]) + text;
    return text;
}

void fill(RefPropertySet &set, FuzzedDataProvider &input)
{
    const int entries = input.ConsumeIntegralInRange(0, 48);
    for (int i = 0; i < entries && input.remaining_bytes() > 0; ++i) {
        const std::string key = keyFrom(input);
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            set.putString(key, textFrom(input));
            break;
        case 1:
            set.putDouble(key, doubleFrom(input));
            break;
        case 2:
            set.putUInt(key, input.ConsumeIntegral<std::uint32_t>());
            break;
        case 3:
            set.putInt(key, input.ConsumeIntegral<std::int32_t>());
            break;
        default:
            set.putBool(key, input.ConsumeBool());
            break;
        }
    }
}

// The type handle of a data type code, sometimes one that decodes as
// "another type" or fails.
orv::variable::dialog::DataTypeHandle typeFrom(RefHostContext &context, FuzzedDataProvider &input)
{
    const std::int32_t code = input.ConsumeIntegralInRange(-2, 15);
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return context.services().registerType(code, true);
    case 1:
        return context.services().registerType(code, false, -1);
    case 2:
        return {};
    default:
        return context.services().typeHandle(code);
    }
}

void requirePriorities(const TableModelBase &model)
{
    for (int row = 0; row < model.alarmCount(); ++row) {
        const std::int32_t priority = model.alarms()[row]->priority();
        require(priority >= Alarm::minimumPriority && priority <= Alarm::maximumPriority);
    }
}

void requireSame(const RefPropertySet &a, const RefPropertySet &b)
{
    // As text, so that NaN equals NaN and -0 differs from 0.
    require(a.describeAll() == b.describeAll());
    require(a.categories() == b.categories());
}

std::unique_ptr<TableModelBase> newModel(int which)
{
    switch (which) {
    case 0:
        return std::make_unique<AnalogTableModel>();
    case 1:
        return std::make_unique<BooleanTableModel>();
    case 2:
        return std::make_unique<BitArrayTableModel>();
    default:
        return std::make_unique<DefaultTableModel>();
    }
}

void modelPath(int which, RefHostContext &context, const RefPropertySet &original)
{
    currentHostContext = &context;
    RefPropertySet once = original;
    {
        const std::unique_ptr<TableModelBase> model = newModel(which);
        model->load(original);
        requirePriorities(*model);
        model->store(once);
    }
    RefPropertySet twice = once;
    const std::unique_ptr<TableModelBase> model = newModel(which);
    model->load(once);
    model->store(twice);
    requireSame(twice, once);
    currentHostContext = nullptr;
}

// A page as a host makes it, kept alive by its widget for the page's life.
struct HostedPage {
    explicit HostedPage(RefHostContext &context) : widget(&context)
    {
        page = new AlarmingPage;
        page->addRef();
        page->createWidget(&widget);
    }
    ~HostedPage()
    {
        page->release();
        currentHostContext = nullptr;
        currentPage = nullptr;
    }

    void requirePriorities() const
    {
        const auto *stack = widget.findChild<QStackedWidget *>();
        for (int view = 0; view < stack->count(); ++view)
            ::requirePriorities(*static_cast<const TableModelBase *>(
                static_cast<AlarmView *>(stack->widget(view))->model()));
    }

    RefHostPageWidget widget;
    AlarmingPage *page = nullptr;
};

void pagePath(RefHostContext &context, RefPropertySet &set, FuzzedDataProvider &input)
{
    {
        HostedPage hosted(context);
        hosted.page->load(&set);
        hosted.requirePriorities();
        if (input.ConsumeBool()) {
            // The variable's type changes while the dialog is open.
            set.setDataType(typeFrom(context, input));
            if (input.ConsumeBool())
                set.addCategoryName("Alarming");
            RefDialogEvent event(1, &set);
            context.events().deliver(event);
            context.events().removeListener(hosted.page);
            hosted.requirePriorities();
        }
        hosted.page->store(&set, input.ConsumeIntegralInRange(0, 7) != 0);
    }
    RefPropertySet again = set;
    HostedPage fresh(context);
    fresh.page->load(&again);
    fresh.page->store(&again, true);
    if (set.hasCategoryName("Alarming"))
        requireSame(again, set);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::startOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    RefHostContext context;
    RefPropertySet set;
    set.setDataType(typeFrom(context, input));
    const int target = input.ConsumeIntegralInRange(0, 4);
    fill(set, input);
    if (target < 4)
        modelPath(target, context, set);
    else
        pagePath(context, set, input);
    return 0;
}

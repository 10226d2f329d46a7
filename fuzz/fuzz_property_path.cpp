// The property path: arbitrary bytes become a variable's property set (keys
// at and near the real ones, values of any type: NaN, infinities, huge and
// non-ASCII texts), which one of the four table models or the whole page
// loads and stores. Afterwards every priority is within 0 to 1000, and a
// second load and store, by a fresh model or the page reset to its defaults,
// writes the very same set. The page sometimes gets a data-type change event
// in between (which it follows only for a variable of its category, when the
// type needs another view) and is sometimes stored with include false (which
// only drops its category). The page is built once, as a host keeps its
// dialog, so that many property sets a second go through it.

#include "FuzzChecks.h"
#include "FuzzTables.h"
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

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using namespace orv::variable::dialog::plugins;
using orv::host::RefDialogEvent;
using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;

namespace {

using fuzzing::newModel;
using fuzzing::oneOf;
using fuzzing::prefixes;
using fuzzing::require;
using fuzzing::suffixes;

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

// Handles of every data type code, registered once: plain, decoding as
// "another type", failing; and the handle the host never registered.
struct TypeHandles {
    static constexpr std::int32_t lowest = -2;
    static constexpr std::int32_t highest = 15;
    static constexpr std::size_t codes = highest - lowest + 1;
    orv::variable::dialog::DataTypeHandle plain[codes];
    orv::variable::dialog::DataTypeHandle other[codes];
    orv::variable::dialog::DataTypeHandle failing[codes];

    explicit TypeHandles(RefHostContext &context)
    {
        for (std::int32_t code = lowest; code <= highest; ++code) {
            plain[code - lowest] = context.services().typeHandle(code);
            other[code - lowest] = context.services().registerType(code, true);
            failing[code - lowest] = context.services().registerType(code, false, -1);
        }
    }

    orv::variable::dialog::DataTypeHandle from(FuzzedDataProvider &input) const
    {
        const std::int32_t code = input.ConsumeIntegralInRange(lowest, highest);
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return other[code - lowest];
        case 1:
            return failing[code - lowest];
        case 2:
            return {};
        default:
            return plain[code - lowest];
        }
    }
};

void requirePriorities(const TableModelBase &model)
{
    for (int row = 0; row < model.alarmCount(); ++row) {
        const std::int32_t priority = model.alarms()[row]->priority();
        require(priority >= Alarm::minimumPriority && priority <= Alarm::maximumPriority);
    }
}

// Same keys, types and values, where NaN equals NaN and -0 differs from 0;
// and the same categories.
void requireSame(const RefPropertySet &a, const RefPropertySet &b)
{
    const std::vector<std::string> keys = a.keys();
    require(keys == b.keys());
    for (const std::string &key : keys) {
        const RefPropertySet::Value x = *a.value(key);
        const RefPropertySet::Value y = *b.value(key);
        require(x.index() == y.index());
        if (const double *d = std::get_if<double>(&x)) {
            const double e = std::get<double>(y);
            require(std::isnan(*d) ? std::isnan(e) : std::memcmp(d, &e, sizeof e) == 0);
        } else {
            require(x == y);
        }
    }
    require(a.categories() == b.categories());
}

// The dialog of one process: one host context, one page built once, as a
// host keeps its dialog and shows variable after variable in it.
struct Dialog {
    Dialog() : handles(context), widget(&context)
    {
        page = new AlarmingPage;
        page->addRef();
        page->createWidget(&widget);
        stack = widget.findChild<QStackedWidget *>();
        require(stack && stack->count() == 4);
        // Every setting of every alarm at its default, written by fresh models.
        for (int which = 0; which < 4; ++which) {
            const std::unique_ptr<TableModelBase> model = newModel(which);
            for (int row = 0; row < model->alarmCount(); ++row) {
                Alarm &alarm = *model->alarms()[row];
                const bool enabled = alarm.enabled();
                alarm.setEnabled(true);
                alarm.write(defaults);
                defaults.putBool(std::string(alarm.keyPrefix().c_str()) + ":Enabled", enabled);
            }
        }
        defaults.putBool("Alarming:EventOnDataChange", false);
        // A reset page must be a fresh one, cell for cell.
        const QStringList freshCells = cells();
        reset();
        require(cells() == freshCells);
    }
    ~Dialog()
    {
        context.events().removeListener(page);
        page->release();
    }

    // Every view loads the defaults, so that nothing an input left (a limit
    // kept because its key was missing, the check box) reaches the next one;
    // then the analog view is shown, as on a fresh page.
    void reset()
    {
        static const std::int32_t viewTypes[] = {13, 10, 11, 1};
        for (const std::int32_t code : viewTypes) {
            defaults.setDataType(context.services().typeHandle(code));
            page->load(&defaults);
        }
        context.messages().clearHistory();
    }

    int shownView() const { return stack->currentIndex(); }

    // What every cell of every view shows.
    QStringList cells() const
    {
        QStringList texts{QString::number(shownView())};
        for (int view = 0; view < stack->count(); ++view) {
            const QAbstractItemModel &model =
                *static_cast<AlarmView *>(stack->widget(view))->model();
            for (int row = 0; row < model.rowCount(); ++row)
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QModelIndex cell = model.index(row, column);
                    const QVariant value = cell.data(Qt::EditRole);
                    texts << (value.userType() == QMetaType::Double
                                  ? QString::number(value.toDouble(), 'g', 17)
                                  : value.toString())
                          << cell.data(Qt::CheckStateRole).toString();
                }
        }
        return texts;
    }

    void requirePriorities() const
    {
        for (int view = 0; view < stack->count(); ++view)
            ::requirePriorities(*static_cast<const TableModelBase *>(
                static_cast<AlarmView *>(stack->widget(view))->model()));
    }

    RefHostContext context;
    TypeHandles handles;
    RefHostPageWidget widget;
    AlarmingPage *page = nullptr;
    QStackedWidget *stack = nullptr;
    RefPropertySet defaults;
};

Dialog *dialog = nullptr;

void modelPath(int which, const RefPropertySet &original)
{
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
}

void pagePath(RefPropertySet &set, FuzzedDataProvider &input)
{
    Dialog &d = *dialog;
    AlarmingPage &page = *d.page;
    page.load(&set);
    d.requirePriorities();
    require(d.shownView() == AlarmingPage::classifyDataType(set.dataType()));
    // The type the shown view was last loaded for.
    orv::variable::dialog::DataTypeHandle loadedType = set.dataType();
    if (input.ConsumeBool()) {
        // The variable's type changes while the dialog is open. The page
        // follows only a variable that has its category and only when the
        // type needs another view; otherwise the event changes nothing.
        const int viewBefore = d.shownView();
        set.setDataType(d.handles.from(input));
        if (input.ConsumeBool())
            set.addCategoryName("Alarming");
        const int newView = AlarmingPage::classifyDataType(set.dataType());
        const bool follows = set.hasCategoryName("Alarming") && newView != viewBefore;
        const RefPropertySet before = set;
        RefDialogEvent event(1, &set);
        d.context.events().deliver(event);
        if (follows) {
            loadedType = set.dataType();
            require(d.shownView() == newView);
        } else {
            require(d.shownView() == viewBefore);
            requireSame(set, before);
        }
        d.requirePriorities();
    }
    if (input.ConsumeIntegralInRange(0, 7) == 0) {
        // Left out of the variable: the category goes, no key is written.
        const RefPropertySet before = set;
        page.store(&set, false);
        RefPropertySet expected = before;
        expected.removeCategoryName("Alarming");
        requireSame(set, expected);
        return;
    }
    page.store(&set, true);
    require(set.hasCategoryName("Alarming"));
    // The dialog opened again for the variable as stored.
    RefPropertySet again = set;
    again.setDataType(loadedType);
    d.reset();
    page.load(&again);
    page.store(&again, true);
    requireSame(again, set);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::startOffscreenApplication();
    static Dialog process;
    dialog = &process;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    RefPropertySet set;
    set.setDataType(dialog->handles.from(input));
    const int target = input.ConsumeIntegralInRange(0, 4);
    fill(set, input);
    if (target < 4) {
        modelPath(target, set);
    } else {
        pagePath(set, input);
        // Before the input ends, so that it ends with what it allocated freed.
        dialog->reset();
    }
    return 0;
}

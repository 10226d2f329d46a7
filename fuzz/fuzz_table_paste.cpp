// Pasting clipboard text into the page's alarm tables. The bytes give a table
// (one of the four, loaded from a variable of some data type with alarms on
// and off) and text in the spreadsheets' form: values separated by tabs, rows
// by line breaks, quoted values, numbers, check-box words, hexadecimal masks,
// choices and noise, pasted at some cell. Afterwards every priority is within
// 0 to 1000, and the table's own copy, pasted back onto it at its first cell, changes nothing:
// copy and paste agree on every value the table shows.

#include "FuzzChecks.h"
#include "FuzzTables.h"
#include "OffscreenApplication.h"

#include "host/reference/RefHostContext.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/TableClipboard.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace orv::variable::dialog::plugins;
using orv::host::RefHostContext;
using orv::host::RefPropertySet;

namespace {

using fuzzing::newModel;
using fuzzing::prefixes;
using fuzzing::require;

// One value of the clipboard text.
std::string valueFrom(FuzzedDataProvider &input)
{
    static const char *const known[] = {
        "true",         "false",  "TRUE",     "1",          "0",    "-7.5",
        "1e308",        "-1e400", "nan",      "inf",        "0x1F", "0xffffffff",
        "0x100000000",  "ffff",   "High",     "Low",        "Any",  "All",
        "None",         "Auto",   "Manual",   "1000",       "1001", "-1",
        "4294967296",   "0.062",  "\"a\tb\"", "\"a\"\"b\"", "\"",   "Temp\xc3\xa9rature",
        "\xe6\xb8\xa9", "",       " 5 ",      "1,5"};
    if (input.ConsumeIntegralInRange(0, 3) == 0)
        return input.ConsumeRandomLengthString(12);
    return known[input.ConsumeIntegralInRange<std::size_t>(0, std::size(known) - 1)];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::startOffscreenApplication();
    static RefHostContext context;
    currentHostContext = &context;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    auto &context = *static_cast<RefHostContext *>(currentHostContext);
    const std::unique_ptr<TableModelBase> model = newModel(input.ConsumeIntegralInRange(0, 3));

    RefPropertySet set;
    static const std::int32_t codes[] = {0, 1, 2, 4, 7, 9, 10, 13, 11};
    set.setDataType(context.services().typeHandle(
        codes[input.ConsumeIntegralInRange<std::size_t>(0, std::size(codes) - 1)]));
    for (const char *prefix : prefixes) {
        const std::string p = prefix;
        if (!input.ConsumeBool())
            continue;
        set.putBool(p + ":Enabled", input.ConsumeBool());
        set.putInt(p + ":Priority", input.ConsumeIntegralInRange(0, 1000));
        for (const char *suffix : {":Name", ":AckType", ":Area", ":Description"})
            set.putString(p + suffix, "x");
        set.putBool(p + ":AllowLog", input.ConsumeBool());
        set.putDouble(p + ":Limit", input.ConsumeFloatingPointInRange(-100.0, 100.0));
        set.putDouble(p + ":Deadband", 0.01);
    }
    model->load(set);

    // The text, and where it goes.
    std::string text;
    const int rows = input.ConsumeIntegralInRange(1, 8);
    for (int row = 0; row < rows; ++row) {
        const int columns = input.ConsumeIntegralInRange(1, 12);
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += '\t';
            text += valueFrom(input);
        }
        text += input.ConsumeIntegralInRange(0, 3) == 0 ? "\r\n" : "\n";
    }
    if (input.ConsumeBool())
        text = input.ConsumeRemainingBytesAsString();
    const QModelIndex start =
        model->index(input.ConsumeIntegralInRange(0, model->rowCount() - 1),
                     input.ConsumeIntegralInRange(0, model->columnCount() - 1));
    const PasteResult pasted =
        pasteCells(*model, start, QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                   CellChoices());
    require(pasted.pasted >= 0 && pasted.unchanged >= 0 && pasted.refused >= 0);
    for (int row = 0; row < model->alarmCount(); ++row) {
        const std::int32_t priority = model->alarms()[row]->priority();
        require(priority >= Alarm::minimumPriority && priority <= Alarm::maximumPriority);
    }

    // The whole table copied and pasted back onto itself changes nothing.
    QModelIndexList all;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            all << model->index(row, column);
    const QString copied = copyCells(*model, all).value_or(QString());
    RefPropertySet before;
    model->store(before);
    const PasteResult again = pasteCells(*model, model->index(0, 0), copied, CellChoices());
    require(again.pasted == 0);
    require(copyCells(*model, all) == copied);
    RefPropertySet after;
    model->store(after);
    require(after.describeAll() == before.describeAll());
    return 0;
}

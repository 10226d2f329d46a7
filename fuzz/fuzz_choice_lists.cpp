// The page's choice lists as a host hands them in: the alarm-on choices of the
// Boolean and bit-array tables and each alarm's acknowledgement types, from
// the bytes: missing, described but not enumerated, empty, with duplicates,
// empty texts, very long or non-ASCII texts. A table of the page is built on
// them (one input in sixteen the whole view; the others only its model and
// the choice delegates, on the choices fetched from the host the view's way,
// which is many times faster) and loaded with stored texts that are among the
// choices or not; the editor of a choice cell then
// - lists the host's choices in the host's order, and a stored text the
//   choices lack as a first entry of its own, shown but not to be chosen;
// - changes nothing when it is committed as opened;
// - writes exactly the choice picked, which the page then stores.

#include "FuzzChecks.h"
#include "FuzzTables.h"
#include "OffscreenApplication.h"

#include "host/reference/RefHostContext.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AckTypeItemDelegate.h"
#include "variable/dialog/plugins/alarming/AnalogAlarmView.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarmView.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanAlarmView.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultAlarmView.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"
#include "variable/dialog/plugins/alarming/EnumItemDelegate.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QComboBox>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace orv::variable::dialog::plugins;
using orv::host::RefHostContext;
using orv::host::RefPropertySet;

namespace {

using fuzzing::newModel;
using fuzzing::prefixes;
using fuzzing::require;

QString textFrom(FuzzedDataProvider &input, const QStringList &earlier)
{
    static const char *const known[] = {"High",
                                        "Low",
                                        "Any",
                                        "All",
                                        "None",
                                        "Auto",
                                        "Manual",
                                        "",
                                        "high",
                                        "Temp\xc3\xa9rature",
                                        "\xe6\xb8\xa9\xe5\xba\xa6",
                                        " Auto"};
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        if (!earlier.isEmpty()) // a duplicate
            return earlier[input.ConsumeIntegralInRange<int>(0, earlier.size() - 1)];
        return QString();
    case 1: // very long
        return QString(input.ConsumeIntegralInRange(1000, 20000), QChar(0x6e29));
    case 2:
        return QString::fromUtf8(input.ConsumeRandomLengthString(24).c_str());
    default:
        return QString::fromUtf8(
            known[input.ConsumeIntegralInRange<std::size_t>(0, std::size(known) - 1)]);
    }
}

// The host's description of key: nothing, a plain property, or choices.
std::optional<QStringList> describe(orv::host::RefPropertyCategory &category, const QString &key,
                                    FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return std::nullopt;
    case 1:
        category.addPlain(key);
        return std::nullopt;
    default: {
        QStringList choices;
        const int count = input.ConsumeIntegralInRange(0, 6);
        for (int i = 0; i < count; ++i)
            choices << textFrom(input, choices);
        category.addEnum(key, choices);
        return choices;
    }
    }
}

// The views' own fetch of a host's enumerated choices.
struct ChoiceSource : AlarmView {
    using AlarmView::enumeratedChoices;
};

// A table and the delegate of each column: a whole view, or a model with the
// choice delegates where the view puts them.
struct Table {
    std::unique_ptr<AlarmView> view;
    std::unique_ptr<TableModelBase> ownModel;
    TableModelBase *model = nullptr;
    std::map<int, std::unique_ptr<QAbstractItemDelegate>> delegates;

    QAbstractItemDelegate *delegateFor(int column) const
    {
        if (view)
            return view->itemDelegateForColumn(column);
        const auto found = delegates.find(column);
        return found == delegates.end() ? nullptr : found->second.get();
    }
};

std::unique_ptr<AlarmView> newView(int which)
{
    switch (which) {
    case 0:
        return std::make_unique<AnalogAlarmView>();
    case 1:
        return std::make_unique<BooleanAlarmView>();
    case 2:
        return std::make_unique<BitArrayAlarmView>();
    default:
        return std::make_unique<DefaultAlarmView>();
    }
}

// The choices the host offers for a cell, as the host described them.
struct Offered {
    std::map<std::string, QStringList> byKey;

    QStringList operator()(const std::string &key) const
    {
        const auto found = byKey.find(key);
        return found == byKey.end() ? QStringList() : found->second;
    }
};

// The key of a cell that holds one of the host's choices, or nothing.
std::string choiceKey(const Table &table, int row, int column)
{
    const Alarm &alarm = *table.model->alarms()[row];
    QAbstractItemDelegate *delegate = table.delegateFor(column);
    if (qobject_cast<AckTypeItemDelegate *>(delegate))
        return std::string(alarm.keyPrefix().c_str()) + ":AckType";
    if (qobject_cast<EnumItemDelegate *>(delegate) &&
        (alarm.kind() == kindBoolean || alarm.kind() == kindBitArray))
        return std::string(alarm.keyPrefix().c_str()) + ":AlarmOn";
    return std::string();
}

void checkCell(QAbstractItemDelegate &delegate, TableModelBase &model, const QModelIndex &cell,
               const QStringList &choices, FuzzedDataProvider &input, QWidget &parent)
{
    const QString before = cell.data(Qt::DisplayRole).toString();
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    require(combo != nullptr);
    delegate.setEditorData(combo, cell);

    const bool kept = !before.isEmpty() && !choices.contains(before);
    const int offset = kept ? 1 : 0;
    require(combo->count() == choices.size() + offset);
    for (int i = 0; i < choices.size(); ++i)
        require(combo->itemText(i + offset) == choices[i]);
    if (kept) {
        require(combo->itemText(0) == before && combo->currentIndex() == 0);
        const auto *items = qobject_cast<QStandardItemModel *>(combo->model());
        require(items && !(items->item(0)->flags() & Qt::ItemIsEnabled));
    } else {
        require(combo->currentIndex() ==
                (before.isEmpty() && !choices.contains(before) ? -1 : choices.indexOf(before)));
    }
    // Committed as opened: nothing changes.
    delegate.setModelData(combo, &model, cell);
    require(cell.data(Qt::DisplayRole).toString() == before);
    if (choices.isEmpty())
        return;
    const int picked = input.ConsumeIntegralInRange<int>(0, choices.size() - 1);
    combo->setCurrentIndex(picked + offset);
    delegate.setModelData(combo, &model, cell);
    require(cell.data(Qt::DisplayRole).toString() == choices[picked]);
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
    RefHostContext context(RefHostContext::Catalog::Empty);
    orv::host::RefPropertyCategory &category = context.catalog().addCategory("Alarming");
    Offered offered;
    for (const char *key : {"Alarming:Boolean:AlarmOn", "Alarming:BitArray:AlarmOn"})
        if (const auto choices = describe(category, key, input))
            offered.byKey[key] = *choices;
    for (const char *prefix : prefixes) {
        const std::string key = std::string(prefix) + ":AckType";
        if (const auto choices = describe(category, QString::fromStdString(key), input))
            offered.byKey[key] = *choices;
    }
    currentHostContext = &context;
    currentPage = nullptr;

    Table table;
    const int which = input.ConsumeIntegralInRange(0, 3);
    if (input.ConsumeIntegralInRange(0, 15) == 0) {
        table.view = newView(which);
        table.view->initialize();
        table.model = static_cast<TableModelBase *>(table.view->model());
    } else {
        table.ownModel = newModel(which);
        table.model = table.ownModel.get();
        table.delegates[table.model->columnCount() - 4] = std::make_unique<AckTypeItemDelegate>();
        if (which == 1 || which == 2)
            table.delegates[3] = std::make_unique<EnumItemDelegate>(ChoiceSource::enumeratedChoices(
                which == 1 ? "Alarming:Boolean:AlarmOn" : "Alarming:BitArray:AlarmOn"));
    }
    TableModelBase &model = *table.model;
    static QWidget editorParent;

    // Every alarm on and complete, with stored texts among the choices or not.
    RefPropertySet set;
    for (const char *prefix : prefixes) {
        const std::string p = prefix;
        set.putBool(p + ":Enabled", true);
        set.putInt(p + ":Priority", 1);
        for (const char *suffix : {":Name", ":Area", ":Description"})
            set.putString(p + suffix, "x");
        set.putBool(p + ":AllowLog", true);
        set.putDouble(p + ":Limit", 1.0);
        set.putDouble(p + ":Deadband", 0.0);
        set.putUInt(p + ":InvertMask", 0);
        set.putUInt(p + ":SelectMask", 1);
        for (const char *suffix : {":AckType", ":AlarmOn"}) {
            const std::string key = p + suffix;
            const QStringList choices = offered(key);
            if (!choices.isEmpty() && input.ConsumeBool())
                set.putString(key, choices[input.ConsumeIntegralInRange<int>(0, choices.size() - 1)]
                                       .toStdString());
            else if (input.ConsumeBool())
                set.putString(key, textFrom(input, choices).toStdString());
        }
    }
    model.load(set);

    // The editors of one or two of the choice cells (an editor is a widget,
    // the dearest part of an input).
    std::vector<QModelIndex> choiceCells;
    for (int row = 0; row < model.alarmCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            if (!choiceKey(table, row, column).empty() &&
                (model.flags(model.index(row, column)) & Qt::ItemIsEditable))
                choiceCells.push_back(model.index(row, column));
    for (int edits = input.ConsumeIntegralInRange(1, 2); edits > 0 && !choiceCells.empty();
         --edits) {
        const QModelIndex cell =
            choiceCells[input.ConsumeIntegralInRange<std::size_t>(0, choiceCells.size() - 1)];
        checkCell(*table.delegateFor(cell.column()), model, cell,
                  offered(choiceKey(table, cell.row(), cell.column())), input, editorParent);
    }

    // What the cells show is what the page stores; a switched-off alarm
    // writes no acknowledgement type.
    RefPropertySet stored;
    model.store(stored);
    for (int row = 0; row < model.alarmCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const std::string key = choiceKey(table, row, column);
            if (key.empty() || (!model.alarms()[row]->enabled() &&
                                key.compare(key.size() - 8, 8, ":AckType") == 0))
                continue;
            const auto value = stored.stringValue(key);
            require(value && QString::fromStdString(*value) ==
                                 model.index(row, column).data(Qt::DisplayRole).toString());
        }
    }
    currentHostContext = nullptr;
    return 0;
}

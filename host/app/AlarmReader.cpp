/*
 * Turns a variable's stored properties into alarm settings by loading them into the table model
 * that fits its data type. read() first builds a byte key from the alarm properties and returns
 * the kept result if that key was read before. Otherwise readWithPage() loads a new model, with
 * the library's host context pointer switched for the load, and settingOf() copies each alarm out.
 * A result is kept only when the load asked for nothing but alarm keys, since the byte key covers
 * no other properties.
 */
#include "host/app/AlarmReader.h"

#include "host/app/PrefixWatchedProperties.h"
#include "host/app/ReadOnlyProperties.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/AnalogAlarm.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarm.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanAlarm.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/ROCAlarm.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog;
using namespace variable::dialog::plugins;

// readWithPage() casts the model by the same AlarmTable value, so each case must return the class
// that belongs to it.
std::unique_ptr<TableModelBase> newTable(AlarmTable table)
{
    switch (table) {
    case AlarmTable::Analog:
        return std::make_unique<AnalogTableModel>();
    case AlarmTable::Boolean:
        return std::make_unique<BooleanTableModel>();
    case AlarmTable::BitArray:
        return std::make_unique<BitArrayTableModel>();
    case AlarmTable::Default:
        break;
    }
    return std::make_unique<DefaultTableModel>();
}

AlarmSetting settingOf(const Alarm &alarm)
{
    AlarmSetting setting;
    const tesk::DLLString &prefix = alarm.keyPrefix();
    // sizeof counts the terminating zero of the prefix array, hence the -1. An alarm's prefix must
    // start with alarmKeyPrefix: with a shorter one the unsigned subtraction below would wrap.
    const std::size_t skipped = sizeof(alarmKeyPrefix) - 1;
    setting.key =
        QString::fromUtf8(prefix.c_str() + skipped, static_cast<int>(prefix.size() - skipped));
    setting.kind = alarm.kind();
    setting.typeName = alarm.typeName();
    setting.enabled = alarm.enabled();
    setting.name = alarm.name();
    setting.priority = alarm.priority();
    setting.ackType = alarm.ackType();
    setting.area = alarm.area();
    setting.description = alarm.description();
    setting.allowLog = alarm.allowLog();
    // The kind alone decides the cast, which is not checked at run time, so kind() must agree with
    // the alarm's class. Fields that belong to other kinds keep the defaults of AlarmSetting.
    switch (alarm.kind()) {
    case kindLevel: {
        const auto &level = static_cast<const AnalogAlarm &>(alarm);
        setting.limit = level.limit();
        setting.deadband = level.deadband();
        break;
    }
    case kindRateOfChange: {
        const auto &roc = static_cast<const ROCAlarm &>(alarm);
        setting.change = roc.change();
        setting.time = roc.time();
        break;
    }
    case kindBoolean:
        setting.alarmOn = static_cast<const BooleanAlarm &>(alarm).alarmOn();
        break;
    case kindBitArray: {
        const auto &bits = static_cast<const BitArrayAlarm &>(alarm);
        setting.alarmOn = bits.alarmOn();
        setting.invertMask = bits.invertMask();
        setting.selectMask = bits.selectMask();
        break;
    }
    default:
        break;
    }
    return setting;
}

// Copies the object's raw bytes, so T must be trivially copyable; padding inside it could give
// equal values different keys.
template <class T>
void appendBytes(std::string &out, const T &value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

void appendText(std::string &out, std::string_view text)
{
    // The length keeps neighbours apart: "ab" then "c" and "a" then "bc" would otherwise both add
    // abc.
    appendBytes(out, text.size());
    out.append(text);
}

// What a read by the page can depend on when it reads alarm keys only: the
// table, the data type and each alarm key with its type and exact value
// (numbers bit for bit). Lengths go first, so no two differ in one key.
void readKey(const Variable &variable, AlarmTable table, std::string &key)
{
    key.clear();
    appendBytes(key, static_cast<int>(table));
    appendBytes(key, variable.dataType);
    const std::string_view prefix(alarmKeyPrefix);
    variable.properties.forEach([&](std::string_view name, const RefPropertySet::ValueRef &value) {
        if (name.substr(0, prefix.size()) != prefix)
            return;
        appendText(key, name);
        // The type goes before the value, so that an Int 1 and a UInt 1 don't give the same key.
        appendBytes(key, value.type());
        switch (value.type()) {
        case RefPropertySet::ValueType::String:
            appendText(key, value.text());
            break;
        case RefPropertySet::ValueType::Double:
            // By their bits 0.0 and -0.0 give two keys; that costs one more read, not a wrong
            // result.
            appendBytes(key, value.doubleValue());
            break;
        case RefPropertySet::ValueType::UInt:
            appendBytes(key, value.uintValue());
            break;
        case RefPropertySet::ValueType::Int:
            appendBytes(key, value.intValue());
            break;
        case RefPropertySet::ValueType::Bool:
            appendBytes(key, value.boolValue());
            break;
        }
    });
}

// The model reaches the host through the library-wide pointer; it points at
// our context only while we read, and back at whatever it held before.
class ContextInUse {
public:
    explicit ContextInUse(HostContext &context) : previous(currentHostContext)
    {
        currentHostContext = &context;
    }
    // Runs when load() throws as well, so the pointer can't be left on a context that may be gone
    // later.
    ~ContextInUse() { currentHostContext = previous; }
    // A copy would put the pointer back a second time, perhaps over a context set since.
    ContextInUse(const ContextInUse &) = delete;
    ContextInUse &operator=(const ContextInUse &) = delete;

private:
    HostContext *previous;
};
} // namespace

AlarmReader::AlarmReader() : context(RefHostContext::Catalog::Empty)
{
}

VariableAlarms AlarmReader::read(const Variable &variable)
{
    // The key must stay as built here until the result is stored under it below.
    readKey(variable, alarmTableOf(variable.dataType), key);
    const auto known = reads.find(key);
    if (known != reads.end())
        return known->second;
    bool onlyAlarmKeysRead = false;
    VariableAlarms result = readWithPage(variable, onlyAlarmKeysRead);
    // A load that looked at other properties isn't kept: two variables with the same key could
    // then need different results.
    if (onlyAlarmKeysRead)
        reads.emplace(key, result);
    return result;
}

VariableAlarms AlarmReader::readWithPage(const Variable &variable, bool &onlyAlarmKeysRead)
{
    VariableAlarms result;
    result.table = alarmTableOf(variable.dataType);
    const std::unique_ptr<TableModelBase> model = newTable(result.table);
    const ReadOnlyProperties properties(variable.properties,
                                        context.services().typeHandle(variable.dataType));
    const PrefixWatchedProperties watched(properties, alarmKeyPrefix);
    {
        // The block limits the switched pointer to the load; what follows runs with the previous
        // context back in place.
        const ContextInUse inUse(context);
        model->load(watched);
    }
    onlyAlarmKeysRead = watched.onlyPrefixRead();
    for (int row = 0; row < model->alarmCount(); ++row)
        result.alarms.append(settingOf(*model->alarms()[row]));
    if (result.table == AlarmTable::Analog) {
        result.levelsInOrder = static_cast<const AnalogTableModel &>(*model).levelsInOrder();
        // The first alarm of the analog table supplies the range and the data type for all its
        // levels, so that row must exist and be a level alarm.
        const auto &level = static_cast<const AnalogAlarm &>(*model->alarms()[0]);
        result.levelMinimum = level.rangeMinimum();
        result.levelMaximum = level.rangeMaximum();
        // Every data type code except float and double counts as whole.
        result.wholeLevels = level.dataTypeCode() != typeFloat &&
                             level.dataTypeCode() != typeDouble;
    }
    return result;
}

} // namespace app
} // namespace host
} // namespace orv

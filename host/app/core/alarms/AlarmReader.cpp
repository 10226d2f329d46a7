#include "host/app/core/alarms/AlarmReader.h"

#include "host/app/core/alarms/HostContextInUse.h"
#include "host/app/core/project/PrefixWatchedProperties.h"
#include "host/app/core/project/VariablePropertiesView.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/AnalogAlarm.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarm.h"
#include "variable/dialog/plugins/alarming/BooleanAlarm.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/ROCAlarm.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <xxhash.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog;
using namespace variable::dialog::plugins;

AlarmSetting settingOf(const Alarm &alarm)
{
    AlarmSetting setting;
    const tesk::DLLString &prefix = alarm.keyPrefix();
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

bool isAlarmKey(std::string_view name)
{
    constexpr std::size_t size = sizeof(alarmKeyPrefix) - 1;
    return name.size() >= size && std::memcmp(name.data(), alarmKeyPrefix, size) == 0;
}

// What a read by the page can depend on when it reads alarm keys only: the
// table, the data type and each alarm key with its type and exact value
// (numbers bit for bit). Lengths go first, so no two differ in one key.
// Written in one pass into bytes kept from key to key, which only ever grow:
// the key is made for every variable, most of which are then found.
class ReadKey {
public:
    static void make(const Variable &variable, AlarmTable table, std::vector<char> &bytes,
                     std::string &key)
    {
        ReadKey write(bytes);
        write.add(variable, table);
        key.assign(bytes.data(), write.m_size);
    }

private:
    explicit ReadKey(std::vector<char> &bytes) : m_bytes(bytes) {}

    void add(const Variable &variable, AlarmTable table)
    {
        bytes(static_cast<std::uint8_t>(table));
        bytes(variable.dataType);
        variable.properties.forEach(
            [this](std::string_view name, const RefPropertySet::ValueRef &value) {
                if (!isAlarmKey(name))
                    return;
                // Without the prefix every one of them shares.
                text(name.substr(sizeof(alarmKeyPrefix) - 1));
                bytes(static_cast<std::uint8_t>(value.type()));
                switch (value.type()) {
                case RefPropertySet::ValueType::String:
                    text(value.text());
                    break;
                case RefPropertySet::ValueType::Double:
                    bytes(value.doubleValue());
                    break;
                case RefPropertySet::ValueType::UInt:
                    bytes(value.uintValue());
                    break;
                case RefPropertySet::ValueType::Int:
                    bytes(value.intValue());
                    break;
                case RefPropertySet::ValueType::Bool:
                    bytes(value.boolValue());
                    break;
                }
            });
    }
    template <class T>
    void bytes(const T &value)
    {
        std::memcpy(room(sizeof value), &value, sizeof value);
        m_size += sizeof value;
    }
    void text(std::string_view text)
    {
        bytes(static_cast<std::uint32_t>(text.size()));
        if (text.empty()) // an empty view may have no data at all
            return;
        std::memcpy(room(text.size()), text.data(), text.size());
        m_size += text.size();
    }
    char *room(std::size_t count)
    {
        if (m_size + count > m_bytes.size())
            m_bytes.resize(2 * (m_size + count));
        return m_bytes.data() + m_size;
    }

    std::vector<char> &m_bytes;
    std::size_t m_size = 0;
};

} // namespace

std::size_t AlarmReader::KeyHash::operator()(const std::string &key) const
{
    return static_cast<std::size_t>(XXH3_64bits(key.data(), key.size()));
}

AlarmReader::AlarmReader() : m_context(RefHostContext::Catalog::Empty)
{
}

AlarmReader::~AlarmReader() = default;

// A load leaves the settings of an alarm whose keys are incomplete as they
// were: each row is set back to what a new table holds before it.
TableModelBase &AlarmReader::tableModel(AlarmTable table)
{
    Table &kept = m_tables[static_cast<int>(table)];
    if (!kept.model) {
        kept.model = newTableModel(table);
        for (int row = 0; row < kept.model->alarmCount(); ++row)
            kept.fresh.push_back(settingOf(*kept.model->alarms()[row]));
        return *kept.model;
    }
    for (int row = 0; row < kept.model->alarmCount(); ++row) {
        Alarm &alarm = *kept.model->alarms()[row];
        const AlarmSetting &fresh = kept.fresh[static_cast<std::size_t>(row)];
        alarm.setEnabled(fresh.enabled);
        alarm.setName(fresh.name);
        alarm.setPriority(fresh.priority);
        alarm.setAckType(fresh.ackType);
        alarm.setArea(fresh.area);
        alarm.setDescription(fresh.description);
        alarm.setAllowLog(fresh.allowLog);
        if (alarm.kind() == kindLevel) {
            auto &level = static_cast<AnalogAlarm &>(alarm);
            level.setLimit(fresh.limit);
            level.setDeadband(fresh.deadband);
        }
    }
    return *kept.model;
}

const VariableAlarms &AlarmReader::read(const Variable &variable)
{
    ReadKey::make(variable, alarmTableOf(variable.dataType), m_keyBytes, m_key);
    const auto known = m_reads.find(m_key);
    if (known != m_reads.end())
        return known->second;
    bool onlyAlarmKeysRead = false;
    VariableAlarms result = readWithPage(variable, onlyAlarmKeysRead);
    if (onlyAlarmKeysRead && m_reads.size() < keptLimit)
        return m_reads.emplace(m_key, std::move(result)).first->second;
    m_unkept = std::move(result);
    return m_unkept;
}

VariableAlarms AlarmReader::readWithPage(const Variable &variable, bool &onlyAlarmKeysRead)
{
    VariableAlarms result;
    result.table = alarmTableOf(variable.dataType);
    TableModelBase *const model = &tableModel(result.table);
    const VariablePropertiesView properties(variable.properties,
                                            m_context.services().typeHandle(variable.dataType));
    const PrefixWatchedProperties watched(properties, alarmKeyPrefix);
    {
        const HostContextInUse inUse(m_context);
        model->load(watched);
    }
    onlyAlarmKeysRead = watched.onlyPrefixRead();
    for (int row = 0; row < model->alarmCount(); ++row)
        result.alarms.append(settingOf(*model->alarms()[row]));
    if (result.table == AlarmTable::Analog) {
        result.levelsInOrder = static_cast<const AnalogTableModel &>(*model).levelsInOrder();
        const auto &level = static_cast<const AnalogAlarm &>(*model->alarms()[0]);
        result.levelMinimum = level.rangeMinimum();
        result.levelMaximum = level.rangeMaximum();
        result.wholeLevels = level.dataTypeCode() != typeFloat &&
                             level.dataTypeCode() != typeDouble;
    }
    return result;
}

} // namespace app
} // namespace host
} // namespace orv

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

// The alarm's name in its keys, between "Alarming:" and the next colon.
std::string_view nameInKeys(const Alarm &alarm)
{
    const tesk::DLLString &prefix = alarm.keyPrefix();
    const std::size_t skipped = sizeof(alarmKeyPrefix) - 1;
    return std::string_view(prefix.c_str() + skipped, prefix.size() - skipped);
}

QString keyOf(const Alarm &alarm)
{
    const std::string_view name = nameInKeys(alarm);
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

// Sets every field of setting, which may hold another alarm's, from alarm;
// key is the alarm's keyOf(), made once for its row.
void setFrom(AlarmSetting &setting, const Alarm &alarm, const QString &key)
{
    setting.key = key;
    setting.kind = alarm.kind();
    setting.typeName = alarm.typeName();
    setting.enabled = alarm.enabled();
    setting.name = alarm.name();
    setting.priority = alarm.priority();
    setting.ackType = alarm.ackType();
    setting.area = alarm.area();
    setting.description = alarm.description();
    setting.allowLog = alarm.allowLog();
    setting.limit = 0;
    setting.deadband = 0;
    setting.change = 0;
    setting.time = 0;
    setting.alarmOn.clear();
    setting.invertMask = 0;
    setting.selectMask = 0;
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

// The rows with at least one key under their prefix, a bit a row: only the
// keys of those can be found. The keys are sorted, so those of one alarm come
// together and its name is compared once.
std::uint32_t rowsWithKeys(const RefPropertySet &properties, const std::vector<std::string> &names)
{
    std::uint32_t rows = 0;
    std::string_view previous;
    properties.forEach([&](std::string_view key, const RefPropertySet::ValueRef &) {
        if (!isAlarmKey(key))
            return;
        const std::string_view rest = key.substr(sizeof(alarmKeyPrefix) - 1);
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos)
            return;
        const std::string_view alarm = rest.substr(0, colon);
        if (alarm == previous)
            return;
        previous = alarm;
        for (std::size_t row = 0; row < names.size(); ++row)
            if (alarm == names[row])
                rows |= std::uint32_t(1) << row;
    });
    return rows;
}

} // namespace

std::size_t AlarmReader::KeyHash::operator()(const std::string &key) const
{
    return static_cast<std::size_t>(XXH3_64bits(key.data(), key.size()));
}

AlarmReader::AlarmReader() : m_context(RefHostContext::Catalog::Empty)
{
}

AlarmReader::~AlarmReader() = default;

AlarmReader::Table &AlarmReader::table(AlarmTable which)
{
    Table &kept = m_tables[static_cast<int>(which)];
    if (!kept.model) {
        kept.model = newTableModel(which);
        Q_ASSERT(kept.model->alarmCount() < 32); // a bit a row
        for (int row = 0; row < kept.model->alarmCount(); ++row) {
            const Alarm &alarm = *kept.model->alarms()[row];
            kept.fresh.emplace_back();
            setFrom(kept.fresh.back(), alarm, keyOf(alarm));
            kept.alarmNames.emplace_back(nameInKeys(alarm));
            Q_ASSERT(kept.alarmNames.back().find(':') == std::string::npos);
        }
    }
    return kept;
}

// A load leaves the settings of an alarm whose keys are incomplete as they
// were: each row is set back to what a new table holds before it.
void AlarmReader::Table::reset()
{
    for (int row = 0; row < model->alarmCount(); ++row) {
        Alarm &alarm = *model->alarms()[row];
        const AlarmSetting &setting = fresh[static_cast<std::size_t>(row)];
        alarm.setEnabled(setting.enabled);
        alarm.setName(setting.name);
        alarm.setPriority(setting.priority);
        alarm.setAckType(setting.ackType);
        alarm.setArea(setting.area);
        alarm.setDescription(setting.description);
        alarm.setAllowLog(setting.allowLog);
        if (alarm.kind() == kindLevel) {
            auto &level = static_cast<AnalogAlarm &>(alarm);
            level.setLimit(setting.limit);
            level.setDeadband(setting.deadband);
        }
    }
}

const VariableAlarms &AlarmReader::read(const Variable &variable)
{
    const AlarmTable which = alarmTableOf(variable.dataType);
    if (m_lookingUp) {
        ReadKey::make(variable, which, m_keyBytes, m_key);
        const auto known = m_reads.find(m_key);
        if (m_reads.size() >= keptLimit)
            countLookup(known != m_reads.end());
        if (known != m_reads.end())
            return known->second;
    }
    bool onlyAlarmKeysRead = false;
    // Made where the last unkept read was: its rows are set again in place.
    readWithPage(variable, rowsWithKeys(variable.properties, table(which).alarmNames),
                 onlyAlarmKeysRead, m_unkept);
    if (m_lookingUp && onlyAlarmKeysRead && m_reads.size() < keptLimit)
        return m_reads.emplace(m_key, std::move(m_unkept)).first->second;
    return m_unkept;
}

void AlarmReader::countLookup(bool hit)
{
    m_hits += hit;
    if (++m_lookups < roundOfLookups)
        return;
    m_lookingUp = m_hits * hitsPerLookups >= m_lookups;
    m_lookups = 0;
    m_hits = 0;
}

const VariableAlarms *AlarmReader::keylessRead(std::int32_t dataType)
{
    auto found = m_keyless.find(dataType);
    if (found == m_keyless.end()) {
        if (m_keyless.size() >= keylessLimit)
            return nullptr;
        Variable keyless;
        keyless.dataType = dataType;
        bool onlyAlarmKeysRead = false;
        VariableAlarms alarms;
        readWithPage(keyless, ~std::uint32_t(0), onlyAlarmKeysRead, alarms);
        found = m_keyless
                    .emplace(dataType,
                             onlyAlarmKeysRead ? std::optional(std::move(alarms)) : std::nullopt)
                    .first;
    }
    return found->second ? &*found->second : nullptr;
}

void AlarmReader::readWithPage(const Variable &variable, std::uint32_t keyedRows,
                               bool &onlyAlarmKeysRead, VariableAlarms &result)
{
    result.table = alarmTableOf(variable.dataType);
    Table &kept = table(result.table);
    const int rows = kept.model->alarmCount();
    const std::uint32_t everyRow = (std::uint32_t(1) << rows) - 1;
    // Made before the rows are set back: it reads with the same model.
    const VariableAlarms *keyless =
        (keyedRows & everyRow) == everyRow ? nullptr : keylessRead(variable.dataType);
    if (!keyless)
        keyedRows = everyRow;
    const auto keyed = [keyedRows](int row) { return (keyedRows >> row & 1) != 0; };
    kept.reset();
    TableModelBase &model = *kept.model;
    const VariablePropertiesView properties(variable.properties,
                                            m_context.services().typeHandle(variable.dataType));
    const PrefixWatchedProperties watched(properties, alarmKeyPrefix);
    {
        const HostContextInUse inUse(m_context);
        if (keyless) {
            // The rows not read stay as set back, off as in a new table (and
            // as a read without keys leaves them): the level-order check
            // passes over them.
            for (int row = 0; row < rows; ++row)
                if (keyed(row))
                    model.alarms()[row]->read(watched);
        } else {
            model.load(watched);
        }
    }
    onlyAlarmKeysRead = watched.onlyPrefixRead();
    if (result.alarms.size() != rows) {
        result.alarms.clear();
        for (int row = 0; row < rows; ++row)
            result.alarms.append(AlarmSetting());
    }
    for (int row = 0; row < rows; ++row) {
        AlarmSetting &setting = result.alarms[row];
        if (keyed(row))
            setFrom(setting, *model.alarms()[row], kept.fresh[std::size_t(row)].key);
        else
            setting = keyless->alarms.at(row);
    }
    result.levelsInOrder = true;
    result.levelMinimum = 0;
    result.levelMaximum = 0;
    result.wholeLevels = false;
    if (result.table == AlarmTable::Analog) {
        result.levelsInOrder = static_cast<const AnalogTableModel &>(model).levelsInOrder();
        if (keyed(0)) {
            const auto &level = static_cast<const AnalogAlarm &>(*model.alarms()[0]);
            result.levelMinimum = level.rangeMinimum();
            result.levelMaximum = level.rangeMaximum();
            result.wholeLevels = level.dataTypeCode() != typeFloat &&
                                 level.dataTypeCode() != typeDouble;
        } else {
            result.levelMinimum = keyless->levelMinimum;
            result.levelMaximum = keyless->levelMaximum;
            result.wholeLevels = keyless->wholeLevels;
        }
    }
}

} // namespace app
} // namespace host
} // namespace orv

#pragma once

#include "host/app/core/alarms/AlarmSetting.h"
#include "host/app/core/project/Variable.h"
#include "host/reference/RefHostContext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv {

namespace variable {
namespace dialog {
namespace plugins {
class TableModelBase;
} // namespace plugins
} // namespace dialog
} // namespace variable

namespace host {
namespace app {

// Reads a variable's alarms with the alarms page's own model (the alarm
// classes and table models the plug-in is built from), so that what the host
// shows is what the page would: each read gives what a new table with the
// page's defaults would. Variables whose alarm keys and data type are alike read
// alike, so a read is kept for the next variable with the same ones, when
// the page read no key outside its own. One table model of each table is
// kept, set back to a new one's settings and reloaded: building one costs
// about as much as reading it. Only the first keptLimit different
// reads are kept: where the variables all differ none is found again, and
// keeping them all would hold about a kilobyte a variable. The model learns the data type's range
// through a host context of its own, which it reaches only while read() runs.
// An alarm with no key at all under its prefix reads as it does in a variable
// with no keys of that data type: that read is made once per data type and
// taken for such alarms, since every getter of theirs would throw NotFound.
class AlarmReader {
public:
    AlarmReader();
    ~AlarmReader();
    AlarmReader(const AlarmReader &) = delete;
    AlarmReader &operator=(const AlarmReader &) = delete;

    // The alarms of the variable's table. The variable's category is not
    // looked at: the page reads the same whether it is included or not.
    // A read that is kept stays valid as long as the reader (isKept()); any
    // other only until the next read.
    const VariableAlarms &read(const Variable &variable);
    bool isKept(const VariableAlarms &alarms) const { return &alarms != &m_unkept; }
    // The last read that was not kept, moved out (read() gave it last).
    VariableAlarms takeUnkept() { return std::move(m_unkept); }

    static constexpr std::size_t keptLimit = 4096;
    // Once the kept reads are full, they are looked up while at least one
    // lookup in hitsPerLookups finds one in each round of roundOfLookups.
    static constexpr std::size_t roundOfLookups = 4096;
    static constexpr std::size_t hitsPerLookups = 16;
    // Data types whose keyless read is kept; beyond them every row is read.
    static constexpr std::size_t keylessLimit = 64;

private:
    // The rows in keyedRows (a bit a row) are read by the page; the others
    // are taken from the keyless read of the variable's data type. Into
    // result, whose rows are reused.
    void readWithPage(const Variable &variable, std::uint32_t keyedRows, bool &onlyAlarmKeysRead,
                      VariableAlarms &result);
    // The read of a variable of that data type with no keys; null when the
    // page read a key outside the alarms' own there, which another variable
    // may hold.
    const VariableAlarms *keylessRead(std::int32_t dataType);

    // Keys are long (every alarm key with its value): a fast hash of them all.
    struct KeyHash {
        std::size_t operator()(const std::string &key) const;
    };

    // A table model of one table, and what each of its rows holds before
    // any load: a model built anew would hold that; and each row's name in
    // its keys, between "Alarming:" and the next colon.
    struct Table {
        std::unique_ptr<variable::dialog::plugins::TableModelBase> model;
        std::vector<AlarmSetting> fresh;
        std::vector<std::string> alarmNames;

        // Sets the rows back to what a new model holds.
        void reset();
    };
    // Ends the lookups after a round that found too few.
    void countLookup(bool hit);
    // Built at its first use.
    Table &table(AlarmTable which);

    RefHostContext m_context;
    Table m_tables[4]; // by AlarmTable
    // Reads by the table, the data type and every alarm key with its value.
    std::unordered_map<std::string, VariableAlarms, KeyHash> m_reads;
    // Keyless reads by data type; those the page read other keys for hold none.
    std::unordered_map<std::int32_t, std::optional<VariableAlarms>> m_keyless;
    VariableAlarms m_unkept; // the last read that depended on other keys
    // Lookups and hits of this round once the kept reads are full; where the
    // variables all differ, making a key for each costs and finds nothing.
    std::size_t m_lookups = 0;
    std::size_t m_hits = 0;
    bool m_lookingUp = true;
    std::string m_key;            // the one being looked up, kept for its storage
    std::vector<char> m_keyBytes; // where it is made
};

} // namespace app
} // namespace host
} // namespace orv

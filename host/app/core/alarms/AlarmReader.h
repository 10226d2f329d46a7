#pragma once

#include "host/app/core/alarms/AlarmSetting.h"
#include "host/app/core/project/Variable.h"
#include "host/reference/RefHostContext.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace orv {
namespace host {
namespace app {

// Reads a variable's alarms with the alarms page's own model (the alarm
// classes and table models the plug-in is built from), so that what the host
// shows is what the page would: each read starts from a new table with the
// page's defaults. Variables whose alarm keys and data type are alike read
// alike, so a read is kept for the next variable with the same ones, when
// the page read no key outside its own. Only the first keptLimit different
// reads are kept: where the variables all differ none is found again, and
// keeping them all would hold about a kilobyte a variable. The model learns the data type's range
// through a host context of its own, which it reaches only while read() runs.
class AlarmReader {
public:
    AlarmReader();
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

private:
    VariableAlarms readWithPage(const Variable &variable, bool &onlyAlarmKeysRead);

    // Keys are long (every alarm key with its value): a fast hash of them all.
    struct KeyHash {
        std::size_t operator()(const std::string &key) const;
    };

    RefHostContext m_context;
    // Reads by the table, the data type and every alarm key with its value.
    std::unordered_map<std::string, VariableAlarms, KeyHash> m_reads;
    VariableAlarms m_unkept;      // the last read that depended on other keys
    std::string m_key;            // the one being looked up, kept for its storage
    std::vector<char> m_keyBytes; // where it is made
};

} // namespace app
} // namespace host
} // namespace orv

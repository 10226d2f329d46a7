/*
 * Builds, for each target row, a copy of the variable whose alarm keys and category are replaced
 * by the source's, and collects the copies that differ. The project itself is only read, so the
 * changes take effect when a caller puts them in.
 */
#include "host/app/core/alarms/AlarmPaste.h"

#include "host/app/core/alarms/AlarmTable.h"

#include "variable/dialog/plugins/alarming/AlarmKeys.h"

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

const std::string category = alarmingCategoryText;
const std::string prefix = alarmKeyPrefix;

bool isAlarmingKey(const std::string &key)
{
    return key.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

AlarmPaste pasteAlarmSettings(const Variable &source, const Project &project,
                              const QList<int> &targets, const ProjectJson::Progress &progress)
{
    AlarmPaste paste;
    const AlarmTable table = alarmTableOf(source.dataType);
    for (int done = 0; done < targets.size(); ++done) {
        // Asked before targets 0, 1024, 2048 and so on, so a share of 1 is not reported. Changes
        // found before a cancel stay in the result.
        if (progress && done % 1024 == 0 && !progress(double(done) / targets.size())) {
            paste.cancelled = true;
            return paste;
        }
        const int row = targets.at(done);
        const Variable &target = project.variables.at(row);
        if (alarmTableOf(target.dataType) != table) {
            paste.skipped.append(target.name);
            continue;
        }
        // The old keys go first, or settings the source lacks would survive the paste.
        Variable after = target;
        for (const std::string &key : target.properties.keys())
            if (isAlarmingKey(key))
                after.properties.remove(key);
        for (const std::string &key : source.properties.keys())
            if (isAlarmingKey(key))
                after.properties.put(key, *source.properties.value(key));
        if (source.properties.hasCategoryName(category))
            after.properties.addCategoryName(category);
        else
            after.properties.removeCategoryName(category);
        // A target that already has these settings yields no change.
        if (after != target)
            paste.changes.append({row, after});
    }
    return paste;
}

} // namespace app
} // namespace host
} // namespace orv

/*
 * Streams a project to a device as lines of path and value, variables first, then profiles, then
 * the project's own settings. One AlarmReader and one byte block serve the whole run: writeLines
 * fills the block and hands it on once it is large enough, and the last call hands on the rest.
 */
#include "host/app/core/changes/ProjectText.h"

#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/changes/VariableSettings.h"

#include <QIODevice>

namespace orv {
namespace host {
namespace app {
namespace ProjectText {

namespace {
// Handed on in blocks, so that a project of any size needs little memory.
constexpr int blockSize = 1 << 16;

bool writeLines(const QList<NamedSetting> &settings, QByteArray &block, QIODevice &out, bool last)
{
    for (const NamedSetting &setting : settings) {
        block += settingPath(setting).toUtf8();
        block += ':';
        if (!setting.value.isEmpty())
            block += ' ' + lineValue(setting.value).toUtf8();
        block += '\n';
    }
    if (block.size() < blockSize && !last)
        return true;
    // A partial write counts as a failure, like an error. The block is cleared either way, so the
    // caller has to stop at the first false.
    const bool written = out.write(block) == block.size();
    block.clear();
    return written;
}
} // namespace

bool write(const Project &project, QIODevice &out)
{
    AlarmReader reader;
    QByteArray block;
    block.reserve(2 * blockSize);
    for (const Variable &variable : project.variables)
        if (!writeLines(variableSettings(variable, reader), block, out, false))
            return false;
    for (const AlarmProfile &profile : project.profiles)
        if (!writeLines(profileSettings(profile, reader), block, out, false))
            return false;
    return writeLines(projectSettings(project), block, out, true);
}

} // namespace ProjectText
} // namespace app
} // namespace host
} // namespace orv

#pragma once

#include "host/app/FileStamp.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace orv {
namespace host {
namespace app {

// The one way this application writes a file (projects, the sample copy,
// exports). Free of widgets, so the command line uses it too.
//
// - Only a regular file or a new name is written; a folder, device, pipe or
//   socket is refused. A symbolic link is written through: its target is
//   replaced, the link stays.
// - The bytes go to a new file beside the target, named after it:
//   "<name>.saving-" and six letters or digits. It replaces the target only
//   when every byte was written, synced to the disk and the file closed
//   without error; any failure removes it and leaves the previous file as it
//   was. After the rename the folder is synced too, so that the new name
//   survives a power cut.
// - A save that was killed leaves its new file behind, complete or not. The
//   next save to the same target removes such files, but none that a save
//   still running holds: each save holds a lock on its new file until the
//   rename (where the file system has no locks, none is removed).
// - With a guard, the target is replaced only while it still holds the bytes
//   the guard expects, compared after the new file is complete and just before
//   the rename; otherwise nothing is replaced and the guard says so. (Another
//   program's rename in the moment between that comparison and ours is not
//   seen: the system offers no atomic compare-and-rename.)
// - Success means the bytes are on disk. Errors name the file and say what
//   the user can do (for example to choose another folder), in words that
//   fit the window and the command line alike.
namespace SafeSave {

// Writes the whole content into out; false with a reason (without the file
// name) when it cannot, which cancels the save.
using Writer = std::function<bool(QIODevice &out, QString &error)>;

// What the target must still hold when it is replaced: what this
// application last read from or wrote to it (or what the user agreed to
// overwrite). changed is set when it held something else or was gone.
struct Guard {
    FileStamp expected;
    bool changed = false;
};

// On success, written (when given) is the stamp of the bytes now in the file.
bool save(const QString &path, const QByteArray &bytes, QString &error,
          FileStamp *written = nullptr, Guard *guard = nullptr);
// Streams through writer, without a copy of the content in memory.
bool save(const QString &path, const Writer &writer, QString &error, FileStamp *written = nullptr,
          Guard *guard = nullptr);

// The file a save to path replaces: path with every symbolic link followed.
// Empty, with a reason, when the links loop or go too deep.
QString resolvedTarget(const QString &path, QString &error);

// For tests: called on the saving thread with the target once the new file
// is complete, before the guard's comparison and the rename, where another
// program's save would race this one. An empty function removes it.
void setBeforeReplace(const std::function<void(const QString &target)> &hook);

} // namespace SafeSave

} // namespace app
} // namespace host
} // namespace orv

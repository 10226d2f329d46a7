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
// - The bytes go to a new file beside the target, which replaces the target
//   only when every byte was written, flushed and committed; any failure
//   leaves the previous file as it was.
// - Success means the bytes are on disk. Errors name the file and say what
//   the user can do (for example to choose another folder), in words that
//   fit the window and the command line alike.
namespace SafeSave {

// Writes the whole content into out; false with a reason (without the file
// name) when it cannot, which cancels the save.
using Writer = std::function<bool(QIODevice &out, QString &error)>;

// On success, written (when given) is the stamp of the bytes now in the file.
bool save(const QString &path, const QByteArray &bytes, QString &error,
          FileStamp *written = nullptr);
// Streams through writer, without a copy of the content in memory.
bool save(const QString &path, const Writer &writer, QString &error, FileStamp *written = nullptr);

// The file a save to path replaces: path with every symbolic link followed.
// Empty, with a reason, when the links loop or go too deep.
QString resolvedTarget(const QString &path, QString &error);

} // namespace SafeSave

} // namespace app
} // namespace host
} // namespace orv

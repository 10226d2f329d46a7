#pragma once

#include "host/app/core/files/FileStamp.h"
#include "host/app/core/files/SafeSave.h"
#include "host/app/core/project/Project.h"
#include "host/app/core/project/ProjectJson.h"

#include <QString>

namespace orv {
namespace host {
namespace app {

// Reading and writing project files. Every error names the file; a parse
// error also gives the line and column.
namespace ProjectFile {

// False with a reason when the file cannot be read or is not a valid
// project; project is then left alone. On success, stamp (when given) is the
// stamp of the bytes that were read, for telling later changes apart.
// progress is told how far the reading is and may cancel it.
[[nodiscard]] bool load(const QString &path, Project &project, QString &error,
                        FileStamp *stamp = nullptr,
                        const ProjectJson::Progress &progress = ProjectJson::Progress());

// Writes through SafeSave: a failed save leaves the previous file whole, and
// success means the project is on disk. On success, stamp (when given) is the
// stamp of the bytes written.
// progress is told how far the writing is and may cancel it. With a guard,
// the file is replaced only while it still holds what the guard expects.
[[nodiscard]] bool save(const QString &path, const Project &project, QString &error,
                        FileStamp *stamp = nullptr,
                        const ProjectJson::Progress &progress = ProjectJson::Progress(),
                        SafeSave::Guard *guard = nullptr);

} // namespace ProjectFile

} // namespace app
} // namespace host
} // namespace orv

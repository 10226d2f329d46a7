#pragma once

#include "host/app/core/files/FileStamp.h"
#include "host/app/core/project/Project.h"
#include "host/app/core/runtime/AppOptions.h"

class QTextStream;

namespace orv {
namespace host {
namespace app {

class ProjectDocument;

// --apply-profile NAME --to PATTERN PROJECT [--dry-run]: the profile goes to
// the variables the pattern names as a paste of its settings goes, and the
// project is saved as an import saves it (read is its stamp as loaded). What
// took it goes to out, the refused and the faults to err. Exit status 0
// applied, 1 no variable matched or some were refused (the others took it),
// 2 no such profile or not saved.
int applyProfile(const AppOptions &options, ProjectDocument &document, const FileStamp &read,
                 QTextStream &out, QTextStream &err);

} // namespace app
} // namespace host
} // namespace orv

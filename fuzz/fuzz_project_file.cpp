// The host application's project-file reader and writer over arbitrary bytes.
// A text that is no project is refused with a reason and leaves the project
// alone; the padded reader agrees with the plain one. A text that reads is
// written, the written file reads back to an equal project, and that project
// is written again byte for byte the same.

#include "FuzzChecks.h"
#include "host/app/ProjectJson.h"

#include <QByteArray>

#include <cstdlib>
#include <vector>

using namespace orv::host::app;

namespace {

using fuzzing::require;

// A project that a failed read must leave as it is.
Project sentinel()
{
    Project project;
    Variable variable;
    variable.name = QStringLiteral("Kept");
    variable.properties.putBool("Alarming:HiHi:Enabled", true);
    project.variables.append(variable);
    return project;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    static const Project untouched = sentinel();

    Project project = untouched;
    ProjectJson::ReadError error;
    const bool read = ProjectJson::read(text, project, error);

    std::vector<char> padded(text.begin(), text.end());
    padded.resize(padded.size() + ProjectJson::padding, '\0');
    Project paddedProject = untouched;
    ProjectJson::ReadError paddedError;
    require(ProjectJson::readPadded(padded.data(), size, paddedProject, paddedError) == read);
    require(paddedProject == project && paddedError.reason == error.reason &&
            paddedError.offset == error.offset);

    if (!read) {
        require(!error.reason.isEmpty() && !error.cancelled);
        require(project == untouched);
        return 0;
    }
    // What was read can be written: JSON carries nothing the writer refuses.
    QByteArray first;
    QString writeError;
    require(ProjectJson::write(project, first, writeError));
    Project again;
    ProjectJson::ReadError againError;
    require(ProjectJson::read(first, again, againError));
    require(again == project);
    QByteArray second;
    require(ProjectJson::write(again, second, writeError));
    require(second == first);
    return 0;
}

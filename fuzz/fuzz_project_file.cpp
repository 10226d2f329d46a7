// The host application's project-file reader and writer over arbitrary bytes.
// A text that is no project is refused with a reason and leaves the project
// alone; the padded reader agrees with the plain one. A text that reads is
// written, the written file reads back to an equal project, and that project
// is written again byte for byte the same; written with any member given
// twice, it is refused.

#include "FuzzChecks.h"
#include "host/app/ProjectJson.h"

#include <QByteArray>

#include <cstdlib>
#include <string>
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

// Equal but for the text of unknown members, which keeps its layout.
bool sameButLayout(const Project &a, const Project &b)
{
    const auto keys = [](const JsonMembers &members) {
        std::vector<std::string> result;
        for (const JsonMember &member : members)
            result.push_back(member.key);
        return result;
    };
    if (a.catalog != b.catalog || a.variables.size() != b.variables.size() ||
        keys(a.unknownMembers) != keys(b.unknownMembers))
        return false;
    for (int i = 0; i < a.variables.size(); ++i) {
        const Variable &x = a.variables.at(i);
        const Variable &y = b.variables.at(i);
        if (x.name != y.name || x.dataType != y.dataType || x.properties != y.properties ||
            keys(x.unknownMembers) != keys(y.unknownMembers))
            return false;
    }
    return true;
}

// The project written with a member given twice in one object (the writer
// puts an unknown member among the known ones by its key): it is refused where
// the second stands, and a failed read changes nothing.
void requireRefusedTwice(const Project &doubled)
{
    QByteArray text;
    QString writeError;
    require(ProjectJson::write(doubled, text, writeError));
    static const Project untouched = sentinel();
    Project project = untouched;
    ProjectJson::ReadError error;
    require(!ProjectJson::read(text, project, error));
    require(!error.inJson && error.offset > 0 && error.offset < text.size());
    require(text.at(int(error.offset)) == '"' && project == untouched);
}

// Every object of the project gets each kind of repeated member: a known
// key given again, and an unknown member given twice.
void requireRepeatsRefused(const Project &project)
{
    const auto repeated = [](JsonMembers &members, const JsonMember &member) {
        members.push_back(member);
    };
    for (const JsonMember &known :
         {JsonMember{"variables", "[]"}, JsonMember{"format", "\"alarming-project\""},
          JsonMember{"version", "1"}, JsonMember{"catalog", "{}"}}) {
        Project doubled = project;
        repeated(doubled.unknownMembers, known);
        requireRefusedTwice(doubled);
    }
    if (!project.unknownMembers.empty()) {
        Project doubled = project;
        repeated(doubled.unknownMembers, project.unknownMembers.front());
        requireRefusedTwice(doubled);
    }
    for (int i = 0; i < project.variables.size(); ++i) {
        for (const JsonMember &known :
             {JsonMember{"name", "\"x\""}, JsonMember{"dataType", "\"Double\""},
              JsonMember{"categories", "[]"}, JsonMember{"properties", "{}"}}) {
            Project doubled = project;
            repeated(doubled.variables[i].unknownMembers, known);
            requireRefusedTwice(doubled);
        }
        if (!project.variables.at(i).unknownMembers.empty()) {
            Project doubled = project;
            JsonMembers &members = doubled.variables[i].unknownMembers;
            repeated(members, members.back());
            requireRefusedTwice(doubled);
        }
    }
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
    // The same on one line (the writer puts no line break inside a text) is
    // read without the windows that line breaks allow, to the same project.
    QByteArray flat = first;
    flat.replace('\n', ' ');
    Project flatProject;
    require(ProjectJson::read(flat, flatProject, againError));
    require(sameButLayout(flatProject, project));
    requireRepeatsRefused(project);
    return 0;
}

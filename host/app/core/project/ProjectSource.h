#pragma once

#include "host/app/core/project/AlarmProfile.h"
#include "host/app/core/project/HostCatalog.h"
#include "host/app/core/project/JsonMember.h"

#include <QList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {
namespace host {
namespace app {

struct Variable;

// The text a project was read from, kept so that a save writes what did not
// change with the very bytes it was read with: where each variable stood in
// it and a digest of what it held then, and the project's own members as
// they were. Shared by the copies of a project; never changed once read.
struct ProjectSource {
    struct Span {
        std::size_t begin = 0; // at the variable's "{"
        std::size_t end = 0;   // after its "}"
        std::uint64_t digest[2] = {0, 0};
    };

    std::shared_ptr<const char> text;
    std::size_t size = 0;
    std::size_t listBegin = 0;   // at the "[" of the variables
    std::size_t listEnd = 0;     // after its "]"
    std::vector<Span> variables; // by the variable's sourceIndex
    HostCatalog catalog;
    QList<AlarmProfile> profiles; // as read, in the file's order
    JsonMembers unknownMembers;

    // Whether the variable holds what the one read at its sourceIndex did.
    bool isUnchanged(const Variable &variable) const;
    // A digest of everything a variable holds (128 bits, so that two
    // variables that differ never share one in practice).
    static void digest(const Variable &variable, std::uint64_t (&out)[2]);
};

} // namespace app
} // namespace host
} // namespace orv

#pragma once

#include "variable/dialog/HostContext.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

namespace orv {
namespace host {
namespace app {

// The page's model reaches the host through its thread's pointer; it points
// at context while this lives, and back at whatever it held before.
class HostContextInUse {
public:
    explicit HostContextInUse(variable::dialog::HostContext &context)
        : m_previous(variable::dialog::plugins::currentHostContext)
    {
        variable::dialog::plugins::currentHostContext = &context;
    }
    ~HostContextInUse() { variable::dialog::plugins::currentHostContext = m_previous; }
    HostContextInUse(const HostContextInUse &) = delete;
    HostContextInUse &operator=(const HostContextInUse &) = delete;

private:
    variable::dialog::HostContext *m_previous;
};

} // namespace app
} // namespace host
} // namespace orv

#pragma once

#include "support/DLLWString.h"

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {

class Page;

// Where pages post messages in the host dialog.
class MessageArea {
public:
    // Posts text on behalf of page; the handle withdraws it.
    virtual std::int32_t addMessage(Page *page, const tesk::DLLWString &text) = 0;
    virtual void removeMessage(Page *page, std::int32_t handle) = 0;

protected:
    ~MessageArea() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv

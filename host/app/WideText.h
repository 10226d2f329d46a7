#pragma once

#include "support/DLLWString.h"

#include <QString>

namespace orv {
namespace host {
namespace app {

// A page's UTF-16 text (title, identifier) as a QString.
inline QString fromDLLWString(const tesk::DLLWString &text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text.c_str()),
                              static_cast<int>(text.size()));
}

} // namespace app
} // namespace host
} // namespace orv

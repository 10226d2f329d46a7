/*
 * Copies ASCII text unit by unit into the string, and leaves the whole conversion to Qt at the
 * first unit outside ASCII.
 */
#include "host/app/core/text/Utf8Text.h"

namespace orv {
namespace host {
namespace app {

void assignUtf8(std::string &out, const QString &text)
{
    const int size = text.size();
    out.resize(static_cast<std::size_t>(size));
    const QChar *units = text.constData();
    for (int i = 0; i < size; ++i) {
        const char16_t unit = units[i].unicode();
        // Such a character takes several bytes, so one byte per unit no longer fits.
        if (unit >= 0x80) {
            out = text.toStdString();
            return;
        }
        out[static_cast<std::size_t>(i)] = static_cast<char>(unit);
    }
}

} // namespace app
} // namespace host
} // namespace orv

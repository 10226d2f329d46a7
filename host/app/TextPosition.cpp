#include "host/app/TextPosition.h"

#include <algorithm>

namespace orv {
namespace host {
namespace app {

TextPosition textPosition(const QByteArray &text, int offset)
{
    TextPosition position;
    const int end = std::clamp(offset, 0, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text.at(i));
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // A UTF-8 continuation byte belongs to the character before it.
            ++position.column;
        }
    }
    return position;
}

} // namespace app
} // namespace host
} // namespace orv

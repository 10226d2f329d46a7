/*
 * Finds the line and column of a byte offset by walking the bytes from the start, so the cost
 * grows with the offset.
 */
#include "host/app/core/text/TextPosition.h"

#include <algorithm>

namespace orv {
namespace host {
namespace app {

TextPosition textPosition(const QByteArray &text, int offset)
{
    return textPosition(text.constData(), static_cast<std::size_t>(text.size()), offset);
}

TextPosition textPosition(const char *text, std::size_t size, std::int64_t offset)
{
    TextPosition position;
    const std::size_t end = static_cast<std::size_t>(
        std::clamp<std::int64_t>(offset, 0, static_cast<std::int64_t>(size)));
    for (std::size_t i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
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

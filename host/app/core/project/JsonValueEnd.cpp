#include "host/app/core/project/JsonValueEnd.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>

namespace orv {
namespace host {
namespace app {

namespace {

// One byte at a time from at: where the value closes, or size.
struct Scan {
    const char *data;
    std::size_t size;
    int depth = 0;
    bool inText = false;
    bool escaped = false;

    // True when the value closed at byte at (then at is past it).
    bool step(std::size_t &at)
    {
        const char c = data[at++];
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return true;
        }
        return false;
    }
};

#if defined(__SSE2__)
// Where a block of 64 bytes holds a quote, a backslash, an opening and a
// closing bracket, one bit a byte.
struct Block {
    std::uint64_t quotes = 0;
    std::uint64_t backslashes = 0;
    std::uint64_t opens = 0;
    std::uint64_t closes = 0;

    explicit Block(const char *data)
    {
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i brace = _mm_set1_epi8('{');
        const __m128i bracket = _mm_set1_epi8('[');
        // '}' and ']' are '{' and '[' plus 2.
        const __m128i two = _mm_set1_epi8(2);
        for (int i = 0; i < 4; ++i) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 16 * i));
            const __m128i lowered = _mm_sub_epi8(bytes, two);
            const int shift = 16 * i;
            quotes |= bitsOf(_mm_cmpeq_epi8(bytes, quote)) << shift;
            backslashes |= bitsOf(_mm_cmpeq_epi8(bytes, backslash)) << shift;
            opens |=
                bitsOf(_mm_or_si128(_mm_cmpeq_epi8(bytes, brace), _mm_cmpeq_epi8(bytes, bracket)))
                << shift;
            closes |= bitsOf(_mm_or_si128(_mm_cmpeq_epi8(lowered, brace),
                                          _mm_cmpeq_epi8(lowered, bracket)))
                      << shift;
        }
    }
    static std::uint64_t bitsOf(__m128i found)
    {
        return std::uint64_t(std::uint32_t(_mm_movemask_epi8(found)));
    }
};

// Each bit set from a quote up to the next one (that one not included).
inline std::uint64_t betweenQuotes(std::uint64_t quotes)
{
    quotes ^= quotes << 1;
    quotes ^= quotes << 2;
    quotes ^= quotes << 4;
    quotes ^= quotes << 8;
    quotes ^= quotes << 16;
    quotes ^= quotes << 32;
    return quotes;
}

// The bits set, without the instruction that the plain x86-64 build lacks.
inline int ones(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return int((bits * 0x0101010101010101u) >> 56);
}
#endif

} // namespace

std::size_t jsonValueEnd(const char *data, std::size_t size, std::size_t start)
{
    std::size_t at = start;
    const char first = data[at];
    if (first != '{' && first != '[' && first != '"') {
        while (at < size && !std::strchr(",}] \t\r\n", data[at]))
            ++at;
        return at;
    }
    Scan scan{data, size};
    if (first == '"') {
        scan.step(at);
        while (at < size && scan.inText)
            scan.step(at);
        return at;
    }
#if defined(__SSE2__)
    // Sixty-four bytes at a time: the texts found by their quotes, the
    // brackets outside them counted. A block with a backslash, where a quote
    // may be escaped, is read byte by byte.
    while (at + 64 <= size) {
        const Block block(data + at);
        if (block.backslashes != 0 || scan.escaped) {
            for (const std::size_t end = at + 64; at < end;)
                if (scan.step(at))
                    return at;
            continue;
        }
        std::uint64_t text = betweenQuotes(block.quotes);
        if (scan.inText)
            text = ~text;
        scan.inText = (text >> 63) != 0;
        const std::uint64_t opens = block.opens & ~text;
        const std::uint64_t closes = block.closes & ~text;
        const int closed = closes != 0 ? ones(closes) : 0;
        if (closed < scan.depth) {
            scan.depth += ones(opens) - closed;
            at += 64;
            continue;
        }
        for (std::uint64_t brackets = opens | closes; brackets != 0; brackets &= brackets - 1) {
            const std::uint64_t lowest = brackets & (~brackets + 1);
            if (opens & lowest) {
                ++scan.depth;
            } else if (--scan.depth == 0) {
                return at + std::size_t(__builtin_ctzll(lowest)) + 1;
            }
        }
        at += 64;
    }
#endif
    while (at < size)
        if (scan.step(at))
            return at;
    return size;
}

} // namespace app
} // namespace host
} // namespace orv

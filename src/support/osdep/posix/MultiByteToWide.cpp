// Code-page conversion on POSIX systems, through iconv.

#include "support/osdep/Platform.h"
#include "support/osdep/posix/UserLocale.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

namespace {
const WChar replacementCharacter = 0xFFFD;

const char *iconvName(std::uint32_t codePage)
{
    switch (codePage) {
    case 0: // the system's ANSI code page: the user's locale codeset
        return nl_langinfo_l(CODESET, userLocale());
    case 20127:
        return "ASCII";
    case 932:
        return "CP932";
    default:
        return nullptr;
    }
}

// Counts the units produced and, when there is an output buffer, stores them.
class Output {
public:
    Output(WChar *out, int room) : m_out(out), m_room(room) {}

    bool put(const WChar *units, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (m_out) {
                if (m_count == m_room)
                    return false;
                m_out[m_count] = units[i];
            }
            ++m_count;
        }
        return true;
    }
    int count() const { return m_count; }

private:
    WChar *m_out;
    int m_room;
    int m_count = 0;
};

class Converter {
public:
    explicit Converter(const char *from)
        : m_cd(
              iconv_open(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? "UTF-16LE" : "UTF-16BE", from))
    {
    }
    ~Converter()
    {
        if (ok())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of the input; a byte that starts no character of the code
    // page becomes the replacement character and the conversion goes on.
    // Returns 0 or the system error number of the failure.
    std::uint32_t run(const char *text, std::size_t length, Output &output)
    {
        char *in = const_cast<char *>(text);
        std::size_t inLeft = length;
        WChar chunk[256];
        while (inLeft > 0) {
            char *outBytes = reinterpret_cast<char *>(chunk);
            std::size_t outLeft = sizeof chunk;
            const std::size_t result = iconv(m_cd, &in, &inLeft, &outBytes, &outLeft);
            const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
            if (!output.put(chunk, unitsBefore(chunk, outBytes)))
                return errorInsufficientBuffer;
            if (error == EILSEQ || error == EINVAL) {
                if (!output.put(&replacementCharacter, 1))
                    return errorInsufficientBuffer;
                ++in;
                --inLeft;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            } else if (error != 0 && error != E2BIG) {
                return errorInvalidParameter;
            }
        }
        // A stateful code page may still owe its final units.
        char *outBytes = reinterpret_cast<char *>(chunk);
        std::size_t outLeft = sizeof chunk;
        iconv(m_cd, nullptr, nullptr, &outBytes, &outLeft);
        return output.put(chunk, unitsBefore(chunk, outBytes)) ? 0 : errorInsufficientBuffer;
    }

private:
    static std::size_t unitsBefore(const WChar *chunk, const char *outBytes)
    {
        return static_cast<std::size_t>(outBytes - reinterpret_cast<const char *>(chunk)) /
               sizeof(WChar);
    }

    iconv_t m_cd;
};
} // namespace

int multiByteToWide(std::uint32_t codePage, const char *text, int length, WChar *out, int outLength)
{
    const char *name = iconvName(codePage);
    if (!text || length <= 0 || (out && outLength <= 0) || !name) {
        setLastError(errorInvalidParameter);
        return 0;
    }
    Converter converter(name);
    if (!converter.ok()) {
        setLastError(errorInvalidParameter);
        return 0;
    }
    Output output(out, outLength);
    if (const std::uint32_t error = converter.run(text, static_cast<std::size_t>(length), output)) {
        setLastError(error);
        return 0;
    }
    return output.count();
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv

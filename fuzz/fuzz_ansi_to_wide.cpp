// AnsiToWide over arbitrary bytes and code page names, against iconv. A name
// outside the list raises InvalidLocale, also for empty text. A listed one
// converts any bytes: ASCII comes through unchanged in every code page, and
// the result equals iconv's conversion of the same bytes, where a byte that
// starts no character (or only an incomplete one) becomes U+FFFD and the
// conversion goes on at the next byte.

#include "FuzzChecks.h"
#include "support/exception/InvalidLocale.h"
#include "support/osdep/AnsiToWide.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cstdlib>
#include <iconv.h>
#include <string>
#include <vector>

using namespace orv::tesk;

namespace {

using fuzzing::require;

// The iconv name of a code page name; null for a name outside the list. The
// ANSI code page is the locale's codeset, UTF-8 here (LLVMFuzzerInitialize).
const char *iconvName(const std::string &name)
{
    if (name.empty())
        return "UTF-8";
    if (name == "US-ASCII")
        return "ASCII";
    if (name == "cp932")
        return "CP932";
    return nullptr;
}

// What the conversion must give: each run of bytes that iconv converts, in one
// call of a fresh converter with room for all, then U+FFFD for the byte where
// it stopped, and on from the byte after it.
std::u16string expected(const char *from, const std::string &bytes)
{
    const iconv_t cd =
        iconv_open(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? "UTF-16LE" : "UTF-16BE", from);
    require(cd != reinterpret_cast<iconv_t>(-1));
    std::u16string units;
    std::size_t position = 0;
    while (position < bytes.size()) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char *in = const_cast<char *>(bytes.data()) + position;
        std::size_t inLeft = bytes.size() - position;
        // At most two units a byte, and the final flush.
        std::vector<char16_t> out(2 * inLeft + 4);
        char *outBytes = reinterpret_cast<char *>(out.data());
        std::size_t outLeft = out.size() * sizeof(char16_t);
        const std::size_t result = iconv(cd, &in, &inLeft, &outBytes, &outLeft);
        const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
        require(error == 0 || error == EILSEQ || error == EINVAL);
        if (error == 0)
            iconv(cd, nullptr, nullptr, &outBytes, &outLeft);
        units.append(out.data(), reinterpret_cast<char16_t *>(outBytes));
        position = static_cast<std::size_t>(in - bytes.data());
        if (error != 0) {
            units.push_back(0xFFFD);
            ++position;
        }
    }
    iconv_close(cd);
    return units;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The ANSI code page is the locale's codeset: make it UTF-8, as in the tests.
    setenv("LC_ALL", "C.UTF-8", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    static const char *const names[] = {"", "US-ASCII", "cp932", "us-ascii", "CP932", "UTF-8"};
    const std::string fuzzedName =
        input.ConsumeBool()
            ? std::string(names[input.ConsumeIntegralInRange<std::size_t>(0, std::size(names) - 1)])
            : input.ConsumeRandomLengthString(16);
    // The function sees a C string: the name ends at its first NUL.
    const std::string name = fuzzedName.c_str();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const char *const from = iconvName(name);

    WChar *first = nullptr;
    WChar *last = nullptr;
    try {
        osdep::AnsiToWide(bytes.data(), bytes.data() + bytes.size(), name.c_str(), first, last);
    } catch (const exception::InvalidLocale &) {
        require(!from);
        return 0;
    }
    require(from && first && last >= first && *last == 0);
    const std::u16string units(first, last);
    delete[] first;

    bool ascii = true;
    for (const unsigned char c : bytes)
        ascii = ascii && c < 0x80;
    if (ascii)
        require(units == std::u16string(bytes.begin(), bytes.end()));
    require(units == expected(from, bytes));
    return 0;
}

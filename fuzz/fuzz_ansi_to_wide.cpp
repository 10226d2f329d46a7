// AnsiToWide over arbitrary bytes and code page names. A name outside the
// list raises InvalidLocale, also for empty text; a listed one converts any
// bytes (unmappable ones become the default character) into a zero-ended
// buffer of no more units than bytes.

#include "support/exception/InvalidLocale.h"
#include "support/osdep/AnsiToWide.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <clocale>
#include <cstdlib>
#include <string>

using namespace orv::tesk;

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
    const std::string fuzzedName = input.ConsumeBool()
                                 ? std::string(names[input.ConsumeIntegralInRange<std::size_t>(
                                       0, std::size(names) - 1)])
                                 : input.ConsumeRandomLengthString(16);
    // The function sees a C string: the name ends at its first NUL.
    const std::string name = fuzzedName.c_str();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const bool known = name.empty() || name == "US-ASCII" || name == "cp932";

    WChar *first = nullptr;
    WChar *last = nullptr;
    try {
        osdep::AnsiToWide(bytes.data(), bytes.data() + bytes.size(), name.c_str(), first, last);
    } catch (const exception::InvalidLocale &) {
        if (known)
            std::abort();
        return 0;
    }
    if (!known || !first || last < first || *last != 0)
        std::abort();
    // Every byte gives at most one unit (a replacement character at worst)
    // in these code pages, and only an empty text gives none.
    const auto units = static_cast<std::size_t>(last - first);
    if (units > bytes.size() || (units == 0) != bytes.empty())
        std::abort();
    delete[] first;
    return 0;
}

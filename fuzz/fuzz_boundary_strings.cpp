// Operation sequences on DLLString, DLLWString and DLLWStringVector, each
// object checked against a std::string, std::u16string or std::vector that
// gets the same operations. Some operations run with an allocation failing:
// they must throw std::bad_alloc and change nothing.

#include "FuzzChecks.h"
#include "support/DLLString.h"
#include "support/DLLWString.h"
#include "support/DLLWStringVector.h"
#include "support/osdep/posix/TaskAllocatorHooks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace orv::tesk;
namespace platform = osdep::platform;

namespace {

using fuzzing::require;

// Each step draws its two slot numbers from 0 to 3, so with so few slots both are often the same
// and an object meets itself.
constexpr std::size_t slots = 4;
// Longer than any 16-bit size, short enough for millions of inputs.
constexpr std::size_t maximumKept = 1 << 17;

// Both overloads take the length from size(), not from the terminator, so a NUL counted into the
// text shows up as a difference from the expected text.
std::string text(const DLLString &s)
{
    require(s.c_str()[s.size()] == '\0' && s.capacity() >= s.size());
    return std::string(s.c_str(), s.size());
}

std::u16string text(const DLLWString &s)
{
    // Stricter than for DLLString: a wide string may have no spare capacity.
    require(s.c_str()[s.size()] == 0 && s.capacity() == s.size());
    return std::u16string(s.c_str(), s.c_str() + s.size());
}

// The text up to its first NUL: what a C string holds.
template <class C>
std::basic_string<C> cString(const std::basic_string<C> &s)
{
    // With no NUL, find gives npos and substr copies everything; "ab", NUL, "c" gives "ab".
    return s.substr(0, s.find(C(0)));
}

// Pairs each real object with the text it must hold, under the same index. The pointers must be
// filled before step() or check() runs, as both dereference them unchecked.
struct Model {
    std::array<std::unique_ptr<DLLString>, slots> strings;
    std::array<std::string, slots> stringTexts;
    std::array<std::unique_ptr<DLLWString>, slots> wides;
    std::array<std::u16string, slots> wideTexts;
    DLLWStringVector vector;
    std::vector<std::u16string> vectorTexts;

    // Compares every slot, not just those the last step touched, so damage to a neighbouring
    // object is noticed at once.
    void check() const
    {
        for (std::size_t i = 0; i < slots; ++i) {
            require(text(*strings[i]) == stringTexts[i]);
            require(text(*wides[i]) == wideTexts[i]);
        }
        require(vector.size() == vectorTexts.size());
        for (std::size_t i = 0; i < vector.size(); ++i)
            require(text(vector[i]) == vectorTexts[i]);
        // Capacities run 0, 1, 3, 7, 15...
        std::size_t capacity = 0;
        // Finds the smallest capacity in the series that holds the size: 5 elements go 0, 1, 3, 7
        // and expect 7. A failed push_back must therefore leave the capacity alone too.
        while (capacity < vector.size())
            capacity = 2 * capacity + 1;
        require(vector.capacity() == capacity);
    }
};

std::u16string wideFrom(FuzzedDataProvider &input)
{
    std::u16string units;
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    // Stops when the input runs out, as the provider would then supply only zeros. Units may be
    // NUL or unpaired surrogates.
    for (std::size_t i = 0; i < count && input.remaining_bytes() > 0; ++i)
        units.push_back(input.ConsumeIntegral<char16_t>());
    return units;
}

// One operation; throws std::bad_alloc from an injected failure before it
// changes anything.
void step(Model &m, FuzzedDataProvider &input)
{
    // Mostly a is the target and b the source, but joining and the default case write to b.
    const std::size_t a = input.ConsumeIntegralInRange<std::size_t>(0, slots - 1);
    const std::size_t b = input.ConsumeIntegralInRange<std::size_t>(0, slots - 1);
    switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0: {
        const std::string bytes = input.ConsumeRandomLengthString(64);
        // Built aside first: if this throws, the slot still holds its old object and the expected
        // text still fits it.
        auto made = std::make_unique<DLLString>(bytes.c_str());
        m.strings[a] = std::move(made);
        m.stringTexts[a] = cString(bytes);
        break;
    }
    case 1: {
        auto made = std::make_unique<DLLString>(*m.strings[b]);
        m.strings[a] = std::move(made);
        m.stringTexts[a] = m.stringTexts[b];
        break;
    }
    case 2: // also onto itself
        *m.strings[a] = *m.strings[b];
        // Reached only if the assignment succeeded; after a throw the old text stays expected, so
        // check() proves the target unchanged.
        m.stringTexts[a] = m.stringTexts[b];
        break;
    case 3: {
        const bool withString = input.ConsumeBool();
        const std::string tail = input.ConsumeRandomLengthString(32);
        const DLLString joined = withString ? *m.strings[a] + *m.strings[b]
                                            : *m.strings[a] + tail.c_str();
        const std::string expected =
            m.stringTexts[a] + (withString ? m.stringTexts[b] : cString(tail));
        // Checked even when too long to keep. Kept texts have at most 131072 bytes, so a joined
        // one has at most 262144.
        require(text(joined) == expected);
        // Kept only up to a bound: with a equal to b the text doubles on
        // every step, 64 times at most.
        if (expected.size() <= maximumKept) {
            *m.strings[b] = joined;
            m.stringTexts[b] = expected;
        }
        break;
    }
    case 4: {
        require((*m.strings[a] == *m.strings[b]) == (m.stringTexts[a] == m.stringTexts[b]));
        const DLLStringLess less;
        // A strict weak order: never both ways, never for equal texts.
        require(!(less(*m.strings[a], *m.strings[b]) && less(*m.strings[b], *m.strings[a])));
        require(!less(*m.strings[a], *m.strings[a]));
        break;
    }
    case 5: {
        const std::u16string units = wideFrom(input);
        auto made = std::make_unique<DLLWString>(units.c_str());
        m.wides[a] = std::move(made);
        m.wideTexts[a] = cString(units);
        break;
    }
    case 6: {
        auto made = std::make_unique<DLLWString>(*m.wides[b]);
        m.wides[a] = std::move(made);
        m.wideTexts[a] = m.wideTexts[b];
        break;
    }
    case 7: {
        // Through the ANSI code page (UTF-8 here); ASCII comes through unchanged.
        const std::string bytes = input.ConsumeRandomLengthString(64);
        auto made = std::make_unique<DLLWString>(bytes.c_str());
        const std::string ascii = cString(bytes);
        bool isAscii = true;
        for (unsigned char c : ascii)
            isAscii = isAscii && c < 0x80;
        // Other bytes have no predicted result here; whatever the conversion gave becomes the
        // expected text for later steps.
        if (isAscii)
            require(text(*made) == std::u16string(ascii.begin(), ascii.end()));
        // Must come before the move, which leaves made null.
        m.wideTexts[a] = text(*made);
        m.wides[a] = std::move(made);
        break;
    }
    case 8: {
        // The emptiness test also keeps size() - 1 below from wrapping round.
        const bool own = !m.vectorTexts.empty() && input.ConsumeBool();
        const std::size_t element =
            own ? input.ConsumeIntegralInRange<std::size_t>(0, m.vectorTexts.size() - 1) : 0;
        const std::u16string pushed = own ? m.vectorTexts[element] : m.wideTexts[a];
        // May push one of the vector's own elements. When that push makes the storage grow, as the
        // fourth does from 3 to 7, the new element must still get the old text.
        m.vector.push_back(own ? m.vector[element] : *m.wides[a]);
        m.vectorTexts.push_back(pushed);
        break;
    }
    default:
        // Through a DLLString, as the page's keys are.
        if (m.strings[a]->empty() || input.ConsumeBool()) {
            auto made = std::make_unique<DLLWString>(*m.strings[a]);
            m.wideTexts[b] = text(*made);
            m.wides[b] = std::move(made);
        }
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The last argument overwrites a value already in the environment, so results do not depend on
    // the machine's locale.
    setenv("LC_ALL", "C.UTF-8", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const long liveBefore = platform::liveAllocations();
    {
        // The inner scope destroys the model, and every object in it, before the live allocations
        // are counted again.
        Model m;
        for (std::size_t i = 0; i < slots; ++i) {
            m.strings[i] = std::make_unique<DLLString>();
            m.wides[i] = std::make_unique<DLLWString>();
        }
        for (int steps = 0; steps < 64 && input.remaining_bytes() > 0; ++steps) {
            const bool failing = input.ConsumeIntegralInRange(0, 7) == 0;
            if (failing)
                platform::failNextAllocations(1, input.ConsumeIntegralInRange(0, 4));
            try {
                step(m, input);
            } catch (const std::bad_alloc &) {
                // Only an armed step may throw, but it need not: it can also finish normally.
                require(failing);
            }
            // Disarms a failure the step did not use up, so it cannot strike in check() or a later
            // step.
            platform::failNextAllocations(0);
            m.check();
        }
    }
    require(platform::liveAllocations() == liveBefore);
    return 0;
}

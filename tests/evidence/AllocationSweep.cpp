// Out of memory at every allocation of every support-library operation that
// allocates: the first, the second, the third... allocation fails until the
// operation gets through. Each failure must throw std::bad_alloc, leave every
// object as it was and hold no memory; the run that gets through must give the
// right result.

#include "FailingNew.h"

#include "SupportTesting.h"

#include "support/DLLString.h"
#include "support/DLLWString.h"
#include "support/DLLWStringVector.h"
#include "support/RefCounted.h"
#include "support/exception/throwAt.h"
#include "support/osdep/AnsiToWide.h"
#include "support/osdep/Platform.h"
#include "support/osdep/WinError.h"
#include "support/osdep/posix/TaskAllocatorHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orv::tesk;
namespace platform = osdep::platform;
using orv::tesk::testing::wide;
using orv::tesk::testing::WideText;

// Makes chosen allocations fail and checks what the operation leaves behind. sweep() arms one of
// the two sources, runs the operation and passes control to one of two callbacks, for a failed run
// or for the successful one. The tests supply all three as lambdas over shared locals, so a
// success callback also has to free or reset what the operation made before the next sweep starts.
// The armed failure outlives the call that sets it, so it is cleared before any check runs.
enum class Source { taskAllocator, newOperator };

// Lets skip allocations from source through and fails the one after: skip 0 fails the first, skip
// 2 the third.
void arm(Source source, int skip)
{
    if (source == Source::taskAllocator)
        platform::failNextAllocations(1, skip);
    else
        evidence::failNextNew(skip);
}

// Clears both sources, so callers need not know which one was armed.
void disarm()
{
    platform::failNextAllocations(0);
    evidence::failNextNew(-1);
}

// Runs operation with its first, second... allocation from source failing
// until it gets through; after each failure checks unchanged(), after the
// success succeeded(). Returns how many allocations failed on the way.
int sweep(Source source, const std::function<void()> &operation,
          const std::function<void()> &unchanged, const std::function<void()> &succeeded)
{
    // Ends the loop for an operation that would otherwise fail at every skip.
    constexpr int bound = 64;
    const long live = platform::liveAllocations();
    for (int skip = 0; skip < bound; ++skip) {
        // Built before arming: the trace text may itself use operator new and would otherwise use
        // up the failure meant for the operation.
        SCOPED_TRACE("allocation " + std::to_string(skip) + " failing");
        arm(source, skip);
        try {
            operation();
        } catch (const std::bad_alloc &e) {
            // The checks below may allocate too, so the failure is switched off first.
            disarm();
            // The standard leaves the wording of std::bad_alloc to the implementation, so it is
            // checked only for the task allocator.
            if (source == Source::taskAllocator) {
                EXPECT_STREQ(e.what(), "bad allocation");
            }
            EXPECT_EQ(platform::liveAllocations(), live) << "task memory leaked";
            unchanged();
            continue;
        }
        // No exception arrived, yet the armed failure is no longer pending: the operation met it
        // and hid it. This has to be read before disarm(), which resets that state.
        const bool swallowed = source == Source::newOperator && !evidence::newFailurePending();
        disarm();
        EXPECT_FALSE(swallowed) << "a failed allocation was not reported";
        succeeded();
        // Every smaller skip ended in a failure, so skip is also their number: with two
        // allocations, skips 0 and 1 fail and 2 is returned.
        return skip;
    }
    disarm();
    ADD_FAILURE() << "still failing after " << bound << " allocations";
    return bound;
}

// Takes the length from size(), so a null inside the text would not cut the comparison short.
std::string text(const DLLString &s)
{
    return std::string(s.c_str(), s.size());
}

WideText text(const DLLWString &s)
{
    return wide(s.c_str(), s.c_str() + s.size());
}

// Copies the texts out, so a snapshot stays valid when the vector changes or moves its storage.
std::vector<WideText> contents(const DLLWStringVector &v)
{
    std::vector<WideText> texts;
    for (std::size_t i = 0; i < v.size(); ++i)
        texts.push_back(text(v[i]));
    return texts;
}

// Compares the task memory in use before and after a whole test. TearDown() runs once the test
// body's locals are gone, so it also catches what a successful run left behind, which sweep() does
// not count.
class AllocationSweep : public ::testing::Test {
protected:
    void SetUp() override { liveBefore = platform::liveAllocations(); }
    void TearDown() override
    {
        // sweep() catches only std::bad_alloc; another exception would leave a failure armed.
        disarm();
        EXPECT_EQ(platform::liveAllocations(), liveBefore) << "task memory leaked";
    }

private:
    long liveBefore = 0;
};

TEST_F(AllocationSweep, DLLStringConstructionAndConcatenation)
{
    const DLLString a("Alarming:");
    const DLLString b("Temp\xc3\xa9rature");
    std::optional<DLLString> made;
    const auto check = [&](const std::string &expected) {
        // Holds its own copy of expected, so the returned check does not depend on the argument's
        // lifetime. The reset() at its end gives the task memory back and leaves made empty for
        // the next sweep.
        return [&made, expected] {
            ASSERT_TRUE(made);
            EXPECT_EQ(text(*made), expected);
            EXPECT_EQ(made->c_str()[made->size()], '\0');
            made.reset();
        };
    };
    const auto operandsKept = [&] {
        // An emplace() that throws leaves the optional empty.
        EXPECT_FALSE(made);
        EXPECT_EQ(text(a), "Alarming:");
        EXPECT_EQ(text(b), "Temp\xc3\xa9rature");
    };
    const Source task = Source::taskAllocator;
    // Even an empty string takes task memory, so at least one failure is expected here.
    EXPECT_GE(sweep(
                  task, [&] { made.emplace(); }, operandsKept, check("")),
              1);
    EXPECT_GE(sweep(
                  task, [&] { made.emplace("HiHi"); }, operandsKept, check("HiHi")),
              1);
    EXPECT_GE(sweep(
                  task, [&] { made.emplace(b); }, operandsKept, check("Temp\xc3\xa9rature")),
              1);
    EXPECT_GE(
        sweep(
            task, [&] { made.emplace(a + b); }, operandsKept, check("Alarming:Temp\xc3\xa9rature")),
        1);
    // The C string's temporary, then the result.
    EXPECT_GE(
        sweep(
            task, [&] { made.emplace(a + ":Limit"); }, operandsKept, check("Alarming::Limit")),
        2);
}

// Growing and shrinking reallocate; a failure keeps the text and its storage.
TEST_F(AllocationSweep, DLLStringAssignment)
{
    // The source has 12 characters, so a target of 3 has to grow and one of 40 to shrink.
    for (const std::size_t targetLength : {std::size_t{3}, std::size_t{40}}) {
        SCOPED_TRACE("target of " + std::to_string(targetLength));
        const std::string before(targetLength, 't');
        DLLString target(before.c_str());
        const DLLString source(std::string(12, 's').c_str());
        const char *storage = target.c_str();
        EXPECT_GE(sweep(
                      Source::taskAllocator, [&] { target = source; },
                      [&] {
                          // The same address shows that the old block was kept, not replaced by a
                          // copy with equal text.
                          EXPECT_EQ(target.c_str(), storage);
                          EXPECT_EQ(text(target), before);
                          EXPECT_EQ(target.capacity(), targetLength);
                      },
                      [&] { EXPECT_EQ(target, source); }),
                  1);
    }
}

TEST_F(AllocationSweep, DLLWStringConstruction)
{
    const WideText units = wide(u"Temp\u00e9rature \u6e29\u5ea6");
    const DLLWString original(units.c_str());
    // The same text as units, in UTF-8, so one check serves the wide and the converted
    // constructions.
    const DLLString eightBit("Temp\xc3\xa9rature \xe6\xb8\xa9\xe5\xba\xa6");
    std::optional<DLLWString> made;
    const auto check = [&made, &units] {
        ASSERT_TRUE(made);
        EXPECT_EQ(text(*made), units);
        EXPECT_EQ(made->c_str()[made->size()], 0);
        made.reset();
    };
    const auto notMade = [&] {
        EXPECT_FALSE(made);
        EXPECT_EQ(text(original), units);
    };
    for (const Source source : {Source::taskAllocator, Source::newOperator}) {
        SCOPED_TRACE(source == Source::taskAllocator ? "task allocator" : "operator new");
        // Building from wide text or copying need not use operator new at all, so zero failures
        // are accepted there. The conversions further down need both sources and expect at least
        // one from each.
        const int least = source == Source::taskAllocator ? 1 : 0;
        EXPECT_GE(sweep(
                      source, [&] { made.emplace(units.c_str()); }, notMade, check),
                  least);
        EXPECT_GE(sweep(
                      source, [&] { made.emplace(original); }, notMade, check),
                  least);
        // Through the code-page converter, whose buffer comes from new.
        EXPECT_GE(sweep(
                      source, [&] { made.emplace(eightBit); }, notMade, check),
                  1);
        EXPECT_GE(sweep(
                      source, [&] { made.emplace(eightBit.c_str()); }, notMade, check),
                  1);
    }
}

TEST_F(AllocationSweep, DLLWStringVectorPushBack)
{
    // Empty, full (it grows and copies) and with spare room; and an element
    // of the vector itself pushed while it grows.
    for (const int initial : {0, 1, 3, 4}) {
        for (const bool ownElement : {false, true}) {
            // An empty vector has no first element to push.
            if (ownElement && initial == 0)
                continue;
            SCOPED_TRACE(std::to_string(initial) + (ownElement ? " and its own first" : ""));
            DLLWStringVector v;
            for (int i = 0; i < initial; ++i)
                v.push_back(DLLWString(
                    wide(u"choice " + std::u16string(1, static_cast<char16_t>(u'a' + i))).c_str()));
            const std::vector<WideText> before = contents(v);
            const std::size_t capacity = v.capacity();
            const DLLWString extra(wide(u"extra").c_str());
            // With ownElement this refers into the vector's own storage, so push_back() must still
            // read it properly while it moves to a larger block.
            const DLLWString &pushed = ownElement ? v[0] : extra;
            // Taken beforehand, because a push that grows the vector can leave pushed referring to
            // storage that is gone.
            const WideText pushedText = text(pushed);
            EXPECT_GE(sweep(
                          Source::taskAllocator, [&] { v.push_back(pushed); },
                          [&] {
                              EXPECT_EQ(contents(v), before);
                              // An equal capacity shows that a failed growth did not take effect
                              // in part.
                              EXPECT_EQ(v.capacity(), capacity);
                          },
                          [&] {
                              // Starting from choices a, b and c and pushing its own first, the
                              // vector must end as a, b, c, a.
                              std::vector<WideText> expected = before;
                              expected.push_back(pushedText);
                              EXPECT_EQ(contents(v), expected);
                          }),
                      1);
        }
    }
}

TEST_F(AllocationSweep, AnsiToWide)
{
    const std::string bytes = "Alarm \xe6\xb8\xa9";
    for (const std::string &input : {std::string(), bytes}) {
        SCOPED_TRACE("\"" + input + "\"");
        WChar *first = nullptr;
        WChar *last = nullptr;
        // Empty input must allocate as well, since its result still holds the terminating zero
        // that is checked below.
        EXPECT_GE(sweep(
                      Source::newOperator,
                      [&] {
                          osdep::AnsiToWide(input.data(), input.data() + input.size(), "", first,
                                            last);
                      },
                      [&] { EXPECT_EQ(first, nullptr); },
                      [&] {
                          ASSERT_NE(first, nullptr);
                          EXPECT_EQ(wide(first, last),
                                    input.empty() ? WideText() : wide(u"Alarm \u6e29"));
                          EXPECT_EQ(*last, 0);
                          // The caller owns the converted buffer and frees it with delete[].
                          delete[] first;
                      }),
                  1);
    }
}

// The system error exceptions hold their text in task memory, in their
// construction, their copies and throwAt's copy.
TEST_F(AllocationSweep, SystemErrorExceptions)
{
    // The default constructor takes its code from the last error, so this must come before
    // original is built.
    platform::setLastError(2);
    const osdep::WinError original;
    std::optional<osdep::WinError> made;
    const auto check = [&] {
        ASSERT_TRUE(made);
        EXPECT_STREQ(made->what(), original.what());
        EXPECT_EQ(made->osErrorCode(), 2u);
        made.reset();
    };
    const auto notMade = [&] {
        EXPECT_FALSE(made);
        EXPECT_EQ(original.osErrorCode(), 2u);
        // Shows that the system's text replaced the placeholder, so the sweeps copy a real
        // message.
        EXPECT_STRNE(original.what(), "Unknown error");
    };
    const Source task = Source::taskAllocator;
    // "Unknown error", then the system's text.
    EXPECT_GE(sweep(
                  task,
                  [&] {
                      // Set again on each run, as anything since the last attempt may have changed
                      // the last error.
                      platform::setLastError(2);
                      made.emplace();
                  },
                  notMade, check),
              2);
    EXPECT_GE(sweep(
                  task, [&] { made.emplace(original); }, notMade, check),
              1);
    EXPECT_GE(sweep(
                  task,
                  [&] {
                      try {
                          // Two copies are at stake: the one thrown and the one put into made. If
                          // either fails, std::bad_alloc passes this handler, which takes only
                          // WinError, and reaches sweep().
                          exception::throwAt(original, "here.cpp", 7);
                      } catch (const osdep::WinError &e) {
                          made.emplace(e);
                          EXPECT_EQ(e.line, 7);
                      }
                  },
                  notMade, check),
              1);
}

class Counted : public RefCountedInterface<Counted> {
protected:
    // Protected, so holders cannot delete through the interface and have to call release().
    ~Counted() = default;
};

class CountedObject : public RefCountedImplementation<Counted, RefCountedThreadSafePolicy> {};

TEST_F(AllocationSweep, RefCountedObject)
{
    Counted *object = nullptr;
    EXPECT_GE(sweep(
                  Source::taskAllocator, [&] { object = new CountedObject; },
                  [&] { EXPECT_EQ(object, nullptr); },
                  [&] {
                      ASSERT_NE(object, nullptr);
                      // A new object starts without a reference: addRef() takes the count to 1,
                      // and release() brings it back to 0. TearDown() then finds the object's
                      // memory if it was not freed.
                      object->addRef();
                      EXPECT_EQ(object->release(), 0);
                  }),
              1);
}

} // namespace

/*
 * Checks DLLString's rules for text, capacity, storage ownership and failed allocations. Simple
 * tests cover construction, copying and joining, while a table of capacities and lengths drives
 * assignment and records when the old storage survives. The same case type feeds a failure suite,
 * which makes an allocation fail during assignment and expects std::bad_alloc with the target
 * untouched. The memory tests rely on the POSIX allocator hooks and are left out on Windows; their
 * fixture also compares the count of live blocks before and after each test.
 */
#include "support/DLLString.h"

#include "SupportTesting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using orv::tesk::DLLString;

// Takes the length from size() rather than from the terminator, so a wrong size shows up in the
// comparison.
std::string text(const DLLString &s)
{
    return std::string(s.c_str(), s.size());
}

TEST(DLLString, NullAndEmptyAreTheSameEmptyText)
{
    for (const DLLString &s : {DLLString(), DLLString(nullptr), DLLString("")}) {
        EXPECT_TRUE(s.empty());
        EXPECT_EQ(s.capacity(), 0u);
        ASSERT_NE(s.c_str(), nullptr);
        EXPECT_EQ(s.c_str()[0], '\0');
    }
    EXPECT_EQ(DLLString(nullptr), DLLString(""));
}

TEST(DLLString, CopyIsDeepAndExact)
{
    const DLLString original("Alarming:HiHi");
    const DLLString copy(original);
    EXPECT_EQ(copy, original);
    EXPECT_NE(copy.c_str(), original.c_str());
    EXPECT_EQ(copy.capacity(), copy.size());
    EXPECT_EQ(copy.c_str()[copy.size()], '\0');
}

TEST(DLLString, Concatenation)
{
    const DLLString prefix("Alarming:");
    const DLLString both = prefix + DLLString("HiHi");
    EXPECT_EQ(text(both), "Alarming:HiHi");
    EXPECT_EQ(both.capacity(), both.size());
    EXPECT_EQ(both.c_str()[both.size()], '\0');
    EXPECT_EQ(text(prefix + "HiHi" + ":Limit"), "Alarming:HiHi:Limit");
    // A null C string joins like an empty one, just as it constructs an empty string.
    EXPECT_EQ(text(prefix + nullptr), "Alarming:");
    EXPECT_EQ(text(DLLString() + ""), "");
    EXPECT_EQ(text(prefix), "Alarming:");
}

TEST(DLLString, SelfAssignmentChangesNothing)
{
    DLLString s("Alarming:Lo");
    const char *storage = s.c_str();
    DLLString &alias = s;
    s = alias;
    EXPECT_EQ(s.c_str(), storage);
    EXPECT_EQ(text(s), "Alarming:Lo");
    // Capacity leaves the terminator out: "Alarming:Lo" has 11 characters.
    EXPECT_EQ(s.capacity(), 11u);
}

// Assignment keeps the storage while the text fits and fills at least half of it.
struct AssignmentCase {
    std::size_t targetCapacity;
    std::size_t sourceLength;
    std::size_t capacityAfter;
};

std::ostream &operator<<(std::ostream &out, const AssignmentCase &c)
{
    return out << c.sourceLength << " chars into capacity " << c.targetCapacity;
}

class DLLStringAssignment : public ::testing::TestWithParam<AssignmentCase> {};

TEST_P(DLLStringAssignment, ResizesOnlyWhenNeeded)
{
    const AssignmentCase &c = GetParam();
    DLLString target(std::string(c.targetCapacity, 't').c_str());
    const DLLString source(std::string(c.sourceLength, 's').c_str());
    const char *storage = target.c_str();
    target = source;
    EXPECT_EQ(text(target), text(source));
    EXPECT_EQ(target.c_str()[target.size()], '\0');
    EXPECT_EQ(target.capacity(), c.capacityAfter);
    // Equal capacity could hide a fresh block of the same size, so the pointer must match as well.
    // Ten characters stay in a block of 20, but move out of one of 21.
    if (c.capacityAfter == c.targetCapacity) {
        EXPECT_EQ(target.c_str(), storage);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DLLStringAssignment,
                         ::testing::Values(AssignmentCase{20, 10, 20}, // half full: kept
                                           AssignmentCase{21, 10, 10}, // less than half: shrunk
                                           AssignmentCase{10, 10, 10},
                                           AssignmentCase{5, 10, 10}, // grown
                                           AssignmentCase{0, 3, 3}, AssignmentCase{1, 0, 0},
                                           AssignmentCase{0, 0, 0}));

TEST(DLLString, AssignedStringsAreIndependent)
{
    DLLString a("first");
    const DLLString b("second text");
    a = b;
    EXPECT_NE(a.c_str(), b.c_str());
    // By now a holds 11 characters, so a one-character text falls under half and moves to new
    // storage; b must not notice either assignment.
    a = DLLString("x");
    EXPECT_EQ(text(b), "second text");
}

#ifndef _WIN32
class DLLStringAssignmentFailure : public orv::tesk::testing::TaskMemoryTest,
                                   public ::testing::WithParamInterface<AssignmentCase> {};

TEST_P(DLLStringAssignmentFailure, LeavesTheTargetAsItWas)
{
    const AssignmentCase &c = GetParam();
    const std::string before(c.targetCapacity, 't');
    DLLString target(before.c_str());
    const DLLString source(std::string(c.sourceLength, 's').c_str());
    // Armed only after both strings exist, so the allocation that fails is the assignment's own.
    failAllocation();
    try {
        target = source;
        FAIL() << "no exception";
    } catch (const std::bad_alloc &e) {
        EXPECT_STREQ(e.what(), "bad allocation");
    }
    EXPECT_EQ(text(target), before);
    EXPECT_EQ(target.capacity(), c.targetCapacity);
    EXPECT_EQ(target.c_str()[target.size()], '\0');
}

// Growing from 5 to 10 and shrinking from 21 to 10 both need new storage. A case that keeps its
// storage, such as 10 characters into 20, cannot be listed here: it allocates nothing and so would
// not throw.
INSTANTIATE_TEST_SUITE_P(ResizingCases, DLLStringAssignmentFailure,
                         ::testing::Values(AssignmentCase{5, 10, 10}, AssignmentCase{21, 10, 10}));

using DLLStringMemory = orv::tesk::testing::TaskMemoryTest;

TEST_F(DLLStringMemory, FailedConstructionsLeakNothing)
{
    const DLLString a("Alarming:");
    failAllocation();
    EXPECT_THROW(DLLString("HiHi"), std::bad_alloc);
    failAllocation();
    // The braces are needed: DLLString(a) as a statement would declare a new variable a instead of
    // copying the existing one. One armed failure serves one throw, hence the fresh call before
    // each attempt.
    EXPECT_THROW(DLLString{a}, std::bad_alloc);
    const DLLString b("HiHi");
    failAllocation();
    EXPECT_THROW(a + b, std::bad_alloc);
    failAllocation();
    EXPECT_THROW(a + "HiHi", std::bad_alloc);
}

TEST_F(DLLStringMemory, JoiningACStringAllocatesOnlyTheResult)
{
    const DLLString a("Alarming:");
    // The second allocation fails: a temporary copy of the C string would take
    // the first one and leave the result to fail.
    failAllocation(1);
    const DLLString joined = a + "HiHi";
    EXPECT_STREQ(joined.c_str(), "Alarming:HiHi");
    // The failure still pending hits this allocation, which shows that the join took exactly one.
    EXPECT_THROW(DLLString("next"), std::bad_alloc);
}
#endif

} // namespace

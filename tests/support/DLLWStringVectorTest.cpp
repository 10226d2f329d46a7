#include "support/DLLWStringVector.h"

#include "SupportTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv::tesk::DLLWString;
using orv::tesk::DLLWStringVector;
using orv::tesk::testing::wide;
using orv::tesk::testing::WideText;

WideText numbered(int i)
{
    WideText units = wide(u"choice ");
    for (char c : std::to_string(i))
        units.push_back(static_cast<orv::tesk::WChar>(c));
    return units;
}

std::vector<WideText> contents(const DLLWStringVector &v)
{
    std::vector<WideText> texts;
    for (std::size_t i = 0; i < v.size(); ++i)
        texts.push_back(wide(v[i].c_str(), v[i].c_str() + v[i].size()));
    return texts;
}

TEST(DLLWStringVector, GrowsTo2nPlus1AndKeepsOrder)
{
    DLLWStringVector v;
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(v.capacity(), 0u);
    std::vector<std::size_t> capacities;
    std::vector<WideText> expected;
    for (int i = 0; i < 8; ++i) {
        expected.push_back(numbered(i));
        v.push_back(DLLWString(expected.back().c_str()));
        capacities.push_back(v.capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::size_t>{1, 3, 3, 7, 7, 7, 7, 15}));
    EXPECT_EQ(contents(v), expected);
}

// A range-for visits the same elements as indexing, in order, at every size
// (the empty vector's null pointers included) and across each regrowth.
TEST(DLLWStringVector, RangeForVisitsEveryElementInOrder)
{
    DLLWStringVector v;
    for (int size = 0; size <= 8; ++size) {
        std::vector<WideText> visited;
        for (const DLLWString &s : v.elements())
            visited.push_back(wide(s.c_str(), s.c_str() + s.size()));
        EXPECT_EQ(visited, contents(v)) << "size " << size;
        EXPECT_EQ(visited.size(), static_cast<std::size_t>(size));
        v.push_back(DLLWString(numbered(size).c_str()));
    }
}

// An element of the vector itself, pushed both when the storage has room and
// when it must grow (and the old storage goes away).
TEST(DLLWStringVector, PushBackOfItsOwnElement)
{
    DLLWStringVector v;
    v.push_back(DLLWString(wide(u"Low").c_str()));
    v.push_back(v[0]);
    ASSERT_EQ(v.capacity(), 3u);
    v.push_back(v[1]);
    v.push_back(v[2]);
    EXPECT_EQ(contents(v), std::vector<WideText>(4, wide(u"Low")));
}

#ifndef _WIN32
class DLLWStringVectorFailure : public orv::tesk::testing::TaskMemoryTest,
                                public ::testing::WithParamInterface<int> {};

// Three elements, full: growing takes the new storage, copies the three
// elements, then the new one; each of those allocations in turn fails.
TEST_P(DLLWStringVectorFailure, FailedGrowthLeavesTheVectorUnchanged)
{
    DLLWStringVector v;
    for (int i = 0; i < 3; ++i)
        v.push_back(DLLWString(numbered(i).c_str()));
    const std::vector<WideText> before = contents(v);
    const DLLWString extra(wide(u"extra").c_str());
    failAllocation(GetParam());
    EXPECT_THROW(v.push_back(extra), std::bad_alloc);
    EXPECT_EQ(contents(v), before);
    EXPECT_EQ(v.capacity(), 3u);
}

INSTANTIATE_TEST_SUITE_P(EachAllocation, DLLWStringVectorFailure, ::testing::Range(0, 5));

using DLLWStringVectorMemory = orv::tesk::testing::TaskMemoryTest;

TEST_F(DLLWStringVectorMemory, FailedCopyIntoSpareRoomLeavesTheVectorUnchanged)
{
    DLLWStringVector v;
    v.push_back(DLLWString(wide(u"a").c_str()));
    v.push_back(DLLWString(wide(u"b").c_str()));
    ASSERT_EQ(v.capacity(), 3u);
    failAllocation();
    EXPECT_THROW(v.push_back(v[0]), std::bad_alloc);
    EXPECT_EQ(contents(v), (std::vector<WideText>{wide(u"a"), wide(u"b")}));
    v.push_back(v[0]);
    EXPECT_EQ(v.size(), 3u);
}
#endif

} // namespace

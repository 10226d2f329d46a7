#pragma once

// Helpers shared by the support library's tests.

#include "support/WideChar.h"
#ifndef _WIN32
#include "support/osdep/posix/TaskAllocatorHooks.h"
#endif

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace tesk {
namespace testing {

using WideText = std::basic_string<WChar>;

// UTF-16 text as the boundary's unit type (wchar_t on Windows).
inline WideText wide(const std::u16string &text)
{
    return WideText(text.begin(), text.end());
}

inline WideText wide(const WChar *first, const WChar *last)
{
    return WideText(first, last);
}

#ifndef _WIN32
// Tests of the out-of-memory paths, on the POSIX task allocator's hooks (the
// Windows build has none): every test must hand back each block it took, and
// none leaves a failure armed.
class TaskMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { m_liveBefore = osdep::platform::liveAllocations(); }

    void TearDown() override
    {
        osdep::platform::failNextAllocations(0);
        EXPECT_EQ(osdep::platform::liveAllocations(), m_liveBefore) << "task memory leaked";
    }

    // Makes the allocation after the next skip ones fail.
    static void failAllocation(int skip = 0) { osdep::platform::failNextAllocations(1, skip); }

private:
    long m_liveBefore = 0;
};
#endif

} // namespace testing
} // namespace tesk
} // namespace orv

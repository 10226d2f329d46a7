/*
 * Checks DLLWString built from UTF-16 units, from 8-bit text and from a DLLString, then its
 * behaviour when memory runs out. Results are turned into WideText by size() and compared unit by
 * unit. Conversion beyond ASCII depends on the locale, so that test and the allocation failures
 * are built only outside Windows.
 */
#include "support/DLLWString.h"

#include "support/DLLString.h"

#include "SupportTesting.h"

#include <gtest/gtest.h>

namespace {

using orv::tesk::DLLString;
using orv::tesk::DLLWString;
using orv::tesk::WChar;
using orv::tesk::testing::wide;
using orv::tesk::testing::WideText;

WideText text(const DLLWString &s)
{
    return wide(s.c_str(), s.c_str() + s.size());
}

TEST(DLLWString, FromWideText)
{
    const WideText units = wide(u"Temp\u00e9rature \u6e29\u5ea6");
    const DLLWString s(units.c_str());
    EXPECT_EQ(text(s), units);
    // Sizes count UTF-16 units: 11 for the first word, one for the space and two for the CJK pair
    // make 14.
    EXPECT_EQ(s.capacity(), units.size());
    EXPECT_EQ(s.c_str()[s.size()], 0);

    const DLLWString copy(s);
    EXPECT_EQ(copy, s);
    EXPECT_NE(copy.c_str(), s.c_str());
}

TEST(DLLWString, EmptyFromEveryKindOfText)
{
    const DLLString empty8;
    // The null pointers are cast because a bare nullptr would fit both the wide and the 8-bit
    // constructor.
    for (const DLLWString &s :
         {DLLWString(), DLLWString(static_cast<const WChar *>(nullptr)),
          DLLWString(wide(u"").c_str()), DLLWString(static_cast<const char *>(nullptr)),
          DLLWString(""), DLLWString(empty8)}) {
        EXPECT_TRUE(s.empty());
        EXPECT_EQ(s.capacity(), 0u);
        ASSERT_NE(s.c_str(), nullptr);
        EXPECT_EQ(s.c_str()[0], 0);
    }
}

TEST(DLLWString, From8BitTextThroughTheAnsiCodePage)
{
    // Plain ASCII, so each byte becomes one unit of the same value.
    const DLLWString fromC("Alarm levels should be HI_HI > HI > LO > LO_LO.");
    EXPECT_EQ(text(fromC), wide(u"Alarm levels should be HI_HI > HI > LO > LO_LO."));
    EXPECT_EQ(fromC.capacity(), fromC.size());
    EXPECT_EQ(fromC.c_str()[fromC.size()], 0);

    const DLLWString fromDLL(DLLString("HiHi"));
    EXPECT_EQ(text(fromDLL), wide(u"HiHi"));
}

#ifndef _WIN32
// In a UTF-8 locale the ANSI code page is UTF-8 (the test runs with LANG=C.UTF-8).
TEST(DLLWString, From8BitTextInTheLocaleCodeset)
{
    EXPECT_EQ(text(DLLWString("Temp\xc3\xa9rature \xe6\xb8\xa9\xe5\xba\xa6")),
              wide(u"Temp\u00e9rature \u6e29\u5ea6"));
}

using DLLWStringMemory = orv::tesk::testing::TaskMemoryTest;

TEST_F(DLLWStringMemory, FailedConstructionsLeakNothing)
{
    const DLLWString s(wide(u"HiHi").c_str());
    failAllocation();
    // Braces make this a copy; with parentheses the statement would declare a new variable s.
    EXPECT_THROW(DLLWString{s}, std::bad_alloc);
    // The conversion's buffer is freed when the string's storage fails.
    failAllocation();
    EXPECT_THROW(DLLWString("HiHi"), std::bad_alloc);
}
#endif

} // namespace

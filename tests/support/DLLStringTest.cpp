#include "support/DLLString.h"

#include <gtest/gtest.h>

using orv::tesk::DLLString;

TEST(DLLString, NullCStringIsEmpty)
{
    const DLLString fromNull(nullptr);
    const DLLString fromEmpty("");
    EXPECT_EQ(fromNull, fromEmpty);
    EXPECT_EQ(fromNull.size(), 0u);
    EXPECT_EQ(fromNull.capacity(), 0u);
    EXPECT_STREQ(fromNull.c_str(), "");
}

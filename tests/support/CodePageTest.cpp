/*
 * Tests the way from a code page name to converted text. GetCodePageID turns a name into an id or
 * raises InvalidLocale; AnsiToWide needs a valid name even for empty text, converts a byte range
 * into a new zero-terminated array whose bounds it returns in two out-pointers, and raises
 * WinError when the system refuses. The caller owns that array, so each test that gets one hands
 * it to a unique_ptr at once. The exception tests also check the source file named in the
 * exception, which shows the step that failed.
 */
#include "support/exception/InvalidLocale.h"
#include "support/osdep/AnsiToWide.h"
#include "support/osdep/Platform.h"
#include "support/osdep/WinError.h"
#include "support/osdep/_GetCodePageID.h"

#include "SupportTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace {

using orv::tesk::WChar;
using orv::tesk::exception::InvalidLocale;
using orv::tesk::osdep::AnsiToWide;
using orv::tesk::osdep::GetCodePageID;
using orv::tesk::osdep::WinError;
using orv::tesk::testing::wide;
using orv::tesk::testing::WideText;

bool endsWith(const char *text, const std::string &tail)
{
    // A null text counts as empty. The size check comes first, since the subtraction would wrap
    // around for a text shorter than the tail.
    const std::string s = text ? text : "";
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct CodePageCase {
    const char *name;
    std::uint32_t id;
};

// Lets GoogleTest show the name as the parameter's value; without this operator it would print the
// raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const CodePageCase &c)
{
    return out << '"' << c.name << '"';
}

class CodePageId : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageId, KnownNames)
{
    EXPECT_EQ(GetCodePageID(GetParam().name), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Names, CodePageId,
                         ::testing::Values(CodePageCase{"", 0}, CodePageCase{"US-ASCII", 20127},
                                           CodePageCase{"cp932", 932}));

class CodePageInvalidName : public ::testing::TestWithParam<const char *> {};

TEST_P(CodePageInvalidName, RaisesInvalidLocaleFromTheLookup)
{
    try {
        GetCodePageID(GetParam());
        FAIL() << "no exception";
    } catch (const InvalidLocale &e) {
        EXPECT_STREQ(e.what(), "Invalid locale");
        EXPECT_TRUE(endsWith(e.file, "_GetCodePageID.cpp")) << e.file;
        EXPECT_GT(e.line, 0);
    }
}

// The comparison is exact: case, spaces and other spellings do not match.
INSTANTIATE_TEST_SUITE_P(Names, CodePageInvalidName,
                         ::testing::Values("us-ascii", "CP932", "Cp932", "cp932 ", " ", "UTF-8",
                                           "932", "US-ASCII\n"));

// The converted units, after checking that the buffer ends in one zero at last.
WideText convert(const std::string &bytes, const char *codePage)
{
    WChar *first = nullptr;
    WChar *last = nullptr;
    AnsiToWide(bytes.data(), bytes.data() + bytes.size(), codePage, first, last);
    // Takes the array over before the checks. The units are copied into the result before owned
    // frees the array on return.
    const std::unique_ptr<WChar[]> owned(first);
    EXPECT_LE(first, last);
    // last points at the terminating zero, which is therefore not part of the returned text.
    EXPECT_EQ(*last, 0);
    return wide(first, last);
}

TEST(AnsiToWide, EmptyRangeGivesJustTheZero)
{
    const char *text = "unused";
    WChar *first = nullptr;
    WChar *last = nullptr;
    AnsiToWide(text, text, "cp932", first, last);
    const std::unique_ptr<WChar[]> owned(first);
    ASSERT_NE(first, nullptr);
    // No units were converted, but there is still an array to free: it holds the zero alone.
    EXPECT_EQ(first, last);
    EXPECT_EQ(*first, 0);
}

struct ConversionCase {
    std::string bytes;
    const char *codePage;
    std::u16string units;
};

std::ostream &operator<<(std::ostream &out, const ConversionCase &c)
{
    return out << ::testing::PrintToString(c.bytes) << " in \"" << c.codePage << '"';
}

class AnsiToWideConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(AnsiToWideConversion, ConvertsTheWholeRange)
{
    const ConversionCase &c = GetParam();
    EXPECT_EQ(convert(c.bytes, c.codePage), wide(c.units));
    // The size counts units, not bytes: the four bytes 89 B7 93 78 become two units, while four
    // half-width katakana stay four.
    EXPECT_EQ(convert(c.bytes, c.codePage).size(), c.units.size());
}

// The cases with a zero byte pass their length, 3 or 1, as a literal taken as a C string would end
// at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnsiToWideConversion,
    ::testing::Values(ConversionCase{"Alarming", "", u"Alarming"},
                      ConversionCase{"Alarming", "US-ASCII", u"Alarming"},
                      ConversionCase{"Alarming", "cp932", u"Alarming"},
                      ConversionCase{"\x89\xB7\x93\x78", "cp932", u"\u6e29\u5ea6"},
                      ConversionCase{"HI_HI \x89\xB7\x93\x78 > 5", "cp932",
                                     u"HI_HI \u6e29\u5ea6 > 5"},
                      // Half-width katakana are single bytes.
                      ConversionCase{"\xB1\xD7\xB0\xD1", "cp932", u"\uff71\uff97\uff70\uff91"},
                      ConversionCase{std::string("a\0b", 3), "", std::u16string(u"a\0b", 3)},
                      ConversionCase{std::string("\0", 1), "cp932", std::u16string(u"\0", 1)}));

// Bytes the code page cannot map become the system's default character; the
// conversion goes on with the rest.
TEST(AnsiToWide, UnmappableBytesDoNotStopTheConversion)
{
    const WideText units = convert("HI\x80\xFF"
                                   "LO",
                                   "US-ASCII");
    // Two letters, one unit for each of the two unmapped bytes, and two letters make six. ASSERT
    // stops the test here, since substr(4) would throw on a text shorter than four.
    ASSERT_EQ(units.size(), 6u);
    EXPECT_EQ(units.substr(0, 2), wide(u"HI"));
    EXPECT_EQ(units.substr(4), wide(u"LO"));
}

TEST(AnsiToWide, InvalidCodePageNameFailsEvenForEmptyText)
{
    const char *text = "Alarming";
    // The first range is empty, the second is the whole word of 8 letters. Both must fail in the
    // name lookup and leave first null, so the caller has nothing to free.
    for (const char *end : {text, text + 8}) {
        WChar *first = nullptr;
        WChar *last = nullptr;
        try {
            AnsiToWide(text, end, "CP932", first, last);
            FAIL() << "no exception";
        } catch (const InvalidLocale &e) {
            EXPECT_TRUE(endsWith(e.file, "_GetCodePageID.cpp")) << e.file;
        }
        EXPECT_EQ(first, nullptr);
    }
}

// A range the system call cannot take is refused as the system refuses it.
TEST(AnsiToWide, RefusedConversionRaisesWinError)
{
    const char *text = "Alarming";
    WChar *first = nullptr;
    WChar *last = nullptr;
    try {
        // The end lies four bytes before the start, which gives a length of -4.
        AnsiToWide(text + 4, text, "", first, last);
        FAIL() << "no exception";
    } catch (const WinError &e) {
        EXPECT_EQ(e.osErrorCode(), orv::tesk::osdep::errorInvalidParameter);
        EXPECT_EQ(e.errorCode(), 1);
        EXPECT_TRUE(endsWith(e.file, "AnsiToWide.cpp")) << e.file;
        EXPECT_GT(e.line, 0);
    }
    EXPECT_EQ(first, nullptr);
}

// The conversion the system refuses, asked directly: an empty input, as the
// converter never asks for it.
TEST(MultiByteToWide, RefusesEmptyInputWithInvalidParameter)
{
    namespace platform = orv::tesk::osdep::platform;
    // Cleared first, so the error code read afterwards must come from this call.
    platform::setLastError(0);
    EXPECT_EQ(platform::multiByteToWide(0, "x", 0, nullptr, 0), 0);
    EXPECT_EQ(platform::lastError(), orv::tesk::osdep::errorInvalidParameter);
    // A WinError made without arguments takes the last error as its code.
    EXPECT_EQ(WinError().osErrorCode(), orv::tesk::osdep::errorInvalidParameter);
}

} // namespace

/*
 * Checks the exception family: default texts and codes, the helpers that throw with a source
 * location, copying, and the translation of system error numbers. WinError takes its number from
 * the thread's last error, so the tests set that first through winErrorFor and then look at the
 * code and text it produced. Expected wording comes from the platform's own message function, not
 * from literals, because it belongs to the system.
 */
#include "support/exception/Exception.h"
#include "support/exception/InvalidLocale.h"
#include "support/exception/NotFound.h"
#include "support/exception/throwAt.h"
#include "support/osdep/OSException.h"
#include "support/osdep/Platform.h"
#include "support/osdep/WinError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace {

using orv::tesk::DLLString;
using orv::tesk::exception::Exception;
using orv::tesk::exception::InvalidLocale;
using orv::tesk::exception::NotFound;
using orv::tesk::exception::throwAt;
using orv::tesk::exception::throwNewAt;
using orv::tesk::osdep::OSException;
using orv::tesk::osdep::WinError;
namespace platform = orv::tesk::osdep::platform;

// The constructor takes no argument and picks up the last error, so nothing may run between the
// two statements that could change it.
WinError winErrorFor(std::uint32_t error)
{
    platform::setLastError(error);
    return WinError();
}

// The system's own text for an error, as it words it.
std::string systemText(std::uint32_t error)
{
    // The platform allocates the message, so its own function must free it. A null result means
    // the system has no text and becomes an empty string.
    const std::unique_ptr<char, void (*)(char *)> text(platform::systemMessage(error),
                                                       platform::freeSystemMessage);
    return text ? std::string(text.get()) : std::string();
}

TEST(Exception, TextsAndCodes)
{
    const Exception plain;
    EXPECT_STREQ(plain.what(), "unspecified exception");
    EXPECT_EQ(plain.errorCode(), -1);
    EXPECT_EQ(plain.line, 0);
    EXPECT_EQ(plain.file, nullptr);

    const InvalidLocale invalid;
    const Exception &asBase = invalid;
    EXPECT_STREQ(asBase.what(), "Invalid locale");
    EXPECT_EQ(asBase.errorCode(), -1967362012);
    // The same 32 bits read as signed: 0x8ABC7024 is 2327605284, and less 2^32 that is
    // -1967362012.
    EXPECT_EQ(asBase.errorCode(), static_cast<std::int32_t>(0x8ABC7024u));

    const OSException os;
    EXPECT_STREQ(os.what(), "Unknown error");
    // A default OSException reports 42 although its system error is 0, whereas a WinError made
    // from error 0 reports 0.
    EXPECT_EQ(os.errorCode(), 42);
    EXPECT_EQ(os.osErrorCode(), 0u);

    // The host's missing-property exception belongs to the same family.
    const NotFound notFound;
    EXPECT_NE(dynamic_cast<const Exception *>(&notFound), nullptr);
}

TEST(Exception, ThrowNewAtThrowsTheClassMadeWithTheLocation)
{
    try {
        throwNewAt<NotFound>("Properties.cpp", 12);
    } catch (const NotFound &e) {
        EXPECT_STREQ(e.what(), "Not found");
        EXPECT_STREQ(e.file, "Properties.cpp");
        EXPECT_EQ(e.line, 12);
        // Leaves before the FAIL below, which is reached only when nothing was thrown.
        return;
    }
    FAIL() << "nothing thrown";
}

TEST(Exception, ThrowAtThrowsACopyOfTheRealClassWithTheLocation)
{
    const InvalidLocale original;
    try {
        throwAt(original, "Units.cpp", 321);
    } catch (const Exception &e) {
        // Catching by the base and casting down shows that the copy was not sliced to Exception.
        EXPECT_NE(dynamic_cast<const InvalidLocale *>(&e), nullptr);
        EXPECT_STREQ(e.what(), "Invalid locale");
        EXPECT_STREQ(e.file, "Units.cpp");
        EXPECT_EQ(e.line, 321);
    }
    // The location goes into the thrown copy; the object passed in stays without one.
    EXPECT_EQ(original.file, nullptr);
    EXPECT_EQ(original.line, 0);

    const WinError error = winErrorFor(5);
    try {
        throwAt(error, "Convert.cpp", 9);
    } catch (const OSException &e) {
        EXPECT_NE(dynamic_cast<const WinError *>(&e), nullptr);
        EXPECT_EQ(e.osErrorCode(), 5u);
        EXPECT_EQ(e.errorCode(), static_cast<std::int32_t>(0x80070005u));
        EXPECT_STREQ(e.what(), error.what());
        // The line above compares characters, this one pointers: the thrown copy has its own
        // message storage.
        EXPECT_NE(e.what(), error.what());
        EXPECT_EQ(e.line, 9);
    }
}

TEST(Exception, OSExceptionCopiesAreDeep)
{
    OSException original;
    original.message = DLLString("Disk on fire");
    original.osError = 39;
    const OSException copy(original);
    // Goes through the assignment operator, onto an object that already holds its default text;
    // the copy above goes through the constructor.
    const OSException assigned = [&original] {
        OSException e;
        e = original;
        return e;
    }();
    // Changed only after both copies exist, so a shared message would show the new text in them.
    original.message = DLLString("changed");
    for (const OSException *e : {&copy, &assigned}) {
        EXPECT_STREQ(e->what(), "Disk on fire");
        EXPECT_EQ(e->osErrorCode(), 39u);
        EXPECT_NE(e->what(), original.what());
    }
}

struct ErrorCodeCase {
    std::uint32_t osError;
    std::int32_t errorCode;
};

std::ostream &operator<<(std::ostream &out, const ErrorCodeCase &c)
{
    return out << "error " << c.osError;
}

class WinErrorCode : public ::testing::TestWithParam<ErrorCodeCase> {};

TEST_P(WinErrorCode, MapsTheSystemErrorNumber)
{
    const WinError error = winErrorFor(GetParam().osError);
    EXPECT_EQ(error.osErrorCode(), GetParam().osError);
    EXPECT_EQ(error.errorCode(), GetParam().errorCode);
    // Holds for numbers outside the table too, since those fall back to a generic text.
    EXPECT_STRNE(error.what(), "");
}

// Several system errors share one code, for example 2, 3 and 15 all give 7. Numbers outside the
// table give 42, up to the largest unsigned value.
INSTANTIATE_TEST_SUITE_P(
    Table, WinErrorCode,
    ::testing::Values(ErrorCodeCase{0, 0}, ErrorCodeCase{2, 7}, ErrorCodeCase{3, 7},
                      ErrorCodeCase{15, 7}, ErrorCodeCase{4, 11}, ErrorCodeCase{5, -2147024891},
                      ErrorCodeCase{6, 1}, ErrorCodeCase{87, 1}, ErrorCodeCase{8, 2},
                      ErrorCodeCase{14, 2}, ErrorCodeCase{11, 23}, ErrorCodeCase{16, 8},
                      ErrorCodeCase{19, 8}, ErrorCodeCase{32, 8}, ErrorCodeCase{33, 8},
                      ErrorCodeCase{20, 37}, ErrorCodeCase{23, -508}, ErrorCodeCase{38, 4},
                      ErrorCodeCase{39, 9}, ErrorCodeCase{80, -98},
                      // Not in the table.
                      ErrorCodeCase{1, 42}, ErrorCodeCase{7, 42}, ErrorCodeCase{81, 42},
                      ErrorCodeCase{122, 42}, ErrorCodeCase{1234567, 42},
                      ErrorCodeCase{0xFFFFFFFFu, 42}));

TEST(WinError, HoldsTheSystemTextWithoutPeriodAndLineEnd)
{
    const std::string raw = systemText(2);
    // Guards the substr calls: with fewer than three characters, size() - 3 would wrap round and
    // substr would throw.
    ASSERT_GE(raw.size(), 4u);
    ASSERT_EQ(raw.substr(raw.size() - 3), ".\r\n");
    const WinError error = winErrorFor(2);
    EXPECT_EQ(error.what(), raw.substr(0, raw.size() - 3));
    EXPECT_EQ(error.errorCode(), 7);
    EXPECT_EQ(error.osErrorCode(), 2u);
}

TEST(WinError, WithoutSystemTextSaysUnknownError)
{
    // Precondition: if the system had a text for this number, the fallback would not be reached.
    ASSERT_EQ(systemText(1234567), "");
    const WinError error = winErrorFor(1234567);
    EXPECT_STREQ(error.what(), "Unknown error");
    EXPECT_EQ(error.errorCode(), 42);
    EXPECT_EQ(error.osErrorCode(), 1234567u);
}

} // namespace

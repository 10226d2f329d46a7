/*
 * Checks case-insensitive comparison of character ranges and the set ordering built on it. Three
 * functions of one signature, localeCompare and two from the detail namespace, run through the
 * same cases, so they must agree on each result. Cases carry their length in std::string, which
 * lets NUL bytes take part. The last test uses DLLStringLess as the order of a std::set.
 */
#include "support/LocaleCompare.h"

#include "support/DLLString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

namespace {

using orv::tesk::DLLString;
using orv::tesk::DLLStringLess;

using CompareForm = int (*)(const char *, const char *, const char *, const char *);

// One comparison function with the name that test names and failure messages show.
struct Form {
    const char *name;
    CompareForm compare;
};

const Form forms[] = {
    {"localeCompare", orv::tesk::localeCompare},
    {"whole", orv::tesk::detail::compareWhole},
    {"byCharacter", orv::tesk::detail::compareByCharacter},
};

// The expected order of a against b is exactly -1, 0 or 1, not just a sign.
struct OrderCase {
    std::string a;
    std::string b;
    int order;
};

std::ostream &operator<<(std::ostream &out, const Form &form)
{
    return out << form.name;
}

std::ostream &operator<<(std::ostream &out, const OrderCase &c)
{
    return out << '"' << c.a << "\" vs \"" << c.b << '"';
}

class LocaleOrder : public ::testing::TestWithParam<std::tuple<Form, OrderCase>> {};

TEST_P(LocaleOrder, CaseInsensitiveAndSymmetric)
{
    const Form &form = std::get<0>(GetParam());
    const OrderCase &c = std::get<1>(GetParam());
    const char *a = c.a.data();
    const char *b = c.b.data();
    EXPECT_EQ(form.compare(a, a + c.a.size(), b, b + c.b.size()), c.order);
    // Swapping the arguments must flip the result, so -1 becomes 1 and 0 stays 0. A std::set
    // relies on such consistency.
    EXPECT_EQ(form.compare(b, b + c.b.size(), a, a + c.a.size()), -c.order);
}

// When one text is the start of the other, the shorter sorts first. The NUL cases pass an explicit
// length because a string built from the bare literal would end at the NUL.
const OrderCase orderCases[] = {
    {"Alarming:HiHi", "alarming:HIHI", 0},
    {"abc", "ABC", 0},
    {"abc", "abc", 0},
    {"", "", 0},
    {"", "a", -1},
    {"Alarming:Hi", "Alarming:HiHi", -1},
    {"abc", "ABCD", -1},
    {"Alarming:Lo", "Alarming:LoLo", -1},
    {"apple", "Banana", -1},
    {"Apple", "banana", -1},
    {"Zulu", "alpha", 1},
    {"Alarming:ROC", "Alarming:Status", -1},
    // A NUL byte inside a range is a character like any other.
    {std::string("a\0b", 3), std::string("A\0c", 3), -1},
    {std::string("a\0", 2), std::string("a\0b", 3), -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, LocaleOrder,
                         ::testing::Combine(::testing::ValuesIn(forms),
                                            ::testing::ValuesIn(orderCases)),
                         [](const ::testing::TestParamInfo<LocaleOrder::ParamType> &info) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // The case texts hold colons and NULs, so the index stands for them.
                             return std::get<0>(info.param).name + std::string("_") +
                                    std::to_string(info.index);
                         });

// Only the given ranges count, not what follows them in memory.
TEST(LocaleCompare, ComparesTheRangesOnly)
{
    const char *text = "HiHi";
    const char *other = "hiLo";
    for (const Form &form : forms) {
        // "Hi" against "hi" is equal here, though the full texts differ later on. With one more
        // character on the right, "Hi" is the start of "hiL" and sorts first.
        EXPECT_EQ(form.compare(text, text + 2, other, other + 2), 0) << form.name;
        EXPECT_EQ(form.compare(text, text + 2, other, other + 3), -1) << form.name;
    }
}

#ifndef _WIN32
// Multibyte letters of the UTF-8 locale (LANG=C.UTF-8) fold like ASCII ones;
// the per-character form takes each as one character, not byte by byte.
TEST(LocaleCompare, FoldsMultibyteLetters)
{
    const std::string lower = "temp\xc3\xa9rature";
    const std::string upper = "TEMP\xc3\x89RATURE";
    const std::string other = "temp\xc3\xaarature";
    for (const Form &form : forms) {
        EXPECT_EQ(form.compare(lower.data(), lower.data() + lower.size(), upper.data(),
                               upper.data() + upper.size()),
                  0)
            << form.name;
        // The third text has U+00EA where the first has U+00E9, so it sorts just after; folding
        // case must not merge the two letters.
        EXPECT_EQ(form.compare(lower.data(), lower.data() + lower.size(), other.data(),
                               other.data() + other.size()),
                  -1)
            << form.name;
    }
}
#endif

TEST(DLLStringLess, CaseVariantsAreOneKey)
{
    std::set<DLLString, DLLStringLess> prefixes;
    for (const char *prefix : {"Alarming:HiHi", "Alarming:Hi", "alarming:hihi", "ALARMING:HI",
                               "Alarming:Status", "Alarming:HiHi"})
        prefixes.insert(DLLString(prefix));
    // Six insertions leave three keys, as the case variants and the exact repeat are dropped.
    ASSERT_EQ(prefixes.size(), 3u);
    auto it = prefixes.begin();
    // Inserting an equivalent key does not replace the one present, so each entry keeps the
    // spelling that came first: "Alarming:Hi", not "ALARMING:HI".
    EXPECT_STREQ((it++)->c_str(), "Alarming:Hi");
    EXPECT_STREQ((it++)->c_str(), "Alarming:HiHi");
    EXPECT_STREQ((it++)->c_str(), "Alarming:Status");
}

} // namespace

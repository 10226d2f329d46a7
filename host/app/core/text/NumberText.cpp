/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which take no notice
 * of the locale. The writers fill a Digits buffer, and the QString forms are made from its view.
 * The readers parse into a local and assign the caller's variable only on success, so a failed
 * read leaves the old value in place.
 */
#include "host/app/core/text/NumberText.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

namespace orv {
namespace host {
namespace app {
namespace NumberText {

namespace {
template <class T>
bool parseWhole(std::string_view text, T &value, int base = 10)
{
    const char *end = text.data() + text.size();
    T result{};
    const auto parsed = std::from_chars(text.data(), end, result, base);
    // from_chars stops at the first character it cannot use, so the end check refuses "12px". It
    // skips no blanks and takes no plus sign: " 5" and "+5" fail too.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end)
        return false;
    value = result;
    return true;
}

// The view borrows the bytes. Callers pass a temporary, which lives until their whole return
// expression is done, so the parse finishes first.
std::string_view viewOf(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
} // namespace

Digits doubleDigits(double value)
{
    Digits digits;
    // The longest shortest-form double, such as -1.7976931348623157e+308, has 24 characters, so
    // the 32 of the buffer suffice. No terminating zero is written; size alone marks the end.
    const auto written = std::to_chars(digits.text, digits.text + sizeof digits.text, value);
    digits.size = static_cast<int>(written.ptr - digits.text);
    return digits;
}

Digits wholeDigits(std::int64_t value)
{
    Digits digits;
    const auto written = std::to_chars(digits.text, digits.text + sizeof digits.text, value);
    digits.size = static_cast<int>(written.ptr - digits.text);
    return digits;
}

Digits hexMaskDigits(std::uint32_t mask)
{
    static const char hex[] = "0123456789abcdef";
    Digits digits;
    digits.text[0] = '0';
    digits.text[1] = 'x';
    // Highest four bits first: i = 0 shifts by 28 and i = 7 by 0, so 31 becomes 0x0000001f.
    for (int i = 0; i < 8; ++i)
        digits.text[2 + i] = hex[(mask >> (28 - 4 * i)) & 0xF];
    digits.size = 10;
    return digits;
}

QString fromDouble(double value)
{
    return doubleDigits(value).view();
}

QString hexMask(std::uint32_t mask)
{
    return hexMaskDigits(mask).view();
}

bool toDouble(std::string_view text, double &value)
{
    const char *end = text.data() + text.size();
    double result = 0;
    const auto parsed = std::from_chars(text.data(), end, result);
    // from_chars also reads "inf" and "nan"; a setting is a finite number.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

bool toInt32(std::string_view text, std::int32_t &value)
{
    return parseWhole(text, value);
}

bool toUInt32(std::string_view text, std::uint32_t &value)
{
    // from_chars takes no "0x" itself, so it is cut off here. "0x" alone leaves an empty text,
    // which parseWhole refuses.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseWhole(text.substr(2), value, 16);
    return parseWhole(text, value);
}

bool toDouble(const QString &text, double &value)
{
    return toDouble(viewOf(text.toLatin1()), value);
}

bool toInt32(const QString &text, std::int32_t &value)
{
    return toInt32(viewOf(text.toLatin1()), value);
}

bool toUInt32(const QString &text, std::uint32_t &value)
{
    return toUInt32(viewOf(text.toLatin1()), value);
}

} // namespace NumberText
} // namespace app
} // namespace host
} // namespace orv

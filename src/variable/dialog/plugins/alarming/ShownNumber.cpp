/*
 * Writes numbers with 15 significant digits and compares them by that text. Both shownNumber and
 * sameShownNumber go through shownDigits, so two numbers count as the same exactly when their
 * digits match: 7.000000000000001 and 7 both give 7.
 */
#include "ShownNumber.h"

#include <charconv>
#include <cstring>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
constexpr int significantDigits = 15;
} // namespace

int shownDigits(double value, char (&text)[32])
{
    // Correctly rounded, where QLocale's own rounding of the 15th digit is not.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                       significantDigits);
    // The longest result, sign, digits, point and exponent, takes 22 characters, so 32 suffice. No
    // NUL is written: callers must use the count.
    return static_cast<int>(written.ptr - text);
}

QString shownNumber(double value, const QLocale &locale)
{
    char text[32];
    QString shown = QString::fromLatin1(text, shownDigits(value, text));
    const QString point(locale.decimalPoint());
    if (point != QLatin1String("."))
        shown.replace(QLatin1Char('.'), point);
    const QString minus(locale.negativeSign());
    // Only a leading sign is replaced; the minus in 1e-07 stays.
    if (shown.startsWith(QLatin1Char('-')) && minus != QLatin1String("-"))
        shown.replace(0, 1, minus);
    return shown;
}

bool sameShownNumber(double a, double b)
{
    // Zero and minus zero are equal here, though their texts differ.
    if (a == b)
        return true;
    char first[32];
    char second[32];
    const int size = shownDigits(a, first);
    return shownDigits(b, second) == size && std::memcmp(first, second, size) == 0;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

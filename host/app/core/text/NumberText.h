#pragma once

#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <string_view>

namespace orv {
namespace host {
namespace app {

// Numbers as the host writes them into files and reads them back: a decimal
// point whatever the locale, doubles in the shortest form that reads back to
// the same value.
namespace NumberText {

// A number's characters in a buffer of their own, for writers that append
// them to a file's bytes without making a string first.
struct Digits {
    char text[32];
    int size = 0;
    QLatin1String view() const { return QLatin1String(text, size); }
};

Digits doubleDigits(double value);
// Decimal, as QString::number writes it.
Digits wholeDigits(std::int64_t value);
// "0x" and eight lowercase hexadecimal digits, as the page shows masks.
Digits hexMaskDigits(std::uint32_t mask);

QString fromDouble(double value);
QString hexMask(std::uint32_t mask);

// The whole text must be the number; a finite one. The texts are UTF-8 or
// Latin-1 bytes: a character outside ASCII is never part of a number.
bool toDouble(std::string_view text, double &value);
bool toInt32(std::string_view text, std::int32_t &value);
// Decimal, or hexadecimal after "0x".
bool toUInt32(std::string_view text, std::uint32_t &value);
bool toDouble(const QString &text, double &value);
bool toInt32(const QString &text, std::int32_t &value);
bool toUInt32(const QString &text, std::uint32_t &value);

} // namespace NumberText

} // namespace app
} // namespace host
} // namespace orv

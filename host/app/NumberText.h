#pragma once

#include <QString>

#include <cstdint>

namespace orv {
namespace host {
namespace app {

// Numbers as the host writes them into files and reads them back: a decimal
// point whatever the locale, doubles in the shortest form that reads back to
// the same value.
namespace NumberText {

QString fromDouble(double value);
// The whole text must be the number; a finite one.
bool toDouble(const QString &text, double &value);
bool toInt32(const QString &text, std::int32_t &value);
// Decimal, or hexadecimal after "0x".
bool toUInt32(const QString &text, std::uint32_t &value);
// "0x" and eight lowercase hexadecimal digits, as the page shows masks.
QString hexMask(std::uint32_t mask);

} // namespace NumberText

} // namespace app
} // namespace host
} // namespace orv

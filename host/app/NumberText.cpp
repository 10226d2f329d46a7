/*
 * Converts with std::to_chars and std::from_chars and accepts a text only when the parse ends
 * exactly at its end. A failed conversion returns false and leaves the caller's variable as it
 * was.
 */
#include "host/app/NumberText.h"

#include <charconv>
#include <cmath>

namespace orv {
namespace host {
namespace app {
namespace NumberText {

namespace {
template <class T>
bool parseWhole(const QString &text, T &value, int base = 10)
{
    const QByteArray bytes = text.toLatin1();
    const char *end = bytes.constData() + bytes.size();
    T result{};
    const auto parsed = std::from_chars(bytes.constData(), end, result, base);
    // from_chars reports success for "12ab" too, with ptr at the a; comparing ptr with end is what
    // refuses it.
    if (bytes.isEmpty() || parsed.ec != std::errc() || parsed.ptr != end)
        return false;
    value = result;
    return true;
}
} // namespace

QString fromDouble(double value)
{
    char text[32];
    // The longest shortest form, such as -2.2250738585072014e-308, has 24 characters, so the
    // buffer is large enough.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, static_cast<int>(written.ptr - text));
}

bool toDouble(const QString &text, double &value)
{
    const QByteArray bytes = text.toLatin1();
    const char *end = bytes.constData() + bytes.size();
    double result = 0;
    const auto parsed = std::from_chars(bytes.constData(), end, result);
    // from_chars also reads "inf" and "nan"; a setting is a finite number.
    if (bytes.isEmpty() || parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

bool toInt32(const QString &text, std::int32_t &value)
{
    return parseWhole(text, value);
}

bool toUInt32(const QString &text, std::uint32_t &value)
{
    // from_chars takes no "0x" itself, so it is cut off: "0xFF" is read as "FF" and gives 255. A
    // bare "0x" leaves nothing and fails.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return parseWhole(text.mid(2), value, 16);
    return parseWhole(text, value);
}

QString hexMask(std::uint32_t mask)
{
    return QStringLiteral("0x%1").arg(mask, 8, 16, QLatin1Char('0'));
}

} // namespace NumberText
} // namespace app
} // namespace host
} // namespace orv

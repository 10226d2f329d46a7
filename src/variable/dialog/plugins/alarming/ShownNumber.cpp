#include "ShownNumber.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
constexpr int shownDigits = 15;
} // namespace

QString shownNumber(double value, const QLocale &locale)
{
    return locale.toString(value, 'g', shownDigits);
}

bool sameShownNumber(double a, double b)
{
    return a == b || shownNumber(a) == shownNumber(b);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

#pragma once

#include <QLocale>
#include <QString>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// A setting's number as the user typed it: 15 significant digits, as many as
// a typed decimal keeps through a double, so that the noise of arithmetic on
// the stored value (7 % read back as 7.000000000000001 %) does not show. The
// page, its clipboard and the host's windows and files all show numbers so:
// without group separators, as the editors show them, in the locale's
// decimal point and minus sign.
QString shownNumber(double value, const QLocale &locale = QLocale::c());

// The same with a decimal point, as files hold numbers: the characters are
// written to text, their count is returned.
int shownDigits(double value, char (&text)[32]);

// Whether two numbers show the same: a value read back from what was shown
// stands for the stored one, which then stays exactly as it was.
bool sameShownNumber(double a, double b);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

#include "HexSpinBox.h"

#include <QLineEdit>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

const QString prefix = QStringLiteral("0x");
constexpr int maximumLength = 10; // the prefix and eight digits

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

HexSpinBox::HexSpinBox(QWidget *parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

void HexSpinBox::setValue(quint32 v)
{
    lineEdit()->setText(prefix + QStringLiteral("%1").arg(v, 8, 16, QChar('0')));
    // Typing then replaces the digits and keeps the prefix the validator
    // asks for; with the cursor at the end every digit would be refused.
    lineEdit()->setSelection(prefix.size(), maximumLength - prefix.size());
}

quint32 HexSpinBox::value() const
{
    const QString current = text();
    if (current == prefix)
        return 0;
    // toUInt skips the "0x" in base 16 and gives 0 when the text does not parse.
    return current.toUInt(nullptr, 16);
}

QValidator::State HexSpinBox::validate(QString &input, int &) const
{
    if (input.size() < prefix.size() || input.size() > maximumLength || !input.startsWith(prefix))
        return QValidator::Invalid;
    if (input.size() == prefix.size())
        return QValidator::Intermediate;
    // Digits only: toUInt alone would also take trailing blanks.
    for (int i = prefix.size(); i < input.size(); ++i) {
        if (!isHexDigit(input.at(i)))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void HexSpinBox::fixup(QString &input) const
{
    if (input == prefix)
        input = QStringLiteral("0x00000000");
}

void HexSpinBox::stepBy(int)
{
}

QAbstractSpinBox::StepEnabled HexSpinBox::stepEnabled() const
{
    return StepNone;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

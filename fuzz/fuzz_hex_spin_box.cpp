// HexSpinBox on arbitrary text: validation, fix-up and value agree with what
// the box promises. Acceptable is "0x" and one to eight hexadecimal digits,
// and then value() is the number they spell; the bare "0x" is Intermediate
// and fix-up makes it the zero mask; everything else is Invalid. setValue
// writes a text the box accepts and reads back.

#include "FuzzChecks.h"
#include "OffscreenApplication.h"

#include "variable/dialog/plugins/alarming/HexSpinBox.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QLineEdit>

#include <cstdlib>

using orv::variable::dialog::plugins::HexSpinBox;

namespace {

using fuzzing::require;

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The box's contract, written out independently.
QValidator::State expectedState(const QString &text)
{
    if (!text.startsWith(QLatin1String("0x")) || text.size() > 10)
        return QValidator::Invalid;
    if (text.size() == 2)
        return QValidator::Intermediate;
    for (int i = 2; i < text.size(); ++i)
        if (!isHexDigit(text.at(i)))
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

quint32 spelled(const QString &text)
{
    quint32 value = 0;
    for (int i = 2; i < text.size(); ++i)
        value = value * 16 + static_cast<quint32>(QString(text.at(i)).toUInt(nullptr, 16));
    return value;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::startOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    static HexSpinBox box;
    const quint32 number = input.ConsumeIntegral<quint32>();
    // Short texts near the accepted form more often than not.
    std::string bytes = input.ConsumeRemainingBytesAsString();
    QString text = QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
    if (!text.isEmpty() && text.at(0) == QLatin1Char('~'))
        text = QLatin1String("0x") + text.mid(1);

    QString validated = text;
    int position = static_cast<int>(number % 12);
    const QValidator::State state = box.validate(validated, position);
    require(validated == text);
    require(state == expectedState(text));

    QString fixed = text;
    box.fixup(fixed);
    require(fixed == (text == QLatin1String("0x") ? QStringLiteral("0x00000000") : text));

    if (state == QValidator::Acceptable) {
        box.findChild<QLineEdit *>()->setText(text);
        require(box.value() == spelled(text));
    }

    box.setValue(number);
    QString written = box.text();
    int end = written.size();
    require(box.validate(written, end) == QValidator::Acceptable);
    require(box.value() == number);
    return 0;
}

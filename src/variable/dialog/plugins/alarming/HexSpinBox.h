#pragma once

#include <QAbstractSpinBox>
#include <QtGlobal>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits an unsigned 32-bit mask as "0x" and up to eight hexadecimal digits.
// The value lives in the text alone: QSpinBox is int-based and would lose the
// upper half of the range. There are no buttons and no stepping.
class HexSpinBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit HexSpinBox(QWidget *parent = nullptr);

    // Shows v as "0x" and eight lowercase digits, the digits selected.
    void setValue(quint32 v);
    // The mask the text spells; 0 for the bare prefix or a text that does not parse.
    quint32 value() const;

    // Acceptable: "0x" and one to eight hexadecimal digits; Intermediate: the
    // bare "0x"; anything else Invalid, so the prefix cannot be edited away.
    QValidator::State validate(QString &input, int &pos) const override;
    // The bare prefix becomes the zero mask written out.
    void fixup(QString &input) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

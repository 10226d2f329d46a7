#pragma once

#include "support/DLLWStringVector.h"
#include "variable/dialog/VariableProperty.h"
#include "variable/dialog/VariablePropertyEnum.h"

#include <QString>
#include <QStringList>

namespace orv {
namespace host {

// A plain (not enumerated) property of the reference catalog.
class RefVariableProperty : public variable::VariableProperty {
public:
    explicit RefVariableProperty(const QString &key) : propertyKey(key) {}
    const QString &key() const { return propertyKey; }

private:
    QString propertyKey;
};

// An enumerated property: its choices, in the given order, as UTF-16 strings.
class RefVariablePropertyEnum : public variable::VariablePropertyEnum {
public:
    RefVariablePropertyEnum(const QString &key, const QStringList &choices);
    RefVariablePropertyEnum(const RefVariablePropertyEnum &) = delete;
    RefVariablePropertyEnum &operator=(const RefVariablePropertyEnum &) = delete;

    const tesk::DLLWStringVector &choices() const override;

    const QString &key() const { return propertyKey; }
    const QStringList &choiceTexts() const { return texts; }
    // How often choices() was called.
    int choicesCalls() const { return choicesCount; }

private:
    QString propertyKey;
    QStringList texts;
    tesk::DLLWStringVector wideChoices;
    mutable int choicesCount = 0;
};

} // namespace host
} // namespace orv

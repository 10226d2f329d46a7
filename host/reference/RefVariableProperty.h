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
    explicit RefVariableProperty(const QString &key) : m_key(key) {}
    const QString &key() const { return m_key; }

private:
    QString m_key;
};

// An enumerated property: its choices, in the given order, as UTF-16 strings.
class RefVariablePropertyEnum : public variable::VariablePropertyEnum {
public:
    RefVariablePropertyEnum(const QString &key, const QStringList &choices);
    RefVariablePropertyEnum(const RefVariablePropertyEnum &) = delete;
    RefVariablePropertyEnum &operator=(const RefVariablePropertyEnum &) = delete;

    const tesk::DLLWStringVector &choices() const override;

    const QString &key() const { return m_key; }
    const QStringList &choiceTexts() const { return m_choiceTexts; }
    // How often choices() was called.
    int choicesCalls() const { return m_choicesCalls; }

private:
    QString m_key;
    QStringList m_choiceTexts;
    tesk::DLLWStringVector m_wideChoices;
    mutable int m_choicesCalls = 0;
};

} // namespace host
} // namespace orv

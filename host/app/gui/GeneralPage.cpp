/*
 * Edits a variable's name and data type, with each type's code stored beside its name in the combo
 * box, and signals when the type changes.
 */
#include "host/app/gui/GeneralPage.h"

#include "host/app/core/project/DataTypes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace orv {
namespace host {
namespace app {

GeneralPage::GeneralPage(const QString &name, std::int32_t dataType, QWidget *parent)
    : QWidget(parent), m_nameField(new QLineEdit(name)), m_typeField(new QComboBox)
{
    m_nameField->setObjectName(QStringLiteral("variableName"));
    m_typeField->setObjectName(QStringLiteral("dataType"));
    for (const QString &typeName : dataTypeNames())
        m_typeField->addItem(typeName, *dataTypeCode(typeName));
    // A code not in the list selects nothing, and dataType() then answers 0.
    m_typeField->setCurrentIndex(m_typeField->findData(dataType));

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("&Name:"), m_nameField);
    layout->addRow(tr("&Data type:"), m_typeField);

    // Connected after the first index is set, so that filling the page does not emit
    // dataTypeChanged.
    connect(m_typeField, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { emit dataTypeChanged(this->dataType()); });
}

QString GeneralPage::name() const
{
    return m_nameField->text().trimmed();
}

std::int32_t GeneralPage::dataType() const
{
    return m_typeField->currentData().toInt();
}

} // namespace app
} // namespace host
} // namespace orv

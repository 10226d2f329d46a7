/*
 * Lets the user edit a variable's name and data type. The type box keeps each type's code beside
 * its name, so dataType() reads the code straight from the selected entry.
 */
#include "host/app/GeneralPage.h"

#include "host/app/DataTypes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace orv {
namespace host {
namespace app {

GeneralPage::GeneralPage(const QString &name, std::int32_t dataType, QWidget *parent)
    : QWidget(parent), nameField(new QLineEdit(name)), typeField(new QComboBox)
{
    nameField->setObjectName(QStringLiteral("variableName"));
    typeField->setObjectName(QStringLiteral("dataType"));
    // Each listed name must have a code, as the result is dereferenced unchecked.
    for (const QString &typeName : dataTypeNames())
        typeField->addItem(typeName, *dataTypeCode(typeName));
    // An unknown type selects nothing, and dataType() then returns 0.
    typeField->setCurrentIndex(typeField->findData(dataType));

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("&Name:"), nameField);
    layout->addRow(tr("&Data type:"), typeField);

    // Connected after the first selection, so filling the box emits no dataTypeChanged().
    connect(typeField, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { emit dataTypeChanged(this->dataType()); });
}

QString GeneralPage::name() const
{
    return nameField->text().trimmed();
}

std::int32_t GeneralPage::dataType() const
{
    return typeField->currentData().toInt();
}

} // namespace app
} // namespace host
} // namespace orv

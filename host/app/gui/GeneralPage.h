#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace orv {
namespace host {
namespace app {

// The host's own first page of the properties dialog: name and data type.
class GeneralPage : public QWidget {
    Q_OBJECT

public:
    GeneralPage(const QString &name, std::int32_t dataType, QWidget *parent = nullptr);

    QString name() const;
    std::int32_t dataType() const;

signals:
    void dataTypeChanged(std::int32_t code);

private:
    QLineEdit *m_nameField;
    QComboBox *m_typeField;
};

} // namespace app
} // namespace host
} // namespace orv

#include "host/app/gui/NameListMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace orv {
namespace host {
namespace app {

QMessageBox *newNameListMessage(QWidget *parent, const QString &title, const QString &text,
                                const QStringList &names)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto *list = new QListView;
    list->setObjectName(QStringLiteral("nameList"));
    list->setModel(new QStringListModel(names, list));
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *copy = new QPushButton(QApplication::translate("NameListMessage", "&Copy names"));
    copy->setObjectName(QStringLiteral("copyNames"));
    // Its own button, not one of the box's, which would close it.
    copy->setAutoDefault(false);
    QObject::connect(copy, &QPushButton::clicked, list, [names] {
        QApplication::clipboard()->setText(names.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    });
    auto *below = new QWidget;
    auto *column = new QVBoxLayout(below);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list);
    column->addWidget(copy, 0, Qt::AlignLeft);
    // Under the text, above the buttons: where a box's informative text
    // would go, which this one has none of.
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (grid)
        grid->addWidget(below, 1, 1);
    else
        box->layout()->addWidget(below);
    return box;
}

} // namespace app
} // namespace host
} // namespace orv

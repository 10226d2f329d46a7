#include "host/app/gui/NameListMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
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
    // Room for a few names and a long one, in a box that stays on the screen
    // beside the text it widens.
    const QFontMetrics metrics = list->fontMetrics();
    list->setMinimumWidth(40 * metrics.averageCharWidth());
    list->setFixedHeight(8 * metrics.lineSpacing() + 2 * list->frameWidth());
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
    for (int item = 0; grid && item < grid->count(); ++item) {
        const auto *label = qobject_cast<const QLabel *>(grid->itemAt(item)->widget());
        if (!label || label->text() != text)
            continue;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(item, &row, &column, &rows, &columns);
        grid->addWidget(below, row + 1, column, 1, columns);
        return box;
    }
    box->layout()->addWidget(below);
    return box;
}

} // namespace app
} // namespace host
} // namespace orv

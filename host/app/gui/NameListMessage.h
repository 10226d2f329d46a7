#pragma once

#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

namespace orv {
namespace host {
namespace app {

// A warning that names what it is about, however many: the text, and below
// it every name in a list that lays out only the rows in sight (a message
// box's details lay out all of them at once, seconds for tens of
// thousands), with a button that copies them all. Not shown yet; it deletes
// itself when closed. The list's object name is "nameList".
QMessageBox *newNameListMessage(QWidget *parent, const QString &title, const QString &text,
                                const QStringList &names);

} // namespace app
} // namespace host
} // namespace orv

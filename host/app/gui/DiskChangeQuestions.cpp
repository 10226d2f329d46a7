/*
 * Builds the message boxes for a project file that was changed or removed on disk, and leaves
 * acting on the answers to the caller. askBeforeSaving() waits for the answer and returns it; the
 * two notices come back unopened, so the caller opens them and listens to their buttons. Where
 * there is a choice, Escape takes the button that keeps this window's project as it is.
 */
#include "host/app/gui/DiskChangeQuestions.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace orv {
namespace host {
namespace app {
namespace DiskChangeQuestions {

namespace {
// Gives the free functions here a tr() with the context DiskChangeQuestions, which they have no
// QObject for.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DiskChangeQuestions)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The box deletes itself when it is closed, so the pointer must not be used after that.
QMessageBox *box(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto *message =
        new QMessageBox(icon, Text::tr("Alarming host"), text, QMessageBox::NoButton, parent);
    message->setAttribute(Qt::WA_DeleteOnClose);
    return message;
}
} // namespace

BeforeSave askBeforeSaving(QWidget *parent, const QString &path)
{
    QMessageBox question(QMessageBox::Warning, Text::tr("Alarming host"),
                         Text::tr("%1 was changed by another program since it was opened "
                                  "or saved here.")
                             .arg(shown(path)),
                         QMessageBox::NoButton, parent);
    question.setInformativeText(
        Text::tr("Overwrite replaces those changes with this window's project; Reload "
                 "discards this window's unsaved changes and shows the file."));
    QPushButton *overwrite =
        question.addButton(Text::tr("&Overwrite"), QMessageBox::DestructiveRole);
    QPushButton *reload = question.addButton(Text::tr("&Reload"), QMessageBox::ResetRole);
    QPushButton *cancel = question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    // Anything but these two buttons, closing the box included, counts as Cancel, so neither the
    // file nor the project is replaced by accident.
    if (question.clickedButton() == overwrite)
        return BeforeSave::Overwrite;
    if (question.clickedButton() == reload)
        return BeforeSave::Reload;
    return BeforeSave::Cancel;
}

QMessageBox *changedNotice(QWidget *parent, const QString &path, bool unsavedEdits)
{
    QMessageBox *notice = box(parent, QMessageBox::Information,
                              Text::tr("%1 was changed by another program.").arg(shown(path)));
    QPushButton *reload = notice->addButton(
        unsavedEdits ? Text::tr("&Reload and Discard My Changes") : Text::tr("&Reload"),
        QMessageBox::AcceptRole);
    QPushButton *keep =
        notice->addButton(Text::tr("&Keep This Window's Version"), QMessageBox::RejectRole);
    notice->setInformativeText(
        unsavedEdits ? Text::tr("This window has unsaved changes. If you keep them, saving "
                                "will ask before it overwrites the other program's changes.")
                     : Text::tr("If you keep this window's version, saving will ask before "
                                "it overwrites the other program's changes."));
    // Enter takes the choice that loses no edits: with unsaved ones the default is to keep them,
    // without any it is to reload.
    notice->setDefaultButton(unsavedEdits ? keep : reload);
    notice->setEscapeButton(keep);
    return notice;
}

QMessageBox *removedNotice(QWidget *parent, const QString &path)
{
    QMessageBox *notice =
        box(parent, QMessageBox::Warning,
            Text::tr("%1 was deleted, moved or renamed by another program.").arg(shown(path)));
    notice->setInformativeText(Text::tr("The project stays open here and counts as unsaved: "
                                        "save it to write the file again."));
    notice->addButton(QMessageBox::Ok);
    return notice;
}

} // namespace DiskChangeQuestions
} // namespace app
} // namespace host
} // namespace orv

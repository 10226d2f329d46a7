#include "EditorChange.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QVariant>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
const char openedTextProperty[] = "alarmingOpenedText";
const char editedProperty[] = "alarmingEdited";
const char trackedProperty[] = "alarmingTracked";
} // namespace

void markOpened(QAbstractSpinBox *editor)
{
    if (!editor)
        return;
    editor->setProperty(openedTextProperty, editor->text());
    editor->setProperty(editedProperty, false);
    if (editor->property(trackedProperty).toBool())
        return;
    editor->setProperty(trackedProperty, true);
    // The spin box's line edit is protected; it is the box's one line edit.
    // textEdited comes from the user's typing only, never from setText.
    if (auto *line = editor->findChild<QLineEdit *>())
        QObject::connect(line, &QLineEdit::textEdited, editor,
                         [editor] { editor->setProperty(editedProperty, true); });
}

bool changedByUser(const QAbstractSpinBox *editor)
{
    if (!editor)
        return false;
    return editor->property(editedProperty).toBool() ||
           editor->text() != editor->property(openedTextProperty).toString();
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

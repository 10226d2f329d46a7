#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QUndoStack;

namespace orv {
namespace host {
namespace app {

struct AlarmTextSearch;
class VariableActions;
class VariableTableModel;

// Find and replace in the alarms' names, areas and descriptions, of the
// selected variables or of all: Count tells the matches first, Replace All
// replaces them as one undo step. Both run in the background.
class AlarmTextReplaceDialog : public QDialog {
    Q_OBJECT

public:
    AlarmTextReplaceDialog(QWidget *parent, VariableTableModel *model, VariableActions *actions,
                           QUndoStack *undoStack);

    void count();
    void replaceAll();

private:
    AlarmTextSearch search() const;
    QList<int> rows() const;

    VariableTableModel *m_model;
    VariableActions *m_actions;
    QUndoStack *m_undoStack;
    QLineEdit *m_find;
    QLineEdit *m_replacement;
    QCheckBox *m_wholeWords;
    QCheckBox *m_matchCase;
    QRadioButton *m_selection;
    QRadioButton *m_project;
    QLabel *m_result;
};

} // namespace app
} // namespace host
} // namespace orv

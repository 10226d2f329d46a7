#pragma once

// The main window's parts as a user finds them: the table of variables, the
// filter box above it, the error box; and, behind the menus, the undo stack
// and the actions on the selection. Each is found by its object name or
// through the table it serves; a missing one ends the test program with its
// name.

#include "AppTesting.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/models/VariableFilterModel.h"
#include "host/app/gui/VariableActions.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QUndoStack>

namespace apptest {

// What a cast found, or the end of the test program, naming what was expected.
template <class T>
T *expected(QObject *object, const char *what)
{
    T *found = qobject_cast<T *>(object);
    if (!found)
        qFatal("no %s as %s", T::staticMetaObject.className(), what);
    return found;
}

inline QTableView *variableTable(const MainWindow &window)
{
    return namedChild<QTableView>(&window, "variableTable");
}

// The table shows the project through this filter: its rows are not the
// project's.
inline VariableFilterModel *variableFilter(const MainWindow &window)
{
    return expected<VariableFilterModel>(variableTable(window)->model(), "the table's model");
}

inline VariableTableModel *variableModel(const MainWindow &window)
{
    return expected<VariableTableModel>(variableFilter(window)->sourceModel(),
                                        "the filter's source");
}

// What every change to the project goes through.
inline ProjectDocument *projectDocument(const MainWindow &window)
{
    return variableModel(window)->document();
}

inline QLineEdit *filterBox(const MainWindow &window)
{
    return namedChild<QLineEdit>(&window, "variableFilter");
}

inline QUndoStack *undoStack(const MainWindow &window)
{
    return namedChild<QUndoStack>(&window, "undoStack");
}

inline VariableActions *variableActions(const MainWindow &window)
{
    return namedChild<VariableActions>(&window, "variableActions");
}

// The text of the newest error box, open or waiting to open; empty when the
// window has shown no error (since the boxes were last closed).
inline QString shownError(const MainWindow &window)
{
    const auto boxes = window.findChildren<QMessageBox *>(QStringLiteral("errorBox"));
    return boxes.isEmpty() ? QString() : boxes.last()->text();
}

} // namespace apptest

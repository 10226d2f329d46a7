#pragma once

#include "host/app/core/project/Project.h"

#include <QList>
#include <QObject>
#include <QPair>

namespace orv {
namespace host {
namespace app {

// The project being edited and its revision. Every change to the project is
// made here: the views that watch it are told before and after each change
// (as an item model tells its views), and the revision tells anyone who kept
// it whether the project changed since.
class ProjectDocument : public QObject {
    Q_OBJECT

public:
    explicit ProjectDocument(QObject *parent = nullptr);
    // A document of a project read, before anyone watches it.
    explicit ProjectDocument(Project project, QObject *parent = nullptr);

    const Project &project() const { return m_project; }
    // The state the project is in: it grows with every change, an undo or a
    // redo too, and never comes back to an earlier number, so that the same
    // revision means no change in between.
    quint64 revision() const { return m_revision; }

    // Another project in place of this one; the old one is freed on a thread
    // of the pool, which a large project makes worth it.
    void setProject(Project project);
    void setVariable(int row, const Variable &variable);
    // Exchanges the variables of these rows with those given, in order (or
    // from the last, to undo a swap of rows given more than once), with one
    // change announced for the rows' span: many rows without a signal each.
    void swapVariables(const QList<int> &rows, QList<Variable> &variables, bool backwards = false);
    void insertVariable(int row, const Variable &variable);
    void removeVariable(int row);
    // Many rows at once (ascending; for insertion the rows they will have):
    // a few row by row, many as one replacement of every row, which is far
    // quicker for a view of a long list.
    void removeVariables(const QList<int> &rows);
    void insertVariables(const QList<QPair<int, Variable>> &entries);
    // Exchanges the project's alarm profiles with those given; no variable
    // changes, profilesChanged tells of it.
    void swapProfiles(QList<AlarmProfile> &profiles);

signals:
    // Around a change of every row at once: another project, or many rows
    // inserted or removed.
    void aboutToReplaceVariables();
    void variablesReplaced();
    void aboutToInsertVariable(int row);
    void variableInserted(int row);
    void aboutToRemoveVariable(int row);
    void variableRemoved(int row);
    // Some of the variables from row first to row last changed in place.
    void variablesChanged(int first, int last);
    // The alarm profiles changed: swapped, or another project in place.
    void profilesChanged();

private:
    Project m_project;
    quint64 m_revision = 0;
};

} // namespace app
} // namespace host
} // namespace orv

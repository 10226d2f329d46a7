#pragma once

#include "host/app/DialogSetup.h"

#include <QMainWindow>
#include <QString>

class QTableView;

namespace orv {
namespace host {
namespace app {

class VariableDialog;
class VariableTableModel;

// The project's variables in a table, with open, save, add and delete, and
// the properties dialog of a variable on Enter or double click.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // setup's plug-ins, help folder and mode serve every dialog; the catalog
    // and names come from the project.
    explicit MainWindow(const DialogSetup &setup, QWidget *parent = nullptr);

    // Shows the file's project; on failure reports why and keeps the one shown.
    bool openFile(const QString &path);
    // On failure reports why and keeps the edits, to be saved elsewhere.
    bool saveFile(const QString &path);

    // A window-modal note that leaves the window usable behind it.
    void showError(const QString &text);

    // The properties dialog of the variable in row, shown window-modal; it
    // deletes itself when closed.
    VariableDialog *openProperties(int row);

    const QString &filePath() const { return path; }
    const QString &lastError() const { return errorText; }
    VariableTableModel *model() const { return variables; }
    QTableView *table() const { return view; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void chooseAndOpen();
    // The user's copy of the sample project (made on first use).
    void openSample();
    void showPluginProblems();
    bool save();
    bool saveAs();
    void addVariable();
    void deleteVariable();
    void updateTitle();

    DialogSetup setup;
    QString path;
    QString errorText;
    VariableTableModel *variables;
    QTableView *view;
};

} // namespace app
} // namespace host
} // namespace orv

#pragma once

#include <QListWidget>

namespace orv {
namespace host {

class RefMessageArea;

namespace app {

// The dialog's message area: what the pages post, until they withdraw it,
// and the host's own notes about plug-ins and input.
class MessageAreaView : public QListWidget {
    Q_OBJECT

public:
    explicit MessageAreaView(RefMessageArea &area, QWidget *parent = nullptr);

    // The item belongs to the view; delete it to withdraw the note.
    QListWidgetItem *addHostMessage(const QString &text);
    // Every text shown, top to bottom.
    QStringList texts() const;

private:
    void addPageMessage(int handle, const QString &text);
    void removePageMessage(int handle);
};

} // namespace app
} // namespace host
} // namespace orv

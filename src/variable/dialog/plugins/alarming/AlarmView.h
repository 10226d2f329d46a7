#pragma once

#include <QStringList>
#include <QTableView>

#include <cstdint>
#include <optional>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

class TableModelBase;

// The table of one data-type family's alarms. A subclass creates its model in
// initialize(); this class installs the editors of the columns every table has.
// The view holds no alarm data: the model decides what a cell shows and
// whether it can be edited, the column's delegate how it is edited.
class AlarmView : public QTableView {
    Q_OBJECT

public:
    explicit AlarmView(QWidget *parent = nullptr);

    // Completes the view; the page calls it once, before showing the view.
    virtual void initialize();
    // Installs one delegate per edited column; needs the model. The delegates
    // are children of the view, so they live exactly as long as it.
    virtual void setupDelegates();

protected:
    // A text cut off by its column shows in full as a tool tip.
    bool viewportEvent(QEvent *event) override;
    // The clipboard keys (Ctrl+C, Ctrl+V) are the table's while it has the
    // focus, before any shortcut of the host's.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Shows model (a child of this view), installs the delegates and sizes the
    // columns once to the default rows; later loads keep those widths.
    void initializeWith(TableModelBase *model);

    // The choices of the host's enumerated property key in the category
    // "Alarming"; empty when there is no host, or the host does not describe
    // the property, or not as enumerated.
    static QStringList enumeratedChoices(const char *key);

private:
    // Copies the selected cells as tab-separated text; a selection that is
    // not one rectangle is not copied, and the host's message area says why.
    void copySelection();
    // Pastes the clipboard's text from the current cell on; tells the user in
    // the host's message area how many values were refused.
    void paste();
    // The choices of a cell's editor, for what a paste may write into it.
    std::optional<QStringList> cellChoices(const QModelIndex &index) const;
    // Replaces the message this view posted last; the empty text only withdraws it.
    void showClipboardMessage(const QString &text);

    // The host's handle of the copy or paste message this view posted; -1 for none.
    std::int32_t m_clipboardMessageId = -1;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

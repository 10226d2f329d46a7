#pragma once

#include "variable/dialog/MessageArea.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace orv {
namespace variable {
namespace dialog {
class Page;
}
} // namespace variable

namespace host {

// One addMessage or removeMessage call, as RefMessageArea's history keeps it.
struct MessageCall {
    QString operation; // "addMessage" or "removeMessage"
    int handle;        // the handle returned, or the one asked to remove
    QString text;      // the text posted, or the text withdrawn (empty: unknown handle)
    variable::dialog::Page *page;
};

bool operator==(const MessageCall &a, const MessageCall &b);
inline bool operator!=(const MessageCall &a, const MessageCall &b)
{
    return !(a == b);
}

// The reference host's message area. Handles start at 1 and increase; they are
// never reused. removeMessage of a handle that is not posted (never was, or
// already withdrawn) changes nothing and emits nothing, but is kept in history().
class RefMessageArea : public QObject, public variable::dialog::MessageArea {
    Q_OBJECT

public:
    explicit RefMessageArea(QObject *parent = nullptr);
    ~RefMessageArea() override;

    std::int32_t addMessage(variable::dialog::Page *page, const tesk::DLLWString &text) override;
    void removeMessage(variable::dialog::Page *page, std::int32_t handle) override;

    // The messages posted now, by handle.
    QMap<int, QString> messages() const { return m_messages; }
    // The page that posted handle, or null.
    variable::dialog::Page *pageOf(int handle) const { return m_pages.value(handle); }
    // Every call, in order.
    const QList<MessageCall> &history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

signals:
    void messageAdded(int handle, const QString &text);
    void messageRemoved(int handle);

private:
    int m_nextHandle = 1;
    QMap<int, QString> m_messages;
    QMap<int, variable::dialog::Page *> m_pages;
    QList<MessageCall> m_history;
};

} // namespace host
} // namespace orv

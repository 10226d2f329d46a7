/*
 * Keeps each posted message and its page in two maps under one handle, and logs the calls in a
 * history. Maps and history are brought up to date before a signal goes out, so a slot sees the
 * finished state.
 */
#include "host/reference/RefMessageArea.h"

#include "variable/dialog/WideText.h"

namespace orv {
namespace host {

bool operator==(const MessageCall &a, const MessageCall &b)
{
    return a.operation == b.operation && a.handle == b.handle && a.text == b.text &&
           a.page == b.page;
}

RefMessageArea::RefMessageArea(QObject *parent) : QObject(parent)
{
}

RefMessageArea::~RefMessageArea() = default;

std::int32_t RefMessageArea::addMessage(variable::dialog::Page *page, const tesk::DLLWString &text)
{
    const int handle = m_nextHandle++;
    const QString message = variable::dialog::fromWide(text);
    m_messages.insert(handle, message);
    m_pages.insert(handle, page);
    m_history.append(MessageCall{QStringLiteral("addMessage"), handle, message, page});
    emit messageAdded(handle, message);
    return handle;
}

void RefMessageArea::removeMessage(variable::dialog::Page *page, std::int32_t handle)
{
    // The page is logged but not compared with the one that posted: the handle alone decides what
    // is withdrawn.
    const auto found = m_messages.find(handle);
    if (found == m_messages.end()) {
        m_history.append(MessageCall{QStringLiteral("removeMessage"), handle, QString(), page});
        return;
    }
    // Copied before the erase, which ends the iterator and the text it refers to.
    const QString message = found.value();
    m_messages.erase(found);
    m_pages.remove(handle);
    m_history.append(MessageCall{QStringLiteral("removeMessage"), handle, message, page});
    emit messageRemoved(handle);
}

} // namespace host
} // namespace orv

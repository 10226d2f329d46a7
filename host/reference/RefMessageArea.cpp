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
    const int handle = nextHandle++;
    const QString message = variable::dialog::fromWide(text);
    posted.insert(handle, message);
    pages.insert(handle, page);
    calls.append(MessageCall{QStringLiteral("addMessage"), handle, message, page});
    emit messageAdded(handle, message);
    return handle;
}

void RefMessageArea::removeMessage(variable::dialog::Page *page, std::int32_t handle)
{
    const auto found = posted.find(handle);
    if (found == posted.end()) {
        calls.append(MessageCall{QStringLiteral("removeMessage"), handle, QString(), page});
        return;
    }
    const QString message = found.value();
    posted.erase(found);
    pages.remove(handle);
    calls.append(MessageCall{QStringLiteral("removeMessage"), handle, message, page});
    emit messageRemoved(handle);
}

} // namespace host
} // namespace orv

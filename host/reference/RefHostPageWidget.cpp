/*
 * Counts the calls a page makes on its parent widget and passes modifications on as a signal. The
 * count rises before the signal, so a slot already reads the new number.
 */
#include "host/reference/RefHostPageWidget.h"

namespace orv {
namespace host {

RefHostPageWidget::RefHostPageWidget(variable::dialog::HostContext *context, QWidget *parent)
    : HostPageWidget(parent), m_context(context)
{
}

RefHostPageWidget::~RefHostPageWidget() = default;

void RefHostPageWidget::pageModified()
{
    ++m_pageModifiedCount;
    emit modified();
}

variable::dialog::HostContext *RefHostPageWidget::hostContext() const
{
    ++m_hostContextCalls;
    return m_context;
}

} // namespace host
} // namespace orv

#include "host/reference/RefHostPageWidget.h"

namespace orv {
namespace host {

RefHostPageWidget::RefHostPageWidget(variable::dialog::HostContext *context, QWidget *parent)
    : HostPageWidget(parent), context(context)
{
}

RefHostPageWidget::~RefHostPageWidget() = default;

void RefHostPageWidget::pageModified()
{
    ++modifiedCount;
    emit modified();
}

variable::dialog::HostContext *RefHostPageWidget::hostContext() const
{
    ++contextCalls;
    return context;
}

} // namespace host
} // namespace orv

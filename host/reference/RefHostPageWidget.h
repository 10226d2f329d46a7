#pragma once

#include "variable/dialog/HostPageWidget.h"

namespace orv {
namespace host {

// The parent widget the reference host gives a page's createWidget. It answers
// the context it was made with (null allowed) and counts pageModified calls.
class RefHostPageWidget : public variable::dialog::HostPageWidget {
    Q_OBJECT

public:
    explicit RefHostPageWidget(variable::dialog::HostContext *context, QWidget *parent = nullptr);
    ~RefHostPageWidget() override;

    void pageModified() override;
    variable::dialog::HostContext *hostContext() const override;

    int pageModifiedCount() const { return m_pageModifiedCount; }
    int hostContextCalls() const { return m_hostContextCalls; }

signals:
    // Emitted by every pageModified.
    void modified();

private:
    variable::dialog::HostContext *m_context;
    int m_pageModifiedCount = 0;
    mutable int m_hostContextCalls = 0;
};

} // namespace host
} // namespace orv

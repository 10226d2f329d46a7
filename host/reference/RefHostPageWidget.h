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

    int pageModifiedCount() const { return modifiedCount; }
    int hostContextCalls() const { return contextCalls; }

signals:
    // Emitted by every pageModified.
    void modified();

private:
    variable::dialog::HostContext *context;
    int modifiedCount = 0;
    mutable int contextCalls = 0;
};

} // namespace host
} // namespace orv

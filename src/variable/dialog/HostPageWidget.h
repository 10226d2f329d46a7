#pragma once

#include <QWidget>

namespace orv {
namespace variable {
namespace dialog {

class HostContext;

// The parent widget the host gives each page's createWidget.
class HostPageWidget : public QWidget {
public:
    explicit HostPageWidget(QWidget *parent = nullptr) : QWidget(parent) {}

    // The host's own: tells the dialog that the page's contents changed.
    virtual void pageModified() = 0;
    virtual HostContext *hostContext() const = 0;
};

} // namespace dialog
} // namespace variable
} // namespace orv

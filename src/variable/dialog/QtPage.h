#pragma once

#include "variable/dialog/Page.h"

class QWidget;

namespace orv {
namespace variable {
namespace dialog {

// A page whose widgets are built with Qt. The host calls createWidget once,
// before every other operation but the plain queries.
class QtPage : public Page {
public:
    virtual void createWidget(QWidget *parent) = 0;

protected:
    ~QtPage() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv

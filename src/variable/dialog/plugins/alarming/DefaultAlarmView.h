#pragma once

#include "AlarmView.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The alarm of a variable of any other type: bad status only.
class DefaultAlarmView : public AlarmView {
    Q_OBJECT

public:
    explicit DefaultAlarmView(QWidget *parent = nullptr);

    void initialize() override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

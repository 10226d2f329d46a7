#pragma once

#include "AlarmView.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The alarms of a Boolean variable: its alarm state and bad status.
class BooleanAlarmView : public AlarmView {
    Q_OBJECT

public:
    explicit BooleanAlarmView(QWidget *parent = nullptr);

    void initialize() override;
    void setupDelegates() override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

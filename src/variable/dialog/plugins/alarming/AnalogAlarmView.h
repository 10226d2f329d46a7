#pragma once

#include "AlarmView.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The alarms of a numeric variable: four levels, bad status and rate of change.
class AnalogAlarmView : public AlarmView {
    Q_OBJECT

public:
    explicit AnalogAlarmView(QWidget *parent = nullptr);

    void initialize() override;
    void setupDelegates() override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

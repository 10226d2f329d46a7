#pragma once

#include "AlarmView.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The alarms of a bit-array variable: its masked bits and bad status.
class BitArrayAlarmView : public AlarmView {
    Q_OBJECT

public:
    explicit BitArrayAlarmView(QWidget *parent = nullptr);

    void initialize() override;
    void setupDelegates() override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv

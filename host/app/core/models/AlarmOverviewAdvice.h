#pragma once

#include "host/app/core/project/Project.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace orv {
namespace host {
namespace app {

// The advice cells of a project, by project row and alarm key (empty: the
// whole variable).
using AdviceCells = QHash<QPair<int, QString>, QStringList>;

AdviceCells adviceCellsOf(const Project &project);

// Makes the advice cells of a project on a thread of the global pool: over
// 100 000 variables that takes seconds, which the window may not stand
// still. The result is announced on this object's thread.
class AlarmOverviewAdvice : public QObject {
    Q_OBJECT

public:
    explicit AlarmOverviewAdvice(QObject *parent = nullptr);
    // A job still running is told to stop; its result goes nowhere.
    ~AlarmOverviewAdvice() override;

    // Starts the advice of a copy of project, replacing any job running.
    void start(const Project &project);
    // The running job's result will not be announced.
    void cancel();
    bool running() const { return m_job != nullptr; }

signals:
    void ready(const orv::host::app::AdviceCells &cells);

private:
    struct Job;
    std::shared_ptr<Job> m_job;
};

} // namespace app
} // namespace host
} // namespace orv

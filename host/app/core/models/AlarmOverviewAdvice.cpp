#include "host/app/core/models/AlarmOverviewAdvice.h"

#include "host/app/core/alarms/ProjectAdvice.h"

#include <QThreadPool>

#include <atomic>
#include <mutex>
#include <utility>

namespace orv {
namespace host {
namespace app {

namespace {
AdviceCells cellsOf(const QVector<Advice> &advice)
{
    AdviceCells cells;
    for (const Advice &entry : advice)
        cells[qMakePair(entry.variable, entry.alarmKey)].append(adviceCell(entry));
    return cells;
}
} // namespace

AdviceCells adviceCellsOf(const Project &project)
{
    return cellsOf(adviseProject(project));
}

// What the pool thread shares with the window's: the owner is cleared under
// the lock before it goes, so that no result is posted to it after.
struct AlarmOverviewAdvice::Job {
    std::mutex lock;
    AlarmOverviewAdvice *owner;
    std::atomic<bool> stopped{false};
};

AlarmOverviewAdvice::AlarmOverviewAdvice(QObject *parent) : QObject(parent)
{
}

AlarmOverviewAdvice::~AlarmOverviewAdvice()
{
    cancel();
}

void AlarmOverviewAdvice::cancel()
{
    if (!m_job)
        return;
    m_job->stopped = true;
    const std::lock_guard<std::mutex> hold(m_job->lock);
    m_job->owner = nullptr;
    m_job.reset();
}

void AlarmOverviewAdvice::start(const Project &project)
{
    cancel();
    auto job = std::make_shared<Job>();
    job->owner = this;
    m_job = job;
    // The copy shares the variables until the window's project changes one.
    QThreadPool::globalInstance()->start([job, snapshot = project]() mutable {
        AdviceCells cells = cellsOf(adviseProject(snapshot, &job->stopped));
        snapshot = Project(); // freed here, not on the window's thread
        const std::lock_guard<std::mutex> hold(job->lock);
        if (!job->owner || job->stopped)
            return;
        QMetaObject::invokeMethod(
            job->owner,
            [job, cells = std::move(cells)] {
                AlarmOverviewAdvice *owner = job->owner;
                if (!owner || owner->m_job != job)
                    return;
                owner->m_job.reset();
                emit owner->ready(cells);
            },
            Qt::QueuedConnection);
    });
}

} // namespace app
} // namespace host
} // namespace orv

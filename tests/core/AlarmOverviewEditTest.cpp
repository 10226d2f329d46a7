// Values written into many alarms of a project without a window, by the
// page's table, as the alarm overview writes them; and the page's model
// reaching the host of its own thread only.

#include "host/app/core/models/AlarmOverviewEdit.h"
#include "CoreTesting.h"
#include "host/app/core/alarms/HostContextInUse.h"
#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/reference/RefHostContext.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <QSemaphore>

#include <thread>

using namespace apptest;
using orv::variable::dialog::plugins::currentHostContext;

class AlarmOverviewEditTest : public QObject {
    Q_OBJECT

private slots:
    // A reader or writer on another thread puts its own host in place while
    // the window's thread reads through its own: each sees only its own.
    void eachThreadReachesItsOwnHost()
    {
        RefHostContext windows(RefHostContext::Catalog::Empty);
        RefHostContext workers(RefHostContext::Catalog::Empty);
        const HostContextInUse inUse(windows);
        QSemaphore placed;
        QSemaphore looked;
        std::thread worker([&] {
            const HostContextInUse theirs(workers);
            placed.release();
            looked.acquire();
        });
        placed.acquire();
        const orv::variable::dialog::HostContext *seen = currentHostContext;
        looked.release();
        worker.join();
        QCOMPARE(seen, &windows);
        QCOMPARE(currentHostContext, &windows);
    }

    // Cancelled on its way, an edit hands back no change at all.
    void cancelledEditChangesNothing()
    {
        // Enough variables for the edit to ask more than once.
        Project project = sampleProject();
        for (int copy = 0; project.variables.size() < 2000; ++copy) {
            Variable variable = project.variables.at(copy % 5);
            variable.name += QString::number(copy);
            project.variables.append(variable);
        }
        QList<AlarmTarget> targets;
        for (int variable = 0; variable < project.variables.size(); ++variable)
            targets.append({variable, 0});
        AlarmCellValue value;
        value.column = AlarmOverviewModel::PriorityColumn;
        value.value = 5;
        const AlarmOverviewEdit done = editOverviewAlarms(project, targets, value);
        QVERIFY(!done.changes.isEmpty());
        int asked = 0;
        const AlarmOverviewEdit cancelled =
            editOverviewAlarms(project, targets, value, [&asked](double) { return asked++ == 0; });
        QVERIFY(cancelled.cancelled);
        QVERIFY(cancelled.changes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AlarmOverviewEditTest)
#include "AlarmOverviewEditTest.moc"

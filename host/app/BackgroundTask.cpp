#include "host/app/BackgroundTask.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace orv {
namespace host {
namespace app {
namespace BackgroundTask {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BackgroundTask)
};

// The dialog appears only for work that is not done by then.
constexpr int dialogDelayMs = 400;
// How often the dialog shows the progress.
constexpr int refreshMs = 50;
} // namespace

bool run(QWidget *parent, const QString &label, const Work &work, bool *cancelled)
{
    std::atomic<int> permille{0};
    std::atomic<bool> cancel{false};
    bool result = false;

    QProgressDialog dialog(label, Text::tr("Cancel"), 0, 1000, parent);
    // Untitled, the system would title it with the program's file name.
    dialog.setWindowTitle(Text::tr("Alarming host"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(dialogDelayMs);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        cancel = true;
        dialog.setLabelText(Text::tr("Cancelling..."));
    });

    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        result = work([&](double done) {
            permille = static_cast<int>(done * 1000);
            return !cancel.load();
        });
    }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer refresh;
    refresh.setInterval(refreshMs);
    QObject::connect(&refresh, &QTimer::timeout, &dialog, [&] {
        if (dialog.wasCanceled())
            cancel = true;
        if (!cancel)
            dialog.setValue(permille);
    });

    QApplication::setOverrideCursor(Qt::BusyCursor);
    thread->start();
    refresh.start();
    loop.exec();
    thread->wait();
    refresh.stop();
    QApplication::restoreOverrideCursor();
    if (cancelled)
        *cancelled = cancel;
    return result;
}

} // namespace BackgroundTask
} // namespace app
} // namespace host
} // namespace orv

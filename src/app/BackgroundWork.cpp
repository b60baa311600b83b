#include "app/BackgroundWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <exception>
#include <memory>

namespace {
// How long work runs before its progress dialog shows: a quick read never shows one.
constexpr int kProgressDelayMs = 300;
} // namespace

bool runInBackground(QWidget* parent, const BackgroundTask& task,
                     const std::function<void(const std::atomic<bool>& cancelled)>& work) {
    std::atomic<bool> cancelled{false};
    std::exception_ptr failure;
    // The worker is waited for on every path below, so it may use what this frame holds.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work(cancelled);
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    // The finished signal comes from the worker and is queued to this loop, so work that ends
    // before the loop starts still ends it.
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    // Until the dialog shows, the window paints but takes no input; input waits, not lost.
    QTimer::singleShot(kProgressDelayMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!worker->isFinished()) {
        QProgressDialog progress(task.text, QString(), 0, 0, parent);
        progress.setObjectName(task.objectName);
        progress.setWindowTitle(task.title);
        if (task.cancellable)
            progress.setCancelButtonText(QCoreApplication::translate("BackgroundWork", "Cancel"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setWindowFlag(Qt::WindowStaysOnTopHint);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        // Escape cancels too; work that cannot be cancelled is then waited for without the dialog.
        QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
            if (task.cancellable)
                cancelled = true;
            loop.quit();
        });
        progress.show();
        if (!worker->isFinished())
            loop.exec();
        progress.hide();
        // After a Cancel the work stops at its next look at the flag; the window waits for it
        // without taking input.
        while (!worker->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    worker->wait();

    if (cancelled)
        return false;
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

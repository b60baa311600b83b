#pragma once

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

// What a progress dialog says while work runs in the background.
struct BackgroundTask {
    QString objectName; // of the progress dialog, for tests
    QString title;
    QString text;
    bool cancellable = true;
};

// Runs `work` on a worker thread while the window stays live: it repaints at once, and user input
// waits until the work is done, so nothing else starts meanwhile. Work that is still running after
// a short delay gets an application-modal progress dialog over `parent`, with Cancel when the task
// is cancellable; Cancel sets the flag that `work` watches. Returns false when the user cancelled
// (whatever the work gave is then dropped); an exception thrown by `work` is thrown again here.
bool runInBackground(QWidget* parent, const BackgroundTask& task,
                     const std::function<void(const std::atomic<bool>& cancelled)>& work);

#include "app/PdfPageRender.h"

#include "core/UserError.h"
#include "io/pictures/PdfDocument.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <atomic>
#include <memory>
#include <new>

namespace {
// What the worker and the window share; it lives until both are done with it.
struct RenderJob {
    std::atomic<bool> cancelled{false};
    QImage picture;
    QString error;
};
} // namespace

std::optional<QImage> renderPdfPageWithProgress(QWidget* parent, const QString& path,
                                                int pageNumber, int dpi) {
    auto job = std::make_shared<RenderJob>();
    std::unique_ptr<QThread> worker(QThread::create([job, path, pageNumber, dpi] {
        PdfRenderControl control;
        control.cancelled = &job->cancelled;
        try {
            job->picture = PdfDocument::open(path).renderPage(pageNumber - 1, dpi, control);
        } catch (const UserError& error) {
            job->error = error.text();
        } catch (const std::bad_alloc&) {
            job->error = QStringLiteral("Out of memory");
        }
    }));

    QProgressDialog progress(
        QCoreApplication::translate("PdfPageRender", "Rendering page %1 of %2 at %3 dpi...")
            .arg(pageNumber)
            .arg(QFileInfo(path).fileName())
            .arg(dpi),
        QCoreApplication::translate("PdfPageRender", "Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("pdfRenderProgress"));
    progress.setWindowTitle(QCoreApplication::translate("PdfPageRender", "Open PDF Page"));
    // No other window takes input while the page renders, so nothing else opens meanwhile.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setWindowFlag(Qt::WindowStaysOnTopHint);
    progress.setMinimumDuration(300);
    // Starts the wait after which the dialog shows; a quick render never shows it.
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [job] { job->cancelled = true; });

    // The finished signal comes from the worker and is queued to this loop, so a render that ends
    // before the loop starts still ends it.
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();

    if (job->cancelled)
        return std::nullopt;
    if (!job->error.isEmpty())
        throw UserError(job->error);
    return job->picture;
}

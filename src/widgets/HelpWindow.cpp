/*
 * A top-level window with a text browser that shows the manual; showManual checks the file before
 * loading it and then brings the window to the front.
 */
#include "widgets/HelpWindow.h"

#include "core/UserError.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Kurvex Help"));
    resize(760, 640);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::showManual(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        throw UserError(tr("The help file %1 was not found. Reinstall Kurvex to "
                           "get its manual back")
                            .arg(path));
    // An absolute file URL gives the browser a base for the manual's relative links.
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    show();
    raise();
    activateWindow();
}

// File > Recent Files: the files opened last, newest first, kept in the settings. A PDF page is
// kept with its page and resolution, so it opens again without asking.
#include "app/MainWindow.h"
#include "io/pictures/PictureLocation.h"
#include "widgets/ErrorReport.h"
#include "widgets/UserMessages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <algorithm>

namespace {
const QString kRecentFilesKey = QStringLiteral("recentFiles");
constexpr int kMaxRecentFiles = 8;

QStringList recentFiles() {
    return QSettings().value(kRecentFilesKey).toStringList();
}

QString fileOf(const QString& location) {
    return parsePictureLocation(location).filePath;
}

QString menuText(int number, const QString& location) {
    const PictureLocation place = parsePictureLocation(location);
    const QString file =
        QDir::toNativeSeparators(place.filePath).replace(QLatin1Char('&'), QLatin1String("&&"));
    // A PDF page is one sentence for the translators, its file name among its arguments.
    if (place.isPdfPage())
        return MainWindow::tr("&%1 %2, page %3 at %4 dpi")
            .arg(QString::number(number), file, QString::number(place.pdfPageNumber),
                 QString::number(place.dpi));
    return QStringLiteral("&%1 %2").arg(QString::number(number), file);
}
} // namespace

void MainWindow::rememberRecentFile(const QString& location) {
    QStringList files = recentFiles();
    // One entry per file: a PDF keeps the page opened last.
    const QString file = fileOf(location);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const QString& entry) { return fileOf(entry) == file; }),
                files.end());
    files.prepend(location);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    QSettings().setValue(kRecentFilesKey, files);
    showRecentFiles();
}

void MainWindow::forgetRecentFile(const QString& location) {
    QStringList files = recentFiles();
    files.removeAll(location);
    QSettings().setValue(kRecentFilesKey, files);
    showRecentFiles();
}

void MainWindow::showRecentFiles() {
    // The items are made once and relabelled: one of them may be the item being triggered.
    if (m_recentMenu->actions().isEmpty()) {
        for (int i = 1; i <= kMaxRecentFiles; ++i) {
            auto* item = new QAction(this);
            item->setObjectName(QStringLiteral("file_recent_%1").arg(i));
            connect(item, &QAction::triggered, this, [this, item] {
                const QString location = item->data().toString();
                runGuarded([&] { openRecentFile(location); });
            });
            m_recentMenu->addAction(item);
        }
    }
    const QStringList files = recentFiles();
    const QList<QAction*> items = m_recentMenu->actions();
    for (int i = 0; i < items.size(); ++i) {
        const bool used = i < files.size();
        items[i]->setVisible(used);
        items[i]->setData(used ? files[i] : QString());
        items[i]->setText(used ? menuText(i + 1, files[i]) : QString());
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

void MainWindow::openRecentFile(const QString& location) {
    const PictureLocation place = parsePictureLocation(location);
    if (!QFileInfo(place.filePath).isFile()) {
        forgetRecentFile(location);
        UserMessages::warning(tr("%1 no longer exists. It is removed from the Recent Files.")
                                  .arg(QDir::toNativeSeparators(place.filePath)),
                              tr("Recent Files"));
        return;
    }
    if (place.isPdfPage()) {
        if (maySetWorkAside())
            openPdfPage(place.filePath, place.pdfPageNumber, place.dpi);
    }
    else
        openFile(place.filePath);
}

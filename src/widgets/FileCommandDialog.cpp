/*
 * Builds the open and save dialogs of the file commands and remembers, between uses, the path and
 * file type last chosen. The constructor converts the bar-separated filter once with
 * nameFiltersOf; run sets up a Qt dialog from it and stores the user's pick for the next run.
 */
#include "widgets/FileCommandDialog.h"
#include "widgets/DialogStacking.h"

#include <QFileDialog>
#include <QRegularExpression>

QStringList nameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // A trailing part without a pattern list is skipped; e.g. "Text (*.txt)|*.txt|All|*.*" gives
    // "Text (*.txt)" and "All (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            // In Qt's dialog "*.*" matches only names with a dot, so it becomes "*".
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

FileCommandDialog::FileCommandDialog(Mode mode, const QString& filter, const QString& defaultSuffix)
    : mode_(mode), nameFilters_(nameFiltersOf(filter)), defaultSuffix_(defaultSuffix) {}

std::optional<QString> FileCommandDialog::run(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    keepAboveToolWindows(dialog);
    dialog.setAcceptMode(mode_ == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Open accepts typed names of missing files too: the handler tells the user they do not exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The commands ask their own questions about existing files.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(nameFilters_);
    if (chosenType_ >= 1 && chosenType_ <= nameFilters_.size())
        dialog.selectNameFilter(nameFilters_[chosenType_ - 1]);
    if (!defaultSuffix_.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix_);
    if (!lastPath_.isEmpty())
        dialog.selectFile(lastPath_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastPath_ = dialog.selectedFiles().front();
    // A filter not in the list makes indexOf give -1, so chosenType_ becomes 0 and the next run
    // selects none.
    chosenType_ = int(nameFilters_.indexOf(dialog.selectedNameFilter())) + 1;
    return lastPath_;
}

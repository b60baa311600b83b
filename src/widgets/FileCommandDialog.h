#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The open or save dialog of one file command. It lives as long as its window and remembers the
// file and the type chosen last, for its next use.
class FileCommandDialog {
public:
    enum class Mode { Open, Save };

    // `filter` pairs descriptions and pattern lists separated by bars, e.g.
    // "ASCII Files|*.txt|All Files|*.*"; `defaultSuffix` is added to a name typed without one.
    FileCommandDialog(Mode mode, const QString& filter, const QString& defaultSuffix = QString());

    // Shows the dialog; the chosen full path, or nothing when the user cancels.
    std::optional<QString> run(QWidget* parent, const QString& title = QString());
    // The file type chosen last, counted from 1 as in the filter.
    int chosenType() const { return chosenType_; }
    QStringList nameFilters() const { return nameFilters_; }

private:
    Mode mode_;
    QStringList nameFilters_;
    QString defaultSuffix_;
    QString lastPath_;
    int chosenType_ = 1;
};

// Turns a bar-separated filter into the dialog's name filters, e.g. "Jpeg Images (*.jpg *.jpeg)".
QStringList nameFiltersOf(const QString& filter);

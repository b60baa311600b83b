#pragma once

#include "printing/TablePrintSettings.h"
#include "widgets/FileCommandDialog.h"

#include <QDialog>
#include <QPageLayout>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class TextTable;

// "Print Settings": edits the data table's print settings with a live preview of the printout.
// OK hands the edited settings to the caller's object; Cancel (or closing the dialog) leaves that
// object as it was. The settings can be saved to and loaded from INI files.
class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `page` is the paper of the printer the table will go to, for the preview.
    PrintSettingsDialog(const TextTable& grid, TablePrintSettings& settings,
                        const QPageLayout& page, QWidget* parent = nullptr);
    ~PrintSettingsDialog() override;

    const TablePrintSettings& editedSettings() const { return edited_; }
    QPrintPreviewWidget* preview() const { return preview_; }

    // What the save and load buttons do once the file is chosen. Loading fails on a file that
    // cannot be read or holds no print settings, and then changes nothing.
    void saveSettingsTo(const QString& path);
    void loadSettingsFrom(const QString& path);

    void accept() override;

private:
    QWidget* createLayoutPage();
    QWidget* createMarginsPage();
    QWidget* createFontsPage();
    QWidget* createPageTextsPage();
    QComboBox* positionCombo(const char* name);
    QDoubleSpinBox* lengthEdit(const char* name, int maxTenths);
    QPushButton* fontButton(const char* name, PrintFont TablePrintSettings::*font,
                            const QString& title);
    QPushButton* colorButton(const char* name, PrintFont TablePrintSettings::*font,
                             const QString& title);
    void connectEdits();
    void showSettings();
    void readControls();
    void settingsChanged();
    void paintPreview(QPrinter* printer);

    const TextTable& grid_;
    TablePrintSettings& settings_;
    TablePrintSettings edited_;
    bool showing_ = false;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* preview_;
    FileCommandDialog saveDialog_;
    FileCommandDialog loadDialog_;

    QDoubleSpinBox* topMargin_;
    QDoubleSpinBox* leftMargin_;
    QDoubleSpinBox* bottomMargin_;
    QDoubleSpinBox* rightMargin_;
    QDoubleSpinBox* columnSpacing_;
    QDoubleSpinBox* rowSpacing_;
    QDoubleSpinBox* titleSpacing_;
    QCheckBox* borders_;
    QComboBox* borderStyle_;
    QComboBox* orientation_;
    QCheckBox* centered_;
    QCheckBox* repeatFixedRows_;
    QCheckBox* repeatFixedCols_;
    QComboBox* fitToPage_;
    QCheckBox* autoSize_;
    QCheckBox* printGraphics_;
    QCheckBox* printBandColors_;
    QComboBox* titlePosition_;
    QLineEdit* titleText_;
    QComboBox* datePosition_;
    QLineEdit* dateFormat_;
    QComboBox* timePosition_;
    QComboBox* pageNumberPosition_;
    QLineEdit* pageNumberSeparator_;
    QPushButton* tableFont_;
    QPushButton* headerFont_;
    QPushButton* footerFont_;
};

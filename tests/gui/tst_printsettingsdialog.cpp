/*
 * Tests the print settings dialog on a 3-column, 101-row table filled by initDataTable. Each
 * test's init makes a fresh dialog on default settings and an A4 portrait page without margins,
 * shows it and waits until it is exposed; cleanup destroys it. Controls are reached by object name
 * through findChild, so renaming a control in the dialog breaks these tests. The dialog edits a
 * copy: editedSettings follows the controls at once, while the settings member handed to the
 * dialog changes only when the dialog is accepted. File dialogs are answered by a zero-delay timer
 * that fires inside the modal dialog's own event loop.
 */
#include "core/DataTable.h"
#include "core/TextTable.h"
#include "core/UserError.h"
#include "printing/ui/PrintSettingsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// The page the dialog previews on; the page counts expected in previewFollowsTheSettings hold for
// this size and orientation with no margins.
const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));

// A missing name ends the whole run with qFatal instead of handing a null pointer to the test that
// asked.
template <typename Widget> Widget* control(QWidget* dialog, const char* name) {
    auto* widget = dialog->findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Takes the first QDialogButtonBox among the dialog's children; the dialog is expected to hold
// exactly one.
QPushButton* boxButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

// Answers the next file dialog with a path, as a user typing it does.
void answerFileDialog(const QString& path, QStringList* filtersSeen) {
    // The timer fires only once control is back in an event loop, which is the file dialog's modal
    // loop started by the button click, so the lambda finds that dialog as the active modal
    // widget. The caller's list must outlive the click, which holds because the click returns only
    // after the dialog closes.
    QTimer::singleShot(0, [path, filtersSeen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no file dialog");
        *filtersSeen = dialog->nameFilters();
        // Selecting the path and accepting stands for typing the name and pressing the dialog's
        // accept button.
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}
} // namespace

class PrintSettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        grid = std::make_unique<TextTable>(3, 101);
        initDataTable(*grid);
        // Reset before the dialog is made so every test starts from TablePrintSettings{} and
        // compares against it.
        settings = TablePrintSettings{};
        dialog = std::make_unique<PrintSettingsDialog>(*grid, settings, a4);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void cleanup() { dialog.reset(); }

    void closingTheDialog_data();
    void closingTheDialog();
    void controlsShowTheSettings();
    void previewFollowsTheSettings();
    void saveThenLoadRestores();
    void buttonsAskForTheFile();
    void failedLoadChangesNothing();

private:
    QTemporaryDir dir;
    std::unique_ptr<TextTable> grid;
    // The caller's settings, written back by the dialog only on OK.
    TablePrintSettings settings;
    std::unique_ptr<PrintSettingsDialog> dialog;
};

void PrintSettingsDialogTest::closingTheDialog_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("OK keeps the edits") << "ok" << true;
    QTest::newRow("Cancel puts the settings back") << "cancel" << false;
    QTest::newRow("Escape puts the settings back") << "escape" << false;
}

void PrintSettingsDialogTest::closingTheDialog() {
    QFETCH(QString, how);
    QFETCH(bool, kept);
    // The spin box shows millimetres and the setting stores tenths: 12.5 mm becomes 125, as
    // checked below. Index 1 of the orientation combo is Landscape.
    control<QDoubleSpinBox>(dialog.get(), "topMarginEdit")->setValue(12.5);
    control<QComboBox>(dialog.get(), "orientationCombo")->setCurrentIndex(1);
    QCOMPARE(dialog->editedSettings().topMargin, 125);
    QCOMPARE(dialog->editedSettings().orientation, QPageLayout::Landscape);
    // Editing alone leaves the caller's settings at their defaults.
    QCOMPARE(settings, TablePrintSettings{});

    if (how == QLatin1String("ok"))
        QTest::mouseClick(boxButton(dialog.get(), QDialogButtonBox::Ok), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(boxButton(dialog.get(), QDialogButtonBox::Cancel), Qt::LeftButton);
    else
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // All three ways of closing hide the dialog; only the outcome for the settings differs.
    QVERIFY(!dialog->isVisible());

    // Expected is the defaults plus exactly the two edits, so OK must write back these fields and
    // nothing else.
    TablePrintSettings expected;
    if (kept) {
        expected.topMargin = 125;
        expected.orientation = QPageLayout::Landscape;
    }
    QCOMPARE(settings, expected);
}

// The dialog opens on the caller's settings, lengths shown in millimetres.
void PrintSettingsDialogTest::controlsShowTheSettings() {
    settings.leftMargin = 37;
    settings.titleText = QStringLiteral("Run 3");
    settings.fitToPage = FitToPage::Shrink;
    PrintSettingsDialog other(*grid, settings, a4);
    QCOMPARE(other.windowTitle(), QStringLiteral("Print Settings"));
    // 37 tenths shows as 3.7 mm; the top margin, left at its default, shows 25 tenths as 2.5 mm.
    QCOMPARE(control<QDoubleSpinBox>(&other, "leftMarginEdit")->value(), 3.7);
    QCOMPARE(control<QDoubleSpinBox>(&other, "topMarginEdit")->value(), 2.5);
    QCOMPARE(control<QLineEdit>(&other, "titleTextEdit")->text(), QStringLiteral("Run 3"));
    QCOMPARE(control<QLineEdit>(&other, "dateFormatEdit")->text(), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(control<QComboBox>(&other, "fitToPageCombo")->currentData().toInt(),
             int(FitToPage::Shrink));
    // Opening the dialog alone changes nothing: the edited settings equal the ones given.
    QCOMPARE(other.editedSettings(), settings);
}

// 101 rows of 21 pixels take two A4 pages; 5 mm more per row or a landscape page take more.
void PrintSettingsDialogTest::previewFollowsTheSettings() {
    QPrintPreviewWidget* preview = dialog->preview();
    QCOMPARE(preview->pageCount(), 2);
    control<QDoubleSpinBox>(dialog.get(), "rowSpacingEdit")->setValue(5);
    // 5 mm added to every row doubles the count, from 2 pages to 4.
    QCOMPARE(preview->pageCount(), 4);
    // Spacing goes back to 0 so that only the orientation decides the next count.
    control<QDoubleSpinBox>(dialog.get(), "rowSpacingEdit")->setValue(0);
    control<QComboBox>(dialog.get(), "orientationCombo")->setCurrentIndex(1);
    QCOMPARE(preview->orientation(), QPageLayout::Landscape);
    QCOMPARE(preview->pageCount(), 3);
}

void PrintSettingsDialogTest::saveThenLoadRestores() {
    const QString ini = dir.filePath(QStringLiteral("saved.ini"));
    auto* title = control<QLineEdit>(dialog.get(), "titleTextEdit");
    auto* margin = control<QDoubleSpinBox>(dialog.get(), "bottomMarginEdit");
    title->setText(QStringLiteral("Saved title"));
    margin->setValue(7.5);
    // Saving writes an INI file holding a PRINTSETTINGS group.
    dialog->saveSettingsTo(ini);
    QVERIFY(QSettings(ini, QSettings::IniFormat).childGroups().contains("PRINTSETTINGS"));

    title->setText(QStringLiteral("Changed later"));
    margin->setValue(1);
    // Loading puts the saved values back into the controls and the edited settings: 7.5 mm shown,
    // 75 tenths stored.
    dialog->loadSettingsFrom(ini);
    QCOMPARE(title->text(), QStringLiteral("Saved title"));
    QCOMPARE(margin->value(), 7.5);
    QCOMPARE(dialog->editedSettings().titleText, QStringLiteral("Saved title"));
    QCOMPARE(dialog->editedSettings().bottomMargin, 75);
    // Loading is an edit like any other: the caller's settings change only with OK.
    QCOMPARE(settings, TablePrintSettings{});
    // accept is the path OK takes, and only then does the loaded title reach the caller's
    // settings.
    dialog->accept();
    QCOMPARE(settings.titleText, QStringLiteral("Saved title"));
}

// The buttons ask for the file in a file dialog of the program's own with the INI filters.
void PrintSettingsDialogTest::buttonsAskForTheFile() {
    const QString ini = dir.filePath(QStringLiteral("chosen.ini"));
    control<QLineEdit>(dialog.get(), "titleTextEdit")->setText(QStringLiteral("Chosen"));
    QStringList filters;
    answerFileDialog(ini, &filters);
    // The click returns only after the timer has answered and closed the file dialog, so the file
    // exists when the next line runs.
    QTest::mouseClick(control<QPushButton>(dialog.get(), "saveSettingsButton"), Qt::LeftButton);
    QCOMPARE(filters, QStringList({"INI files (*.ini)", "All files (*)"}));
    QVERIFY(QFile::exists(ini));

    control<QLineEdit>(dialog.get(), "titleTextEdit")->setText(QStringLiteral("Other"));
    answerFileDialog(ini, &filters);
    QTest::mouseClick(control<QPushButton>(dialog.get(), "loadSettingsButton"), Qt::LeftButton);
    // Loading replaced the typed "Other" with the saved "Chosen".
    QCOMPARE(dialog->editedSettings().titleText, QStringLiteral("Chosen"));
}

void PrintSettingsDialogTest::failedLoadChangesNothing() {
    control<QDoubleSpinBox>(dialog.get(), "topMarginEdit")->setValue(4);
    const TablePrintSettings before = dialog->editedSettings();
    const QString missing = dir.filePath(QStringLiteral("missing.ini"));
    // A missing file throws UserError.
    QVERIFY_THROWS_EXCEPTION(UserError, dialog->loadSettingsFrom(missing));
    // Neither the edited settings nor the control show a partial load: both stay at 4 mm.
    QCOMPARE(dialog->editedSettings(), before);
    QCOMPARE(control<QDoubleSpinBox>(dialog.get(), "topMarginEdit")->value(), 4.0);
}

QTEST_MAIN(PrintSettingsDialogTest)
#include "tst_printsettingsdialog.moc"

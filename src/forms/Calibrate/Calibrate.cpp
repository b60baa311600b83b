/*
 * Builds the calibration tool window: an editable reference table shown in a table view, and a
 * second table of the same shape that holds a snapshot for Cancel. Each non-spontaneous showing
 * copies the table into the snapshot and saves the main window's calibration point count.
 * Calibrate solves the calibration from the table and writes its angles into the main window,
 * Cancel restores the snapshot and the count, and Reset empties the table and marks it
 * uncalibrated. Every handler reaches the main window through Form1, so Form1 must be set before
 * any of them runs.
 */
#include "forms/Calibrate/Calibrate.h"

#include "core/ReferenceTable.h"
#include "forms/Unit1/Unit1.h"
#include "core/NumberFormat.h"
#include "widgets/ErrorReport.h"
#include "widgets/TableView.h"
#include "widgets/Icons.h"
#include "widgets/UserMessages.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

// Cleared by the destructor when it names the destroyed window.
TCalibrateForm* CalibrateForm = nullptr;

TCalibrateForm::TCalibrateForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("CalibrateForm"));
    setWindowTitle(QStringLiteral("Calibrate Plot"));
    setWindowIcon(commandIcon(ImageCalibrate));
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setFixedSize(382, 158);
    move(529, 23);

    CalibrateGrid = new TextTable(5, 4, 1, 1, this);
    // Same shape as CalibrateGrid, so assign can copy the table either way between them.
    cancelGrid = new TextTable(5, 4, 1, 1, this);
    CalibrateGridView = new TableView(*CalibrateGrid, true, this);
    CalibrateGridView->setObjectName(QStringLiteral("CalibrateGrid"));
    CalibrateGridView->setGeometry(16, 8, 353, 105);
    QFont gridFont(QStringLiteral("Tahoma"));
    gridFont.setPixelSize(11);
    CalibrateGridView->setFont(gridFont);

    CalibrateButton = new QPushButton(QStringLiteral("Calibrate"), this);
    CalibrateButton->setObjectName(QStringLiteral("CalibrateButton"));
    CalibrateButton->setGeometry(48, 120, 75, 25);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(160, 120, 75, 25);
    resetButton = new QPushButton(QStringLiteral("Reset"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setGeometry(264, 120, 75, 25);
    setTabOrder(CalibrateGridView, CalibrateButton);
    setTabOrder(CalibrateButton, CancelButton);
    setTabOrder(CancelButton, resetButton);

    // Escape closes the dialog as its close box does: it hides and keeps the edits.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Each button handler runs through runGuarded, as FormShow does.
    connect(CalibrateButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { CalibrateButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { CancelButtonClick(); }); });
    connect(resetButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { resetButtonClick(); }); });

    // Runs last, after both tables exist, since it initialises them.
    FormCreate();
}

TCalibrateForm::~TCalibrateForm() {
    if (CalibrateForm == this)
        CalibrateForm = nullptr;
}

void TCalibrateForm::FormCreate() {
    // A new window starts uncalibrated, with both tables set up alike, so a Cancel before any show
    // has a matching snapshot.
    calibration_.calibrated = false;
    initReferenceTable(*CalibrateGrid);
    initReferenceTable(*cancelGrid);
}

void TCalibrateForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a change from hidden to visible takes a snapshot, not a window system re-show.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void TCalibrateForm::FormShow() {
    // The snapshot is taken at each showing, so Cancel returns to the table as it was when the
    // window last opened, not as it was at creation.
    cancelGrid->assign(*CalibrateGrid);
    calibration_.savedCalPointCount = Form1->state().calPointCount;
}

void TCalibrateForm::CalibrateButtonClick() {
    // The plot type comes from the main window's menu check marks. On a refusal only the message
    // box appears; the window stays open with the edits kept.
    const SolveOutcome outcome =
        SolveCalibration(calibration_, *CalibrateGrid, Form1->plotType(), userDecimalSeparator());
    if (!outcome.solved) {
        showMessageBox(outcome.refusal.text, outcome.refusal.caption, ExclamationOk);
        return;
    }
    // Only a solved calibration updates the two angle labels and hides the window.
    Form1->ThetaLabel->setText(outcome.thetaText);
    Form1->AxisAngleLabel->setText(outcome.axisAngleText);
    hide();
}

void TCalibrateForm::CancelButtonClick() {
    CalibrateGrid->assign(*cancelGrid);
    // Restores the count saved by FormShow, undoing reference points captured while the window was
    // open.
    Form1->state().calPointCount = calibration_.savedCalPointCount;
    hide();
}

void TCalibrateForm::resetButtonClick() {
    // Unlike Cancel, Reset leaves the window open and keeps no snapshot, so a later Cancel still
    // returns to the table as it was at the last showing.
    Form1->state().calPointCount = 0;
    CalibrateGrid->clearNormalCells();
    calibration_.calibrated = false;
    Form1->setStatusText(2, QStringLiteral("X Data: "));
    Form1->setStatusText(3, QStringLiteral("Y Data: "));
}

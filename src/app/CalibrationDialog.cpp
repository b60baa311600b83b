/*
 * A modeless tool window for editing the session's calibration. A combo box chooses between the
 * reference-point table and the axes table, which sit in a stacked widget. Cell edits, mode
 * changes and button presses all go to the Session through runGuarded. A non-spontaneous show
 * begins a reference edit and the picking input mode, and the matching hide ends both, so each
 * show and hide bracket one edit. Calibrate hides the dialog only when the session solves; Cancel
 * cancels the edit and then hides; Reset and Find Axes leave it open.
 */
#include "app/CalibrationDialog.h"

#include "core/AxesCalibration.h"
#include "core/Session.h"
#include "widgets/ErrorReport.h"
#include "widgets/Icons.h"
#include "widgets/TableView.h"
#include "widgets/UserMessages.h"
#include "widgets/WindowPlaces.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

CalibrationDialog::CalibrationDialog(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_session(session) {
    setObjectName(QStringLiteral("calibrationDialog"));
    setWindowTitle(tr("Calibrate Plot"));
    setWindowIcon(commandIcon(ImageCalibrate));
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    // This uses the same key as saveWindowPlace in hideEvent, so the place stored on each hide is
    // the one read here.
    restoreWindowPlace(*this, QStringLiteral("calibrationDialog"), QPoint(529, 23));

    m_table = new TableView(session.referenceTable(), this);
    // Typing goes to the session rather than straight into the table, so every cell change passes
    // through the session's own rules.
    m_table->setCellEditor([this](int col, int row, const QString& text) {
        runGuarded([&] { m_session.setReferenceCell(col, row, text); });
    });
    m_table->setObjectName(QStringLiteral("referenceTable"));
    // Both tables are 353 pixels wide, so the window keeps its width when the stack switches
    // tables.
    m_table->setFixedSize(353, 105);
    QFont tableFont(QStringLiteral("Tahoma"));
    tableFont.setPixelSize(11);
    m_table->setFont(tableFont);

    m_axesTable = new TableView(session.axesTable(), this);
    m_axesTable->setCellEditor([this](int col, int row, const QString& text) {
        runGuarded([&] { m_session.setAxesCell(col, row, text); });
    });
    m_axesTable->setObjectName(QStringLiteral("axesTable"));
    m_axesTable->setFixedSize(353, 126);
    m_axesTable->setFont(tableFont);

    m_tables = new QStackedWidget(this);
    m_tables->addWidget(m_table);
    m_tables->addWidget(m_axesTable);

    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("calibrationMode"));
    m_mode->addItem(tr("Three reference points"));
    m_mode->addItem(tr("Two points on each axis"));
    // activated fires only on a user's choice, so showMode's own setCurrentIndex does not call
    // setAxesMode again. Index 1 is the axes mode, matching the order of the items added above.
    connect(m_mode, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { runGuarded([&] { m_session.setAxesMode(index == 1); }); });
    connect(&m_session, &Session::referencePointsChanged, this, &CalibrationDialog::showMode);
    // The signal reports only later changes, so this call matches the combo and the stack to the
    // mode the session already has.
    showMode();

    m_calibrateButton = new QPushButton(tr("&Calibrate"), this);
    m_calibrateButton->setDefault(true);
    m_calibrateButton->setObjectName(QStringLiteral("calibrateButton"));
    m_cancelButton = new QPushButton(tr("Ca&ncel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_resetButton = new QPushButton(tr("&Reset"), this);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_findAxesButton = new QPushButton(tr("Find &Axes"), this);
    m_findAxesButton->setObjectName(QStringLiteral("findAxesButton"));
    m_findAxesButton->setToolTip(tr("Find the axes and read their numbers from the picture"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    buttons->addStretch();
    // Only these three buttons get the fixed 75x25 size; Find Axes keeps its natural size in the
    // mode row.
    for (QPushButton* button : {m_calibrateButton, m_cancelButton, m_resetButton}) {
        button->setFixedSize(75, 25);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 13, 13);
    layout->setSpacing(7);
    m_findAxesResult = new QLabel(this);
    m_findAxesResult->setObjectName(QStringLiteral("findAxesResult"));
    m_findAxesResult->setWordWrap(true);
    m_findAxesResult->setFixedWidth(353);
    m_findAxesResult->hide();

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(m_mode, 1);
    modeRow->addWidget(m_findAxesButton);
    layout->addLayout(modeRow);
    layout->addWidget(m_tables);
    layout->addWidget(m_findAxesResult);
    layout->addLayout(buttons);
    // The window follows its contents, so showing or hiding the Find Axes result makes it taller
    // or shorter.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_mode, m_findAxesButton);
    setTabOrder(m_findAxesButton, m_table);
    setTabOrder(m_table, m_axesTable);
    setTabOrder(m_axesTable, m_calibrateButton);
    setTabOrder(m_calibrateButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_resetButton);

    // Escape closes the dialog as its close box does: it hides and keeps the edits.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(m_calibrateButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { applyCalibration(); }); });
    connect(m_cancelButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { cancelEdits(); }); });
    // The dialog does no finding itself; its owner handles the signal and can answer through
    // showFindAxesResult.
    connect(m_findAxesButton, &QPushButton::clicked, this, &CalibrationDialog::findAxesRequested);
    connect(m_resetButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { resetPoints(); }); });
}

void CalibrationDialog::keyPressEvent(QKeyEvent* event) {
    // Enter outside an open cell editor presses Calibrate; the table passes it on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_calibrateButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CalibrationDialog::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    saveWindowPlace(*this, QStringLiteral("calibrationDialog"));
    // A spontaneous hide from the window system keeps the edit and the input mode, matching
    // showEvent. Any hide still saves the window place.
    if (!event->spontaneous()) {
        m_findAxesResult->hide();
        m_session.endReferenceEdit();
        m_session.leaveInputMode(Session::InputMode::ReferencePick);
    }
}

void CalibrationDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a change from hidden to visible remembers the table, not a window system re-show.
    if (!event->spontaneous()) {
        m_session.beginReferenceEdit();
        m_session.enterInputMode(Session::InputMode::ReferencePick);
    }
}

void CalibrationDialog::showFindAxesResult(const QString& text) {
    m_findAxesResult->setText(text);
    m_findAxesResult->show();
}

void CalibrationDialog::showMode() {
    const bool axes = m_session.axesMode();
    m_mode->setCurrentIndex(axes ? 1 : 0);
    m_tables->setCurrentWidget(axes ? m_axesTable : m_table);
}

void CalibrationDialog::editDataOf(int row) {
    // A row of zero or less selects nothing; the dialog then only takes the keyboard.
    if (row > 0) {
        if (m_session.axesMode())
            m_axesTable->selectCell(AxesValueColumn, row);
        else
            m_table->selectCell(DataXColumn, row);
    }
    takeKeyboard();
}

void CalibrationDialog::takeKeyboard() {
    activateWindow();
    raise();
    // Focus goes to whichever table the stack shows, so the current mode decides which table
    // receives it.
    m_tables->currentWidget()->setFocus();
}

void CalibrationDialog::applyCalibration() {
    const SolveOutcome outcome = m_session.solve();
    // On a refusal the warning shows the outcome's text and caption, and the dialog stays open
    // with the edits for correcting.
    if (!outcome.solved) {
        UserMessages::warning(outcome.refusal.text, outcome.refusal.caption);
        return;
    }
    hide();
}

void CalibrationDialog::cancelEdits() {
    // Cancelling comes before hide() because hideEvent then calls endReferenceEdit, which closes
    // the edit after the cancel.
    m_session.cancelReferenceEdit();
    hide();
}

void CalibrationDialog::resetPoints() {
    m_session.resetReferencePoints();
}

// The main window's creation, layout, status bar and the updates it takes from the session.
#include "app/MainWindow.h"

#include "app/Autosave.h"
#include "app/CalibrationDialog.h"
#include "app/CurvesDock.h"
#include "app/ExtractionDialog.h"
#include "app/ZoomWindow.h"
#include "core/NumberFormat.h"
#include "core/Session.h"
#include "widgets/ErrorReport.h"
#include "widgets/HelpWindow.h"
#include "widgets/Icons.h"
#include "widgets/PictureCanvas.h"
#include "widgets/PictureView.h"
#include "widgets/RepaintPacer.h"
#include "widgets/StatusBarPanel.h"
#include "widgets/TableView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_session(std::make_unique<Session>()) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Kurvex"));
    setWindowIcon(applicationIcon());
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    resize(910, 627);
    setAcceptDrops(true);
    move(292, 140);

    // The read-outs and the zoom window follow the pointer in the same display frames.
    m_pointerFramePacer = new RepaintPacer(this);
    m_calibrationDialog = new CalibrationDialog(*m_session, this);
    m_zoomWindow = new ZoomWindow(*m_session, *m_pointerFramePacer, this);
    // The Curves panel is shown from the View menu; a window for one curve looks as it always did.
    m_curvesDock = new CurvesDock(*m_session, this);
    addDockWidget(Qt::RightDockWidgetArea, m_curvesDock);
    m_curvesDock->hide();
    // The About box, the colour dialog and the Extract Curve dialog are made when first asked for:
    // the start does not wait for windows it does not show.

    createActions();
    createMenus();
    createToolBar();
    createCentralArea();
    createStatusBar();
    connectSession();
    m_autosave = std::make_unique<Autosave>(*m_session, [this] { return snapshotWork(m_projectPath); });
    connect(m_autosave.get(), &Autosave::writeFailed, this, [this](const QString& reason) {
        showStatusHint(tr("The unsaved work cannot be kept for recovery: %1").arg(reason));
    });

    // The manual is installed in the program's data folder; a build tree has it beside the
    // program.
    const QString programDir = QCoreApplication::applicationDirPath();
    m_helpFile = QDir(programDir).filePath(QStringLiteral("../share/kurvex/kurvex_help.html"));
    if (!QFileInfo::exists(m_helpFile))
        m_helpFile = QDir(programDir).filePath(QStringLiteral("kurvex_help.html"));

    m_zoomWindow->show();
}

MainWindow::~MainWindow() {
    // The windows that show the session go before it does.
    delete m_calibrationDialog;
    delete m_curvesDock;
    delete m_extractionDialog;
    delete m_zoomWindow;
    delete takeCentralWidget();
}

ExtractionDialog& MainWindow::extractionDialog() {
    if (!m_extractionDialog) {
        m_extractionDialog = new ExtractionDialog(*m_session, this);
        connect(m_extractionDialog, &ExtractionDialog::previewChanged, m_pictureView,
                &PictureView::setExtractionPreview);
    }
    return *m_extractionDialog;
}

void MainWindow::createCentralArea() {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_dataView = new TableView(m_session->dataTable(), central);
    m_dataView->setObjectName(QStringLiteral("dataTable"));
    QFont tableFont(QStringLiteral("Tahoma"));
    tableFont.setPixelSize(11);
    m_dataView->setFont(tableFont);
    // Wide enough for the widest value the table shows, in any of its shapes, with the font's
    // widest digit; the view grows by what its columns grew.
    const QFontMetrics metrics(tableFont);
    QChar widestDigit = QLatin1Char('0');
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    int valueWidth = 0;
    for (const QString& text : longestGeneralTexts(6, userDecimalSeparator(), widestDigit))
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(text) + 10);
    const TextTable& dataTable = m_session->dataTable();
    int grown = 0;
    for (int col = dataTable.fixedCols(); col < dataTable.colCount(); ++col)
        grown += std::max(valueWidth - dataTable.colWidth(col), 0);
    m_dataView->setMinimumColumnWidth(valueWidth);
    m_dataViewWidth = 217 + grown;
    m_valueColumnWidth = valueWidth;
    m_dataView->setFixedWidth(m_dataViewWidth);
    m_dataView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_dataView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        m_tableMenu->popup(m_dataView->viewport()->mapToGlobal(pos));
    });
    layout->addWidget(m_dataView);

    m_scrollArea = new QScrollArea(central);
    m_scrollArea->setObjectName(QStringLiteral("pictureScrollArea"));
    m_scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pictureView = new PictureView(*m_session);
    m_pictureView->setObjectName(QStringLiteral("pictureView"));
    m_pictureCanvas = new PictureCanvas(m_pictureView, m_scrollArea);
    // Scrolling moves the picture under a pointer that stays put: the read-outs and the zoom
    // window follow what is under it now.
    for (QScrollBar* bar : {m_scrollArea->horizontalScrollBar(), m_scrollArea->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &MainWindow::followPointerAfterScroll);
    layout->addWidget(m_scrollArea, 1);
    setCentralWidget(central);
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setFixedHeight(21);
    bar->setSizeGripEnabled(true);
    const QString startTexts[5] = {tr("X Pixel: "), tr("Y Pixel: "), tr("X Data:"), tr("Y Data :"),
                                   Session::kMissingPictureName};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new StatusBarPanel(startTexts[i], *m_pointerFramePacer);
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        // Permanent panels stay visible while a status tip shows.
        if (i < FileNamePanel) {
            panel->setFixedSize(100, 17);
            bar->addPermanentWidget(panel);
        } else {
            panel->setMinimumWidth(50);
            bar->addPermanentWidget(panel, 1);
        }
        m_statusPanels[i] = panel;
    }
    m_zoomPanel = new QLabel(tr("Zoom 100%"));
    m_zoomPanel->setObjectName(QStringLiteral("zoomPanel"));
    m_zoomPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_zoomPanel->setFixedSize(80, 17);
    bar->addPermanentWidget(m_zoomPanel);
}

void MainWindow::fitDataViewToCurves() {
    constexpr int kCurvesShown = 3;
    const TextTable& table = m_session->dataTable();
    const int curves = std::min(int(m_session->curves().size()), kCurvesShown);
    int width = m_dataViewWidth;
    for (int col = Session::curveXColumn(1); col <= Session::curveYColumn(curves - 1); ++col)
        width += std::max(table.colWidth(col), m_valueColumnWidth);
    m_dataView->setFixedWidth(width);
}

void MainWindow::connectSession() {
    connect(m_session.get(), &Session::curvesChanged, this, &MainWindow::fitDataViewToCurves);
    connect(m_session.get(), &Session::calibrationChanged, this, &MainWindow::showCalibrationState);
    connect(m_session.get(), &Session::pictureReplaced, m_pictureCanvas,
            &PictureCanvas::resetPlacement);
    connect(m_pictureView, &PictureView::zoomRequested, this, [this](int steps, QPointF anchor) {
        double zoom = m_pictureView->zoom();
        for (int i = 0; i < std::abs(steps); ++i)
            zoom = steps > 0 ? nextZoomStep(zoom) : previousZoomStep(zoom);
        zoomView(zoom, anchor);
    });
    connect(m_zoomWindow, &ZoomWindow::picturePicked, this, [this](QPointF position) {
        runGuarded([=] { onPicturePressed(Qt::LeftButton, position); });
    });
    connect(m_zoomWindow, &ZoomWindow::closed, this,
            [this] { action("tools_zoom_window")->setChecked(false); });
    connect(m_pictureView, &PictureView::pressed, this,
            [this](Qt::MouseButton button, QPointF position) {
                runGuarded([=] { onPicturePressed(button, position); });
            });
    connect(m_pictureView, &PictureView::moved, this,
            [this](QPointF position) { runGuarded([=] { onPictureMoved(position); }); });
    connect(m_pictureView, &PictureView::released, this,
            [this](Qt::MouseButton button, QPointF position) {
                runGuarded([=] { onPictureReleased(button, position); });
            });
    connect(m_calibrationDialog, &CalibrationDialog::findAxesRequested, this,
            [this] { runGuarded([this] { findAxes(); }); });
    // What Find Axes showed over the picture goes when the calibration dialog closes.
    connect(m_session.get(), &Session::inputModeChanged, this, [this] {
        if (m_session->inputMode() != Session::InputMode::ReferencePick)
            m_pictureView->setAxesOverlay({});
    });
    // An undo or redo of a plot type change checks the plot type it brings back.
    connect(m_session.get(), &Session::plotTypeChanged, this, [this] {
        for (QAction* choice : m_plotTypes->actions())
            if (choice->data().toInt() == int(m_session->plotType()))
                choice->setChecked(true);
    });
}

void MainWindow::followPointerAfterScroll() {
    const QPoint position = m_pictureView->mapFromGlobal(QCursor::pos());
    if (m_scrollArea->viewport()->rect().contains(
            m_scrollArea->viewport()->mapFromGlobal(QCursor::pos())) &&
        m_pictureView->rect().contains(position))
        runGuarded([&] { onPictureMoved(m_pictureView->picturePosition(QPointF(position))); });
}

void MainWindow::showCalibrationState() {
    m_thetaLabel->setText(m_session->thetaText());
    m_axisAngleLabel->setText(m_session->axisAngleText());
    if (!m_session->isCalibrated()) {
        setStatusText(DataXPanel, tr("X Data: "));
        setStatusText(DataYPanel, tr("Y Data: "));
    }
}

QString MainWindow::statusText(StatusPanel panel) const {
    return m_statusPanels[panel]->text();
}

void MainWindow::setStatusText(StatusPanel panel, const QString& text) {
    m_statusPanels[panel]->setText(text);
}

QString MainWindow::shownPictureName() const {
    const QString& name = m_session->pictureFileName();
    return name == Session::kPastedPictureName ? Session::kUntitled : name;
}

void MainWindow::showStatusHint(const QString& hint) {
    // The widest panel shows it; the status bar's own message area has no room beside the panels.
    setStatusText(FileNamePanel, hint);
    QTimer::singleShot(kStatusHintMilliseconds, this, [this, hint] {
        if (statusText(FileNamePanel) == hint)
            setStatusText(FileNamePanel, shownPictureName());
    });
}

void MainWindow::finishOpen() {
    setStatusText(FileNamePanel, shownPictureName());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, once unsaved work was saved or given up.
    if (!maySetWorkAside()) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

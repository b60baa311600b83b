/*
 * Runs the Extract Curve dialog. Its controls fill an ExtractionRequest or a MarkerSearchRequest,
 * and extract() hands copies of the picture and the request to a QtConcurrent run. That run's
 * watcher passes the Outcome to showOutcome, which shows the status and emits previewChanged for
 * the picture view. Every control change and every release on the picture calls extract, which
 * first abandons any run still going; only the newest watcher's result is shown. Progress and
 * cancelling pass through shared atomics, which a 100 ms timer and the progress dialog read and
 * set. start() clears the colour, the box and the preview, and runs on accept, reject, close and
 * each change of the session's picture or calibration.
 */
#include "app/ExtractionDialog.h"

#include "core/ColourMatch.h"
#include "core/CurvePick.h"
#include "core/ExtractionDirections.h"
#include "core/ScatterMarkerSearch.h"
#include "core/Session.h"
#include "core/UserError.h"
#include "widgets/ErrorReport.h"
#include "widgets/PictureView.h"
#include "widgets/UserMessages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHideEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {
// A press and release farther apart than this drag a box; nearer, they are a click.
constexpr int kDragDistance = 4;
// How long a run goes before its progress is shown.
constexpr int kProgressDelayMs = 400;
// The room between the dialog and the picture.
constexpr int kBesideGap = 8;

// `at` moved as little as needed for a window of `size` to lie on `screen`.
QPoint ontoScreen(QPoint at, QSize size, const QRect& screen) {
    // Clamps each coordinate so the window lies within the screen. For example, with a screen from
    // x 0 to 1919, a width of 400 and x 1700, the upper bound is max(0, 1520) = 1520, so x becomes
    // 1520. When the window is wider than the screen, the max pins it to the left edge and keeps
    // std::clamp's low bound no greater than its high bound, which clamp requires.
    return {std::clamp(at.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - size.width())),
            std::clamp(at.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - size.height()))};
}

// Where a window of `size` goes beside `picture` on `screen`: to its right, else to its left,
// else on the side with more room, moved onto the screen so that it covers as little of the
// picture as it can.
QPoint besidePicture(const QRect& picture, QSize size, const QRect& screen) {
    // Trace: picture.right() 999 gives right = 1008, and a screen ending at 1919 leaves roomRight
    // = 912, which fits a width of 400. If neither side fits, roomLeft plus the width is the room
    // to the left of the picture, so the comparison takes the side with more room. ontoScreen then
    // moves the window as little as needed.
    const int right = picture.right() + 1 + kBesideGap;
    const int left = picture.left() - kBesideGap - size.width();
    const int roomRight = screen.right() + 1 - right;
    const int roomLeft = left - screen.left();
    const bool rightFits = roomRight >= size.width();
    const bool leftFits = roomLeft >= 0;
    const int x = rightFits || (!leftFits && roomRight >= roomLeft + size.width()) ? right : left;
    return ontoScreen(QPoint(x, picture.top()), size, screen);
}

// Runs the work of a worker thread, turning a refusal into the outcome's message.
template <typename Outcome, typename Work> void runGuardedForOutcome(Outcome& outcome, Work work) {
    // This runs on the worker thread. UserError and std::bad_alloc become the outcome's refusal
    // text; other exceptions are not caught here.
    try {
        work();
    } catch (const UserError& error) {
        outcome.refusal = error.text();
    } catch (const std::bad_alloc&) {
        outcome.refusal = ExtractionDialog::tr("Out of memory");
    }
}

// What a curve extraction did, in sentences for the status.
QString curveReport(const ExtractionResult& result, const ExtractionRequest& request) {
    // tr with %n picks the plural form from the count. The missing-points sentence gives its total
    // from the request's spacing count.
    QStringList told{
        ExtractionDialog::tr("%n point(s) found.", nullptr, int(result.points.size()))};
    if (result.gaps > 0)
        told << (request.interpolateGaps
                     ? ExtractionDialog::tr("%n gap(s) in the curve bridged and filled in.",
                                            nullptr, result.gaps)
                     : ExtractionDialog::tr("%n gap(s) in the curve bridged and kept as gaps.",
                                            nullptr, result.gaps));
    if (result.moved > 0)
        told << ExtractionDialog::tr(
            "%n point(s) moved out of a gap to the nearest point of the curve.", nullptr,
            result.moved);
    if (result.missing > 0)
        told << ExtractionDialog::tr(
                    "%1 of the %2 points fell in gaps too long to move them and are "
                    "left out.")
                    .arg(result.missing)
                    .arg(request.spacing.count);
    if (result.leftOut > 0)
        told << ExtractionDialog::tr("%n stretch(es) of the colour left out as not the curve's.",
                                     nullptr, result.leftOut);
    // Only the count's being above zero matters here; the sentence is the same for one crossing or
    // several.
    if (result.unresolvedCrossings > 0)
        told << ExtractionDialog::tr(
            "The curve ends where a crossing curve of its colour runs too much "
            "alike to tell them apart: accept, then extract again from a click "
            "beyond the crossing to take the rest.");
    return told.join(QLatin1Char(' '));
}

// What a marker search did, in sentences for the status.
QString markersReport(const MarkerSearchResult& result) {
    QStringList told{
        ExtractionDialog::tr("%n marker(s) found.", nullptr, int(result.centres.size()))};
    if (result.split > 0)
        told << ExtractionDialog::tr("%n group(s) of touching markers split.", nullptr,
                                     result.split);
    if (result.leftOut > 0)
        told << ExtractionDialog::tr("%n blob(s) of the colour of another size or shape left out.",
                                     nullptr, result.leftOut);
    return told.join(QLatin1Char(' '));
}
} // namespace

ExtractionDialog::ExtractionDialog(Session& session, QWidget* parent)
    : QDialog(parent), m_session(session) {
    setObjectName(QStringLiteral("extractionDialog"));
    setWindowTitle(tr("Extract Curve"));
    // The dialog is modeless, so the picture behind it still takes clicks while the dialog is
    // shown.
    setModal(false);

    auto* hint =
        new QLabel(tr("Click the curve, or one marker of a scatter plot, on the picture to "
                      "take its colour. Drag a box on the picture to limit the search."),
                   this);
    hint->setWordWrap(true);

    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("extractionTarget"));
    m_target->addItem(tr("Curve"), int(Target::Curve));
    m_target->addItem(tr("Markers"), int(Target::Markers));

    m_tolerance = new QSpinBox(this);
    m_tolerance->setObjectName(QStringLiteral("extractionTolerance"));
    m_tolerance->setRange(0, 100);
    m_tolerance->setValue(20);
    m_tolerance->setSuffix(QStringLiteral(" %"));

    m_spacingMode = new QComboBox(this);
    m_spacingMode->setObjectName(QStringLiteral("extractionSpacingMode"));
    m_spacingMode->addItem(tr("Every N pixels along X"), int(ExtractionSpacing::Mode::PixelStep));
    m_spacingMode->addItem(tr("Every step in data X"), int(ExtractionSpacing::Mode::DataXStep));
    m_spacingMode->addItem(tr("N points evenly spread"), int(ExtractionSpacing::Mode::EvenCount));

    m_spacingValue = new QDoubleSpinBox(this);
    m_spacingValue->setObjectName(QStringLiteral("extractionSpacingValue"));

    m_interpolate = new QCheckBox(tr("&Interpolate across gaps"), this);
    m_interpolate->setObjectName(QStringLiteral("extractionInterpolate"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("extractionStatus"));
    m_status->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    m_acceptButton = buttons->addButton(tr("&Accept"), QDialogButtonBox::AcceptRole);
    m_acceptButton->setObjectName(QStringLiteral("extractionAcceptButton"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("extractionCancelButton"));
    // Accept goes through runGuarded; Cancel calls reject directly.
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { runGuarded([this] { accept(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &ExtractionDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Find:"), m_target);
    form->addRow(tr("Colour &tolerance:"), m_tolerance);
    form->addRow(tr("&Spacing:"), m_spacingMode);
    form->addRow(tr("&Value:"), m_spacingValue);
    form->addRow(m_interpolate);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    // setMinimumDuration makes the dialog appear only for runs longer than 400 ms. autoReset is
    // off so reaching 100 does not reset it before the run ends, and autoClose hides it on each
    // reset. The reset here keeps it from showing by itself before any run starts.
    m_progress = new QProgressDialog(tr("Extracting the curve..."), tr("Cancel"), 0, 100, this);
    m_progress->setObjectName(QStringLiteral("extractionProgress"));
    m_progress->setWindowTitle(tr("Extract Curve"));
    m_progress->setMinimumDuration(kProgressDelayMs);
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(true);
    m_progress->reset();
    // Setting the run's flag makes the progress callback return false, which is how the worker is
    // told to stop.
    connect(m_progress, &QProgressDialog::canceled, this, [this] {
        if (m_cancel)
            *m_cancel = true;
    });
    // The worker thread only writes an atomic int, and this timer reads it on the GUI thread every
    // 100 ms, so the worker never touches a widget.
    auto* progressTimer = new QTimer(this);
    progressTimer->setInterval(100);
    connect(progressTimer, &QTimer::timeout, this, [this] {
        if (m_watcher && m_percent)
            m_progress->setValue(*m_percent);
    });
    progressTimer->start();

    // Sets the value's decimals, range and default for the first spacing mode before the extract
    // connections exist.
    spacingModeChanged();
    // A mode change first resets the value with its signals blocked, then extracts once, instead
    // of once per reset and once more for the mode.
    connect(m_spacingMode, &QComboBox::currentIndexChanged, this, [this] {
        spacingModeChanged();
        extract();
    });
    connect(m_target, &QComboBox::currentIndexChanged, this, [this] {
        targetChanged();
        extract();
    });
    connect(m_interpolate, &QCheckBox::toggled, this, &ExtractionDialog::extract);
    connect(m_tolerance, &QSpinBox::valueChanged, this, &ExtractionDialog::extract);
    connect(m_spacingValue, &QDoubleSpinBox::valueChanged, this, &ExtractionDialog::extract);
    // What was found belongs to the picture and calibration it was found under.
    connect(&session, &Session::pictureReplaced, this, &ExtractionDialog::start);
    connect(&session, &Session::calibrationChanged, this, &ExtractionDialog::start);
}

ExtractionDialog::~ExtractionDialog() {
    // Sets the running job's cancel flag; the job's watcher is a child of the dialog.
    stopRun();
}

void ExtractionDialog::start() {
    stopRun();
    m_colour = QColor();
    m_searchBox = QRect();
    m_pressed = false;
    m_status->setText(target() == Target::Markers ? tr("Click a marker.") : tr("Click the curve."));
    clearPreview();
}

ExtractionDialog::Target ExtractionDialog::target() const {
    return Target(m_target->currentData().toInt());
}

void ExtractionDialog::targetChanged() {
    // Markers give one point each; spacing and gaps belong to curves.
    const bool curve = target() == Target::Curve;
    m_spacingMode->setEnabled(curve);
    m_spacingValue->setEnabled(curve);
    m_interpolate->setEnabled(curve);
}

void ExtractionDialog::spacingModeChanged() {
    // Without the blocker, setRange and setValue would emit valueChanged and start an extraction
    // for each call. Switching to EvenCount, for example, sets 0 decimals, the range 2 to
    // maxExtractedPoints, and 50.
    const QSignalBlocker blocker(m_spacingValue);
    switch (ExtractionSpacing::Mode(m_spacingMode->currentData().toInt())) {
    case ExtractionSpacing::Mode::PixelStep:
        m_spacingValue->setDecimals(2);
        m_spacingValue->setRange(1, 100000);
        m_spacingValue->setValue(5);
        break;
    case ExtractionSpacing::Mode::DataXStep:
        m_spacingValue->setDecimals(6);
        m_spacingValue->setRange(1e-6, 1e9);
        m_spacingValue->setValue(1);
        break;
    case ExtractionSpacing::Mode::EvenCount:
        m_spacingValue->setDecimals(0);
        m_spacingValue->setRange(2, maxExtractedPoints);
        m_spacingValue->setValue(50);
        break;
    }
}

ExtractionSpacing ExtractionDialog::spacing() const {
    const double value = m_spacingValue->value();
    // PixelStep breaks out of the switch to the everyPixels return at the end.
    switch (ExtractionSpacing::Mode(m_spacingMode->currentData().toInt())) {
    case ExtractionSpacing::Mode::PixelStep:
        break;
    case ExtractionSpacing::Mode::DataXStep: {
        // The worker reads its own copy of the calibration, never the session's.
        const Calibration calibration = *m_session.calibration();
        const PlotType plotType = m_session.plotType();
        return ExtractionSpacing::everyDataX(value, [calibration, plotType](QPointF position) {
            const DataPoint data = pixelToData(calibration, plotType, position.x(), position.y());
            // A position with no data value maps to NaN instead of a number.
            return data.hasValue ? data.dataX : std::numeric_limits<double>::quiet_NaN();
        });
    }
    case ExtractionSpacing::Mode::EvenCount:
        // The spin box holds a double; lround turns 50.0 into 50 points.
        return ExtractionSpacing::evenlySpread(int(std::lround(value)));
    }
    return ExtractionSpacing::everyPixels(value);
}

void ExtractionDialog::pressPicture(QPointF position) {
    m_pressedAt = position;
    m_pressed = true;
}

void ExtractionDialog::releasePicture(QPointF position) {
    if (!m_pressed)
        return;
    m_pressed = false;
    const QPointF moved = position - m_pressedAt;
    // The test uses the Manhattan distance. From (10,10), a release at (13,12) moves 3+2 = 5,
    // which drags a box; a release at (12,11) moves 3, which is a click. normalized() gives a box
    // with positive size when the drag runs up or left.
    if (std::abs(moved.x()) + std::abs(moved.y()) > kDragDistance) {
        m_searchBox = QRect(m_pressedAt.toPoint(), position.toPoint()).normalized();
    } else {
        const QImage& picture = m_session.picture();
        // A click outside the picture changes nothing and does not extract.
        if (!picture.rect().contains(m_pressedAt.toPoint()))
            return;
        // The colour and the seed come from the pixel strongestCurvePixel returns for the press
        // point, which need not be the pressed pixel itself.
        const QPoint onCurve = strongestCurvePixel(picture, m_pressedAt.toPoint());
        m_colour = picture.pixelColor(onCurve);
        m_seed = QPointF(onCurve);
    }
    extract();
}

void ExtractionDialog::extract() {
    stopRun();
    clearPreview();
    // Until a colour is taken and the picture is calibrated, extract only clears the preview.
    if (!m_colour.isValid() || !m_session.isCalibrated())
        return;
    const ExtractionDirections directions = extractionDirections(*m_session.calibration());
    // A null box means no drag was made, so the whole picture is searched.
    const QRect searchBox = m_searchBox.isNull() ? m_session.picture().rect() : m_searchBox;
    // Each run gets fresh atomics. An abandoned run keeps its own pointers, so its cancel flag
    // stays set after a newer run starts.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_percent = std::make_shared<std::atomic<int>>(0);
    const auto progress = [cancel = m_cancel, percent = m_percent](int done) {
        *percent = done;
        return !*cancel;
    };
    std::function<Outcome()> run;
    if (target() == Target::Markers) {
        MarkerSearchRequest request;
        request.colour = m_colour;
        request.tolerance = m_tolerance->value();
        request.searchBox = searchBox;
        request.seed = m_seed;
        request.xAxis = directions.xAxis;
        // The lambda captures the picture and the request by value, so the worker never reads the
        // session while it runs.
        run = [picture = m_session.picture(), request, progress] {
            Outcome outcome;
            runGuardedForOutcome(outcome, [&] {
                // The mask of matching pixels is also made in the worker, for the preview over the
                // picture.
                outcome.mask =
                    colourMatchMask(picture, request.colour, request.tolerance, request.searchBox);
                const MarkerSearchResult result = findScatterMarkers(picture, request, progress);
                outcome.points = result.centres;
                outcome.cancelled = result.cancelled;
                outcome.report = markersReport(result);
            });
            return outcome;
        };
    } else {
        ExtractionRequest request;
        request.colour = m_colour;
        request.tolerance = m_tolerance->value();
        request.searchBox = searchBox;
        request.seed = m_seed;
        request.xAxis = directions.xAxis;
        request.scan = directions.scan;
        request.spacing = spacing();
        request.interpolateGaps = m_interpolate->isChecked();
        run = [picture = m_session.picture(), request, progress] {
            Outcome outcome;
            runGuardedForOutcome(outcome, [&] {
                outcome.mask =
                    colourMatchMask(picture, request.colour, request.tolerance, request.searchBox);
                const ExtractionResult result = extractCurve(picture, request, progress);
                outcome.points = result.points;
                outcome.cancelled = result.cancelled;
                outcome.report = curveReport(result, request);
            });
            return outcome;
        };
    }
    m_watcher = new QFutureWatcher<Outcome>(this);
    QFutureWatcher<Outcome>* watcher = m_watcher;
    // Each watcher deletes itself once finished. A watcher that stopRun or a newer extract has
    // replaced fails the m_watcher comparison, and its result is dropped.
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher != m_watcher)
            return;
        m_watcher = nullptr;
        m_progress->reset();
        showOutcome(watcher->result());
    });
    m_status->setText(tr("Extracting..."));
    // Setting the value to 0 starts the progress dialog's clock, so it appears only if the run
    // outlasts the minimum duration.
    m_progress->setValue(0);
    watcher->setFuture(QtConcurrent::run(run));
}

void ExtractionDialog::showOutcome(const Outcome& outcome) {
    // A cancelled run is checked before a refusal, so it shows no warning.
    if (outcome.cancelled) {
        m_status->setText(tr("Cancelled."));
        return;
    }
    if (!outcome.refusal.isEmpty()) {
        m_status->setText(outcome.refusal);
        UserMessages::warning(withFullStop(outcome.refusal), tr("Extract Curve"));
        return;
    }
    // The points are kept for accept, and the Accept button is enabled only if some were found.
    m_points = outcome.points;
    m_status->setText(outcome.report);
    m_acceptButton->setEnabled(!m_points.isEmpty());
    emit previewChanged({outcome.mask, m_searchBox, m_points});
}

void ExtractionDialog::stopRun() {
    if (!m_watcher)
        return;
    *m_cancel = true;
    // The run finishes on its own; its outcome is no longer wanted.
    m_watcher = nullptr;
    m_progress->reset();
}

void ExtractionDialog::clearPreview() {
    // The preview keeps m_searchBox, so a dragged box stays on show while nothing has been found.
    m_points.clear();
    m_acceptButton->setEnabled(false);
    emit previewChanged({QImage(), m_searchBox, {}});
}

void ExtractionDialog::accept() {
    // With nothing found, Accept does nothing and the dialog stays open.
    if (m_points.isEmpty())
        return;
    // The points are added before start(), because start() clears m_points through clearPreview.
    m_session.addExtraction(m_points);
    start();
    QDialog::accept();
}

void ExtractionDialog::reject() {
    start();
    QDialog::reject();
}

void ExtractionDialog::closeEvent(QCloseEvent* event) {
    start();
    QDialog::closeEvent(event);
}

void ExtractionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The input mode is entered on show and left on hide, so picture clicks go to the dialog only
    // while it is on screen.
    m_session.enterInputMode(Session::InputMode::Extraction);
}

void ExtractionDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    m_session.leaveInputMode(Session::InputMode::Extraction);
}

void ExtractionDialog::setVisible(bool visible) {
    // Placed before it shows, so that the dialog neither flashes over the picture nor is
    // centred on the window.
    if (visible && !isVisible())
        placeBesidePicture();
    QDialog::setVisible(visible);
}

void ExtractionDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // m_placing marks moves made by placeBesidePicture, so only moves made while the dialog is
    // shown, such as the user's, are remembered.
    if (isVisible() && !m_placing)
        m_placedAt = pos();
}

void ExtractionDialog::placeBesidePicture() {
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    // The dialog uses the screen of the parent's window, or its own screen when it has no parent;
    // with no screen it is not moved.
    QScreen* screen = window ? window->screen() : this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before its first showing the dialog takes the size its layout asks for.
    const QSize own = testAttribute(Qt::WA_Resized) ? this->size() : sizeHint();
    // The frame margins are added so the whole frame, title bar included, is kept on the screen
    // and clear of the picture.
    const QSize size = own + (frameGeometry().size() - geometry().size());
    QPoint at;
    if (m_placedAt) {
        // Where the user left it, kept on the screen (which may have changed since).
        at = ontoScreen(*m_placedAt, size, available);
    } else {
        const auto* view = window ? window->findChild<PictureView*>() : nullptr;
        // The part of the picture on show; the view is as large as the picture and scrolls.
        const QRect shown = view ? view->visibleRegion().boundingRect() : QRect();
        // The picture's rect falls back to the window's frame when no view is found or nothing of
        // the picture shows, and to the whole screen when there is no window.
        const QRect picture = !shown.isEmpty() ? shown.translated(view->mapToGlobal(QPoint(0, 0)))
                              : window         ? window->frameGeometry()
                                               : available;
        at = besidePicture(picture, size, available);
    }
    m_placing = true;
    move(at);
    m_placing = false;
}

#include "app/ExtractionDialog.h"

#include "core/ColourMatch.h"
#include "core/CurvePick.h"
#include "core/ExtractionDirections.h"
#include "core/Session.h"
#include "core/UserError.h"
#include "widgets/ErrorReport.h"
#include "widgets/PictureView.h"
#include "widgets/UserMessages.h"
#include "widgets/WindowPlaces.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHideEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <limits>

namespace {
// A press and release farther apart than this drag a box; nearer, they are a click.
constexpr int kDragDistance = 4;
// How long a run goes before its progress is shown.
constexpr int kProgressDelayMs = 400;
} // namespace

ExtractionDialog::ExtractionDialog(Session& session, QWidget* parent)
    : QDialog(parent), m_session(session) {
    setObjectName(QStringLiteral("extractionDialog"));
    setWindowTitle(tr("Extract Curve"));
    setModal(false);

    auto* hint = new QLabel(tr("Click the curve on the picture to take its colour. Drag a box on "
                               "the picture to limit the search."),
                            this);
    hint->setWordWrap(true);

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

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("extractionStatus"));
    m_status->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    m_acceptButton = buttons->addButton(tr("&Accept"), QDialogButtonBox::AcceptRole);
    m_acceptButton->setObjectName(QStringLiteral("extractionAcceptButton"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("extractionCancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { runGuarded([this] { accept(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &ExtractionDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Colour &tolerance:"), m_tolerance);
    form->addRow(tr("&Spacing:"), m_spacingMode);
    form->addRow(tr("&Value:"), m_spacingValue);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    m_progress = new QProgressDialog(tr("Extracting the curve..."), tr("Cancel"), 0, 100, this);
    m_progress->setObjectName(QStringLiteral("extractionProgress"));
    m_progress->setWindowTitle(tr("Extract Curve"));
    m_progress->setMinimumDuration(kProgressDelayMs);
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(true);
    m_progress->reset();
    connect(m_progress, &QProgressDialog::canceled, this, [this] {
        if (m_cancel)
            *m_cancel = true;
    });
    auto* progressTimer = new QTimer(this);
    progressTimer->setInterval(100);
    connect(progressTimer, &QTimer::timeout, this, [this] {
        if (m_watcher && m_percent)
            m_progress->setValue(*m_percent);
    });
    progressTimer->start();

    spacingModeChanged();
    connect(m_spacingMode, &QComboBox::currentIndexChanged, this, [this] {
        spacingModeChanged();
        extract();
    });
    connect(m_tolerance, &QSpinBox::valueChanged, this, &ExtractionDialog::extract);
    connect(m_spacingValue, &QDoubleSpinBox::valueChanged, this, &ExtractionDialog::extract);
    // What was found belongs to the picture and calibration it was found under.
    connect(&session, &Session::pictureReplaced, this, &ExtractionDialog::start);
    connect(&session, &Session::calibrationChanged, this, &ExtractionDialog::start);
}

ExtractionDialog::~ExtractionDialog() {
    stopRun();
}

void ExtractionDialog::start() {
    stopRun();
    m_colour = QColor();
    m_searchBox = QRect();
    m_pressed = false;
    m_status->setText(tr("Click the curve."));
    clearPreview();
}

void ExtractionDialog::spacingModeChanged() {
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
    switch (ExtractionSpacing::Mode(m_spacingMode->currentData().toInt())) {
    case ExtractionSpacing::Mode::PixelStep:
        break;
    case ExtractionSpacing::Mode::DataXStep: {
        // The worker reads its own copy of the calibration, never the session's.
        const Calibration calibration = *m_session.calibration();
        const PlotType plotType = m_session.plotType();
        return ExtractionSpacing::everyDataX(value, [calibration, plotType](QPointF position) {
            const DataPoint data = pixelToData(calibration, plotType, position.x(), position.y());
            return data.hasValue ? data.dataX : std::numeric_limits<double>::quiet_NaN();
        });
    }
    case ExtractionSpacing::Mode::EvenCount:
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
    if (std::abs(moved.x()) + std::abs(moved.y()) > kDragDistance) {
        m_searchBox = QRect(m_pressedAt.toPoint(), position.toPoint()).normalized();
    } else {
        const QImage& picture = m_session.picture();
        if (!picture.rect().contains(m_pressedAt.toPoint()))
            return;
        const QPoint onCurve = strongestCurvePixel(picture, m_pressedAt.toPoint());
        m_colour = picture.pixelColor(onCurve);
        m_seed = QPointF(onCurve);
    }
    extract();
}

void ExtractionDialog::extract() {
    stopRun();
    clearPreview();
    if (!m_colour.isValid() || !m_session.isCalibrated())
        return;
    const ExtractionDirections directions = extractionDirections(*m_session.calibration());
    ExtractionRequest request;
    request.colour = m_colour;
    request.tolerance = m_tolerance->value();
    request.searchBox = m_searchBox.isNull() ? m_session.picture().rect() : m_searchBox;
    request.seed = m_seed;
    request.xAxis = directions.xAxis;
    request.scan = directions.scan;
    request.spacing = spacing();

    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_percent = std::make_shared<std::atomic<int>>(0);
    auto run = [picture = m_session.picture(), request, cancel = m_cancel, percent = m_percent] {
        Outcome outcome;
        try {
            outcome.mask =
                colourMatchMask(picture, request.colour, request.tolerance, request.searchBox);
            const ExtractionResult result = extractCurve(picture, request, [&](int done) {
                *percent = done;
                return !*cancel;
            });
            outcome.points = result.points;
            outcome.cancelled = result.cancelled;
        } catch (const UserError& error) {
            outcome.refusal = error.text();
        } catch (const std::bad_alloc&) {
            outcome.refusal = QStringLiteral("Out of memory");
        }
        return outcome;
    };
    m_watcher = new QFutureWatcher<Outcome>(this);
    QFutureWatcher<Outcome>* watcher = m_watcher;
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher != m_watcher)
            return;
        m_watcher = nullptr;
        m_progress->reset();
        showOutcome(watcher->result());
    });
    m_status->setText(tr("Extracting..."));
    m_progress->setValue(0);
    watcher->setFuture(QtConcurrent::run(run));
}

void ExtractionDialog::showOutcome(const Outcome& outcome) {
    if (outcome.cancelled) {
        m_status->setText(tr("Cancelled."));
        return;
    }
    if (!outcome.refusal.isEmpty()) {
        m_status->setText(outcome.refusal);
        UserMessages::warning(withFullStop(outcome.refusal), tr("Extract Curve"));
        return;
    }
    m_points = outcome.points;
    m_status->setText(tr("%n point(s) found.", nullptr, int(m_points.size())));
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
    m_points.clear();
    m_acceptButton->setEnabled(false);
    emit previewChanged({QImage(), m_searchBox, {}});
}

void ExtractionDialog::accept() {
    if (m_points.isEmpty())
        return;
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
    m_session.enterInputMode(Session::InputMode::Extraction);
}

void ExtractionDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    saveWindowPlace(*this, QStringLiteral("extractionDialog"));
    m_session.leaveInputMode(Session::InputMode::Extraction);
}

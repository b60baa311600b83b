#pragma once

#include "core/CurveExtraction.h"

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressDialog;
class QPushButton;
class QSpinBox;
class Session;
struct ExtractionPreview;

// Tools > Extract Curve: a modeless dialog that finds a curve of one colour, or the markers of a
// scatter plot like the one clicked, and, once accepted, appends their points to the data table.
// While it is shown, a click on the picture takes the colour and the point the trace starts from
// (or the marker), and a box dragged on the picture limits the search. Every change of what to
// find, colour, tolerance, box, spacing or gap filling extracts again in a worker thread; the
// matching pixels and the points found are shown over the picture until accepted or cancelled,
// and the status tells what was found, bridged and left out. It opens beside the picture, on the
// screen, and where the user last put it once moved.
class ExtractionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExtractionDialog(Session& session, QWidget* parent = nullptr);
    ~ExtractionDialog() override;

    // Starts afresh: no colour taken, no box, nothing found.
    void start();
    // The picture's left button while the dialog is shown, in picture pixels.
    void pressPicture(QPointF position);
    void releasePicture(QPointF position);

signals:
    // What to show over the picture changed.
    void previewChanged(const ExtractionPreview& preview);

protected:
    void closeEvent(QCloseEvent* event) override;
    // While shown, clicks on the picture set up the extraction.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void setVisible(bool visible) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The outcome of one run in the worker thread.
    struct Outcome {
        QVector<QPointF> points;
        QImage mask;
        QString refusal;
        QString report; // what the run did, for the status
        bool cancelled = false;
    };

    enum class Target { Curve, Markers };

    void spacingModeChanged();
    void targetChanged();
    Target target() const;
    void placeBesidePicture();
    ExtractionSpacing spacing() const;
    void extract();
    void showOutcome(const Outcome& outcome);
    void stopRun();
    void accept() override;
    void reject() override;
    void clearPreview();

    Session& m_session;
    QComboBox* m_target;
    QSpinBox* m_tolerance;
    QComboBox* m_spacingMode;
    QCheckBox* m_interpolate;
    QDoubleSpinBox* m_spacingValue;
    QLabel* m_status;
    QPushButton* m_acceptButton;
    QProgressDialog* m_progress;

    QColor m_colour;
    QPointF m_seed;
    QRect m_searchBox;
    QPointF m_pressedAt;
    bool m_pressed = false;
    QVector<QPointF> m_points;
    // Where the user put the dialog, once moved; until then it opens beside the picture.
    std::optional<QPoint> m_placedAt;
    bool m_placing = false;

    QFutureWatcher<Outcome>* m_watcher = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<std::atomic<int>> m_percent;
};

#pragma once

#include "core/CurveExtraction.h"

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressDialog;
class QPushButton;
class QSpinBox;
class Session;
struct ExtractionPreview;

// Tools > Extract Curve: a modeless dialog that finds a curve of one colour and, once accepted,
// appends its points to the data table. While it is shown, a click on the picture takes the
// curve's colour and the point the trace starts from, and a box dragged on the picture limits the
// search. Every change of colour, tolerance, box or spacing extracts again in a worker thread; the
// matching pixels and the points found are shown over the picture until accepted or cancelled.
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
    void hideEvent(QHideEvent* event) override;

private:
    // The outcome of one run in the worker thread.
    struct Outcome {
        QVector<QPointF> points;
        QImage mask;
        QString refusal;
        bool cancelled = false;
    };

    void spacingModeChanged();
    ExtractionSpacing spacing() const;
    void extract();
    void showOutcome(const Outcome& outcome);
    void stopRun();
    void accept() override;
    void reject() override;
    void clearPreview();

    Session& m_session;
    QSpinBox* m_tolerance;
    QComboBox* m_spacingMode;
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

    QFutureWatcher<Outcome>* m_watcher = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<std::atomic<int>> m_percent;
};

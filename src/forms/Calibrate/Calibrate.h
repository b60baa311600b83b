#pragma once

#include "core/Calibration.h"
#include "core/TextTable.h"

#include <QWidget>

class TableView;
class QPushButton;

// The calibration dialog: a modeless tool window that stays on top, holding the reference table
// of the three points and the calibration state.
class TCalibrateForm : public QWidget {
    Q_OBJECT
public:
    explicit TCalibrateForm(QWidget* parent = nullptr);
    ~TCalibrateForm() override;

    TextTable* CalibrateGrid;
    TableView* CalibrateGridView;
    QPushButton* CalibrateButton;
    QPushButton* CancelButton;
    QPushButton* resetButton;
    TextTable* cancelGrid;

    CalibrationState& calibration() { return calibration_; }
    const CalibrationState& calibration() const { return calibration_; }
    bool calibrated() const { return calibration_.calibrated; }
    void setCalibrated(bool calibrated) { calibration_.calibrated = calibrated; }

    void FormCreate();
    void FormShow();
    void CalibrateButtonClick();
    void CancelButtonClick();
    void resetButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CalibrationState calibration_;
};

extern TCalibrateForm* CalibrateForm;

#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class Session;
class TableView;

// The calibration dialog: a modeless tool window that stays on top, showing the session's
// reference table for editing. While it is open, clicks on the picture pick reference points.
class CalibrationDialog : public QWidget {
    Q_OBJECT
public:
    explicit CalibrationDialog(Session& session, QWidget* parent = nullptr);

    // Brings the dialog forward with the Data X cell of a reference row (the Value cell of an
    // axis point in the axes mode) selected for typing.
    void editDataOf(int row);
    // Makes the dialog the active window with the keyboard in its table.
    void takeKeyboard();
    // Shows what Find Axes found, until the dialog is hidden.
    void showFindAxesResult(const QString& text);

signals:
    // The Find Axes button was pressed.
    void findAxesRequested();

public slots:
    void applyCalibration();
    void cancelEdits();
    void resetPoints();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows the table of the session's calibration mode.
    void showMode();

    Session& m_session;
    QComboBox* m_mode;
    QStackedWidget* m_tables;
    TableView* m_table;
    TableView* m_axesTable;
    QPushButton* m_calibrateButton;
    QPushButton* m_cancelButton;
    QPushButton* m_resetButton;
    QPushButton* m_findAxesButton;
    QLabel* m_findAxesResult;
};

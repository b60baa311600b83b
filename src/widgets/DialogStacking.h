#pragma once

#include <QWidget>

// The zoom window and the calibration dialog stay on top of the other windows; a dialog that
// waits for the user must stay above them too, or it could open hidden behind them.
inline void keepAboveToolWindows(QWidget& dialog) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
}

#pragma once

// The program's windows, started offscreen with a linear calibration in force, for the benchmarks
// that drive the main window's handlers.

#include "app/Application.h"
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "widgets/UserMessages.h"

#include <cstdio>

inline void startCalibratedProgram() {
    // A message box would stop a benchmark: report it and go on.
    setMessageBoxHandler([](const QString& text, const QString&, int) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return int(AnswerOk);
    });
    createForms();
    Form1->show();
    auto* table = CalibrateForm->CalibrateGrid;
    const char* rows[3][4] = {
        {"100", "700", "0", "0"}, {"900", "700", "10", "0"}, {"100", "100", "0", "5"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            table->setCell(c, r, QString::fromLatin1(rows[r - 1][c - 1]));
    CalibrateForm->CalibrateButtonClick();
}

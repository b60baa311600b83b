#pragma once

// The program's main window, started offscreen with a linear calibration in force, for the
// benchmarks that drive its slots.

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/ZoomWindow.h"
#include "core/Session.h"
#include "widgets/UserMessages.h"

#include <cstdio>
#include <memory>

inline std::unique_ptr<MainWindow> startCalibratedProgram() {
    // A message box would stop a benchmark: report it and go on.
    UserMessages::setHandler([](const QString& text, const QString&, UserMessages::Kind) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return true;
    });
    auto window = std::make_unique<MainWindow>();
    window->show();
    const char* rows[3][4] = {
        {"100", "700", "0", "0"}, {"900", "700", "10", "0"}, {"100", "100", "0", "5"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            window->session().setReferenceCell(c, r, QString::fromLatin1(rows[r - 1][c - 1]));
    window->session().solve();
    return window;
}

#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the hourglass cursor for as long as it lives, so the normal cursor comes back on every
// way out of a long operation, exceptions included.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

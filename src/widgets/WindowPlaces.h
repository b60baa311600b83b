#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Where the user last left a tool window, kept between sessions, so that it does not open over
// the picture again.

// Moves the window to its remembered place, or to `firstPlace` on the very first start. A place
// that no screen shows any more falls back to `firstPlace` too.
void restoreWindowPlace(QWidget& window, const QString& key, QPoint firstPlace);
// Remembers the window's place; called when the window is hidden or closed.
void saveWindowPlace(const QWidget& window, const QString& key);

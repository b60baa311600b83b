#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

// Where the user last left a tool window or dialog, kept between showings and between sessions,
// so that it does not open over the picture again. The window's frame geometry is kept as Qt saves
// it, so that the window comes back exactly where it was and not shifted by its title bar.

// Moves the window to its remembered place, keeping its size, or to `firstPlace` (when given) on
// the very first start. A window is never placed with its title bar off the screen.
void restoreWindowPlace(QWidget& window, const QString& key,
                        std::optional<QPoint> firstPlace = std::nullopt);
// Remembers the window's place; called when the window is hidden or closed.
void saveWindowPlace(const QWidget& window, const QString& key);

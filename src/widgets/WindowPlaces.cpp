#include "widgets/WindowPlaces.h"

#include <QSettings>
#include <QWidget>

namespace {
QString settingsKey(const QString& key) {
    return QStringLiteral("windowGeometry/") + key;
}
} // namespace

void restoreWindowPlace(QWidget& window, const QString& key, std::optional<QPoint> firstPlace) {
    const QSize size = window.size();
    const QByteArray saved = QSettings().value(settingsKey(key)).toByteArray();
    // Qt's restore moves a window whose title bar would lie off every screen back onto one.
    if (!saved.isEmpty() && window.restoreGeometry(saved)) {
        window.resize(size);
        return;
    }
    if (firstPlace)
        window.move(*firstPlace);
}

void saveWindowPlace(const QWidget& window, const QString& key) {
    QSettings().setValue(settingsKey(key), window.saveGeometry());
}

#include "widgets/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {
QString settingsKey(const QString& key) {
    return QStringLiteral("windowPlaces/") + key;
}
} // namespace

void restoreWindowPlace(QWidget& window, const QString& key, QPoint firstPlace) {
    const QPoint saved = QSettings().value(settingsKey(key), firstPlace).toPoint();
    const bool visible = QGuiApplication::screenAt(saved) != nullptr;
    window.move(visible ? saved : firstPlace);
}

void saveWindowPlace(const QWidget& window, const QString& key) {
    QSettings().setValue(settingsKey(key), window.pos());
}

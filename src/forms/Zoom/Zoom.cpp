/*
 * Implements the zoom tool window, which stays on top. showCopy stores the patch and both
 * rectangles and marks the window as drawn. paintEvent then hands them, with the pen, to
 * paintZoom. Until a first copy arrives, it fills the window with the button colour instead.
 * Closing the window unchecks the main form's zoom view action, and a right click opens the main
 * form's zoom popup menu.
 */
#include "forms/Zoom/Zoom.h"

#include "forms/Unit1/Unit1.h"
#include "widgets/Icons.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

// The destructor clears this only while it still points at the form being destroyed.
TZoomForm* ZoomForm = nullptr;

TZoomForm::TZoomForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("ZoomForm"));
    setWindowTitle(QStringLiteral("Zoom 2X"));
    setWindowIcon(commandIcon(ImageMagnify));
    setCursor(Qt::ForbiddenCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(193, 167);
    move(208, 295);
    FormCreate();
}

TZoomForm::~TZoomForm() {
    if (ZoomForm == this)
        ZoomForm = nullptr;
}

void TZoomForm::FormCreate() {
    pen_ = QPen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::FlatCap);
}

void TZoomForm::showCopy(const ZoomPatch& patch, const PixelRect& sourceRect,
                         const PixelRect& destRect) {
    patch_ = patch;
    sourceRect_ = sourceRect;
    destRect_ = destRect;
    showCrosshair();
}

void TZoomForm::showCrosshair() {
    drawn_ = true;
    update();
}

void TZoomForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Button);
    if (!drawn_) {
        painter.fillRect(rect(), background);
        return;
    }
    paintZoom(painter, patch_, sourceRect_, destRect_, background, pen_, size());
}

void TZoomForm::closeEvent(QCloseEvent* event) {
    // Keeps the main form's zoom view action in step with the window being closed; the close
    // itself is always accepted.
    Form1->ViewZoom1->setChecked(false);
    event->accept();
}

void TZoomForm::contextMenuEvent(QContextMenuEvent* event) {
    Form1->ZoomPopupMenu->popup(event->globalPos());
}

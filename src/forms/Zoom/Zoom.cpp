#include "forms/Zoom/Zoom.h"

#include "forms/Unit1/Unit1.h"
#include "platform/widgets/Icons.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>

TZoomForm* ZoomForm = nullptr;

TZoomForm::TZoomForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("ZoomForm"));
    setWindowTitle(QStringLiteral("Zoom 2X"));
    setWindowIcon(commandIcon(ImageMagnify));
    setCursor(Qt::ForbiddenCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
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

void TZoomForm::closeEvent(QCloseEvent* event) {
    Form1->ViewZoom1->setChecked(false);
    event->accept();
}

void TZoomForm::contextMenuEvent(QContextMenuEvent* event) {
    Form1->ZoomPopupMenu->popup(event->globalPos());
}

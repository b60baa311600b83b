// View options: the zoom window, its magnification and crosshair, the marker colour and switch,
// and the About box.
#include "forms/About/About.h"
#include "forms/Unit1/Unit1.h"
#include "forms/Zoom/Zoom.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QColorDialog>

namespace {
// Colours are kept as 0x00BBGGRR values.
quint32 toColorValue(const QColor& color) {
    // Packs red into the low byte, then green, then blue. Red 255, green 128, blue 0 gives
    // 0x000080FF.
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
} // namespace

void TForm1::ViewZoom1Click() {
    // Toggles by the window's actual visibility, not the check mark, and then sets the check to
    // match.
    const bool show = !ZoomForm->isVisible();
    ZoomForm->setVisible(show);
    ViewZoom1->setChecked(show);
}

// Stores the factor that Image1MouseMove passes to zoomGeometry on the next move. It checks the
// menu-bar and popup items so both groups agree, and titles the window, for example "Zoom 4X".
void TForm1::setMagnification(double factor, QAction* item, QAction* popItem) {
    state_.magnification = factor;
    item->setChecked(true);
    popItem->setChecked(true);
    ZoomForm->setWindowTitle(QStringLiteral("Zoom %1X").arg(int(factor)));
}

void TForm1::optionsMag2XExecute() {
    setMagnification(2.0, Mag2X, pop2X);
}

void TForm1::optionsMag4XExecute() {
    setMagnification(4.0, Mag4X, pop4X);
}

void TForm1::optionsMag8XExecute() {
    setMagnification(8.0, Mag8X, pop8X);
}

void TForm1::optionsMag16XExecute() {
    setMagnification(16.0, Mag16X, pop16X);
}

void TForm1::setCrossHairWidth(int width, QAction* item, QAction* popItem) {
    // The width goes straight to the zoom window; it is not kept in state_.
    ZoomForm->setPenWidth(width);
    item->setChecked(true);
    popItem->setChecked(true);
}

void TForm1::optionsWidth1Execute() {
    setCrossHairWidth(1, CHW1, popCHW1);
}

void TForm1::optionsWidth2Execute() {
    setCrossHairWidth(2, CHW2, popCHW2);
}

void TForm1::optionsWidth3Execute() {
    setCrossHairWidth(3, CHW3, popCHW3);
}

void TForm1::opionsWidth4Execute() {
    setCrossHairWidth(4, CHW4, popCHW4);
}

void TForm1::CrossHairColor1Click() {
    // Both colour commands share one dialog. Cancelling it changes nothing.
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    // Stored in packed form and also passed unpacked to the zoom window's pen.
    state_.crossHairColor = toColorValue(ColorDialog1->currentColor());
    ZoomForm->setPenColor(ColorDialog1->currentColor());
}

void TForm1::pickPointColorClick() {
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    // Used by later markers only; markers already drawn keep their colour.
    state_.markerColor = toColorValue(ColorDialog1->currentColor());
}

void TForm1::About1Click() {
    AboutBox->exec();
}

void TForm1::HelpContents1Execute() {
    // The help window is created on first use and reused afterwards.
    if (!helpWindow)
        helpWindow = new HelpWindow(this);
    helpWindow->showManual(helpFile);
}

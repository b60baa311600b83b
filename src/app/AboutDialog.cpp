/*
 * Builds a fixed-size About box on a white background and centres it on the primary screen each
 * time it is shown. A sunken panel holds the icon beside the name and version, then the credit
 * lines below. Each line is a label from the local helper, with its own colour and pixel size. An
 * OK button under the panel closes the dialog.
 */
#include "app/AboutDialog.h"

#include "widgets/DialogStacking.h"
#include "widgets/Icons.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Each label gets an object name so tests can find it. Its pixel size fixes the text height in
// pixels, and the palette's WindowText colour changes only this label's text.
QLabel* label(const char* name, const QString& text, const QColor& color, int pixelSize) {
    auto* result = new QLabel(text);
    result->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(pixelSize);
    result->setFont(font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, color);
    result->setPalette(palette);
    return result;
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("aboutDialog"));
    keepAboveToolWindows(*this);
    setWindowTitle(tr("About"));
    // Without auto-fill the white Window colour set below would not be painted behind the child
    // widgets.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    auto* icon = new QLabel;
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    auto* nameAndVersion = new QVBoxLayout;
    nameAndVersion->addWidget(label("productName", tr("Kurvex"), blue, 15));
    nameAndVersion->addWidget(label("version", tr("Version 1.3"), blue, 12));
    auto* heading = new QHBoxLayout;
    // The icon stays at the top when the text column grows, and the stretch factor of 1 gives that
    // column all the spare width.
    heading->addWidget(icon, 0, Qt::AlignTop);
    heading->addLayout(nameAndVersion, 1);

    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    // Giving the layout the panel as its parent places the credits inside the sunken frame.
    auto* credits = new QVBoxLayout(panel);
    credits->addLayout(heading);
    credits->addWidget(label("developed", tr("Developed 2024 - 2026"), blue, 12));
    credits->addWidget(
        label("team", tr("The Kurvex team\nTools for reading published data"), red, 13));
    credits->addWidget(label("programming", tr("Programming: the Kurvex developers"), blue, 13));
    credits->addWidget(label("development",
                             tr("Calibration and digitizing\nPictures and files\nTables and "
                                "printing"),
                             blue, 13));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(true);
    // As the default button, OK is pressed by Enter, and accepted() then closes the dialog through
    // accept().
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(buttons);
    // The dialog takes exactly its contents' size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// This runs after the base show, when rect() has the final size. On a 1920x1040 area at the
// origin, the centre is (959,519); a 300x200 dialog's centre is (149,99), so it moves to
// (810,420). With no primary screen the position stays as it is.
void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

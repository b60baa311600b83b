/*
 * Builds the fixed-size About dialog by hand: a white window, a sunken panel holding the
 * application icon and coloured text labels made by one helper, and a default OK button that
 * accepts the dialog. Each time it is shown, the box recentres itself on the primary screen, and
 * its destructor clears the global AboutBox pointer when that pointer names it.
 */
#include "forms/About/About.h"
#include "widgets/DialogStacking.h"

#include "widgets/Icons.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

// Null until a box is stored here; the destructor resets it so it never names a destroyed box.
TAboutBox* AboutBox = nullptr;

namespace {
// The label is owned by `parent`, so callers may drop the returned pointer, as most calls here do.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& color,
              int pixelSize, const QRect& geometry) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(pixelSize);
    result->setFont(font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, color);
    result->setPalette(palette);
    result->setGeometry(geometry);
    // Wraps only when the box is taller than two lines of text: Label2 is 36 high with pixel size
    // 13, and 36 > 26 wraps, while Version is 16 high with size 12, and 16 > 24 does not.
    result->setWordWrap(geometry.height() > pixelSize * 2);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return result;
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    keepAboveToolWindows(*this);
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(246, 257);
    // Without auto-fill the white Window colour set in the palette would not be painted behind the
    // panel.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 225, 209);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    auto* ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 41, 41);
    // The icon is drawn at 32 by 32 and stretched to the 41 by 41 label by scaled contents.
    ProgramIcon->setPixmap(applicationIcon().pixmap(32, 32));
    ProgramIcon->setScaledContents(true);

    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    // Only the product name and version labels are kept as members; the other labels are reached
    // only through the panel that owns them.
    ProductName =
        label(Panel1, "ProductName", QStringLiteral("Kurvex"), blue, 15, QRect(64, 8, 150, 20));
    Version =
        label(Panel1, "Version", QStringLiteral("Version 1.3"), blue, 12, QRect(80, 32, 130, 16));
    label(Panel1, "Label1", QStringLiteral("Developed 2024 - 2026"), blue, 12,
          QRect(24, 48, 190, 16));
    label(Panel1, "Label2", QStringLiteral("The Kurvex team\nTools for reading published data"),
          red, 13, QRect(32, 72, 174, 36));
    label(Panel1, "ProgrammingLabel", QStringLiteral("Programming: the Kurvex developers"), blue,
          13, QRect(8, 120, 211, 18));
    label(Panel1, "DevelopmentLabel",
          QStringLiteral("Calibration and digitizing\nPictures and files\nTables and printing"),
          blue, 13, QRect(8, 144, 211, 54));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(87, 220, 75, 25);
    // As the default button, OK is triggered by Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // primaryScreen can return null, and then the box stays where it is; otherwise the dialog's
    // centre is put on the centre of the screen's available area, on every show.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

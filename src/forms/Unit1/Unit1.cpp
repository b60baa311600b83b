// The main window's creation, layout, state and end.
#include "forms/Unit1/Unit1.h"
#include "widgets/DialogStacking.h"

#include "forms/Calibrate/Calibrate.h"
#include "core/DataTable.h"
#include "widgets/ErrorReport.h"
#include "widgets/TableView.h"
#include "widgets/HelpWindow.h"
#include "widgets/Icons.h"
#include "widgets/PictureView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>

// Cleared by the destructor when it names the destroyed window.
TForm1* Form1 = nullptr;

namespace {
// The action is the connection's context, so the connection ends when the action is destroyed; the
// handler is moved into the lambda and run through runGuarded on each trigger.
void onTrigger(QAction* action, std::function<void()> handler) {
    QObject::connect(action, &QAction::triggered, action,
                     [handler = std::move(handler)] { runGuarded(handler); });
}
} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kurvex"));
    setWindowIcon(applicationIcon());
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    resize(910, 627);
    move(292, 140);

    // wireCommands connects Image1's signals and FormCreate fills DataGridTable, so both must
    // follow createCentralArea.
    createCommands();
    createMenus();
    createToolBar();
    createCentralArea();
    createStatusBar();
    wireCommands();
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createCentralArea() {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The table is owned by the window while the view only gets a reference to it.
    DataGridTable = new TextTable(3, 101, 1, 1, this);
    DataGrid = new TableView(*DataGridTable, false, central);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setFixedWidth(217);
    QFont gridFont(QStringLiteral("Tahoma"));
    gridFont.setPixelSize(11);
    DataGrid->setFont(gridFont);
    DataGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is mapped from the viewport to the screen before the grid's pop-up menu opens
    // there.
    connect(DataGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        GridPopupMenu->popup(DataGrid->viewport()->mapToGlobal(pos));
    });
    layout->addWidget(DataGrid);

    ScrollBox1 = new QScrollArea(central);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Created without a parent; setWidget makes the scroll area its owner.
    Image1 = new PictureView;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    // Stretch 1 gives the scroll area all the width left beside the 217-pixel table.
    layout->addWidget(ScrollBox1, 1);
    setCentralWidget(central);

    // Drawn once here and copied whenever a calibration file names a picture that cannot be read.
    Image2 = missingPicturePlaceholder();

    ColorDialog1 = new QColorDialog(Qt::black, this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    keepAboveToolWindows(*ColorDialog1);
}

void TForm1::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(21);
    bar->setSizeGripEnabled(true);
    // Panels 0 to 3 are 100 pixels wide; panel 4 stretches and shows the file name. setStatusText
    // and statusText take these indexes.
    const QString startTexts[5] = {QStringLiteral("X Pixel: "), QStringLiteral("Y Pixel: "),
                                   QStringLiteral("X Data:"), QStringLiteral("Y Data :"),
                                   QStringLiteral("Untitled.bmp")};
    for (int i = 0; i < 5; ++i) {
        statusPanels_[i] = new QLabel(startTexts[i]);
        statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusPanels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < 4) {
            statusPanels_[i]->setFixedWidth(100);
            bar->addWidget(statusPanels_[i]);
        } else {
            statusPanels_[i]->setMinimumWidth(50);
            bar->addWidget(statusPanels_[i], 1);
        }
    }
}

void TForm1::wireCommands() {
    // The help window is closed first; close() then reaches closeEvent, which quits the program.
    onTrigger(FileExit1, [this] {
        if (helpWindow)
            helpWindow->close();
        close();
    });
    onTrigger(HelpContents1, [this] { HelpContents1Execute(); });

    // File commands: their dialog first, the handler only when the user confirms a file.
    const auto onFileCommand = [this](QAction* action, FileCommandDialog& dialog,
                                      std::function<void(const QString&)> accept) {
        // The dialog is captured by reference; the dialogs are members, so they live as long as
        // the window and its actions. An empty result, such as a cancelled dialog, runs no
        // handler.
        onTrigger(action, [this, &dialog, accept] {
            if (const std::optional<QString> path = dialog.run(this))
                accept(*path);
        });
    };
    onFileCommand(FileOpen1, FileOpen1Dialog, [this](const QString& p) { FileOpen1Accept(p); });
    onFileCommand(CalibrateSaveAs, CalibrateSaveAsDialog,
                  [this](const QString& p) { CalibrateSaveAsAccept(p); });
    onFileCommand(FileSaveAsASCII, FileSaveAsASCIIDialog,
                  [this](const QString& p) { FileSaveAsASCIIAccept(p); });
    onFileCommand(FileSaveAsExcel, FileSaveAsExcelDialog,
                  [this](const QString& p) { FileSaveAsExcelAccept(p); });
    onFileCommand(FileSaveAsWord, FileSaveAsWordDialog,
                  [this](const QString& p) { FileSaveAsWordAccept(p); });
    onFileCommand(ImageFileSaveAs, ImageFileSaveAsDialog, [this](const QString& p) {
        // The file type is read from the dialog after it ran, so it is the one picked with this
        // path.
        ImageFileSaveAsAccept(p, ImageFileSaveAsDialog.chosenType());
    });
    onTrigger(filePrint, [this] { filePrintExecute(); });
    onTrigger(filePrintRows, [this] { filePrintRowsExecute(); });
    onTrigger(filePrintigAdv, [this] { filePrintigAdvExecute(); });
    onTrigger(FilePrintSetup1, [this] { FilePrintSetup1Execute(); });
    onTrigger(printImageAction, [this] { printImageActionExecute(); });
    onTrigger(editCopy, [this] { editCopyExecute(); });
    onTrigger(editCut, [this] { editCutExecute(); });
    onTrigger(editPaste, [this] { editPasteExecute(); });
    onTrigger(editDelete, [this] { editDeleteExecute(); });
    onTrigger(toolsCalibrate, [this] { toolsCalibrateExecute(); });
    onTrigger(Linear1, [this] { Linear1Click(); });
    onTrigger(SemiLog1, [this] { SemiLog1Click(); });
    onTrigger(LogLog1, [this] { LogLog1Click(); });
    onTrigger(EditClearDataAction, [this] { EditClearDataActionExecute(); });
    onTrigger(ViewZoom1, [this] { ViewZoom1Click(); });
    onTrigger(optionsMag2X, [this] { optionsMag2XExecute(); });
    onTrigger(optionsMag4X, [this] { optionsMag4XExecute(); });
    onTrigger(optionsMag8X, [this] { optionsMag8XExecute(); });
    onTrigger(optionsMag16X, [this] { optionsMag16XExecute(); });
    onTrigger(optionsWidth1, [this] { optionsWidth1Execute(); });
    onTrigger(optionsWidth2, [this] { optionsWidth2Execute(); });
    onTrigger(optionsWidth3, [this] { optionsWidth3Execute(); });
    onTrigger(opionsWidth4, [this] { opionsWidth4Execute(); });
    onTrigger(CrossHairColor1, [this] { CrossHairColor1Click(); });
    onTrigger(pickPointColor, [this] { pickPointColorClick(); });
    onTrigger(About1, [this] { About1Click(); });
    // The button and coordinates are copied into the guarded lambda.
    connect(Image1, &PictureView::mousePressed, this, [this](Qt::MouseButton button, int x, int y) {
        runGuarded([=] { Image1MouseDown(button, x, y); });
    });
    connect(Image1, &PictureView::mouseMoved, this,
            [this](int x, int y) { runGuarded([=] { Image1MouseMove(x, y); }); });
}

// Start values: magnification 2 and a help file looked for in the program's own folder.
void TForm1::FormCreate() {
    state_.imageFileName = QStringLiteral("Untitled");
    state_.magnification = 2.0;
    helpFile = QCoreApplication::applicationDirPath() + QStringLiteral("/kurvex_help.html");
    state_.stripOffset = 0;
    state_.pointCount = 0;
    initDataTable(*DataGridTable);
}

QString TForm1::statusText(int panel) const {
    // No bounds check: panel must be 0 to 4.
    return statusPanels_[panel]->text();
}

void TForm1::setStatusText(int panel, const QString& text) {
    statusPanels_[panel]->setText(text);
}

// LogLog is the answer whenever neither Linear nor SemiLog is checked.
PlotType TForm1::plotType() const {
    if (Linear1->isChecked())
        return PlotType::Linear;
    if (SemiLog1->isChecked())
        return PlotType::SemiLog;
    return PlotType::LogLog;
}

const QImage& TForm1::picture() const {
    return Image1->picture();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window by any means ends the program at once, without a question.
    event->accept();
    QApplication::quit();
}

QImage missingPicturePlaceholder() {
    // A white 153 by 145 image with a red ring 121 pixels across, the word IMAGE in its middle and
    // a diagonal stroke through it.
    QImage image(153, 145, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(255, 0, 0);
    painter.setPen(QPen(red, 8));
    const QRectF circle(16, 12, 121, 121);
    painter.drawEllipse(circle);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(circle, Qt::AlignCenter, QStringLiteral("IMAGE"));
    // Flat caps stop the stroke at its end points instead of running past the ring.
    painter.setPen(QPen(red, 8, Qt::SolidLine, Qt::FlatCap));
    // Radius times 0.7071 puts both ends on the ring at 45 degrees: 60.5 * 0.7071 is about 42.8,
    // so with centre (76.5, 72.5) the stroke runs from about (33.7, 29.7) to (119.3, 115.3).
    const double r = circle.width() / 2 * 0.7071;
    painter.drawLine(QPointF(circle.center().x() - r, circle.center().y() - r),
                     QPointF(circle.center().x() + r, circle.center().y() + r));
    return image;
}

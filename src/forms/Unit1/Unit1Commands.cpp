// The main window's command list, its menus and its toolbar.
#include "forms/Unit1/Unit1.h"

#include "widgets/Icons.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// A command: caption, category, hint (short text before the bar shows as the tooltip), image.
QAction* command(QObject* owner, const char* name, const QString& caption, const QString& category,
                 const QString& hint = QString(), int image = -1) {
    // The owner parents the action. The name is what the menus and toolbar code later look it up
    // by.
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setProperty("category", category);
    if (!hint.isEmpty()) {
        // The hint is split on '|': text before the first bar becomes the tooltip, text after the
        // last bar the status tip. "Open|Opens an existing file" gives "Open" and "Opens an
        // existing file". A hint with no bar is used whole for both.
        action->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        action->setStatusTip(hint.section(QLatin1Char('|'), -1));
    }
    // A negative image, the default -1, means no icon. Any other value is taken as a CommandImage.
    if (image >= 0)
        action->setIcon(commandIcon(CommandImage(image)));
    return action;
}

// A menu item that runs a command under a caption or check mark of its own.
QAction* itemFor(QObject* owner, const char* name, QAction* target, const QString& caption = {}) {
    // Copies the target's caption (unless a caption is given), icon and enabled state at creation.
    // Triggering the item triggers the target. Afterwards only the enabled state follows the
    // target's changes; text, icon and check state do not.
    auto* item = new QAction(caption.isEmpty() ? target->text() : caption, owner);
    item->setObjectName(QLatin1String(name));
    item->setIcon(target->icon());
    item->setEnabled(target->isEnabled());
    QObject::connect(item, &QAction::triggered, target, &QAction::trigger);
    QObject::connect(target, &QAction::changed, item,
                     [item, target] { item->setEnabled(target->isEnabled()); });
    return item;
}

// Builds a checkable item that runs the target and joins the given group. A QActionGroup is
// exclusive by default, so checking one item unchecks the rest.
QAction* radioItem(QObject* owner, const char* name, QAction* target, QActionGroup* group,
                   bool checked) {
    QAction* item = itemFor(owner, name, target);
    item->setCheckable(true);
    item->setChecked(checked);
    group->addAction(item);
    return item;
}

// A standalone item not tied to any command; its handler is connected elsewhere.
QAction* ownItem(QObject* owner, const char* name, const QString& caption, bool checkable = false,
                 bool checked = false) {
    auto* item = new QAction(caption, owner);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(checkable);
    item->setChecked(checked);
    return item;
}

// A fixed-width gap for the toolbar. It is created without a parent; adding it to the toolbar
// reparents it.
QWidget* spacer(int width) {
    auto* gap = new QWidget;
    gap->setFixedWidth(width);
    return gap;
}

} // namespace

// Must run before createMenus and createToolBar, which add these action pointers and read their
// text, icon and enabled state through itemFor.
void TForm1::createCommands() {
    // The category strings are stored only as the "category" property of each action.
    const QString file = QStringLiteral("File");
    const QString edit = QStringLiteral("Edit");
    const QString options = QStringLiteral("Options");

    FileOpen1 = command(this, "FileOpen1", QStringLiteral("&Open File"), file,
                        QStringLiteral("Open|Opens an existing file"), ImageOpen);
    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    CalibrateSaveAs = command(this, "CalibrateSaveAs", QStringLiteral("Save Calibration &As..."),
                              file, QStringLiteral("Save Calibration"), ImageSaveCalibration);
    FileSaveAsASCII = command(this, "FileSaveAsASCII", QStringLiteral("Save &As..."), file,
                              QStringLiteral("Export Data  To ASCII File"), ImageAscii);
    FileSaveAsExcel = command(this, "FileSaveAsExcel", QStringLiteral("&Excel"), file,
                              QStringLiteral("Export Data To Excel File"), ImageExcel);
    FileSaveAsWord = command(this, "FileSaveAsWord", QStringLiteral("&Word"), file,
                             QStringLiteral("Export Data To Word File"), ImageWord);
    // Has no hint and no image, so it gets neither tooltip nor icon.
    ImageFileSaveAs = command(this, "ImageFileSaveAs", QStringLiteral("Save &Image As..."), file);
    filePrint = command(this, "filePrint", QStringLiteral("&Print Data"), file,
                        QStringLiteral("Print Data"), ImagePrint);
    filePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    filePrintigAdv = command(this, "filePrintigAdv", QStringLiteral("&Advanced Print Setup"), file);
    filePrintRows = command(this, "filePrintRows", QStringLiteral("Print Selected &Rows"), file);
    printImageAction = command(this, "printImageAction", QStringLiteral("Print Image"), file,
                               QStringLiteral("Print the image."));
    FilePrintSetup1 = command(this, "FilePrintSetup1", QStringLiteral("Print Set&up..."), file);
    // An empty hint with an image gives an icon but no tooltip or status tip.
    FileExit1 = command(this, "FileExit1", QStringLiteral("E&xit"), file, QString(), ImageExit);

    editCopy = command(this, "editCopy", QStringLiteral("&Copy Selection"), edit,
                       QStringLiteral("Copy Data"), ImageCopy);
    editCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    editCut = command(this, "editCut", QStringLiteral("&Cut Selection"), edit,
                      QStringLiteral("Cut Data"), ImageCut);
    editCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    editPaste = command(this, "editPaste", QStringLiteral("&Paste Selection"), edit,
                        QStringLiteral("Paste Data"), ImagePaste);
    editPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    editDelete = command(this, "editDelete", QStringLiteral("&Delete Selection"), edit,
                         QStringLiteral("Delete Selected Data"), ImageDelete);
    EditClearDataAction =
        command(this, "EditClearDataAction", QStringLiteral("&Clear Data Table"), edit,
                QStringLiteral("Remove all data points currently in the data table."));
    EditClearDataAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    toolsCalibrate =
        command(this, "toolsCalibrate", QStringLiteral("&Calibrate Plot"), QStringLiteral("Tools"),
                QStringLiteral("Calibrate Plot"), ImageCalibrate);
    toolsCalibrate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));

    // The four magnification commands share one icon. The crosshair width commands below get none.
    optionsMag2X = command(this, "optionsMag2X", QStringLiteral("2X"), options, {}, ImageMagnify);
    optionsMag4X = command(this, "optionsMag4X", QStringLiteral("4X"), options, {}, ImageMagnify);
    optionsMag8X = command(this, "optionsMag8X", QStringLiteral("8X"), options, {}, ImageMagnify);
    optionsMag16X =
        command(this, "optionsMag16X", QStringLiteral("16X"), options, {}, ImageMagnify);
    optionsWidth1 = command(this, "optionsWidth1", QStringLiteral("1"), options);
    optionsWidth2 = command(this, "optionsWidth2", QStringLiteral("2"), options);
    optionsWidth3 = command(this, "optionsWidth3", QStringLiteral("3"), options);
    opionsWidth4 = command(this, "opionsWidth4", QStringLiteral("4"), options);

    // Open, Calibrate Plot and Print Data also work while the zoom window or the calibration
    // dialog has the focus; the cell commands stay with the table they act on.
    for (QAction* action : {FileOpen1, toolsCalibrate, filePrint})
        action->setShortcutContext(Qt::ApplicationShortcut);

    // The only command in the Help category.
    HelpContents1 = command(this, "HelpContents1", QStringLiteral("&Contents"),
                            QStringLiteral("Help"), {}, ImageHelp);
    // Created disabled; the command-state update after start-up enables it.
    HelpContents1->setEnabled(false);
}

// Builds the menu bar and two popup menus from the commands. Where a command appears in more than
// one exclusive group, each place gets its own item, because a QAction can belong to only one
// group.
void TForm1::createMenus() {
    QMenuBar* bar = menuBar();

    QMenu* File1 = bar->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    File1->addAction(FileOpen1);
    File1->addAction(CalibrateSaveAs);
    QMenu* export1 = File1->addMenu(QStringLiteral("&Export Data"));
    export1->setObjectName(QStringLiteral("export1"));
    // The menu shows "&ASCII" but runs FileSaveAsASCII. Excel and Word are added as their
    // commands, with the commands' own captions.
    ASCII1 = itemFor(this, "ASCII1", FileSaveAsASCII, QStringLiteral("&ASCII"));
    export1->addAction(ASCII1);
    export1->addAction(FileSaveAsExcel);
    export1->addAction(FileSaveAsWord);
    File1->addAction(ImageFileSaveAs);
    File1->addSeparator();
    File1->addAction(filePrint);
    AdvancedPrintSetup1 =
        itemFor(this, "AdvancedPrintSetup1", filePrintigAdv, QStringLiteral("&Grid Print Setup"));
    File1->addAction(AdvancedPrintSetup1);
    File1->addAction(filePrintRows);
    File1->addSeparator();
    File1->addAction(printImageAction);
    File1->addAction(FilePrintSetup1);
    File1->addSeparator();
    File1->addAction(FileExit1);

    QMenu* Edit1 = bar->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->addAction(editCopy);
    Edit1->addAction(editCut);
    Edit1->addAction(editPaste);
    Edit1->addSeparator();
    Edit1->addAction(editDelete);
    Edit1->addAction(EditClearDataAction);

    QMenu* Tools1 = bar->addMenu(QStringLiteral("&Tools"));
    Tools1->setObjectName(QStringLiteral("Tools1"));
    Tools1->addAction(toolsCalibrate);
    // Starts checked. ViewZoom1Click sets its check from the zoom window's visibility.
    ViewZoom1 = ownItem(this, "ViewZoom1", QStringLiteral("&View Zoom Window"), true, true);
    Tools1->addAction(ViewZoom1);

    QMenu* Options1 = bar->addMenu(QStringLiteral("Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    QMenu* PlotType1 = Options1->addMenu(QStringLiteral("Plot &Type"));
    // Makes Linear, Semi-Log and Log-Log exclusive, with Linear checked at start. Their clicks end
    // in plotTypeChosen.
    auto* plotTypes = new QActionGroup(this);
    Linear1 = ownItem(this, "Linear1", QStringLiteral("&Linear"), true, true);
    SemiLog1 = ownItem(this, "SemiLog1", QStringLiteral("&Semi-Log"), true);
    LogLog1 = ownItem(this, "LogLog1", QStringLiteral("&Log-Log"), true);
    for (QAction* item : {Linear1, SemiLog1, LogLog1}) {
        plotTypes->addAction(item);
        PlotType1->addAction(item);
    }

    QMenu* Magnification1 = Options1->addMenu(QStringLiteral("&Magnification"));
    Magnification1->setIcon(commandIcon(ImageMagnify));
    auto* magnifications = new QActionGroup(this);
    // Menu-bar magnification items run the optionsMag commands. Only Mag2X starts checked.
    Mag2X = radioItem(this, "Mag2X", optionsMag2X, magnifications, true);
    Mag4X = radioItem(this, "Mag4X", optionsMag4X, magnifications, false);
    Mag8X = radioItem(this, "Mag8X", optionsMag8X, magnifications, false);
    Mag16X = radioItem(this, "Mag16X", optionsMag16X, magnifications, false);
    Magnification1->addActions(magnifications->actions());
    // Marks 2X as the submenu's default item.
    Magnification1->setDefaultAction(Mag2X);

    QMenu* CrossHairWidth1 = Options1->addMenu(QStringLiteral("Cross Hair &Width"));
    auto* widths = new QActionGroup(this);
    // Crosshair width items follow the same pattern, with width 1 checked at start.
    CHW1 = radioItem(this, "CHW1", optionsWidth1, widths, true);
    CHW2 = radioItem(this, "CHW2", optionsWidth2, widths, false);
    CHW3 = radioItem(this, "CHW3", optionsWidth3, widths, false);
    CHW4 = radioItem(this, "CHW4", opionsWidth4, widths, false);
    CrossHairWidth1->addActions(widths->actions());

    CrossHairColor1 = ownItem(this, "CrossHairColor1", QStringLiteral("Cross &Hair Color"));
    pickPointColor = ownItem(this, "pickPointColor", QStringLiteral("Point &Marker Color"));
    // Checkable and on at start. capturePoint reads it to decide whether to draw a marker.
    UsePointMarkers =
        ownItem(this, "UsePointMarkers", QStringLiteral("&Use Point Markers"), true, true);
    Options1->addAction(CrossHairColor1);
    Options1->addAction(pickPointColor);
    Options1->addAction(UsePointMarkers);

    QMenu* Help1 = bar->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->addAction(HelpContents1);
    Help1->addSeparator();
    About1 = ownItem(this, "About1", QStringLiteral("&About"));
    Help1->addAction(About1);

    // The table's popup adds the edit commands themselves, so shortcuts and enabled state are
    // shared with the Edit menu.
    GridPopupMenu = new QMenu(this);
    GridPopupMenu->setObjectName(QStringLiteral("GridPopupMenu"));
    GridPopupMenu->addAction(editCopy);
    GridPopupMenu->addAction(editCut);
    GridPopupMenu->addAction(editPaste);
    GridPopupMenu->addAction(editDelete);
    GridPopupMenu->addSeparator();
    GridPopupMenu->addAction(filePrintRows);

    ZoomPopupMenu = new QMenu(this);
    ZoomPopupMenu->setObjectName(QStringLiteral("ZoomPopupMenu"));
    QMenu* Magnification2 = ZoomPopupMenu->addMenu(QStringLiteral("Magnification"));
    // A second set of magnification items in a group of their own, bound to the same commands.
    // setMagnification checks one item in each set so both menus agree.
    auto* popMagnifications = new QActionGroup(this);
    pop2X = radioItem(this, "pop2X", optionsMag2X, popMagnifications, true);
    pop4X = radioItem(this, "pop4X", optionsMag4X, popMagnifications, false);
    pop8X = radioItem(this, "pop8X", optionsMag8X, popMagnifications, false);
    pop16X = radioItem(this, "pop16X", optionsMag16X, popMagnifications, false);
    Magnification2->addActions(popMagnifications->actions());
    QMenu* CrossHairWidth2 = ZoomPopupMenu->addMenu(QStringLiteral("Cross Hair Width"));
    // The popup's width items mirror the menu bar's in the same way; setCrossHairWidth checks
    // both.
    auto* popWidths = new QActionGroup(this);
    popCHW1 = radioItem(this, "popCHW1", optionsWidth1, popWidths, true);
    popCHW2 = radioItem(this, "popCHW2", optionsWidth2, popWidths, false);
    popCHW3 = radioItem(this, "popCHW3", optionsWidth3, popWidths, false);
    popCHW4 = radioItem(this, "popCHW4", opionsWidth4, popWidths, false);
    CrossHairWidth2->addActions(popWidths->actions());
}

// A fixed, unmovable bar 29 pixels high with 16-pixel icons. Spacers of 8 pixels separate the
// file, export, edit and calibrate groups.
void TForm1::createToolBar() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFixedHeight(29);
    ToolBar1->setIconSize(QSize(16, 16));
    for (QAction* action : {FileOpen1, CalibrateSaveAs, filePrint})
        ToolBar1->addAction(action);
    ToolBar1->addWidget(spacer(8));
    for (QAction* action : {FileSaveAsASCII, FileSaveAsExcel, FileSaveAsWord})
        ToolBar1->addAction(action);
    ToolBar1->addWidget(spacer(8));
    for (QAction* action : {editCut, editCopy, editPaste, editDelete})
        ToolBar1->addAction(action);
    ToolBar1->addWidget(spacer(8));
    ToolBar1->addAction(toolsCalibrate);
    ToolBar1->addWidget(spacer(32));

    // Starts with placeholder text. discardCalibration resets it to the same "θ = ".
    ThetaLabel = new QLabel(QStringLiteral("θ = "));
    ThetaLabel->setObjectName(QStringLiteral("ThetaLabel"));
    QFont thetaFont = ThetaLabel->font();
    thetaFont.setPixelSize(19);
    ThetaLabel->setFont(thetaFont);
    ThetaLabel->setStyleSheet(QStringLiteral("color: blue"));
    ThetaLabel->setMinimumWidth(110);
    ToolBar1->addWidget(ThetaLabel);
    ToolBar1->addWidget(spacer(29));
    // Also starts as a placeholder, which discardCalibration restores.
    AxisAngleLabel = new QLabel(QStringLiteral("Axis Angle = "));
    AxisAngleLabel->setObjectName(QStringLiteral("AxisAngleLabel"));
    QFont angleFont(QStringLiteral("Times New Roman"));
    angleFont.setPixelSize(19);
    AxisAngleLabel->setFont(angleFont);
    AxisAngleLabel->setStyleSheet(QStringLiteral("color: blue"));
    ToolBar1->addWidget(AxisAngleLabel);

    // The toolbar's actions include those holding spacers and labels. For those, the qobject_cast
    // yields null, so only command buttons are fixed at 25 pixels.
    for (QAction* action : ToolBar1->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action)))
            button->setFixedWidth(25);
    }
}

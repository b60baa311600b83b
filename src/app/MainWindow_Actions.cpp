// The main window's actions, its menus, its pop-up menus and its toolbar. Every action has a
// stable object name; each choice (plot type, magnification, crosshair width) is one group whose
// actions carry their value, and the same actions sit in the menus and the pop-up menus.
#include "app/MainWindow.h"

#include "app/CurvesDock.h"
#include "app/ZoomWindow.h"
#include "core/Session.h"
#include "widgets/ErrorReport.h"
#include "widgets/HelpWindow.h"
#include "widgets/Icons.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// An action that runs `slot` guarded, so that an error it throws becomes a message.
template <typename Slot>
QAction* newAction(MainWindow* window, const char* name, const QString& text, Slot slot) {
    // The action is parented to the window itself, so MainWindow::action, which searches only the
    // window's direct children by object name, can find it later; each name passed here has to be
    // different from every other, or the lookup returns just one of them.
    auto* action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    // The lambda ignores the checked flag that triggered carries, so `slot` takes no argument, and
    // `slot` is captured by value because the caller's lambda is a temporary; the window as
    // context object ends the connection when the window is destroyed.
    QObject::connect(action, &QAction::triggered, window, [slot] { runGuarded(slot); });
    return action;
}

// The tooltip is the hint's part before a bar; the status tip the part after it (or all of it).
void setHint(QAction* action, const QString& hint) {
    // section(…, 0, 0) keeps the text before the first bar and section(…, -1) the text after the
    // last one: "Open|Opens an existing file" gives the tooltip "Open" and the status tip "Opens
    // an existing file", while a hint without a bar, such as "Copy Data", becomes both.
    action->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    action->setStatusTip(hint.section(QLatin1Char('|'), -1));
}

// A choice is parented to its group, not to the window, so MainWindow::action does not find it; it
// is reached through the group's actions(). The group is exclusive by default, so checking one
// choice unchecks the others, and the value in data() is what the group's triggered handler
// receives with the action.
QAction* newChoice(QActionGroup* group, const char* name, const QString& text,
                   const QVariant& value, bool checked) {
    auto* action = new QAction(text, group);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(checked);
    action->setData(value);
    return action;
}

// The gap has no parent until QToolBar::addWidget takes it over; only its width matters, for
// separating groups of buttons.
QWidget* spacer(int width) {
    auto* gap = new QWidget;
    gap->setFixedWidth(width);
    return gap;
}

} // namespace

// Only direct children are searched, so a name that is unknown or belongs to an action owned by a
// group gives nullptr; the callers in this file use the result unchecked, so each name they pass
// must be one already set on a window-owned action.
QAction* MainWindow::action(const char* name) const {
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Must run before createMenus and createToolBar, which look these actions up by name, and after
// the session exists, since the undo actions and the marker toggle use m_session.
void MainWindow::createActions() {
    // `a` is reused for each action that needs more than its text: a hint, an icon or a shortcut.
    QAction* a = newAction(this, "file_open", tr("&Open File"), [this] { openFile(); });
    setHint(a, tr("Open|Opens an existing file"));
    a->setIcon(commandIcon(ImageOpen));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    a = newAction(this, "file_save_calibration", tr("Save Calibration &As..."),
                  [this] { saveCalibrationAs(); });
    setHint(a, tr("Save Calibration"));
    a->setIcon(commandIcon(ImageSaveCalibration));
    a = newAction(this, "file_export_text", tr("Save &As..."), [this] { exportText(); });
    setHint(a, tr("Export Data  To ASCII File"));
    a->setIcon(commandIcon(ImageAscii));
    a = newAction(this, "file_export_xlsx", tr("&Excel"), [this] { exportXlsx(); });
    setHint(a, tr("Export Data To Excel File"));
    a->setIcon(commandIcon(ImageExcel));
    a = newAction(this, "file_export_docx", tr("&Word"), [this] { exportDocx(); });
    setHint(a, tr("Export Data To Word File"));
    a->setIcon(commandIcon(ImageWord));
    // Actions made without keeping the pointer need nothing further here; the menus find them
    // later by name.
    newAction(this, "file_save_picture", tr("Save &Image As..."), [this] { savePictureAs(); });
    a = newAction(this, "file_save_project", tr("&Save Project"), [this] { saveProject(); });
    a->setShortcut(QKeySequence::Save);
    a = newAction(this, "file_save_project_as", tr("Save Project As..."),
                  [this] { saveProjectAs(); });
    a->setShortcut(QKeySequence::SaveAs);
    newAction(this, "file_export_csv", tr("&CSV"), [this] { exportCsv(); });
    a = newAction(this, "file_print_table", tr("&Print Data"), [this] { printTable(); });
    setHint(a, tr("Print Data"));
    a->setIcon(commandIcon(ImagePrint));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    newAction(this, "file_print_settings", tr("&Advanced Print Setup"),
              [this] { showPrintSettings(); });
    newAction(this, "file_print_selected_rows", tr("Print Selected &Rows"),
              [this] { printSelectedRows(); });
    a = newAction(this, "file_print_picture", tr("Print Image"), [this] { printPicture(); });
    setHint(a, tr("Print the image."));
    newAction(this, "file_print_setup", tr("Print Set&up..."), [this] { showPrintSetup(); });
    // The help window is closed first so that it does not stay open by itself; m_helpWindow is
    // null when help was never shown, hence the check. close() then goes through closeEvent, which
    // may still keep the window open.
    a = newAction(this, "file_exit", tr("E&xit"), [this] {
        if (m_helpWindow)
            m_helpWindow->close();
        close();
    });
    a->setIcon(commandIcon(ImageExit));

    a = newAction(this, "edit_copy", tr("&Copy Selection"), [this] { copyCells(); });
    setHint(a, tr("Copy Data"));
    a->setIcon(commandIcon(ImageCopy));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    a = newAction(this, "edit_cut", tr("&Cut Selection"), [this] { cutCells(); });
    setHint(a, tr("Cut Data"));
    a->setIcon(commandIcon(ImageCut));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    a = newAction(this, "edit_paste", tr("&Paste Selection"), [this] { pasteCells(); });
    setHint(a, tr("Paste Data"));
    a->setIcon(commandIcon(ImagePaste));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    a = newAction(this, "edit_delete", tr("&Delete Selection"), [this] { deleteCells(); });
    setHint(a, tr("Delete Selected Data"));
    a->setIcon(commandIcon(ImageDelete));
    a = newAction(this, "edit_clear_points", tr("&Clear Data Table"), [this] { clearPoints(); });
    setHint(a, tr("Remove all data points currently in the data table."));
    a->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    a = newAction(this, "edit_paste_picture", tr("Paste P&icture"), [this] { pastePicture(); });
    setHint(a, tr("Paste Picture|The clipboard's picture becomes the picture"));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));

    a = newAction(this, "tools_calibrate", tr("&Calibrate Plot"), [this] { showCalibration(); });
    setHint(a, tr("Calibrate Plot"));
    a->setIcon(commandIcon(ImageCalibrate));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    a = newAction(this, "tools_find_axes", tr("Find &Axes"), [this] { findAxes(); });
    setHint(a, tr("Find Axes|Finds the axes and reads their numbers from the picture"));
    a = newAction(this, "tools_zoom_window", tr("&View Zoom Window"),
                  [this] { toggleZoomWindow(); });
    // Checkable so its check mark follows each toggle; it starts checked.
    a->setCheckable(true);
    a->setChecked(true);
    // Open, Calibrate Plot and Print Data also work while the zoom window or the calibration
    // dialog has the focus; the cell commands stay with the table they act on.
    for (const char* name : {"file_open", "tools_calibrate", "file_print_table"})
        action(name)->setShortcutContext(Qt::ApplicationShortcut);

    // Exactly one plot type is checked at a time, Linear at the start; each choice carries its
    // PlotType as an int.
    m_plotTypes = new QActionGroup(this);
    newChoice(m_plotTypes, "options_plot_type_linear", tr("&Linear"), int(PlotType::Linear), true);
    newChoice(m_plotTypes, "options_plot_type_semilog", tr("&Semi-Log"), int(PlotType::SemiLog),
              false);
    newChoice(m_plotTypes, "options_plot_type_loglog", tr("&Log-Log"), int(PlotType::LogLog),
              false);
    newChoice(m_plotTypes, "options_plot_type_logx", tr("Log &X"), int(PlotType::LogX), false);
    // The group's triggered signal passes the chosen action, captured by value for the guarded
    // call, so one handler serves all four plot types.
    connect(m_plotTypes, &QActionGroup::triggered, this,
            [this](QAction* choice) { runGuarded([=] { choosePlotType(choice); }); });

    m_magnifications = new QActionGroup(this);
    // The names are built from the factor, "view_magnification_2" up to "view_magnification_16",
    // with texts "2X" to "16X"; only 2X starts checked.
    for (int factor : {2, 4, 8, 16}) {
        const QByteArray name = "view_magnification_" + QByteArray::number(factor);
        QAction* choice = newChoice(m_magnifications, name.constData(), tr("%1X").arg(factor),
                                    factor, factor == 2);
        choice->setIcon(commandIcon(ImageMagnify));
    }
    connect(m_magnifications, &QActionGroup::triggered, this,
            [this](QAction* choice) { runGuarded([=] { setMagnification(choice); }); });

    m_crosshairWidths = new QActionGroup(this);
    // Widths 1 to 4 become "view_crosshair_width_1" to "view_crosshair_width_4", with 1 checked at
    // the start.
    for (int width = 1; width <= 4; ++width) {
        const QByteArray name = "view_crosshair_width_" + QByteArray::number(width);
        newChoice(m_crosshairWidths, name.constData(), QString::number(width), width, width == 1);
    }
    connect(m_crosshairWidths, &QActionGroup::triggered, this,
            [this](QAction* choice) { runGuarded([=] { setCrosshairWidth(choice); }); });

    a = newAction(this, "view_zoom_in", tr("Zoom &In"), [this] { zoomViewIn(); });
    // Ctrl+= is kept beside Ctrl++ because on many keyboards plus needs Shift on the same key as
    // equals.
    a->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    a = newAction(this, "view_zoom_out", tr("Zoom &Out"), [this] { zoomViewOut(); });
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    a = newAction(this, "view_actual_size", tr("&Actual Size"), [this] { showActualSize(); });
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    newAction(this, "view_fit_window", tr("&Fit to Window"), [this] { fitToWindow(); });
    // Made directly instead of with newAction: toggled passes the new state straight to
    // toggleCalibrationGrid, without the guard, and fires on a programmatic setChecked too, where
    // triggered would not. It starts unchecked.
    a = new QAction(tr("Calibration &Grid"), this);
    a->setObjectName(QStringLiteral("view_calibration_grid"));
    a->setCheckable(true);
    connect(a, &QAction::toggled, this, &MainWindow::toggleCalibrationGrid);
    newAction(this, "view_grid_color", tr("Grid C&olor..."), [this] { chooseGridColor(); });

    newAction(this, "options_crosshair_color", tr("Cross &Hair Color"),
              [this] { chooseCrosshairColor(); });
    newAction(this, "options_marker_color", tr("Point &Marker Color"),
              [this] { chooseMarkerColor(); });
    // The marker toggle sets the session's flag directly on every change of state; it starts
    // checked, with markers on.
    a = new QAction(tr("&Use Point Markers"), this);
    a->setObjectName(QStringLiteral("options_use_markers"));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, this, [this](bool on) { m_session->setMarkersOn(on); });

    a = newAction(this, "help_contents", tr("&Contents"), [this] { showHelp(); });
    a->setIcon(commandIcon(ImageHelp));
    newAction(this, "help_about", tr("&About"), [this] { showAbout(); });

    a = newAction(this, "tools_extract_curve", tr("&Extract Curve..."),
                  [this] { showExtraction(); });
    setHint(a, tr("Extract Curve|Finds a curve of one colour and adds its points to the table."));
    // The stack names what Undo and Redo would do and enables them as it can.
    a = m_session->undoStack().createUndoAction(this, tr("&Undo"));
    a->setObjectName(QStringLiteral("edit_undo"));
    a->setShortcut(QKeySequence::Undo);
    a = m_session->undoStack().createRedoAction(this, tr("&Redo"));
    a->setObjectName(QStringLiteral("edit_redo"));
    a->setShortcut(QKeySequence::Redo);
}

// Needs createActions to have run, and m_curvesDock and m_zoomWindow to exist, since both are
// dereferenced here. One QAction may sit in several menus and the toolbar; its state and shortcut
// are shared by all of them.
void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(action("file_open"));
    file->addAction(action("file_save_project"));
    file->addAction(action("file_save_project_as"));
    file->addAction(action("file_save_calibration"));
    QMenu* exports = file->addMenu(tr("&Export Data"));
    exports->setObjectName(QStringLiteral("exportMenu"));
    // The text export is "Save As..." on the toolbar and "ASCII" in this menu.
    QAction* ascii =
        newAction(this, "file_export_text_item", tr("&ASCII"), [this] { exportText(); });
    ascii->setIcon(action("file_export_text")->icon());
    exports->addAction(ascii);
    exports->addAction(action("file_export_xlsx"));
    exports->addAction(action("file_export_docx"));
    exports->addAction(action("file_export_csv"));
    file->addAction(action("file_save_picture"));
    file->addSeparator();
    file->addAction(action("file_print_table"));
    // Another action for showPrintSettings, titled for this menu; "file_print_settings" itself is
    // added to no menu or toolbar in this file.
    file->addAction(newAction(this, "file_print_settings_item", tr("&Grid Print Setup"),
                              [this] { showPrintSettings(); }));
    file->addAction(action("file_print_selected_rows"));
    file->addSeparator();
    file->addAction(action("file_print_picture"));
    file->addAction(action("file_print_setup"));
    file->addSeparator();
    // The submenu is kept in m_recentMenu so that showRecentFiles can refill it; here it is filled
    // once for the start.
    m_recentMenu = file->addMenu(tr("Recent &Files"));
    m_recentMenu->setObjectName(QStringLiteral("recentFilesMenu"));
    showRecentFiles();
    file->addSeparator();
    file->addAction(action("file_exit"));

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addAction(action("edit_undo"));
    edit->addAction(action("edit_redo"));
    edit->addSeparator();
    edit->addAction(action("edit_copy"));
    edit->addAction(action("edit_cut"));
    edit->addAction(action("edit_paste"));
    edit->addSeparator();
    edit->addAction(action("edit_delete"));
    edit->addAction(action("edit_clear_points"));
    edit->addSeparator();
    edit->addAction(action("edit_paste_picture"));

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    for (const char* name :
         {"view_zoom_in", "view_zoom_out", "view_actual_size", "view_fit_window"})
        view->addAction(action(name));
    view->addSeparator();
    view->addAction(action("view_calibration_grid"));
    view->addAction(action("view_grid_color"));
    view->addSeparator();
    // The dock supplies a checkable action that shows or hides the dock; it gets a name and a
    // shorter text here before joining the View menu.
    QAction* curves = m_curvesDock->toggleViewAction();
    curves->setObjectName(QStringLiteral("view_curves"));
    curves->setText(tr("&Curves"));
    view->addAction(curves);

    QMenu* tools = bar->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    tools->addAction(action("tools_calibrate"));
    tools->addAction(action("tools_find_axes"));
    tools->addAction(action("tools_zoom_window"));
    tools->addAction(action("tools_extract_curve"));

    QMenu* options = bar->addMenu(tr("Options"));
    options->setObjectName(QStringLiteral("optionsMenu"));
    // The group's actions are added as they are, so the exclusive check holds across every menu
    // that shows them.
    options->addMenu(tr("Plot &Type"))->addActions(m_plotTypes->actions());
    QMenu* magnification = options->addMenu(tr("&Magnification"));
    magnification->setIcon(commandIcon(ImageMagnify));
    magnification->addActions(m_magnifications->actions());
    // The first action of the group is 2X, in the order the loop made them; the menu shows its
    // default action in bold.
    magnification->setDefaultAction(m_magnifications->actions().constFirst());
    options->addMenu(tr("Cross Hair &Width"))->addActions(m_crosshairWidths->actions());
    options->addAction(action("options_crosshair_color"));
    options->addAction(action("options_marker_color"));
    options->addAction(action("options_use_markers"));

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(action("help_contents"));
    help->addSeparator();
    help->addAction(action("help_about"));

    // The table's pop-up menu reuses the Edit actions, so their shortcuts and enabled state are
    // the same as in the Edit menu.
    m_tableMenu = new QMenu(this);
    m_tableMenu->setObjectName(QStringLiteral("tableMenu"));
    m_tableMenu->addAction(action("edit_copy"));
    m_tableMenu->addAction(action("edit_cut"));
    m_tableMenu->addAction(action("edit_paste"));
    m_tableMenu->addAction(action("edit_delete"));
    m_tableMenu->addSeparator();
    m_tableMenu->addAction(action("file_print_selected_rows"));

    // The zoom window's pop-up menu holds the very same choice actions as Options, so a choice
    // made in either place shows checked in both.
    m_zoomMenu = new QMenu(this);
    m_zoomMenu->setObjectName(QStringLiteral("zoomMenu"));
    m_zoomMenu->addMenu(tr("Magnification"))->addActions(m_magnifications->actions());
    m_zoomMenu->addMenu(tr("Cross Hair Width"))->addActions(m_crosshairWidths->actions());
    m_zoomWindow->setContextMenu(m_zoomMenu);
}

// Needs createActions first; the toolbar is fixed in place at 29 pixels high with 16-pixel icons,
// and the spacers split the commands into groups.
void MainWindow::createToolBar() {
    QToolBar* toolBar = addToolBar(tr("Commands"));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFixedHeight(29);
    toolBar->setIconSize(QSize(16, 16));
    // Captures toolBar by reference; each name must be a window-owned action, or a null action
    // would be added.
    const auto addActions = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            toolBar->addAction(action(name));
    };
    addActions({"file_open", "file_save_calibration", "file_print_table"});
    toolBar->addWidget(spacer(8));
    addActions({"file_export_text", "file_export_xlsx", "file_export_docx"});
    toolBar->addWidget(spacer(8));
    addActions({"edit_cut", "edit_copy", "edit_paste", "edit_delete"});
    toolBar->addWidget(spacer(8));
    addActions({"tools_calibrate"});
    toolBar->addWidget(spacer(32));

    // The label has no parent until addWidget reparents it to the toolbar; its text starts as the
    // prefix alone.
    m_thetaLabel = new QLabel(tr("θ = "));
    m_thetaLabel->setObjectName(QStringLiteral("thetaLabel"));
    QFont thetaFont = m_thetaLabel->font();
    thetaFont.setPixelSize(19);
    m_thetaLabel->setFont(thetaFont);
    m_thetaLabel->setStyleSheet(QStringLiteral("color: blue"));
    m_thetaLabel->setMinimumWidth(110);
    toolBar->addWidget(m_thetaLabel);
    toolBar->addWidget(spacer(29));
    m_axisAngleLabel = new QLabel(tr("Axis Angle = "));
    m_axisAngleLabel->setObjectName(QStringLiteral("axisAngleLabel"));
    // Unlike the θ label, which keeps the default family at a larger size, this label sets its
    // font family explicitly.
    QFont angleFont(QStringLiteral("Times New Roman"));
    angleFont.setPixelSize(19);
    m_axisAngleLabel->setFont(angleFont);
    m_axisAngleLabel->setStyleSheet(QStringLiteral("color: blue"));
    toolBar->addWidget(m_axisAngleLabel);

    // toolBar->actions() also lists the actions that stand for the spacers and labels; their
    // widgets are not tool buttons, so the cast gives null and only the command buttons get the
    // 25-pixel width.
    for (QAction* item : toolBar->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(item)))
            button->setFixedWidth(25);
    }
}

#pragma once

#include "printing/TablePrintSettings.h"
#include "widgets/FileCommandDialog.h"

#include <QImage>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

struct BackgroundTask;
struct WorkSnapshot;

class CalibrationDialog;
class CurvesDock;
class ExtractionDialog;
class HelpWindow;
class PictureCanvas;
class PictureView;
class QActionGroup;
class QColorDialog;
class QLabel;
class RepaintPacer;
class StatusBarPanel;
class QMenu;
class QPrinter;
class QScrollArea;
class Session;
class TableView;
class ZoomWindow;
class AboutDialog;
class Autosave;

// The zoom factors next above and below a factor.
double nextZoomStep(double zoom);
double previousZoomStep(double zoom);

// The main window: the picture, the data table, the commands and the status bar, over the one
// session it owns. Its slots are split over files by menu (MainWindow_File.cpp, _Edit, _View,
// _Digitize, _Print) and the actions are made in MainWindow_Actions.cpp.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The status panels, left to right.
    enum StatusPanel { PixelXPanel, PixelYPanel, DataXPanel, DataYPanel, FileNamePanel };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return *m_session; }
    // Where Help > Contents looks for the manual.
    void setManualPath(const QString& path) { m_helpFile = path; }
    QString statusText(StatusPanel panel) const;
    QPrinter& printer();

public slots:
    // File menu: the no-argument slots ask for the file first.
    void openFile();
    void openFile(const QString& path);
    // Renders page `pageNumber` (from 1) of a PDF file at `dpi` in a worker thread, with a
    // progress dialog and Cancel, and makes it the picture; opening a .pdf asks for these first.
    void openPdfPage(const QString& path, int pageNumber, int dpi);
    // Opens a file of File > Recent Files: a picture, a PDF page or a calibration file.
    void openRecentFile(const QString& location);
    void saveCalibrationAs();
    void saveCalibrationAs(const QString& path);
    void savePictureAs();
    // `type` counts the dialog's file types from 1 (Bitmap File, Jpeg File, PNG File).
    void savePictureAs(const QString& path, int type);
    void exportText();
    void exportText(const QString& path);
    void exportXlsx();
    void exportXlsx(const QString& path);
    void exportDocx();
    void exportDocx(const QString& path);
    void exportCsv();
    void exportCsv(const QString& path);
    // The project: the whole work on the figure in one file. True when it was saved.
    bool saveProject();
    bool saveProjectAs();
    bool saveProjectAs(const QString& path);
    // Offers to restore the work of a program that was killed or crashed, asked once at start.
    void offerLeftWork();
    void printTable();
    void printSelectedRows();
    void showPrintSettings();
    void showPrintSetup();
    void printPicture();

    // Edit menu.
    void copyCells();
    void cutCells();
    void pasteCells();
    // The clipboard's image becomes the picture, named Session::kPastedPictureName.
    void pastePicture();
    void deleteCells();
    void clearPoints();

    // Tools and Options menus.
    void showCalibration();
    // Finds the axes on a worker thread and fills the four-point table with the proposal, shown
    // over the picture until the calibration dialog closes.
    void findAxes();
    void showExtraction();
    // The Extract Curve dialog, made when first needed: the start does not build it.
    ExtractionDialog& extractionDialog();
    void choosePlotType(QAction* choice);
    void toggleZoomWindow();
    // The picture view's zoom: steps of the square root of two from 1/16 to 16, around a point
    // of the view that stays where it is.
    void zoomViewIn();
    void zoomViewOut();
    void showActualSize();
    void fitToWindow();
    void toggleCalibrationGrid(bool shown);
    void chooseGridColor();
    void zoomView(double zoom, QPointF viewAnchor);
    void setMagnification(QAction* choice);
    void setCrosshairWidth(QAction* choice);
    void chooseCrosshairColor();
    void chooseMarkerColor();
    void showAbout();
    void showHelp();

    // The picture's mouse events, in picture pixels.
    void onPicturePressed(Qt::MouseButton button, QPointF position);
    void onPictureMoved(QPointF position);
    void onPictureReleased(Qt::MouseButton button, QPointF position);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A picture, PDF or calibration file dropped on the window opens as File > Open File would.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createCentralArea();
    // Widens the data table's view for the columns of the second and third curve; more scroll.
    void fitDataViewToCurves();
    void createStatusBar();
    void connectSession();
    QAction* action(const char* name) const;
    void setStatusText(StatusPanel panel, const QString& text);
    // Shows a hint in the status bar for a few seconds, then the picture's name again.
    void showStatusHint(const QString& hint);
    static constexpr int kStatusHintMilliseconds = 8000;
    // The picture's name as the status bar shows it.
    QString shownPictureName() const;
    void showCalibrationState();
    void followPointerAfterScroll();
    // The middle of the visible part of the picture, in view positions.
    QPointF visibleCentre() const;
    // Asks for a colour, starting from the one confirmed last; an invalid colour when cancelled.
    QColor askColor();
    // Whether `path` names a regular file; otherwise the user is told that it does not exist (a
    // folder counts as none) or that it is not a regular file (a FIFO, a device).
    bool isFileToOpen(const QString& path);
    // False when the user cancelled the reading.
    bool openCalibrationFile(const QString& path);
    // Asks for a page and resolution of a PDF file, then opens that page.
    void choosePdfPage(const QString& path);
    // What the progress dialog says while a picture (a file, or a PDF page) is read.
    BackgroundTask readingTask(const QString& location);
    // Reads the picture at a picture path (PictureLocation.h) in the background, with a progress
    // dialog and Cancel for a slow read; nothing when the user cancelled. Throws the readers'
    // UserError.
    std::optional<QImage> readPictureInBackground(const QString& location);
    // Writes a picture with `write` in the background, with a progress dialog (without Cancel)
    // for a slow save. Throws the writer's UserError.
    void writePictureInBackground(const QImage& picture, const QString& path,
                                  const std::function<void(const QImage&, const QString&)>& write);
    // Installs a picture read or pasted, asking whether a calibration in force is kept.
    void showNewPicture(const QImage& picture, const QString& name);
    // Keeps the calibration in force for a new picture when the user says so.
    void askToKeepCalibration();
    // A pasted picture is saved as a PNG file beside the calibration about to name it; false
    // when the user declines.
    bool savePastedPictureFor(const QString& calibrationPath);
    // The Recent Files list, newest first, kept in the settings.
    void rememberRecentFile(const QString& location);
    void forgetRecentFile(const QString& location);
    void showRecentFiles();
    // The steps every open ends with: the file name shown and the zoom window taken again.
    void finishOpen();
    void capturePoint(QPointF position);
    // The Open dialog's file types: every picture kind the program reads first, then the
    // bitmap, JPEG and calibration files and all files.
    static QString openFilter();

    std::unique_ptr<Session> m_session;
    CalibrationDialog* m_calibrationDialog = nullptr;
    CurvesDock* m_curvesDock = nullptr;
    ExtractionDialog* m_extractionDialog = nullptr;
    ZoomWindow* m_zoomWindow = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    QColorDialog* m_colorDialog = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    PictureView* m_pictureView = nullptr;
    PictureCanvas* m_pictureCanvas = nullptr;
    TableView* m_dataView = nullptr;
    // The data view's width for one curve, and the least width of a value column.
    int m_dataViewWidth = 0;
    int m_valueColumnWidth = 0;
    QMenu* m_tableMenu = nullptr;
    QMenu* m_zoomMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QActionGroup* m_plotTypes = nullptr;
    QActionGroup* m_magnifications = nullptr;
    QActionGroup* m_crosshairWidths = nullptr;
    QLabel* m_thetaLabel = nullptr;
    QLabel* m_axisAngleLabel = nullptr;
    RepaintPacer* m_pointerFramePacer = nullptr;
    StatusBarPanel* m_statusPanels[5] = {};
    QLabel* m_zoomPanel = nullptr;
    // Asks whether to save the changes made since the last save before they would be lost; false
    // when the user cancels (or a save asked for fails).
    bool maySetWorkAside();
    // Opens the project file at `path`; its picture is looked for as the project file at
    // `projectPath` would find it (the same path but for a recovery file).
    bool openProject(const QString& path, const QString& projectPath);
    // The work as the project file at `projectPath` keeps it (empty for none yet).
    WorkSnapshot snapshotWork(const QString& projectPath);

    // Made after the session and gone before it.
    std::unique_ptr<Autosave> m_autosave;
    std::unique_ptr<QPrinter> m_printer;
    // The project file the work was opened from or saved to last; empty for none.
    QString m_projectPath;
    TablePrintSettings m_printSettings;
    QString m_helpFile;
    QColor m_lastColor = Qt::black;
    QColor m_gridColor = QColor(0, 170, 0);

    // The dialogs of the file commands, each remembering the file chosen last. The Open dialog is
    // made on first use: its file types ask every image plugin what it reads, loading them all.
    std::optional<FileCommandDialog> m_openDialog;
    FileCommandDialog m_saveCalibrationDialog{
        FileCommandDialog::Mode::Save, tr("Calibration File (*.cal)|*.cal|All Files (*.*)|*.*")};
    FileCommandDialog m_exportTextDialog{FileCommandDialog::Mode::Save,
                                         tr("ASCII Files|*.txt|All Files|*.*"),
                                         QStringLiteral("txt")};
    FileCommandDialog m_exportXlsxDialog{FileCommandDialog::Mode::Save,
                                         tr("Excel Files|*.xlsx|All Files|*.*"),
                                         QStringLiteral("xlsx")};
    FileCommandDialog m_exportCsvDialog{FileCommandDialog::Mode::Save,
                                        tr("CSV Files|*.csv|All Files|*.*"), QStringLiteral("csv")};
    FileCommandDialog m_saveProjectDialog{FileCommandDialog::Mode::Save,
                                          tr("Kurvex Projects|*.kurvex|All Files|*.*"),
                                          QStringLiteral("kurvex")};
    FileCommandDialog m_exportDocxDialog{FileCommandDialog::Mode::Save,
                                         tr("MS Word Files|*.docx|All Files|*.*"),
                                         QStringLiteral("docx")};
    FileCommandDialog m_savePictureDialog{
        FileCommandDialog::Mode::Save,
        tr("Bitmap File|*.bmp|Jpeg File|*.jpg;*.jpeg|PNG File|*.png")};
};

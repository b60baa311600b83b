#pragma once

#include "core/Calibration.h"
#include "core/MarkerUndo.h"
#include "forms/Unit1/MainWindowState.h"
#include "printing/TablePrintSettings.h"
#include "core/TextTable.h"
#include "widgets/FileCommandDialog.h"

#include <QImage>
#include <QMainWindow>
#include <memory>

class TableView;
class HelpWindow;
class PictureView;
class QActionGroup;
class QColorDialog;
class QLabel;
class QMenu;
class QPrinter;
class QScrollArea;
class QToolBar;

// The main window: the picture, the data table, the commands and the status bar. Its handlers
// are split over files by role (Unit1Commands, Unit1Calibrate, ...), all beside this header.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const MainWindowState& state() const { return state_; }
    MainWindowState& state() { return state_; }
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text);
    PlotType plotType() const;
    const QImage& picture() const;

    // Commands (one list, shared by the menus, the toolbar and the pop-up menus).
    QAction* FileOpen1;
    QAction* CalibrateSaveAs;
    QAction* FileSaveAsASCII;
    QAction* FileSaveAsExcel;
    QAction* FileSaveAsWord;
    QAction* ImageFileSaveAs;
    QAction* filePrint;
    QAction* filePrintigAdv;
    QAction* filePrintRows;
    QAction* printImageAction;
    QAction* FilePrintSetup1;
    QAction* FileExit1;
    QAction* editCopy;
    QAction* editCut;
    QAction* editPaste;
    QAction* editDelete;
    QAction* EditClearDataAction;
    QAction* toolsCalibrate;
    QAction* optionsMag2X;
    QAction* optionsMag4X;
    QAction* optionsMag8X;
    QAction* optionsMag16X;
    QAction* optionsWidth1;
    QAction* optionsWidth2;
    QAction* optionsWidth3;
    QAction* opionsWidth4;
    QAction* HelpContents1;

    // Menu items with a caption or a check mark of their own.
    QAction* ASCII1;
    QAction* AdvancedPrintSetup1;
    QAction* ViewZoom1;
    QAction* Linear1;
    QAction* SemiLog1;
    QAction* LogLog1;
    QAction* Mag2X;
    QAction* Mag4X;
    QAction* Mag8X;
    QAction* Mag16X;
    QAction* CHW1;
    QAction* CHW2;
    QAction* CHW3;
    QAction* CHW4;
    QAction* CrossHairColor1;
    QAction* pickPointColor;
    QAction* UsePointMarkers;
    QAction* About1;
    QAction* pop2X;
    QAction* pop4X;
    QAction* pop8X;
    QAction* pop16X;
    QAction* popCHW1;
    QAction* popCHW2;
    QAction* popCHW3;
    QAction* popCHW4;

    QMenu* GridPopupMenu;
    QMenu* ZoomPopupMenu;
    QToolBar* ToolBar1;
    QLabel* ThetaLabel;
    QLabel* AxisAngleLabel;
    TextTable* DataGridTable;
    TableView* DataGrid;
    QScrollArea* ScrollBox1;
    PictureView* Image1;
    // The saved patches under the point markers, one per point, taken back in reverse order.
    UndoPatches copyImage;
    QImage OriginalImage;
    QImage Image2;

    // Part of start-up: the state's start values and the numbered data table.
    void FormCreate();

    // Calibration commands and the reference-point branch of the mouse handler.
    void toolsCalibrateExecute();
    void Linear1Click();
    void SemiLog1Click();
    void LogLog1Click();

    // Mouse handlers of the picture.
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    // Repeats the last zoom copy from the picture as it is now, and the crosshair.
    void refreshZoom();

    void EditClearDataActionExecute();

    // Opening pictures and calibration files.
    void FileOpen1Accept(const QString& path);
    void openCalibrationFile(const QString& path);
    void loadBitmapPicture(const QString& path);
    void loadJpegPicture(const QString& path);
    void discardCalibration();
    void finishOpen();
    void CalibrateSaveAsAccept(const QString& name);

    // The data table's cell commands and exports.
    void editDeleteExecute();
    void editCopyExecute();
    void editCutExecute();
    void editPasteExecute();
    void FileSaveAsASCIIAccept(const QString& path);
    void FileSaveAsExcelAccept(const QString& path);
    void FileSaveAsWordAccept(const QString& path);

    // Printing the table and the picture, all on one printer that Print Setup chooses.
    void filePrintExecute();
    void filePrintRowsExecute();
    void filePrintigAdvExecute();
    void FilePrintSetup1Execute();
    void printImageActionExecute();
    QPrinter& printer();
    TablePrintSettings printSettings;

    // Saving the picture; `type` counts the dialog's file types from 1 (Bitmap File, Jpeg File).
    void ImageFileSaveAsAccept(const QString& path, int type);

    // The dialogs of the file commands, each remembering the file chosen last.
    FileCommandDialog FileOpen1Dialog{
        FileCommandDialog::Mode::Open,
        QStringLiteral("Bitmap Images (*.bmp)|*.bmp|Jpeg Images (*.jpg, "
                       "*.jpeg)|*.jpg;*.jpeg|Calibration Files "
                       "(*.cal)|*.cal|All Files|*.*")};
    FileCommandDialog CalibrateSaveAsDialog{
        FileCommandDialog::Mode::Save,
        QStringLiteral("Calibration File (*.cal)|*.cal|All Files (*.*)|*.*")};
    FileCommandDialog FileSaveAsASCIIDialog{FileCommandDialog::Mode::Save,
                                            QStringLiteral("ASCII Files|*.txt|All Files|*.*"),
                                            QStringLiteral("txt")};
    FileCommandDialog FileSaveAsExcelDialog{FileCommandDialog::Mode::Save,
                                            QStringLiteral("Excel Files|*.xlsx|All Files|*.*"),
                                            QStringLiteral("xlsx")};
    FileCommandDialog FileSaveAsWordDialog{FileCommandDialog::Mode::Save,
                                           QStringLiteral("MS Word Files|*.docx|All Files|*.*"),
                                           QStringLiteral("docx")};
    FileCommandDialog ImageFileSaveAsDialog{
        FileCommandDialog::Mode::Save, QStringLiteral("Bitmap File|*.bmp|Jpeg File|*.jpg;*.jpeg")};

    // View options and the About box.
    void ViewZoom1Click();
    void optionsMag2XExecute();
    void optionsMag4XExecute();
    void optionsMag8XExecute();
    void optionsMag16XExecute();
    void optionsWidth1Execute();
    void optionsWidth2Execute();
    void optionsWidth3Execute();
    void opionsWidth4Execute();
    void CrossHairColor1Click();
    void pickPointColorClick();
    void About1Click();
    void HelpContents1Execute();
    // The user manual beside the program file, and the window that shows it.
    QString helpFile;
    HelpWindow* helpWindow = nullptr;
    // One colour dialog serves both colour commands and keeps the colour chosen last.
    QColorDialog* ColorDialog1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createCommands();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createCentralArea();
    void wireCommands();
    void plotTypeChosen(QAction* item);
    void calibrationMouseDown(Qt::MouseButton button, int x, int y);
    void setMagnification(double factor, QAction* item, QAction* popItem);
    void setCrossHairWidth(int width, QAction* item, QAction* popItem);
    // Makes a picture just read the shown and the unmarked picture, with no saved patches.
    void installPicture(const QImage& picture);
    void capturePoint(int x, int y);
    void takeBackPoint();
    // The picture to draw on; a blank one of the control's size when none was opened yet.
    QImage& drawingPicture();

    MainWindowState state_;
    std::unique_ptr<QPrinter> printer_;
    QLabel* statusPanels_[5];
};

extern TForm1* Form1;

// The placeholder shown when a calibration file names a picture that is missing.
QImage missingPicturePlaceholder();

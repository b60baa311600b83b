#pragma once

#include "core/Calibration.h"
#include "core/Curve.h"
#include "core/TableRows.h"
#include "core/TakenPoint.h"
#include "core/TextTable.h"
#include "io/export/CsvExport.h"
#include "io/project/ProjectData.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QUndoStack>
#include <QVector>
#include <functional>
#include <optional>

struct CalibrationFileContents;

// The document every window shares: the picture as it was read, its file name, the plot type, the
// reference table and the calibration in force, the data table, the named curves with the points
// taken, and the marker options. The table shows curve k (from 0) in columns 2k + 1 and 2k + 2,
// its n-th point in row n; with one curve the headers are "X" and "Y", with more they carry the
// curves' names. Columns right of the curves' hold pasted text only. Markers are not part of the
// picture: the views draw them over it, and markedPicture() burns them in for saving and printing.
// Every edit is a command on one undo stack; the tables are read-only from outside. A command that
// reads files builds the new state aside and installs it only when everything was read, and clears
// the undo stack.
class Session : public QObject {
    Q_OBJECT
public:
    // What a capture did; the windows tell the user why a point was refused.
    enum class CaptureResult { Added, TableFull, NotCalibrated, NoValue };

    // What a click on the picture does: take a data point, pick a reference point, or set up an
    // extraction.
    enum class InputMode { Digitize, ReferencePick, Extraction };

    // What opening a calibration file found besides the table itself.
    struct CalibrationFileResult {
        SolveOutcome solve;         // the file's points solved under the current plot type
        QString missingPicturePath; // set when the picture could not be found or read by type
        bool pictureIsMissing = false;
        bool pictureIsWrongType = false;
    };

    // The name of a session with no picture opened, and the one shown for a missing picture.
    static const QString kUntitled;
    static const QString kMissingPictureName;
    // The name of a picture pasted from the clipboard: it has no file until it is saved, and the
    // windows show it as kUntitled. Unlike kUntitled it is a picture opened for digitizing.
    static const QString kPastedPictureName;
    // The size of the blank picture drawn on when points are taken with no picture opened.
    static constexpr int kBlankWidth = 481;
    static constexpr int kBlankHeight = 401;

    explicit Session(QObject* parent = nullptr);

    // The picture as it was read, without markers; null until a picture is opened or drawn on.
    const QImage& picture() const { return m_picture; }
    // The picture with the markers of the points burnt in, as it is saved and printed.
    QImage markedPicture() const;
    const QString& pictureFileName() const { return m_pictureFileName; }
    bool hasOpenedPicture() const { return m_pictureFileName != kUntitled; }
    const QString& calibrationFileName() const { return m_calibrationFileName; }

    PlotType plotType() const { return m_plotType; }
    const TextTable& referenceTable() const { return m_referenceTable; }
    int referencePointCount() const { return m_referencePointCount; }
    // The four-point axes mode: two picks on the X axis and two on the Y axis calibrate instead
    // of the three reference points. Picks and typed values then go into the axes table.
    bool axesMode() const { return m_axesMode; }
    const TextTable& axesTable() const { return m_axesTable; }
    int axesPointCount() const { return m_axesPointCount; }
    // Why the calibration cannot be written to a calibration file now, or an empty text.
    QString calibrationFileRefusal() const;
    const std::optional<Calibration>& calibration() const { return m_calibration; }
    bool isCalibrated() const { return m_calibration.has_value(); }
    // The toolbar's angle texts: "θ = " and "Axis Angle = ", with the degrees while calibrated.
    QString thetaText() const;
    QString axisAngleText() const;
    // The data position of a picture position under the calibration in force.
    DataPoint dataAt(QPointF position) const;

    const TextTable& dataTable() const { return m_dataTable; }
    // The curves, at least one; clicks, extractions and take-backs go to the current one.
    const QVector<Curve>& curves() const { return m_curves; }
    int currentCurve() const { return m_currentCurve; }
    int pointCount() const { return int(points().size()); }
    // The points of the current curve, in the order of their rows, with their markers.
    const QVector<TakenPoint>& points() const { return m_curves[m_currentCurve].points; }
    // Where the points of the current curve were taken on the picture, in order.
    QVector<QPointF> pointPositions() const;
    // The picture positions of the extracted points of every curve.
    QVector<QPointF> extractedPositions() const;

    bool markersOn() const { return m_markersOn; }
    // The colour of the current curve: the marker colour of the points taken next.
    const QColor& markerColor() const { return m_curves[m_currentCurve].colour; }

    // The mode entered last and not yet left; Digitize when none is. A dialog enters its mode
    // when it shows and leaves it when it hides, so closing one gives the clicks back to the
    // mode of the window still open.
    InputMode inputMode() const;
    void enterInputMode(InputMode mode);
    void leaveInputMode(InputMode mode);

    // Every edit of the document is a command on this stack; Edit > Undo and Redo follow it.
    QUndoStack& undoStack() { return m_undoStack; }
    const QUndoStack& undoStack() const { return m_undoStack; }

    // Installs a picture read elsewhere under a file name; the points go and the undo stack is
    // cleared.
    void setPicture(const QImage& picture, const QString& fileName);
    // Names the picture by the file it was just saved to; the points and markers stay.
    void setPictureFileName(const QString& fileName) { m_pictureFileName = fileName; }
    // Reads a calibration file, then its picture, then solves its points, and only then installs
    // the table, the picture and the calibration together. A file or picture that cannot be read
    // throws and changes nothing. A picture that is missing (or not of a kind read) leaves the
    // placeholder picture and no calibration, as the result tells.
    CalibrationFileResult replaceFromCalibrationFile(const QString& path);
    // Installs what readCalibrationFile read from the file at `path` (on a worker thread, say)
    // into `table`, solving its points as replaceFromCalibrationFile does.
    CalibrationFileResult installCalibrationFile(const QString& path, const TextTable& table,
                                                 const CalibrationFileContents& contents);
    // Writes the reference table with the picture's path to a calibration file.
    void saveCalibration(const QString& path);
    // The document as a project keeps it: the tables, the calibration, the curves and the marker
    // options. The picture's location and the windows' settings are the caller's.
    // With `dataCells`, the data table's texts are left out of the project and come there instead,
    // taken at once: a snapshot for the window's thread, completed elsewhere.
    ProjectData project(SharedTableCells* dataCells = nullptr) const;
    // Installs a project read from a file, with its picture read under `pictureName`, as one
    // open: the undo stack starts afresh and unmodified. A project whose table has no room for
    // its curves' points throws UserError and changes nothing.
    void installProject(const ProjectData& project, const QImage& picture,
                        const QString& pictureName);
    // Whether anything was changed since the document was opened or saved last.
    bool isModified() const { return !m_undoStack.isClean(); }
    // The document was saved as it is now.
    void markSaved() { m_undoStack.setClean(); }
    // The document holds work that no file has, as restored work does, though nothing was undone.
    void markUnsaved() { m_undoStack.resetClean(); }
    // The points of every curve in data units at full precision, as the CSV export writes them.
    QVector<CsvCurve> csvCurves() const;
    // Drops the calibration in force and empties the reference table, as part of opening a
    // picture: not an edit that can be undone.
    void discardCalibration();

    // The commands below are edits: each is pushed on the undo stack when it changed something.

    // Changes the plot type; any calibration in force is dropped. True when one was in force.
    bool setPlotType(PlotType type);
    // Switches between the three reference points and the four axis points; a dialog edit.
    void setAxesMode(bool on);
    // Puts a picture position into the next empty row of the reference table, or of the axes
    // table in the axes mode; its row, or 0 when all rows are taken.
    int addReferencePoint(QPointF position);
    void takeBackReferencePoint();
    // A value typed into a cell of the reference table, or of the axes table.
    void setReferenceCell(int col, int row, const QString& text);
    void setAxesCell(int col, int row, const QString& text);
    // Fills the axes table with four points and their values under a plot type, in the axes
    // mode, as one dialog edit; nothing is solved until the user presses Calibrate.
    void fillAxes(const QPointF (&picks)[4], const QString (&values)[4], PlotType plotType);
    // The calibration dialog's edits between these two calls form one undo step. Cancelling puts
    // the table and its point count back as they were at the start, in one more step; the
    // calibration in force is not touched.
    void beginReferenceEdit();
    void endReferenceEdit();
    void cancelReferenceEdit();
    // Empties the table of the current mode and drops the calibration.
    void resetReferencePoints();
    // Solves the reference table; on success the result is the calibration in force. A refusal
    // keeps the calibration that was in force; a cell that is not a number throws.
    SolveOutcome solve();

    // Takes a point at a picture position: its data values into the next row, with a marker when
    // point markers are on.
    CaptureResult addPoint(QPointF position);
    // Takes the last point back, emptying its row; when the last rows came from an extraction,
    // the whole extraction goes.
    void takeBackPoint();
    // Appends the data values of picture positions as rows after the points taken, as one
    // extraction: the table grows past its rows when needed, and no marker is numbered (the views
    // show extracted points over the picture). Positions without a data value are left out.
    // Returns the rows added; throws UserError when not calibrated or the table would grow too
    // large, changing nothing.
    int addExtraction(const QVector<QPointF>& positions);
    // Empties the data table; the points of every curve go.
    void clearPoints();

    // Adds an empty curve with a name and a colour no other curve has, after the others, and
    // makes it current. Returns its index.
    int addCurve();
    // Throws UserError for a name that is empty, holds a tab or line break, or names another
    // curve, changing nothing.
    void renameCurve(int curve, const QString& name);
    // Gives a curve a colour, the markers of its points included.
    void recolourCurve(int curve, const QColor& colour);
    // Deletes a curve with its points and its columns; the last curve cannot go.
    void deleteCurve(int curve);
    // Makes a curve the one clicks go to. A choice, not an edit: it is not undone, but an undo of
    // an edit that added or deleted curves puts back the current curve with them.
    void setCurrentCurve(int curve);
    // The first and second column of a curve in the data table.
    static int curveXColumn(int curve) { return 2 * curve + 1; }
    static int curveYColumn(int curve) { return 2 * curve + 2; }
    // The cell commands of the data table: they change cells only, never the points taken.
    void deleteCells(const QRect& cells, const QString& commandText);
    // Pastes clipboard text with its first cell at (col, row); throws UserError for text that
    // does not fit, changing nothing.
    void pasteCells(int col, int row, const QString& text);

    void setMarkersOn(bool on) { m_markersOn = on; }
    // Colours the points taken next in the current curve; its points taken before keep theirs.
    void setMarkerColor(const QColor& color);

signals:
    // A new picture replaced the old one, perhaps of another size, under a new name.
    void pictureReplaced();
    void calibrationChanged();
    void plotTypeChanged();
    void referencePointsChanged();
    void pointsChanged();
    // Curves were added, deleted, renamed or recoloured, or another one became current.
    void curvesChanged();
    void inputModeChanged();

private:
    // The reference side of the document, as an edit of it remembers it.
    struct ReferenceState {
        TableRows table;
        int pointCount = 0;
        PlotType plotType = PlotType::Linear;
        std::optional<Calibration> calibration;
        SolveOutcome solved;
        TableRows axesTable;
        int axesPointCount = 0;
        bool axesMode = false;
    };
    ReferenceState referenceState() const;
    void restoreReferenceState(const ReferenceState& state);
    // Runs an edit of the reference side and pushes it as a command when it changed anything;
    // while the calibration dialog is open, a dialog edit joins the dialog's undo step.
    void editReference(const QString& text, const std::function<void()>& change,
                       bool dialogEdit = true);
    // Runs an edit of the data table and the points and pushes it as a command when it changed
    // anything. The edit touches no row before firstRow or from endRow on, unless it grows the
    // table there, and keeps the first keptPoints points.
    void editData(const QString& text, int firstRow, int endRow, int keptPoints,
                  const std::function<void()>& change);
    void restoreData(const TableRows& rows, int curve, int keptPoints,
                     const QVector<TakenPoint>& tail);
    // Runs an edit of the curves and the whole data table and pushes it as a command when it
    // changed anything.
    void editCurves(const QString& text, const std::function<void()>& change);
    void restoreCurves(const TableRows& table, const QVector<Curve>& curves, int current);
    // Writes the curves' header texts: "X" and "Y" for a single curve, with the names for more.
    void writeCurveHeaders();
    Curve& current() { return m_curves[m_currentCurve]; }
    // Ends the calibration dialog's undo step so far, before an edit that is not part of it.
    void closeReferenceMacro();

    // The reference table the calibration is solved from: the reference table itself, or the
    // three points the axes table gives in the axes mode (written into `scratch`).
    const TextTable* solvingTable(TextTable& scratch, SolveOutcome& refusal) const;

    void installPicture(const QImage& picture, const QString& fileName);
    void installCalibration(const Calibration& calibration, const SolveOutcome& outcome);
    void dropCalibration();
    void clearPointState();
    // Adds numbered rows to the data table up to `rowCount` rows.
    void growDataTable(int rowCount);
    // The number of trailing points that came from the same extraction as the last one.
    int lastExtractionSize() const;

    QImage m_picture;
    QString m_pictureFileName;
    QString m_calibrationFileName;
    PlotType m_plotType = PlotType::Linear;
    TextTable m_referenceTable;
    int m_referencePointCount = 0;
    TextTable m_axesTable;
    int m_axesPointCount = 0;
    bool m_axesMode = false;
    std::optional<Calibration> m_calibration;
    SolveOutcome m_solved; // the angle texts of the calibration in force
    TextTable m_dataTable;
    QVector<Curve> m_curves;
    int m_currentCurve = 0;
    int m_extractionsMade = 0;
    bool m_markersOn = true;
    QVector<InputMode> m_inputModes;

    QUndoStack m_undoStack;
    // While the calibration dialog is open: the table as it was opened, for Cancel, and whether
    // its undo step has begun.
    bool m_referenceEditOpen = false;
    bool m_referenceMacroOpen = false;
    TableRows m_referenceAtOpen;
    int m_referenceCountAtOpen = 0;
    TableRows m_axesAtOpen;
    int m_axesCountAtOpen = 0;
    bool m_axesModeAtOpen = false;
};

#pragma once

#include "core/Calibration.h"
#include "core/MarkerUndo.h"
#include "core/TextTable.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QVector>
#include <optional>

struct CalibrationFileContents;

// The document every window shares: the picture with its markers, its file name, the plot type,
// the reference table and the calibration in force, the data table with the points taken, and the
// marker options. It changes only through its commands, which announce what changed; a command
// that reads files builds the new state aside and installs it only when everything was read.
class Session : public QObject {
    Q_OBJECT
public:
    // What a capture did; the windows tell the user why a point was refused.
    enum class CaptureResult { Added, TableFull, NotCalibrated, NoValue };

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
    // The most points the data table takes.
    static constexpr int kMaxPoints = MarkerUndo::capacity;
    // The size of the blank picture drawn on when points are taken with no picture opened.
    static constexpr int kBlankWidth = 481;
    static constexpr int kBlankHeight = 401;

    explicit Session(QObject* parent = nullptr);

    // The picture as shown, markers included; null until a picture is opened or drawn on.
    const QImage& picture() const { return m_picture; }
    const QString& pictureFileName() const { return m_pictureFileName; }
    bool hasOpenedPicture() const { return m_pictureFileName != kUntitled; }
    const QString& calibrationFileName() const { return m_calibrationFileName; }

    PlotType plotType() const { return m_plotType; }
    const TextTable& referenceTable() const { return m_referenceTable; }
    TextTable& referenceTable() { return m_referenceTable; }
    int referencePointCount() const { return m_referencePointCount; }
    const std::optional<Calibration>& calibration() const { return m_calibration; }
    bool isCalibrated() const { return m_calibration.has_value(); }
    // The toolbar's angle texts: "θ = " and "Axis Angle = ", with the degrees while calibrated.
    QString thetaText() const;
    QString axisAngleText() const;
    // The data position of a picture position under the calibration in force.
    DataPoint dataAt(QPointF position) const;

    const TextTable& dataTable() const { return m_dataTable; }
    TextTable& dataTable() { return m_dataTable; }
    int pointCount() const { return m_pointCount; }
    // Where the points were taken on the picture, in order.
    const QVector<QPointF>& pointPositions() const { return m_pointPositions; }

    bool markersOn() const { return m_markersOn; }
    const QColor& markerColor() const { return m_markerColor; }

    // Installs a picture read elsewhere under a file name; the points and markers go.
    void setPicture(const QImage& picture, const QString& fileName);
    // Names the picture by the file it was just saved to; the points and markers stay.
    void setPictureFileName(const QString& fileName) { m_pictureFileName = fileName; }
    // Reads a calibration file, then its picture, then solves its points, and only then installs
    // the table, the picture and the calibration together. A file or picture that cannot be read
    // throws and changes nothing. A picture that is missing (or not a BMP or JPEG) leaves the
    // placeholder picture and no calibration, as the result tells.
    CalibrationFileResult replaceFromCalibrationFile(const QString& path);
    // Installs what readCalibrationFile read from the file at `path` (on a worker thread, say)
    // into `table`, solving its points as replaceFromCalibrationFile does.
    CalibrationFileResult installCalibrationFile(const QString& path, const TextTable& table,
                                                 const CalibrationFileContents& contents);
    // Writes the reference table with the picture's path to a calibration file.
    void saveCalibration(const QString& path);
    // Drops the calibration in force and empties the reference table.
    void discardCalibration();

    // Changes the plot type; any calibration in force is dropped. True when one was in force.
    bool setPlotType(PlotType type);
    // Puts a picture position into the next empty row of the reference table; its row, or 0
    // when all three rows are taken.
    int addReferencePoint(QPointF position);
    void takeBackReferencePoint();
    // Remembers the reference table so that the edits that follow can be cancelled.
    void beginReferenceEdit();
    void cancelReferenceEdit();
    // Empties the reference table and drops the calibration.
    void resetReferencePoints();
    // Solves the reference table; on success the result is the calibration in force. A refusal
    // keeps the calibration that was in force; a cell that is not a number throws.
    SolveOutcome solve();

    // Takes a point at a picture position: its data values into the next row, its marker into
    // the picture (with the pixels under it saved for taking it back).
    CaptureResult addPoint(QPointF position);
    // Takes the last point back, restoring the pixels under its marker; when the last thing added
    // was an extraction, the whole extraction goes.
    void takeBackPoint();
    // Appends the data values of picture positions as rows after the points taken, as one
    // extraction: the table grows past its rows when needed, and no marker is drawn (the views
    // show extracted points over the picture). Positions without a data value are left out.
    // Returns the rows added; throws UserError when not calibrated or the table would grow too
    // large, changing nothing.
    int addExtraction(const QVector<QPointF>& positions);
    // Whether the rows added last came from an extraction, which undoExtraction takes back.
    bool canUndoExtraction() const;
    // Empties the rows of the last extraction, gives back the texts they replaced and the table's
    // size before it.
    void undoExtraction();
    // The picture positions of the extracted points still in the table.
    QVector<QPointF> extractedPositions() const;
    // Empties the data table and restores the unmarked picture.
    void clearPoints();

    void setMarkersOn(bool on) { m_markersOn = on; }
    void setMarkerColor(const QColor& color) { m_markerColor = color; }

signals:
    // A part of the picture changed (a marker drawn or taken back).
    void pictureChanged(const QRect& area);
    // A new picture replaced the old one, perhaps of another size, under a new name.
    void pictureReplaced();
    void calibrationChanged();
    void referencePointsChanged();
    void pointsChanged();

private:
    void installPicture(const QImage& picture, const QString& fileName);
    void installCalibration(const Calibration& calibration, const SolveOutcome& outcome);
    void dropCalibration();
    void clearPointState();
    // Adds numbered rows to the data table up to `rowCount` rows.
    void growDataTable(int rowCount);
    // The picture to draw markers on: a blank one when none was opened, and never shared.
    QImage& drawingPicture();
    // A palette picture whose palette has nothing near the marker colour is drawn on in colour,
    // its palette form kept to come back when the markers drawn since are taken back.
    void convertForMarkerColour();
    void takeBackMarker(QRect& changed);

    QImage m_picture;
    QString m_pictureFileName;
    QString m_calibrationFileName;
    PlotType m_plotType = PlotType::Linear;
    TextTable m_referenceTable;
    int m_referencePointCount = 0;
    TextTable m_referenceSnapshot;
    int m_referenceSnapshotCount = 0;
    std::optional<Calibration> m_calibration;
    SolveOutcome m_solved; // the angle texts of the calibration in force
    TextTable m_dataTable;
    int m_pointCount = 0;
    QVector<QPointF> m_pointPositions;
    // One extraction's rows, with what they replaced, so that it can be taken back in one step.
    struct Extraction {
        int firstRow = 0;
        int count = 0;
        int rowCountBefore = 0;
        QStringList replacedTexts; // X and Y of each row overwritten, in turn
    };
    QVector<Extraction> m_extractions;
    MarkerUndo m_markerUndo;
    QImage m_paletteOriginal;
    int m_markersBeforeConversion = 0;
    bool m_markersOn = true;
    QColor m_markerColor = Qt::black;
};

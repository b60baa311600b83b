#pragma once

#include "core/Calibration.h"
#include "core/CurveExtraction.h"
#include "core/TakenPoint.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVector>

// A table's texts as shown, row by row, header cells included; every row has the same length.
using TableTexts = QVector<QVector<QString>>;

// A table's cells as TextTable::cellTexts gives them: shared with the table, not copied, so that
// they are taken at once; texts() makes the rows.
struct SharedTableCells {
    QVector<QString> cells;
    int colCount = 0;
    TableTexts texts() const;
};

// A named curve with its colour and its points, each with its picture position at full precision,
// the extraction that took it (0 for a hand pick) and its marker.
struct ProjectCurve {
    QString name;
    QColor colour;
    QVector<TakenPoint> points;
};

// The extraction dialog's settings. The colour is invalid until one was taken from the picture.
struct ProjectExtraction {
    QColor colour;
    int tolerance = 20; // 0..100
    ExtractionSpacing::Mode spacingMode = ExtractionSpacing::Mode::PixelStep;
    // Pixels along X (at least 1), a step in data X (above 0), or a whole count of points (2 to
    // maxExtractedPoints), after spacingMode.
    double spacingValue = 5;
};

// Everything a project file keeps of the work on one figure. Colours are kept as 8-bit ARGB.
struct ProjectData {
    // The picture's location as formatPictureLocation writes it, with an absolute file path, and
    // the same location with the file path relative to the project's folder. Either may be empty
    // (a pasted picture has no file).
    QString picturePath;
    QString pictureRelativePath;
    // The picture itself as a PNG file, when it was pasted or the user chose to keep it inside the
    // project; empty otherwise.
    QByteArray embeddedPng;

    PlotType plotType = PlotType::Linear;
    TableTexts referenceTable;
    int referencePointCount = 0; // 0..3
    // The calibration dialog's four-point axes mode: whether it calibrates, its table as shown
    // (empty in files made before the mode came) and the points picked, 0..4.
    bool axesMode = false;
    TableTexts axesTable;
    int axesPointCount = 0;
    // Whether a calibration of the reference table was in force; it is solved again on opening.
    bool calibrated = false;
    // The whole data table as shown, header row and number column included, so that typed and
    // pasted texts come back as they were.
    TableTexts dataTable;

    QVector<ProjectCurve> curves;
    int currentCurve = 0; // an index into curves; 0 when there are none

    ProjectExtraction extraction;
    double viewZoom = 1;
    bool calibrationGridShown = false;
    QColor gridColour = QColor(0, 170, 0);
    bool markersOn = true;
    QColor markerColour = Qt::black;
};

// Exact equality: doubles compare by their bits, so 0.0 differs from -0.0 and every digit counts.
bool operator==(const ProjectCurve& a, const ProjectCurve& b);
bool operator!=(const ProjectCurve& a, const ProjectCurve& b);
bool operator==(const ProjectExtraction& a, const ProjectExtraction& b);
bool operator!=(const ProjectExtraction& a, const ProjectExtraction& b);
bool operator==(const ProjectData& a, const ProjectData& b);
bool operator!=(const ProjectData& a, const ProjectData& b);

#pragma once

#include "io/export/ClipboardText.h"
#include "io/project/ProjectData.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// A project file (.kurvex) is a zip archive of two members: project.json, the work as JSON, and,
// when the picture is kept inside the project, picture.png. project.json is one object:
//
//   "format": "kurvex-project", "version": 2,
//   "picture": {"path": text, "relativePath": text, "embedded": true or false},
//   "plotType": "linear", "semi-log", "log-log" or "log-x",
//   "reference": {"table": table, "pointCount": 0..3, "calibrated": true or false,
//                 "axes": {"mode": true or false, "table": table, "pointCount": 0..4}},
//   "dataTable": table,
//   "curves": [{"name": text, "colour": colour, "points": [point, ...]}, ...],
//   "currentCurve": index,
//   "extraction": {"colour": colour or "", "tolerance": 0..100,
//                  "spacing": "pixels", "data-x" or "count", "spacingValue": number},
//   "view": {"zoom": number, "calibrationGrid": true or false, "gridColour": colour},
//   "markers": {"on": true or false, "colour": colour}
//
// A table is a list of rows, each a list of texts, all rows of one length. A colour is
// "#aarrggbb" in lower-case hexadecimal. A number is a text holding the shortest decimal form that
// reads back to the same double, bit for bit (JSON numbers lose the sign of zero), always finite.
// A point is [x, y, extraction, marked, markerColour, replacedX, replacedY]: the picture position
// as two numbers, the number of the extraction that took it (0 for a hand pick), whether a
// numbered marker shows it, its marker's colour and the texts its row held before an extraction.
// Every key must be there and no other, but for "axes", which version 1 (written before the two
// points on each axis and Log X) does not have; a later format gets a higher version, so that an
// older Kurvex says it is newer instead of calling it damaged.

inline constexpr int kProjectFormatVersion = 2;

// Limits that keep a bad file from making the reader allocate without bound. The writer refuses a
// project beyond them, so every project saved opens again.
inline constexpr qint64 kMaxProjectJsonBytes = qint64(256) * 1024 * 1024;
inline constexpr qint64 kMaxProjectPictureBytes = qint64(256) * 1024 * 1024;
inline constexpr qint64 kMaxProjectFileBytes =
    kMaxProjectJsonBytes + kMaxProjectPictureBytes + 1024 * 1024;
inline constexpr int kMaxProjectCurves = 1000;
// A curve is a column pair of the data table, so it has at most as many points as the table rows.
inline constexpr qint64 kMaxProjectCurvePoints = pasteRowLimit;
inline constexpr qint64 kMaxProjectPoints = 2 * pasteRowLimit;
// Tables are held to the limits of a paste, texts (cells, names, paths) to the longest a cell
// takes.
inline constexpr qint64 kMaxProjectTableRows = pasteRowLimit;
inline constexpr qint64 kMaxProjectTableCols = pasteColLimit;
inline constexpr qint64 kMaxProjectTableCells = pasteCellLimit;
inline constexpr qint64 kMaxProjectTextLength = pasteCellTextLimit;

// A picture as the PNG file a project keeps inside it. Throws UserError when it cannot be encoded.
QByteArray projectPictureBytes(const QImage& picture);

// The project file's bytes for `data`. Throws UserError when the archive cannot be made.
QByteArray projectBytes(const ProjectData& data);

// Writes `data` to `path` as a project file. The archive is read back and must give `data` again
// exactly before it replaces anything; the file is replaced atomically, so a failed save keeps
// the file that was there. Throws UserError "Cannot create file <path>: <reason>".
void writeProjectFile(const ProjectData& data, const QString& path);

// Reads a project from the bytes of a project file, checking every member, key, type, range and
// count; a file of a newer format is refused with a message naming its version. Throws UserError
// with a sentence saying what is wrong.
ProjectData readProjectBytes(const QByteArray& bytes);

// Reads the project file at `path` (at most kMaxProjectFileBytes) as readProjectBytes does.
// Throws UserError "Cannot open the project <path>. <reason>".
ProjectData readProjectFile(const QString& path);

// The location of `picturePath` (a location as formatPictureLocation writes it) with its file path
// relative to the folder of the project file at `projectPath`; empty for an empty location.
QString projectRelativeLocation(const QString& picturePath, const QString& projectPath);

// Where the project's picture is now, as a location with an absolute file path: the absolute
// location when its file exists, else the relative one resolved against the project's folder,
// else a file of the same name beside the project (a folder moved with its pictures), else empty.
// PDF page and resolution are kept.
QString resolveProjectPicture(const ProjectData& data, const QString& projectPath);

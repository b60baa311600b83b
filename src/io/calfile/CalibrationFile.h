#pragma once

#include "core/TextTable.h"

#include <QByteArray>
#include <QString>

// Calibration files keep the reference table as a sequence of binary component-stream records: a
// table record with the sizes, then one record per cell with text or properties (column by
// column, top to bottom), each formatted cell followed by a record of its properties.

// The file's bytes for `grid`. `id` identifies the table's window; readers ignore it.
QByteArray writeCalibrationRecords(const TextTable& grid, qint32 id);

// Reads calibration records into `grid`. The whole input is checked before the grid is touched:
// a bad file throws UserError and leaves the grid exactly as it was. A table of more than
// tableColLimit columns or a million cells is a bad file.
void readCalibrationRecords(const QByteArray& bytes, TextTable& grid);

// Writes the records through a temporary file beside `path` that replaces it only when complete,
// so a failed save keeps the file that was there. Throws "Cannot create file <path>".
void saveCalibrationFile(const TextTable& grid, const QString& path, qint32 id);

// Reads the file at `path` into `grid` as readCalibrationRecords does. Throws "Cannot open file
// <path>" when it cannot be read, and refuses files too large to be calibration files.
void loadCalibrationFile(const QString& path, TextTable& grid);

// The name a calibration is saved under: the chosen name when it contains ".cal" (lower case,
// anywhere), else the chosen name followed by ".cal".
QString calibrationSavePath(const QString& chosenName);

#pragma once

#include "io/pictures/PdfDocument.h"

#include <QImage>
#include <QString>

class TextTable;

// What opening a calibration file reads besides its reference table: the picture it names.
struct CalibrationFileContents {
    QString picturePath;             // the picture path, made absolute where the file was found
    QImage picture;                  // null when the picture is missing or not of a kind read
    bool pictureIsMissing = false;   // no file at the picture path
    bool pictureIsWrongType = false; // a file, but not a picture the program reads
};

// Reads the calibration file at `path` into `table` (which holds the reference table in force
// when called), takes the picture path out of its corner cell and reads that picture. A relative
// picture path that names no file here is taken relative to the calibration file, so that a
// calibration and its picture can move together. Nothing else is touched, so this runs on a
// worker thread; `control` stops a PDF page being rendered and other long reads. Throws the
// readers' UserError when the file or its picture cannot be read.
CalibrationFileContents readCalibrationFile(const QString& path, TextTable& table,
                                            const PdfRenderControl& control = {});

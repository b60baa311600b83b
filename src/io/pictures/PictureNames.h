#pragma once

#include <QString>
#include <QStringList>

// The kind of a file is told by the suffix of its file name, compared without case: cameras and
// scanners write upper-case names (PLOT.JPG, SCAN.TIF). Folder names and earlier dots in the file
// name play no part, so "graph.bmp.cal" is a calibration file and "pics.bmp/plot.png" a PNG.

enum class PictureKind { Unknown, Bitmap, Jpeg, Png, Tiff, Gif, WebP, Pdf };

// The kind of picture file the path names: .bmp, .jpg/.jpeg, .png, .tif/.tiff, .gif, .webp, .pdf.
PictureKind pictureKindOfName(const QString& path);

// True for .bmp files.
bool isBitmapName(const QString& path);

// True for .jpg and .jpeg files.
bool isJpegName(const QString& path);

// True for .pdf files.
bool isPdfName(const QString& path);

// True for .cal files.
bool isCalibrationName(const QString& path);

// True for .kurvex files, the projects.
bool isProjectName(const QString& path);

// True when the path names a picture file of a kind this system can read.
bool isReadablePictureName(const QString& path);

// The file-name patterns of every picture kind this system can read, lower case ("*.bmp",
// "*.jpg", ...), for an "All Pictures" filter. TIFF and WebP need Qt's image format plugins and
// are left out where those are missing.
QStringList readablePicturePatterns();

// The names of the kinds this system can read, for messages: "BMP", "JPEG", "PNG", "TIFF", "GIF",
// "WebP", "PDF" (TIFF and WebP only where Qt's image format plugins are installed).
QStringList readablePictureKindNames();

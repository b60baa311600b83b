#pragma once

#include <QString>

// Where a calibration's picture comes from: a picture file, or one page of a PDF file rendered at
// a resolution. A calibration file keeps it as one text, the picture path: a picture file's path
// as it is, a PDF page as the PDF's path followed by "#page=<number>&dpi=<resolution>", e.g.
// "paper.pdf#page=3&dpi=300", so that opening the calibration renders the same pixels again.
struct PictureLocation {
    QString filePath;
    int pdfPageNumber = 0; // counted from 1; 0 for a picture file
    int dpi = 0;

    bool isPdfPage() const { return pdfPageNumber > 0; }
};

// The picture path for `location`: the file path alone, or with the page and resolution.
QString formatPictureLocation(const PictureLocation& location);

// Reads a picture path. A path is a PDF page only when the text before its last '#' names a .pdf
// file and the text after it is exactly "page=<n>&dpi=<d>" with n and d whole numbers from 1 on;
// every other path, one whose file name contains '#' among them, is a plain file path. (Whether
// the page exists and the resolution is one the renderer accepts is told when rendering.)
PictureLocation parsePictureLocation(const QString& picturePath);

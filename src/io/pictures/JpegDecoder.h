#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <atomic>

// Decodes the JPEG file at `path` at full size with libjpeg's floating-point inverse DCT, in one
// pass and without block smoothing. Colour pictures give a Format_RGB888 picture; greyscale ones a
// Format_Indexed8 picture whose palette holds the (at most 236) grey levels libjpeg quantised
// them to.
// Throws UserError: "Cannot open file <path>" when the file cannot be opened, "JPEG error #<n>"
// with libjpeg's message number when the data is not a complete, undamaged JPEG picture, and a
// plain message for pictures that are too large or in a colour space other than colour or grey.
// Setting `cancelled` from another thread stops the read with "Reading <path> was cancelled".
QImage readJpegPicture(const QString& path, const std::atomic<bool>* cancelled = nullptr);

// The same for the bytes of a JPEG file.
QImage decodeJpeg(const QByteArray& bytes);

#pragma once

#include <QRect>
#include <QSize>

class QImage;
class QPainter;

// Where a picture goes on the page: as wide as the printable width, its height scaled by the
// same factor (height / width times the printable width, truncated), at the origin. Fails for a
// picture without width.
QRect picturePrintRect(QSize picture, int printableWidth);

// Prints the picture stretched to the printable width at the top-left of the printable area, on
// one page: whatever falls below the area is cut off.
void printPicture(QPainter& painter, const QRect& printablePageRect, const QImage& picture);

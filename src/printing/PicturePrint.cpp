#include "printing/PicturePrint.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <climits>
#include <cmath>

namespace {

// The context of these messages in the translation catalogues.
struct PrintingText {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

} // namespace

QRect picturePrintRect(QSize picture, int printableWidth) {
    if (picture.width() <= 0 || picture.height() <= 0)
        throw UserError(PrintingText::tr("The picture is empty and cannot be printed"));
    const double height = std::trunc(double(picture.height()) / picture.width() * printableWidth);
    // Only the part on the page is drawn, so a height beyond any page can be capped.
    return QRect(0, 0, printableWidth, int(std::min(height, double(INT_MAX))));
}

void printPicture(QPainter& painter, const QRect& printablePageRect, const QImage& picture) {
    const QRect target = picturePrintRect(picture.size(), printablePageRect.width())
                             .translated(printablePageRect.topLeft());
    painter.save();
    painter.setClipRect(printablePageRect);
    painter.drawImage(target, picture, picture.rect());
    painter.restore();
}

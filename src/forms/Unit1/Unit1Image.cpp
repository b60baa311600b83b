// Saving the picture as shown, markers included.
#include "forms/Unit1/Unit1.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegEncoder.h"
#include "widgets/UserMessages.h"
#include "widgets/PictureView.h"
#include "widgets/WaitCursor.h"

#include <QFileInfo>

void TForm1::ImageFileSaveAsAccept(const QString& chosenPath, int type) {
    const QImage& shown = Image1->picture();
    if (shown.isNull() || shown.width() == 0 || shown.height() == 0) {
        showMessageBox(QStringLiteral("No image is currently open to save."),
                       QStringLiteral("Error"), ExclamationOk);
        return;
    }
    // The format follows the chosen type only; a name without an extension gets the type's one.
    QString path = chosenPath;
    if (QFileInfo(path).suffix().isEmpty())
        path += type == 2 ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    WaitCursor wait;
    if (type == 1)
        writeBitmapPicture(shown, path);
    else if (type == 2)
        writeJpegPicture(shown, path);
}

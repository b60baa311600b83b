#include "io/pictures/PngWriter.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

} // namespace

void writePngPicture(const QImage& picture, const QString& path) {
    const QString failureText = PictureFileText::tr("Cannot create file %1").arg(path);
    // Encoded in memory first: Qt's PNG writer loses memory when the device fails under it, and
    // the compressed file is much smaller than the picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(picture))
        throw UserError(failureText);
    writeFileAtomically(path, failureText, bytes);
}

/*
 * Tells a picture's kind from its first 16 bytes by testing fixed signatures in turn, where the
 * first match decides.
 */
#include "io/pictures/PictureSignature.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 kSignatureBytes = 16;
} // namespace

PictureKind pictureKindOfContent(const QByteArray& firstBytes) {
    // The explicit length makes signatures that hold a zero byte, as TIFF's do, compare in full
    // rather than stopping at that byte.
    const auto startsWith = [&](const char* signature, qsizetype length) {
        return firstBytes.startsWith(QByteArray::fromRawData(signature, length));
    };
    if (startsWith("\x89PNG\r\n\x1a\n", 8))
        return PictureKind::Png;
    if (startsWith("\xff\xd8\xff", 3))
        return PictureKind::Jpeg;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return PictureKind::Gif;
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4))
        return PictureKind::Tiff;
    // "WEBP" sits at bytes 8 to 11, after the RIFF size field; input shorter than 12 bytes gives a
    // shorter slice, which does not match.
    if (startsWith("RIFF", 4) && firstBytes.mid(8, 4) == "WEBP")
        return PictureKind::WebP;
    if (startsWith("%PDF-", 5))
        return PictureKind::Pdf;
    if (startsWith("BM", 2))
        return PictureKind::Bitmap;
    return PictureKind::Unknown;
}

PictureKind pictureKindOfFileContent(const QString& path) {
    if (!QFileInfo(path).isFile())
        return PictureKind::Unknown;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureKind::Unknown;
    return pictureKindOfContent(file.read(kSignatureBytes));
}

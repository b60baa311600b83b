#include "io/pictures/PngWriter.h"

#include "io/AtomicFile.h"

#include <QImageWriter>

void writePngPicture(const QImage& picture, const QString& path) {
    writeFileAtomically(path, QStringLiteral("Cannot create file ") + path,
                        [&picture](QIODevice& file) {
                            QImageWriter writer(&file, "PNG");
                            return writer.write(picture);
                        });
}

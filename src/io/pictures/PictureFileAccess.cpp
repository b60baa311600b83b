#include "io/pictures/PictureFileAccess.h"

#include "core/UserError.h"

void openPictureFile(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("Cannot open file %1").arg(file.fileName()));
}

#include "io/pictures/PictureFileAccess.h"

#include "io/pictures/PictureLimits.h"
#include "core/UserError.h"

void openPictureFile(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("Cannot open file %1").arg(file.fileName()));
    // The size of a regular file; devices without one report 0 and are bounded by the readers.
    if (file.size() > kMaxPictureFileBytes) {
        file.close();
        throw UserError(
            QStringLiteral("The file %1 is too large to be a picture").arg(file.fileName()));
    }
}

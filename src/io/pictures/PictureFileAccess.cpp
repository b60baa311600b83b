#include "io/pictures/PictureFileAccess.h"

#include "platform/KurvexError.h"

void openPictureFile(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw KurvexError(QStringLiteral("Cannot open file %1").arg(file.fileName()));
}

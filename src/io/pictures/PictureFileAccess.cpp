#include "io/pictures/PictureFileAccess.h"

#include "platform/KurvexError.h"

void openPictureFile(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw KurvexError(QStringLiteral("Cannot open file %1").arg(file.fileName()));
}

void saveFileAtomically(const QString& path, const std::function<bool(QSaveFile&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        throw KurvexError(QStringLiteral("Cannot create file %1").arg(path));
}

#include "io/pictures/PictureFileAccess.h"

#include "core/UserError.h"
#include "io/pictures/PictureLimits.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

} // namespace

void openPictureFile(QFile& file) {
    // Opening a FIFO waits for a writer, and a device such as /dev/zero never ends.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile() && !info.isDir())
        throw UserError(PictureFileText::tr("%1 is not a regular file").arg(file.fileName()));
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(PictureFileText::tr("Cannot open file %1").arg(file.fileName()));
    if (file.size() > kMaxPictureFileBytes) {
        file.close();
        throw UserError(
            PictureFileText::tr("The file %1 is too large to be a picture").arg(file.fileName()));
    }
}

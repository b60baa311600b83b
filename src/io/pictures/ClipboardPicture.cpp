#include "io/pictures/ClipboardPicture.h"

#include "core/UserError.h"
#include "io/pictures/OpaquePicture.h"
#include "io/pictures/PictureLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMimeData>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

bool exceedsPictureLimit(QSize size) {
    return qint64(size.width()) * size.height() * 4 > kMaxPictureBytes;
}

// Raises Qt's image allocation limit, which applies to every image reader of the process, to the
// picture size limit while it lives.
class PictureAllocationLimit {
public:
    PictureAllocationLimit() : saved_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(int(kMaxPictureBytes / (1024 * 1024)));
    }
    ~PictureAllocationLimit() { QImageReader::setAllocationLimit(saved_); }
    PictureAllocationLimit(const PictureAllocationLimit&) = delete;
    PictureAllocationLimit& operator=(const PictureAllocationLimit&) = delete;

private:
    int saved_;
};

// Whether an encoded picture on the clipboard (image/png and the like) declares a size beyond
// the limit; only its header is read.
bool encodedPictureTooLarge(const QMimeData& data) {
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        QByteArray bytes = data.data(format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (exceedsPictureLimit(QImageReader(&buffer).size()))
            return true;
    }
    return false;
}

} // namespace

ClipboardPicture readClipboardPicture(const QMimeData* data) {
    ClipboardPicture result;
    if (!data || !data->hasImage())
        return result;
    QImage image;
    {
        const PictureAllocationLimit limit;
        image = qvariant_cast<QImage>(data->imageData());
    }
    if (image.isNull()) {
        result.tooLarge = encodedPictureTooLarge(*data);
        return result;
    }
    if (exceedsPictureLimit(image.size())) {
        result.tooLarge = true;
        return result;
    }
    result.picture = opaquePicture(std::move(image));
    if (result.picture.isNull())
        throw UserError(PictureFileText::tr("Out of memory"));
    return result;
}

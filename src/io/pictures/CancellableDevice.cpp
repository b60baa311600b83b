#include "io/pictures/CancellableDevice.h"
#include <QCoreApplication>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

} // namespace

CancellableDevice::CancellableDevice(QIODevice& source, const std::atomic<bool>* cancelled)
    : m_source(source), m_cancelled(cancelled) {
    // Unbuffered: the source buffers already, and a Cancel takes effect at the next read.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QIODevice::seek(source.pos());
}

bool CancellableDevice::isSequential() const {
    return m_source.isSequential();
}

qint64 CancellableDevice::size() const {
    return m_source.size();
}

bool CancellableDevice::seek(qint64 position) {
    return !isCancelled() && m_source.seek(position) && QIODevice::seek(position);
}

qint64 CancellableDevice::readData(char* data, qint64 maxSize) {
    if (isCancelled())
        return -1;
    return m_source.read(data, maxSize);
}

qint64 CancellableDevice::writeData(const char*, qint64) {
    return -1;
}

QString readingCancelledText(const QString& path) {
    return PictureFileText::tr("Reading %1 was cancelled").arg(path);
}

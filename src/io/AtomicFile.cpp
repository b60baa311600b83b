#include "io/AtomicFile.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The context of these messages in the translation catalogues.
struct AtomicFileText {
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)
};

// Why writing to `file` failed, as the system words it, or an empty text when the device does not
// know. A short write to a full disk or past a file size limit reports no error: only the next
// write does. So when the device has no error yet, one more byte is written to learn the reason;
// the temporary file is discarded anyway.
QString reasonOf(QSaveFile& file, bool probe) {
    if (file.error() == QFileDevice::NoError && probe && file.isOpen())
        file.write("", 1);
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString withFailureReason(const QString& failureText, const QString& reason) {
    return reason.isEmpty()
               ? failureText
               : AtomicFileText::tr("%1: %2", "a failure and its reason").arg(failureText, reason);
}

void writeFileAtomically(const QString& path, const QString& failureText,
                         const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    // Unbuffered: Qt 6.4's commit() does not notice a buffered write that fails while it flushes
    // (a full disk) and would put the cut-off file in place of the old one. An uncommitted
    // temporary file is removed when `file` goes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw UserError(withFailureReason(failureText, reasonOf(file, false)));
    if (!write(file))
        throw UserError(withFailureReason(failureText, reasonOf(file, true)));
    if (!file.commit())
        throw UserError(withFailureReason(failureText, reasonOf(file, false)));
}

void writeFileAtomically(const QString& path, const QString& failureText,
                         const QByteArray& contents) {
    writeFileAtomically(path, failureText, [&contents](QIODevice& device) {
        return device.write(contents) == contents.size();
    });
}

void replaceFileWith(const QString& written, const QString& path, const QString& failureText) {
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(withFailureReason(failureText, file.errorString()));
    if (::fsync(file.handle()) != 0)
        throw UserError(withFailureReason(failureText, systemReason(errno)));
    const QFileInfo target(path);
    if (target.exists() && !file.setPermissions(target.permissions()))
        throw UserError(withFailureReason(failureText, file.errorString()));
    file.close();
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) !=
        0)
        throw UserError(withFailureReason(failureText, systemReason(errno)));
}

QString writeRefusalIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.kurvex-probe-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    if (probe.write("probe", 5) != 5 || !probe.flush())
        return probe.errorString();
    return QString();
}

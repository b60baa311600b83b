#include "io/AtomicFile.h"

#include "core/UserError.h"

#include <QSaveFile>

void writeFileAtomically(const QString& path, const QString& failureText,
                         const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    // Unbuffered: Qt 6.4's commit() does not notice a buffered write that fails while it flushes
    // (a full disk) and would put the cut-off file in place of the old one. An uncommitted
    // temporary file is removed when `file` goes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !write(file) || !file.commit())
        throw UserError(failureText);
}

void writeFileAtomically(const QString& path, const QString& failureText,
                         const QByteArray& contents) {
    writeFileAtomically(path, failureText, [&contents](QIODevice& device) {
        return device.write(contents) == contents.size();
    });
}

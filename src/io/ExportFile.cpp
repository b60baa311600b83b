#include "io/ExportFile.h"

#include "platform/KurvexError.h"

#include <QSaveFile>

void writeExportFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    // Unbuffered: Qt 6.4's commit() does not notice a buffered write that fails while it flushes
    // (a full disk) and would put the cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(contents) != contents.size() || !file.commit())
        throw KurvexError(QStringLiteral("Cannot Create file ") + path);
}

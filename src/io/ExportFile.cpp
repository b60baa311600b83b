#include "io/ExportFile.h"

#include "platform/KurvexError.h"

#include <QSaveFile>

void writeExportFile(const QString& path, const QByteArray& contents) {
    bool given = false;
    writeExportFile(path, [&](QByteArray& piece) {
        if (given)
            return false;
        piece = contents;
        given = true;
        return true;
    });
}

void writeExportFile(const QString& path, const std::function<bool(QByteArray&)>& nextPiece) {
    QSaveFile file(path);
    // Unbuffered: Qt 6.4's commit() does not notice a buffered write that fails while it flushes
    // (a full disk) and would put the cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw KurvexError(QStringLiteral("Cannot Create file ") + path);
    QByteArray piece;
    for (;;) {
        piece.clear();
        if (!nextPiece(piece))
            break;
        if (file.write(piece) != piece.size())
            throw KurvexError(QStringLiteral("Cannot Create file ") + path);
    }
    if (!file.commit())
        throw KurvexError(QStringLiteral("Cannot Create file ") + path);
}

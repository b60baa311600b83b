#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Writes a finished export to `path`, replacing the file there only once every byte is on disk: the
// content goes to a file beside the target that is renamed over it at the end, so a failed export
// leaves an existing file as it was. Failure throws KurvexError "Cannot Create file <path>".
void writeExportFile(const QString& path, const QByteArray& contents);

// The same for an export made piece by piece, so that a large one never sits in memory whole:
// `nextPiece` fills the (emptied) buffer with the next piece and returns false once all is given.
void writeExportFile(const QString& path, const std::function<bool(QByteArray&)>& nextPiece);

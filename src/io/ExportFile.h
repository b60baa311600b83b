#pragma once

#include <QByteArray>
#include <QString>

// Writes a finished export to `path`, replacing the file there only once every byte is on disk: the
// content goes to a file beside the target that is renamed over it at the end, so a failed export
// leaves an existing file as it was. Failure throws KurvexError "Cannot Create file <path>".
void writeExportFile(const QString& path, const QByteArray& contents);

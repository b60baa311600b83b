#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <functional>

// Opens a picture file for reading; throws KurvexError "Cannot open file <path>" when it cannot.
void openPictureFile(QFile& file);

// Writes a file through QSaveFile: the data goes to a file beside the target, which replaces the
// target only when everything was written. `write` returns false when it failed; then, or when
// the file cannot be created or committed, this throws KurvexError "Cannot create file <path>"
// and whatever was at `path` before is left as it was.
void saveFileAtomically(const QString& path, const std::function<bool(QSaveFile&)>& write);

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// Every file the program writes goes through here: the data goes to a file beside the target,
// which replaces the target only once every byte is on disk, so a failed save or export leaves
// an existing file as it was. `write` puts the data on the device and returns false when it
// failed; then, or when the file cannot be created or put in place, UserError is thrown with
// failureText followed by the system's reason when there is one:
// "Cannot create file /x/y.txt: No space left on device".
void writeFileAtomically(const QString& path, const QString& failureText,
                         const std::function<bool(QIODevice&)>& write);

// The same for data already in memory.
void writeFileAtomically(const QString& path, const QString& failureText,
                         const QByteArray& contents);

// For a writer that can only write to a file name and does not notice its own failed writes (a
// PDF printer): `written`, a file it wrote and its caller checked, beside the target on the same
// file system, is put on disk and renamed over the target, taking an existing target's
// permissions. Throws UserError with failureText and the system's reason when that fails;
// `written` is then its caller's to remove.
void replaceFileWith(const QString& written, const QString& path, const QString& failureText);

// Why the system refuses to write into `folder` now (a full disk: "No space left on device"), or
// an empty text when a write there succeeds; tells why such a writer's output came out damaged.
QString writeRefusalIn(const QString& folder);

// failureText followed by ": " and the reason, or failureText alone when the reason is empty: how
// every failure to write a file reads.
QString withFailureReason(const QString& failureText, const QString& reason);

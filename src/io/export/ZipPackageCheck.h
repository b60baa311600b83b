#pragma once

#include <QByteArray>
#include <QString>

// Reads back an Office package (a zip archive) that was just made, as a client will, before it
// replaces any file: the archive must open, every member must read whole (libzip checks each
// member's CRC) and the part `requiredPart` must be there. Returns why the package is damaged, or
// an empty text when it is sound.
QString damageInZipPackage(const QByteArray& package, const char* requiredPart);

// The same, and besides, every XML member (.xml, .rels) must be well-formed and the part
// `countedPart` must hold exactly `expectedCount` elements named `countedElement` (local name):
// the rows of the table. For packages whose parts were written by other code, through files that
// may have been cut short.
QString damageInZipPackage(const QByteArray& package, const char* countedPart,
                           const char* countedElement, qint64 expectedCount);

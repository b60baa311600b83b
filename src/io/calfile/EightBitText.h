#pragma once

#include <QByteArrayView>
#include <QString>

namespace calfile {

// Decodes an 8-bit text of a calibration file. Files written by older versions hold texts in the
// Windows code page of the machine that wrote them (usually Windows-1252), newer ones UTF-8: a text
// that is valid UTF-8 is read as UTF-8, any other as Windows-1252.
QString decodeEightBitText(QByteArrayView bytes);

} // namespace calfile

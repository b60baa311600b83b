#pragma once

#include <QImage>

class QMimeData;

// What the clipboard holds as a picture to paste.
struct ClipboardPicture {
    QImage picture;        // laid over white (opaquePicture); null when there is none to paste
    bool tooLarge = false; // a picture is there, larger than the picture size limit
};

// Reads the clipboard's picture under the program's own picture size limit: Qt's image reader,
// which decodes what another program put on the clipboard, stops at 128 MB by default, and a
// 7000 x 5000 screenshot was then taken for no picture at all. A picture beyond the limit is told
// apart from none by the size its encoded form declares. Throws UserError "Out of memory" when
// the memory for the picture cannot be had.
ClipboardPicture readClipboardPicture(const QMimeData* data);

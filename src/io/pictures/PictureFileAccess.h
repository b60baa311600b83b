#pragma once

#include <QFile>

// Opens a picture file for reading; throws UserError "<path> is not a regular file" for a FIFO, a
// device or a socket, "Cannot open file <path>" when it cannot be opened, and
// "The file <path> is too large to be a picture" when it is larger than kMaxPictureFileBytes,
// before anything is read.
void openPictureFile(QFile& file);

#pragma once

#include <QFile>

// Opens a picture file for reading; throws UserError "Cannot open file <path>" when it cannot, and
// "The file <path> is too large to be a picture" when it is larger than kMaxPictureFileBytes,
// before anything is read.
void openPictureFile(QFile& file);

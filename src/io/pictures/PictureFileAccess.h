#pragma once

#include <QFile>

// Opens a picture file for reading; throws UserError "Cannot open file <path>" when it cannot.
void openPictureFile(QFile& file);

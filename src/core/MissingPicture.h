#pragma once

#include <QImage>

// The placeholder shown when a calibration file names a picture that is missing: a red circle
// crossed out over the word IMAGE, 153 x 145 pixels on white.
QImage missingPicturePlaceholder();

#pragma once

#include <QIODevice>

// Tells whether the GIF file on `device` (read from its start) holds its first frame whole: the
// blocks before it, its image descriptor and compressed data complete, and the data decoding to
// at least the frame's pixel count. Qt's GIF reader shows a file that ends inside its first frame
// without complaint, with the missing pixels left as background; checking first lets the program
// refuse such files. Leaves the device's position anywhere.
bool gifFirstFrameIsComplete(QIODevice& device);

#pragma once

#include <QImage>

// The picture in one of the pixel formats the rest of the program works with, as the BMP and JPEG
// readers give them: palette pictures (Format_Mono, Format_Indexed8) keep their palette, greyscale
// ones become Format_Indexed8 with a grey palette, and all others Format_RGB888 or Format_RGB32.
// Translucent pixels and palette entries are laid over white, as on paper, so markers, the zoom
// window and saved files all show what an image viewer shows. Returns a null picture when the
// memory for a converted copy cannot be had.
QImage opaquePicture(QImage picture);

#pragma once

#include "io/pictures/BitmapLayout.h"

#include <QIODevice>
#include <QImage>
#include <optional>

// The layout of the BMP file writeBitmap makes for `picture`: a 40-byte header, rows stored bottom
// up, 1 bit per pixel for black-and-white pictures, 8 bits for palette and grey pictures (4 when
// the palette has at most 16 colours) and 24 bits for all others. Nothing for a null picture or
// one whose file would exceed the 2 GiB a BMP header can state.
std::optional<BitmapLayout> bitmapLayoutForWriting(const QImage& picture);

// Writes `picture` to `device` as a BMP file in that layout, the file Qt's BMP writer makes, but a
// few rows at a time straight from the picture's own pixels: no converted copy of the picture is
// made. An alpha channel is dropped. Returns false when there is no layout for the picture or a
// write fails.
bool writeBitmap(const QImage& picture, QIODevice& device);

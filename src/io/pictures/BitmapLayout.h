#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>

// Where the pixels of a BMP file lie and how they are stored, read from its headers with every
// field checked against the file's size. Qt's BMP reader reads a file that ends inside its pixels
// without complaint, leaving the missing rows unset; checking the layout first lets the program
// refuse such files instead of showing a half-read picture.
struct BitmapLayout {
    enum Compression { Uncompressed = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3 };

    int width = 0;
    int height = 0;
    bool topDown = false; // rows stored from the top row down (negative height in the header)
    int bitCount = 0;
    Compression compression = Uncompressed;
    int infoHeaderSize = 0;
    qint64 pixelStart = 0; // where the reader starts reading pixels
    qint64 rowBytes = 0;   // bytes of one stored row, padding included (uncompressed files)

    bool isRunLength() const { return compression == RunLength8 || compression == RunLength4; }
    // The usual 24-bit file that the program reads itself, straight into a 24-bit picture.
    bool isPlain24Bit() const {
        return bitCount == 24 && compression == Uncompressed && infoHeaderSize >= 40;
    }
};

// Reads and checks the headers of the BMP file on `device` (random access, read from its start).
// Gives nothing for a file that is not a BMP file, whose variant Qt's reader would misread, whose
// picture would exceed the size limit, or whose pixel data the file does not hold completely (for
// run-length files: whose pixel data ends before its end-of-picture code). Leaves the device's
// position anywhere.
std::optional<BitmapLayout> readBitmapLayout(QIODevice& device);

// Opens one picture file, as the program does, in a process of its own, optionally saves it as a
// BMP file, and exits: the times of a first open and save, where the memory for the picture is
// new to the process. Meant to be timed from outside (scripts/bench.sh runs it beside djpeg and
// cat); it also prints its own figures.
//
//   bench_freshopen FILE [SAVED.bmp]     prints fresh_open_ms, picture_mb [, fresh_save_ms]
#include "core/UserError.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/PictureNames.h"

#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_freshopen FILE [SAVED.bmp]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        QElapsedTimer timer;
        timer.start();
        const QImage picture = isBitmapName(path) ? readBitmapPicture(path) : readJpegPicture(path);
        std::printf("fresh_open_ms: %.1f\n", timer.nsecsElapsed() / 1e6);
        std::printf("picture_mb: %.1f\n", picture.sizeInBytes() / (1024.0 * 1024.0));
        if (argc == 3) {
            timer.restart();
            writeBitmapPicture(picture, QString::fromLocal8Bit(argv[2]));
            std::printf("fresh_save_ms: %.1f\n", timer.nsecsElapsed() / 1e6);
        }
    } catch (const UserError& error) {
        std::fprintf(stderr, "bench_freshopen: %s\n", qPrintable(error.text()));
        return 1;
    }
    return 0;
}

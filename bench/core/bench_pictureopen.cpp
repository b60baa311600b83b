// Opening a large picture: the time of the program's JPEG and BMP readers against plain tools,
// and the memory a large open picture takes. Prints `name: value` lines.
//
//   open_jpeg_ratio_djpeg   readJpegPicture / djpeg -dct float (12000 x 9000 baseline colour JPEG)
//   open_bmp_ratio_read     readBitmapPicture / reading the file's bytes (same picture, 24-bit BMP)
//   open_bmp_qt_ratio_read  Qt's own BMP reader / reading the file's bytes, for comparison
//   picture_mb_large        the decoded picture's size in MiB
//   peak_rss_mb_large       peak resident memory in MiB of a fresh process that opens the JPEG
//                           picture and keeps the unmarked copy beside it, as the program does
//   first_open_jpeg_seconds the time of that single open in a fresh process, where the memory for
//                           the picture is new to the process
//
// The times are medians of three runs, in seconds where they are printed.

#include "ScannedPlot.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/JpegEncoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 12000;
constexpr int kHeight = 9000;
constexpr double kMiB = 1024.0 * 1024.0;

double secondsOf(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e9;
}

double medianSecondsOf(const std::function<void()>& action) {
    std::vector<double> times;
    for (int run = 0; run < 3; ++run)
        times.push_back(secondsOf(action));
    std::sort(times.begin(), times.end());
    return times[1];
}

double peakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void print(const char* name, double value) {
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

// Run in a fresh process, so that making the test files does not count.
int measurePeakMemory(const QString& jpegPath) {
    QImage picture;
    print("first_open_jpeg_seconds", secondsOf([&] { picture = readJpegPicture(jpegPath); }));
    const QImage unmarkedCopy = picture;
    print("picture_mb_large", double(picture.sizeInBytes()) / kMiB);
    print("peak_rss_mb_large", peakResidentMiB());
    return unmarkedCopy.isNull() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--peak-memory"))
        return measurePeakMemory(arguments[2]);

    QTemporaryDir dir;
    const QString jpegPath = dir.filePath(QStringLiteral("large plot.jpg"));
    const QString bmpPath = dir.filePath(QStringLiteral("large plot.bmp"));
    {
        const QImage picture = scannedPlot(QSize(kWidth, kHeight));
        writeJpegPicture(picture, jpegPath);
        writeBitmapPicture(picture, bmpPath);
    }
    print("jpeg_file_mb", QFile(jpegPath).size() / kMiB);

    const double jpegSeconds = medianSecondsOf([&] { readJpegPicture(jpegPath); });
    const double djpegSeconds = medianSecondsOf([&] {
        QProcess::execute(QStringLiteral("djpeg"),
                          {QStringLiteral("-dct"), QStringLiteral("float"),
                           QStringLiteral("-outfile"), QStringLiteral("/dev/null"), jpegPath});
    });
    print("open_jpeg_seconds", jpegSeconds);
    print("djpeg_seconds", djpegSeconds);
    print("open_jpeg_ratio_djpeg", jpegSeconds / djpegSeconds);

    const double bmpSeconds = medianSecondsOf([&] { readBitmapPicture(bmpPath); });
    const double readSeconds = medianSecondsOf([&] {
        QFile file(bmpPath);
        file.open(QIODevice::ReadOnly);
        file.readAll();
    });
    const double qtReaderSeconds = medianSecondsOf([&] {
        QImageReader reader(bmpPath, "BMP");
        reader.setAllocationLimit(2048);
        reader.read();
    });
    print("open_bmp_seconds", bmpSeconds);
    print("read_bmp_bytes_seconds", readSeconds);
    print("open_bmp_ratio_read", bmpSeconds / readSeconds);
    print("open_bmp_qt_ratio_read", qtReaderSeconds / readSeconds);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--peak-memory"), jpegPath});
    child.waitForFinished(-1);
    return child.exitCode();
}

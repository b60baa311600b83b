// Writes the pictures the outside benchmarks open, each with a calibration file that names it:
//
//   make_bench_plots FOLDER
//
// large.jpg and large.bmp (12000 x 9000 scanned plot, large.cal names the JPEG file) and
// small.jpg (800 x 600, small.cal) and open.jpg (1000 x 800, open.cal), the picture the start
// figures open. The calibrations are linear, one grid step per unit.
// For the time the window does not answer while a heavy picture is read: busy.pdf, a page of
// 400,000 filled boxes that takes seconds to render, with busy.cal naming that page at 1200 dpi,
// and deep.png, a 5000 x 5000 picture of 16-bit channels, slow to decode.
#include "ScannedPlot.h"
#include "core/ReferenceTable.h"
#include "core/UserError.h"
#include "io/calfile/CalibrationFile.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegEncoder.h"
#include "tests/core/PdfTestFiles.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

void writeCalibration(const ScannedPlotGeometry& plot, const QString& pictureName,
                      const QString& path) {
    TextTable grid(kReferenceTableCols, kReferenceTableRows);
    initReferenceTable(grid);
    const int xUnits = (plot.right - plot.left) / plot.gridStep;
    const int yUnits = (plot.bottom - plot.top) / plot.gridStep;
    const int references[3][4] = {
        {plot.left, plot.bottom, 0, 0},
        {plot.left + xUnits * plot.gridStep, plot.bottom, xUnits, 0},
        {plot.left, plot.bottom - yUnits * plot.gridStep, 0, yUnits},
    };
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            grid.setCell(column, row, QString::number(references[row - 1][column - 1]));
    // A relative name: the program finds the picture beside the calibration file.
    grid.setCell(0, 0, pictureName);
    saveCalibrationFile(grid, path, 1);
}

void writePlot(const QDir& folder, const QString& name, QSize size, bool alsoBitmap) {
    const QImage picture = scannedPlot(size);
    const QString jpegName = name + QStringLiteral(".jpg");
    writeJpegPicture(picture, folder.filePath(jpegName));
    if (alsoBitmap)
        writeBitmapPicture(picture, folder.filePath(name + QStringLiteral(".bmp")));
    writeCalibration(ScannedPlotGeometry(size), jpegName,
                     folder.filePath(name + QStringLiteral(".cal")));
}

void writeHeavyPictures(const QDir& folder) {
    HandMadePdfPage busy;
    busy.content = manyBoxes(400000);
    QFile pdf(folder.filePath(QStringLiteral("busy.pdf")));
    const QByteArray bytes = handMadePdf({busy});
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(bytes) != bytes.size())
        throw UserError(QStringLiteral("Cannot create file ") + pdf.fileName());
    writeCalibration(ScannedPlotGeometry(QSize(800, 600)),
                     QStringLiteral("busy.pdf#page=1&dpi=1200"),
                     folder.filePath(QStringLiteral("busy.cal")));

    // Channels that change from pixel to pixel, so that the file is not small.
    QImage deep(5000, 5000, QImage::Format_RGBA64);
    for (int y = 0; y < deep.height(); ++y) {
        auto* line = reinterpret_cast<quint64*>(deep.scanLine(y));
        for (int x = 0; x < deep.width(); ++x)
            line[x] =
                (quint64(x * 7919u + y * 104729u) * 0x9E3779B97F4A7C15ull) | 0xFFFF000000000000ull;
    }
    if (!deep.save(folder.filePath(QStringLiteral("deep.png"))))
        throw UserError(QStringLiteral("Cannot create file ") + folder.filePath("deep.png"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bench_plots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        if (!folder.mkpath(QStringLiteral(".")))
            throw UserError(QStringLiteral("Cannot create folder ") + folder.path());
        writePlot(folder, QStringLiteral("small"), QSize(800, 600), false);
        writePlot(folder, QStringLiteral("open"), QSize(1000, 800), false);
        writePlot(folder, QStringLiteral("large"), QSize(12000, 9000), true);
        writeHeavyPictures(folder);
    } catch (const UserError& error) {
        std::fprintf(stderr, "make_bench_plots: %s\n", qPrintable(error.text()));
        return 1;
    }
    return 0;
}

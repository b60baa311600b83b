// Makes the sample plot that comes with the program: a JPEG picture of a known curve, its
// calibration file, a page describing both, and the program's icon as a PNG file for the desktop.
//
//   make_sample <samples folder> <icon file>
//
// The picture is drawn so that its data are known exactly: the axes' ticks sit on whole pixels, so
// the reference points of the calibration are exact and the curve's values can be checked against
// what a user reads off the picture.
#include "core/ReferenceTable.h"
#include "io/calfile/CalibrationFile.h"
#include "io/pictures/JpegEncoder.h"
#include "core/UserError.h"
#include "widgets/Icons.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The pixel of the data origin (0, 0) and the pixels of x = 10 and y = 10 on the axes.
constexpr int kOriginX = 80;
constexpr int kOriginY = 540;
constexpr int kAxisMax = 10;
constexpr int kPixelsPerX = 70;
constexpr int kPixelsPerY = 50;
constexpr int kTickLength = 6;

const char* const kPictureName = "sample-plot.jpg";
const char* const kCalibrationName = "sample-plot.cal";
const char* const kDescriptionName = "sample-plot.md";

double curve(double x) {
    return 8.0 * (1.0 - std::exp(-x / 2.5));
}

int pixelX(double x) {
    return kOriginX + int(std::lround(x * kPixelsPerX));
}

int pixelY(double y) {
    return kOriginY - int(std::lround(y * kPixelsPerY));
}

QFont labelFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

QImage drawPlot() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const int right = pixelX(kAxisMax);
    const int top = pixelY(kAxisMax);

    const QColor gridColor(222, 222, 222);
    for (int i = 1; i <= kAxisMax; ++i) {
        painter.fillRect(pixelX(i), top, 1, kOriginY - top, gridColor);
        painter.fillRect(kOriginX + 1, pixelY(i), right - kOriginX, 1, gridColor);
    }

    // The curve goes under the axes, so the axis lines stay whole where it starts. A pixel's
    // centre is half a pixel from its corner: the curve runs through the centres of the pixels
    // that map to its values.
    QPainterPath path;
    for (int step = 0; step <= 1000; ++step) {
        const double x = kAxisMax * step / 1000.0;
        const QPointF point(kOriginX + 0.5 + x * kPixelsPerX,
                            kOriginY + 0.5 - curve(x) * kPixelsPerY);
        if (step == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Axes and ticks are whole pixels, so that their positions are exact.
    painter.fillRect(kOriginX, top, 1, kOriginY - top + 1, Qt::black);
    painter.fillRect(kOriginX, kOriginY, right - kOriginX + 1, 1, Qt::black);
    painter.setPen(Qt::black);
    painter.setFont(labelFont(14));
    for (int i = 0; i <= kAxisMax; ++i) {
        const QString label = QString::number(i);
        painter.fillRect(pixelX(i), kOriginY + 1, 1, kTickLength, Qt::black);
        painter.drawText(QRect(pixelX(i) - 20, kOriginY + kTickLength + 3, 41, 18),
                         Qt::AlignHCenter | Qt::AlignTop, label);
        painter.fillRect(kOriginX - kTickLength, pixelY(i), kTickLength, 1, Qt::black);
        painter.drawText(QRect(kOriginX - kTickLength - 44, pixelY(i) - 9, 40, 18),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.setFont(labelFont(16));
    painter.drawText(QRect(kOriginX, kHeight - 26, right - kOriginX, 22), Qt::AlignCenter,
                     QStringLiteral("x"));
    painter.drawText(QRect(kOriginX - 44, top - 34, 40, 22), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("y"));
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QRect(kOriginX, 4, right - kOriginX, 28), Qt::AlignCenter,
                     QStringLiteral("y = 8 · (1 − exp(−x / 2.5))"));
    return picture;
}

void writeCalibration(const QString& path) {
    TextTable grid(kReferenceTableCols, kReferenceTableRows);
    initReferenceTable(grid);
    struct Reference {
        int pixelX, pixelY, dataX, dataY;
    };
    const Reference references[3] = {
        {kOriginX, kOriginY, 0, 0},
        {pixelX(kAxisMax), kOriginY, kAxisMax, 0},
        {kOriginX, pixelY(kAxisMax), 0, kAxisMax},
    };
    for (int row = 1; row <= 3; ++row) {
        const Reference& r = references[row - 1];
        grid.setCell(1, row, QString::number(r.pixelX));
        grid.setCell(2, row, QString::number(r.pixelY));
        grid.setCell(3, row, QString::number(r.dataX));
        grid.setCell(4, row, QString::number(r.dataY));
    }
    // A relative picture path: the program finds the picture beside the calibration file.
    grid.setCell(0, 0, QString::fromLatin1(kPictureName));
    saveCalibrationFile(grid, path, 1);
}

QString describeSample() {
    QString text;
    QTextStream out(&text);
    out << "# The sample plot\n\n"
        << "`" << kPictureName << "` is an " << kWidth << " x " << kHeight
        << " pixel JPEG picture of the curve\n\n"
        << "    y = 8 · (1 − exp(−x / 2.5))\n\n"
        << "on a linear plot with both axes from 0 to " << kAxisMax << ". `" << kCalibrationName
        << "` calibrates it with three reference points on the axes and names the picture by a "
           "relative path, so the program finds it beside the calibration file. Open the "
           "calibration file with File > Open File, then click points of the blue curve.\n\n"
        << "Both files are made by `tools/make_sample.cpp` (run `scripts/make-sample.sh`).\n\n"
        << "## Reference points\n\n"
        << "| point | pixel X | pixel Y | data X | data Y |\n"
        << "|---|---|---|---|---|\n"
        << "| 1st | " << kOriginX << " | " << kOriginY << " | 0 | 0 |\n"
        << "| 2nd | " << pixelX(kAxisMax) << " | " << kOriginY << " | " << kAxisMax << " | 0 |\n"
        << "| 3rd | " << kOriginX << " | " << pixelY(kAxisMax) << " | 0 | " << kAxisMax << " |\n\n"
        << "Pixels count from the picture's top-left corner; pixel Y grows downwards.\n\n"
        << "## From pixels to data\n\n"
        << "    x = (pixel X − " << kOriginX << ") / " << kPixelsPerX << "\n"
        << "    y = (" << kOriginY << " − pixel Y) / " << kPixelsPerY << "\n\n"
        << "One pixel is worth 1/" << kPixelsPerX << " ≈ "
        << QString::number(1.0 / kPixelsPerX, 'f', 4) << " in x and 1/" << kPixelsPerY << " = "
        << QString::number(1.0 / kPixelsPerY, 'f', 4)
        << " in y. The curve is steepest at x = 0 (slope 3.2), so a point clicked one pixel off "
           "in x reads at most 3.2/"
        << kPixelsPerX << " ≈ " << QString::number(3.2 / kPixelsPerX, 'f', 4) << " off in y.\n\n"
        << "## Points of the curve\n\n"
        << "| x | y | pixel X | pixel Y (exact) |\n"
        << "|---|---|---|---|\n";
    for (const double x : {0.0, 1.0, 2.0, 2.5, 4.0, 5.0, 6.0, 7.5, 8.0, 10.0}) {
        const double y = curve(x);
        out << "| " << QString::number(x) << " | " << QString::number(y, 'f', 4) << " | "
            << kOriginX + x * kPixelsPerX << " | "
            << QString::number(kOriginY - y * kPixelsPerY, 'f', 2) << " |\n";
    }
    return text;
}

void writeText(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw UserError(QStringLiteral("Cannot create file ") + path);
}

} // namespace

int main(int argc, char** argv) {
    // The pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample <samples folder> <icon file>\n");
        return 2;
    }
    const QDir samples(QString::fromLocal8Bit(argv[1]));
    const QString iconPath = QString::fromLocal8Bit(argv[2]);
    try {
        if (!samples.mkpath(QStringLiteral(".")))
            throw UserError(QStringLiteral("Cannot create folder ") + samples.path());
        writeJpegPicture(drawPlot(), samples.filePath(QString::fromLatin1(kPictureName)));
        writeCalibration(samples.filePath(QString::fromLatin1(kCalibrationName)));
        writeText(samples.filePath(QString::fromLatin1(kDescriptionName)), describeSample());
        if (!applicationIcon().pixmap(48, 48).save(iconPath, "PNG"))
            throw UserError(QStringLiteral("Cannot create file ") + iconPath);
    } catch (const UserError& error) {
        std::fprintf(stderr, "make_sample: %s\n", qPrintable(error.text()));
        return 1;
    }
    return 0;
}

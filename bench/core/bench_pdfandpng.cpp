// Opening pictures of the kinds read through Qt's reader and the PDF renderer. Prints `name: value`
// lines; times are medians of three runs, in seconds.
//
//   pdf_page_300dpi_seconds    rendering an A4 plot page at 300 dpi (2480 x 3508 pixels)
//   pdf_page_ratio_pdftoppm    that time / `pdftoppm -r 300` writing the same page as PPM
//   pdf_page_600dpi_seconds    the same page at 600 dpi
//   pdf_preview_seconds        a 200-pixel preview of it, as the page chooser shows
//   open_png_seconds           readPicture of a 6000 x 4500 colour PNG file
//   open_png_ratio_qt          that time / Qt's reader alone on the same file

#include "io/pictures/PdfDocument.h"
#include "io/pictures/PictureFile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianSecondsOf(const std::function<void()>& action) {
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[1];
}

void print(const char* name, double value) {
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

// An A4 page as a paper's figure: a grid, axes with labels, three curves of a thousand points.
void writeFigurePdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 200, 200), 0.4));
    for (int x = 60; x <= 540; x += 12)
        painter.drawLine(x, 100, x, 700);
    for (int y = 100; y <= 700; y += 12)
        painter.drawLine(60, y, 540, y);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(60, 100, 480, 600);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (int i = 0; i <= 10; ++i) {
        painter.drawText(QPointF(55 + 48 * i, 715), QString::number(i * 0.5));
        painter.drawText(QPointF(35, 704 - 60 * i), QString::number(i * 10));
    }
    const QColor colours[] = {Qt::darkBlue, Qt::darkRed, Qt::darkGreen};
    for (int c = 0; c < 3; ++c) {
        QPainterPath curve;
        curve.moveTo(60, 400);
        for (int i = 0; i <= 1000; ++i)
            curve.lineTo(60 + 0.48 * i, 400 - (180 - 40 * c) * std::sin(i / (90.0 + 30 * c)));
        painter.setPen(QPen(colours[c], 1.2));
        painter.drawPath(curve);
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;

    const QString pdfPath = dir.filePath(QStringLiteral("figure.pdf"));
    writeFigurePdf(pdfPath);
    const PdfDocument document = PdfDocument::open(pdfPath);
    const double pageSeconds = medianSecondsOf([&] { document.renderPage(0, 300); });
    const double pdftoppmSeconds = medianSecondsOf([&] {
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"),
                                                       QStringLiteral("-singlefile"), pdfPath,
                                                       dir.filePath(QStringLiteral("reference"))});
    });
    print("pdf_page_300dpi_seconds", pageSeconds);
    print("pdf_page_ratio_pdftoppm", pageSeconds / pdftoppmSeconds);
    print("pdf_page_600dpi_seconds", medianSecondsOf([&] { document.renderPage(0, 600); }));
    print("pdf_preview_seconds", medianSecondsOf([&] { document.renderPreview(0, 200); }));

    const QString pngPath = dir.filePath(QStringLiteral("screenshot.png"));
    {
        QImage picture(6000, 4500, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = qRgb(230 + random.bounded(20), 235, (x / 50 + y / 50) % 2 ? 240 : 200);
        }
        QImageWriter(pngPath, "png").write(picture);
    }
    const double pngSeconds = medianSecondsOf([&] { readPicture(pngPath); });
    const double qtSeconds = medianSecondsOf([&] {
        QImageReader reader(pngPath, "png");
        reader.setAllocationLimit(1024);
        reader.read();
    });
    print("open_png_seconds", pngSeconds);
    print("open_png_ratio_qt", pngSeconds / qtSeconds);
    return 0;
}

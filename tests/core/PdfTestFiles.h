#pragma once

// PDF files made by the tests: drawn with Qt's PDF writer, or written by hand for what no writer
// makes (a locked document, a turned page, a poster-sized page, a page of many operations).

#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QString>
#include <cmath>

// Two pages drawn as a plot: an 8 x 6 inch page with axes, a grid, a curve and labels, and an
// A5 landscape page with filled boxes. Drawing units are points.
inline void writePlotPdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(576, 432), QPageSize::Point));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(170, 190, 210), 0.5));
    for (int x = 72; x <= 540; x += 36)
        painter.drawLine(x, 36, x, 380);
    for (int y = 36; y <= 380; y += 36)
        painter.drawLine(72, y, 540, y);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(72, 380, 540, 380);
    painter.drawLine(72, 36, 72, 380);
    QPainterPath curve;
    curve.moveTo(72, 300);
    for (int x = 72; x <= 540; x += 4)
        curve.lineTo(x, 220 - 120 * std::sin((x - 72) / 60.0));
    painter.setPen(QPen(Qt::darkBlue, 2));
    painter.drawPath(curve);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(250, 415), QStringLiteral("Time (s) 0.5 1.0 1.5"));

    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.newPage();
    painter.fillRect(QRectF(40, 40, 120, 80), Qt::red);
    painter.fillRect(QRectF(200, 150, 90, 160), QColor(0, 128, 64));
}

struct HandMadePdfPage {
    QByteArray mediaBox = "0 0 144 72";
    int rotate = 0;
    QByteArray content = "0 0 1 rg 20 20 100 50 re f"; // a blue box
};

// A PDF file of the given pages, with a correct cross-reference table; `trailerExtra` goes into
// the trailer dictionary.
inline QByteArray handMadePdf(const QList<HandMadePdfPage>& pages,
                              const QByteArray& trailerExtra = QByteArray()) {
    QList<QByteArray> objects;
    QByteArray kids;
    for (int i = 0; i < pages.size(); ++i)
        kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) +
                   " >>";
    for (int i = 0; i < pages.size(); ++i) {
        const HandMadePdfPage& page = pages[i];
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [" + page.mediaBox + "] /Rotate " +
                       QByteArray::number(page.rotate) + " /Contents " +
                       QByteArray::number(4 + 2 * i) + " 0 R >>";
        objects << "<< /Length " + QByteArray::number(page.content.size()) + " >>\nstream\n" +
                       page.content + "\nendstream";
    }

    QByteArray out("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype tableStart = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " +
           trailerExtra + " >>\nstartxref\n" + QByteArray::number(tableStart) + "\n%%EOF\n";
    return out;
}

struct UpdatedPdf {
    QByteArray bytes;
    qsizetype updateStart = 0; // where the appended update begins
    qsizetype tableStart = 0;  // where its cross-reference table begins
};

// A one-page hand-made file with an update appended, as editors save changes: a new content
// object (a red box, with a long comment) for the page, its table and a trailer pointing back.
inline UpdatedPdf redBoxUpdate() {
    const QByteArray base = handMadePdf({HandMadePdfPage()});
    const QByteArray content = "1 0 0 rg 20 20 100 50 re f\n%" + QByteArray(2000, '-') + "\n";
    UpdatedPdf updated;
    updated.updateStart = base.size();
    updated.bytes = base + "4 0 obj\n<< /Length " + QByteArray::number(content.size()) +
                    " >>\nstream\n" + content + "\nendstream\nendobj\n";
    updated.tableStart = updated.bytes.size();
    const qsizetype previousTable = base.indexOf("xref");
    updated.bytes +=
        "xref\n4 1\n" + QByteArray::number(updated.updateStart).rightJustified(10, '0') +
        " 00000 n \ntrailer\n<< /Size 5 /Root 1 0 R /Prev " + QByteArray::number(previousTable) +
        " >>\nstartxref\n" + QByteArray::number(updated.tableStart) + "\n%%EOF\n";
    return updated;
}

// A document encrypted with the standard handler whose keys match no empty password: readers
// ask for a password before showing anything.
inline QByteArray passwordProtectedPdf() {
    const QByteArray key = "<" + QByteArray(64, 'A') + ">";
    const QByteArray id = "<00112233445566778899AABBCCDDEEFF>";
    return handMadePdf({HandMadePdfPage()}, "/Encrypt << /Filter /Standard /V 1 /R 2 /O " + key +
                                                " /U " + key + " /P -4 >> /ID [" + id + id + "]");
}

// A page content of `count` small filled boxes, for renders that take a while.
inline QByteArray manyBoxes(int count) {
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content +=
            QByteArray::number(i % 130) + " " + QByteArray::number(i / 130 % 60) + " 1 1 re f\n";
    return content;
}

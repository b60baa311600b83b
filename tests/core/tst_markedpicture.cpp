#include "core/Session.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegEncoder.h"
#include "io/pictures/PictureFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kFixtures = QStringLiteral(KURVEX_FIXTURES "/marked-pictures/");

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calibrates the 160 x 120 fixture pictures and takes twelve points as a user would: markers
// overlapping, cut by the picture's edges, one taken with markers off, and the marker colour
// changed part way.
void digitize(Session& session, QColor firstColour) {
    const QPointF picks[3] = {{10, 110}, {150, 110}, {10, 10}};
    const char* values[3][2] = {{"0", "0"}, {"10", "0"}, {"0", "5"}};
    for (int r = 0; r < 3; ++r) {
        session.addReferencePoint(picks[r]);
        session.setReferenceCell(3, r + 1, QLatin1String(values[r][0]));
        session.setReferenceCell(4, r + 1, QLatin1String(values[r][1]));
    }
    QVERIFY(session.solve().solved);
    session.setMarkerColor(firstColour);
    const QPointF clicks[] = {{40, 40},  {44, 43},  {2, 3},   {157, 118}, {80, 60},  {100, 30},
                              {120, 90}, {60, 100}, {30, 70}, {140, 20},  {145, 24}, {90, 90}};
    int n = 0;
    for (const QPointF click : clicks) {
        ++n;
        session.setMarkersOn(n != 6);
        if (n == 9)
            session.setMarkerColor(QColor(0, 128, 255));
        QCOMPARE(session.addPoint(click), Session::CaptureResult::Added);
    }
}
} // namespace

// Markers are drawn over the picture, not into it; saving burns them in. The files must be the
// bytes the program wrote when it drew markers into the picture itself.
class TestMarkedPicture : public QObject {
    Q_OBJECT
private slots:
    void savedBytesUnchanged_data();
    void savedBytesUnchanged();
    void pictureStaysAsRead();
};

void TestMarkedPicture::savedBytesUnchanged_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QColor>("colour");
    const QColor black(0, 0, 0);
    QTest::newRow("1-bit BMP") << "mono-1bit.bmp" << black;
    QTest::newRow("4-bit BMP") << "palette-4bit.bmp" << black;
    QTest::newRow("8-bit BMP") << "palette-8bit.bmp" << black;
    QTest::newRow("8-bit BMP, no red in palette") << "palette-8bit-no-red.bmp" << QColor(255, 0, 0);
    QTest::newRow("24-bit BMP") << "rgb-24bit.bmp" << black;
    QTest::newRow("32-bit BMP") << "rgb-32bit.bmp" << black;
    QTest::newRow("palette near the marker colour") << "palette-near-marker.png" << black;
    QTest::newRow("palette far from the marker colour") << "palette-far-from-marker.png" << black;
    QTest::newRow("grey JPEG") << "grey.jpg" << black;
}

void TestMarkedPicture::savedBytesUnchanged() {
    QFETCH(QString, input);
    QFETCH(QColor, colour);
    Session session;
    session.setPicture(readPicture(kFixtures + input), kFixtures + input);
    digitize(session, colour);
    QTemporaryDir dir;
    const QString base = QString(input).replace(QLatin1Char('.'), QLatin1Char('-'));
    writeBitmapPicture(session.markedPicture(), dir.filePath(QStringLiteral("marked.bmp")));
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("marked.bmp"))) ==
            fileBytes(kFixtures + base + QStringLiteral("-marked.bmp")));
    const QString jpegFixture = kFixtures + base + QStringLiteral("-marked.jpg");
    if (QFile::exists(jpegFixture)) {
        writeJpegPicture(session.markedPicture(), dir.filePath(QStringLiteral("marked.jpg")));
        QVERIFY(fileBytes(dir.filePath(QStringLiteral("marked.jpg"))) == fileBytes(jpegFixture));
    }
}

// The session keeps the picture as read, and taking every point back leaves nothing to burn in.
void TestMarkedPicture::pictureStaysAsRead() {
    Session session;
    session.setPicture(readPicture(kFixtures + QStringLiteral("palette-8bit.bmp")),
                       QStringLiteral("palette-8bit.bmp"));
    const QImage asRead = session.picture().copy();
    digitize(session, Qt::black);
    QCOMPARE(session.picture(), asRead);
    QVERIFY(session.markedPicture() != asRead);
    while (session.pointCount() > 0)
        session.takeBackPoint();
    QCOMPARE(session.markedPicture(), asRead);
}

QTEST_MAIN(TestMarkedPicture)
#include "tst_markedpicture.moc"

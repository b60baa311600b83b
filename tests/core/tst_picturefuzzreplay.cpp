// Runs every saved input of the picture fuzz target through both decoders again. Refusing an
// input with a UserError is fine; crashing or a sanitizer report is not.

#include "fuzz/PictureDecoders.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class PictureFuzzReplayTest : public QObject {
    Q_OBJECT

private slots:
    void decodersSurviveSavedInputs_data();
    void decodersSurviveSavedInputs();
};

void PictureFuzzReplayTest::decodersSurviveSavedInputs_data() {
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(KURVEX_FIXTURES "/fuzz-pictures"));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void PictureFuzzReplayTest::decodersSurviveSavedInputs() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    feedPictureDecoders(file.readAll());
}

QTEST_GUILESS_MAIN(PictureFuzzReplayTest)
#include "tst_picturefuzzreplay.moc"

// Every way a picture comes in, driven through the window: a picture file of each kind, a page of
// a PDF file (asked for in a dialog, rendered with a progress dialog), the clipboard, a file
// dropped on the window and File > Recent Files; the pixels shown are checked against a decode
// that does not go through the program.
#include "app/PdfPageDialog.h"
#include "io/pictures/PdfDocument.h"
#include "support/ProgramFixture.h"
#include "tests/core/PdfTestFiles.h"
#include "tests/core/PictureTestFiles.h"
#include "widgets/ErrorReport.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs `answer` on the first top-level widget of type T once it shows, while the window waits in
// a modal loop.
template <typename T> void whenShown(std::function<void(T*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) {
                poll->stop();
                poll->deleteLater();
                answer(found);
                return;
            }
    });
    poll->start();
}

void dropOn(QWidget* target, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPointF at(20, 20);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
}
// Clipboard data as another program offers a picture: encoded PNG bytes, which Qt decodes with its
// image reader when the picture is asked for, as it does for the clipboard of the X11 desktop.
class EncodedClipboardPicture : public QMimeData {
public:
    explicit EncodedClipboardPicture(const QByteArray& png) {
        setData(QStringLiteral("image/png"), png);
    }
    QStringList formats() const override {
        return {QStringLiteral("image/png"), QStringLiteral("application/x-qt-image")};
    }
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (mimeType != QLatin1String("application/x-qt-image"))
            return QMimeData::retrieveData(mimeType, type);
        return QImage::fromData(
            QMimeData::retrieveData(QStringLiteral("image/png"), QMetaType(QMetaType::QByteArray))
                .toByteArray(),
            "PNG");
    }
};

quint32 pngCrc(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendPngChunk(QByteArray& png, const QByteArray& type, const QByteArray& data) {
    QDataStream out(&png, QIODevice::Append);
    out << quint32(data.size());
    out.writeRawData(type.constData(), 4);
    out.writeRawData(data.constData(), int(data.size()));
    out << pngCrc(type + data);
}

// A PNG file declaring a colour picture of width x height pixels, without its pixels.
QByteArray pngDeclaring(quint32 width, quint32 height) {
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendPngChunk(png, "IHDR", header);
    appendPngChunk(png, "IDAT", QByteArray());
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}
} // namespace

class PictureSourcesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The settings (Recent Files among them) go to a folder of this test's own.
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }
    void init() {
        QSettings().remove(QStringLiteral("recentFiles"));
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        pdfPath = dir->filePath(QStringLiteral("paper.pdf"));
        writePlotPdf(pdfPath);
        program = std::make_unique<ProgramFixture>();
    }
    void cleanup() { program.reset(); }

    void opensEachPictureKind_data();
    void opensEachPictureKind();
    void pdfPageMatchesPdftoppm_data();
    void pdfPageMatchesPdftoppm();
    void pdfPageChosenInTheDialog();
    void unreadablePdfChangesNothing_data();
    void unreadablePdfChangesNothing();
    void cancelledRenderChangesNothing();
    void previewRendersInBackground();
    void slowPageIsReadInBackground_data();
    void slowPageIsReadInBackground();
    void pdfPageCalibrationReopensOnThePage();
    void pastedPictureSavedWithItsCalibration_data();
    void pastedPictureSavedWithItsCalibration();
    void emptyClipboardIsRefused();
    void largeClipboardPicture_data();
    void largeClipboardPicture();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void droppedPdfAndCalibrationOpen();
    void recentFilesReopenAndForget();
    void saveImageAsPng();
    void readAndSaveLeaveWindowLive_data();
    void readAndSaveLeaveWindowLive();

private:
    // A calibrated picture with one point taken, as the tests leave it before a new open.
    void openCalibratedPlot() {
        const QString path = dir->filePath(QStringLiteral("before.png"));
        QVERIFY(blockPicture(640, 480).save(path));
        program->window().openFile(path);
        program->calibrateAxes();
        program->clickPicture(300, 250);
        program->takeBoxes();
    }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<QTemporaryDir> dir;
    QString pdfPath;
};

void PictureSourcesTest::opensEachPictureKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << "plot.png" << QByteArray("png");
    QTest::newRow("TIFF, upper-case name") << "SCAN.TIF" << QByteArray("tiff");
    QTest::newRow("GIF") << "plot.gif" << QByteArray("gif");
    QTest::newRow("WebP, lossless") << "plot.webp" << QByteArray("webp");
    QTest::newRow("bitmap") << "plot.bmp" << QByteArray("bmp");
}

void PictureSourcesTest::opensEachPictureKind() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    if (!QImageReader::supportedImageFormats().contains(format))
        QSKIP("Qt's image format plugins are not installed");
    const QString path = dir->filePath(name);
    const QImage source = blockPicture(320, 240);
    if (format == "gif") {
        // Qt writes no GIF files; the block picture has fewer than 256 colours.
        writeBytes(path, gifFile(source));
    } else {
        QImageWriter writer(path, format);
        writer.setQuality(100); // lossless WebP
        QVERIFY2(writer.write(source), qPrintable(writer.errorString()));
    }

    program->window().openFile(path);
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(program->session().pictureFileName(), path);
    QCOMPARE(program->statusText(4), path);
    const QImage reference(path);
    QCOMPARE(program->session().picture().size(), reference.size());
    QCOMPARE(largestChannelDifference(program->session().picture(), reference), 0);
}

void PictureSourcesTest::pdfPageMatchesPdftoppm_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("dpi");
    QTest::newRow("plot page at 100 dpi") << 1 << 100;
    QTest::newRow("A5 page at 150 dpi") << 2 << 150;
}

void PictureSourcesTest::pdfPageMatchesPdftoppm() {
    QFETCH(int, page);
    QFETCH(int, dpi);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QString referenceBase = dir->filePath(QStringLiteral("reference"));
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", QString::number(dpi), "-f", QString::number(page),
                                          "-l", QString::number(page), "-singlefile", "-png",
                                          pdfPath, referenceBase}),
             0);
    const QImage reference(referenceBase + QStringLiteral(".png"));
    QVERIFY(!reference.isNull());

    program->window().openPdfPage(pdfPath, page, dpi);
    QCOMPARE(program->takeBoxes(), QStringList());
    const QString location = QStringLiteral("%1#page=%2&dpi=%3").arg(pdfPath).arg(page).arg(dpi);
    QCOMPARE(program->session().pictureFileName(), location);
    QCOMPARE(program->statusText(4), location);
    QCOMPARE(program->session().picture().size(), reference.size());
    QCOMPARE(largestChannelDifference(program->session().picture(), reference), 0);
}

void PictureSourcesTest::pdfPageChosenInTheDialog() {
    // What the dialog showed: the pages, the first resolution, the preview's size after the
    // landscape page 2 was chosen, and the picture size at 120 dpi.
    int pages = 0;
    int firstDpi = 0;
    QSize previewSize;
    QString pixelSize;
    whenShown<PdfPageDialog>([&](PdfPageDialog* dialog) {
        auto* page = dialog->findChild<QSpinBox*>(QStringLiteral("pdfPageSpin"));
        auto* dpi = dialog->findChild<QSpinBox*>(QStringLiteral("pdfDpiSpin"));
        pages = page->maximum();
        firstDpi = dpi->value();
        page->setValue(2);
        dpi->setValue(120);
        // The preview renders in the background.
        auto* preview = dialog->findChild<QLabel*>(QStringLiteral("pdfPreview"));
        QTRY_VERIFY(!preview->pixmap().isNull());
        previewSize = preview->pixmap().size();
        pixelSize = dialog->findChild<QLabel*>(QStringLiteral("pdfPixelSize"))->text();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    program->window().openFile(pdfPath);
    QCOMPARE(pages, 2);
    QCOMPARE(firstDpi, 300);
    QCOMPARE(previewSize, PdfDocument::open(pdfPath).renderPreview(1, 240).size());
    const QSize pageSize = PdfDocument::open(pdfPath).renderedPageSize(1, 120);
    QCOMPARE(pixelSize,
             QStringLiteral("%1 x %2 pixels").arg(pageSize.width()).arg(pageSize.height()));
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(program->session().pictureFileName(), pdfPath + QStringLiteral("#page=2&dpi=120"));
    QCOMPARE(program->session().picture(), PdfDocument::open(pdfPath).renderPage(1, 120));

    // Cancelling the dialog changes nothing.
    const QImage before = program->session().picture();
    whenShown<PdfPageDialog>([](PdfPageDialog* dialog) { dialog->reject(); });
    program->window().openFile(pdfPath);
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pictureFileName(), pdfPath + QStringLiteral("#page=2&dpi=120"));
}

void PictureSourcesTest::unreadablePdfChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut short") << handMadePdf({HandMadePdfPage()}).left(300) << 0
                               << "Kurvex: PDF document is not valid.";
    QTest::newRow("not a PDF") << QByteArray("just some text\n") << 0
                               << "Kurvex: PDF document is not valid.";
    QTest::newRow("password") << passwordProtectedPdf() << 0
                              << "Kurvex: PDF document is protected by a password.";
    QTest::newRow("no such page") << handMadePdf({HandMadePdfPage()}) << 4
                                  << "Kurvex: PDF document has no page 4.";
}

void PictureSourcesTest::unreadablePdfChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, page);
    QFETCH(QString, message);
    const QString path = dir->filePath(QStringLiteral("bad.pdf"));
    writeBytes(path, bytes);
    openCalibratedPlot();
    const QImage before = program->session().picture();
    const QString name = program->session().pictureFileName();
    // Through the error report, as the program shows it; page 0 asks for the page first.
    runGuarded([&] {
        if (page == 0)
            program->window().openFile(path);
        else
            program->window().openPdfPage(path, page, 300);
    });
    QCOMPARE(program->takeBoxes(), QStringList({message}));
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pictureFileName(), name);
    QCOMPARE(program->statusText(4), name);
    QCOMPARE(program->session().pointCount(), 1);
    QVERIFY(program->session().isCalibrated());
}

void PictureSourcesTest::cancelledRenderChangesNothing() {
    HandMadePdfPage busy;
    busy.content = manyBoxes(400000);
    const QString path = dir->filePath(QStringLiteral("busy.pdf"));
    writeBytes(path, handMadePdf({busy}));
    openCalibratedPlot();
    const QImage before = program->session().picture();
    QString shownName;
    whenShown<QProgressDialog>([&](QProgressDialog* progress) {
        shownName = progress->objectName();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    program->window().openPdfPage(path, 1, 600);
    QCOMPARE(shownName, QStringLiteral("pdfRenderProgress"));
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pointCount(), 1);
}

// The page dialog shows before its preview is rendered, so a heavy page does not keep it away
// (10 s once); choosing another page stops the preview of the first, whose picture never replaces
// the one of the page chosen.
void PictureSourcesTest::previewRendersInBackground() {
    HandMadePdfPage busy;
    busy.content = manyBoxes(400000);
    HandMadePdfPage plain;
    const QString path = dir->filePath(QStringLiteral("busy-then-plain.pdf"));
    writeBytes(path, handMadePdf({busy, plain}));
    const QImage plainPreview = PdfDocument::open(path).renderPreview(1, 240);
    QString firstText;
    QImage shown;
    whenShown<PdfPageDialog>([&](PdfPageDialog* dialog) {
        auto* preview = dialog->findChild<QLabel*>(QStringLiteral("pdfPreview"));
        firstText = preview->text();
        dialog->findChild<QSpinBox*>(QStringLiteral("pdfPageSpin"))->setValue(2);
        QTRY_VERIFY(!preview->pixmap().isNull());
        // Time for the first page's preview to come, had it not been stopped.
        QTest::qWait(500);
        shown = preview->pixmap().toImage();
        dialog->reject();
    });
    program->window().openFile(path);
    QCOMPARE(firstText, QStringLiteral("Rendering preview..."));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             plainPreview.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(program->takeBoxes(), QStringList());
}

void PictureSourcesTest::slowPageIsReadInBackground_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("calibration file opened") << "open";
    QTest::newRow("calibration file dropped") << "drop";
    QTest::newRow("PDF page of Recent Files") << "recent";
}

// A PDF page that takes long to render, reached by any way in, renders while the window goes on
// (the progress dialog shows, and its Cancel is answered); a calibration file naming such a page
// once froze the window for a minute. Cancel leaves everything as it was.
void PictureSourcesTest::slowPageIsReadInBackground() {
    QFETCH(QString, way);
    HandMadePdfPage busy;
    busy.content = manyBoxes(400000);
    const QString busyPdf = dir->filePath(QStringLiteral("busy.pdf"));
    writeBytes(busyPdf, handMadePdf({busy}));
    const QString busyPage = busyPdf + QStringLiteral("#page=1&dpi=600");
    if (way == QLatin1String("recent")) {
        // As a run before left it.
        QSettings().setValue(QStringLiteral("recentFiles"), QStringList{busyPage});
        program = std::make_unique<ProgramFixture>();
    }
    openCalibratedPlot();
    const QString name = program->session().pictureFileName();
    const QString calibration = dir->filePath(QStringLiteral("busy.cal"));
    program->session().setPictureFileName(busyPage);
    program->session().saveCalibration(calibration);
    program->session().setPictureFileName(name);
    const QImage before = program->session().picture();

    QString shown;
    whenShown<QProgressDialog>([&](QProgressDialog* progress) {
        shown = progress->labelText();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    if (way == QLatin1String("open"))
        program->window().openFile(calibration);
    else if (way == QLatin1String("drop"))
        dropOn(&program->window(), {calibration});
    else
        program->trigger("file_recent_2");
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(shown, way == QLatin1String("recent")
                        ? QStringLiteral("Rendering page 1 of busy.pdf at 600 dpi...")
                        : QStringLiteral("Reading busy.cal..."));
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pictureFileName(), name);
    QCOMPARE(program->statusText(4), name);
    QCOMPARE(program->session().pointCount(), 1);
    QVERIFY(program->session().isCalibrated());
}

void PictureSourcesTest::pdfPageCalibrationReopensOnThePage() {
    program->window().openPdfPage(pdfPath, 2, 100);
    const QImage page = program->session().picture();
    program->calibrateAxes();
    program->takeBoxes();
    const QString calibration = dir->filePath(QStringLiteral("paper.cal"));
    program->window().saveCalibrationAs(calibration);
    QVERIFY(fileBytes(calibration).contains("paper.pdf#page=2&dpi=100"));

    program->session().discardCalibration();
    openCalibratedPlot();
    program->session().discardCalibration();
    program->window().openFile(calibration);
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(program->session().pictureFileName(), pdfPath + QStringLiteral("#page=2&dpi=100"));
    QCOMPARE(program->session().picture(), page);
    QVERIFY(program->session().isCalibrated());
    program->clickPicture(300, 250);
    QCOMPARE(program->dataTable().cell(1, 1), QStringLiteral("5"));
}

void PictureSourcesTest::pastedPictureSavedWithItsCalibration_data() {
    QTest::addColumn<bool>("translucent");
    QTest::newRow("opaque screenshot") << false;
    QTest::newRow("translucent picture, laid over white") << true;
}

void PictureSourcesTest::pastedPictureSavedWithItsCalibration() {
    QFETCH(bool, translucent);
    QImage copied = blockPicture(600, 500);
    QImage expected = copied;
    if (translucent) {
        copied = copied.convertToFormat(QImage::Format_ARGB32);
        copied.fill(Qt::transparent);
        expected.fill(Qt::white);
    }
    QGuiApplication::clipboard()->setImage(copied);
    program->trigger("edit_paste_picture");
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(program->statusText(4), QStringLiteral("Untitled"));
    QCOMPARE(largestChannelDifference(program->session().picture(), expected), 0);
    // A pasted picture is one to digitize: the zoom window follows the pointer over it.
    program->movePicture(100, 100);
    QVERIFY(program->find<ZoomWindow>("zoomWindow")->geometryInForce().halfWidth > 0);

    program->calibrateAxes();
    program->clickPicture(300, 250);
    program->takeBoxes();
    const QString calibration = dir->filePath(QStringLiteral("screenshot.cal"));
    const QString picturePath = dir->filePath(QStringLiteral("screenshot.png"));
    // Declining to save the picture saves no calibration.
    program->answers.enqueue(false);
    program->window().saveCalibrationAs(calibration);
    QCOMPARE(program->takeBoxes().size(), 1);
    QVERIFY(!QFile::exists(calibration));
    QVERIFY(!QFile::exists(picturePath));

    program->window().saveCalibrationAs(calibration);
    QCOMPARE(program->takeBoxes().size(), 1);
    QCOMPARE(program->statusText(4), picturePath);
    QVERIFY(fileBytes(calibration).contains(picturePath.toUtf8()));
    // The picture is saved without the markers drawn on it.
    QImageReader reader(picturePath);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(largestChannelDifference(reader.read(), expected), 0);

    // The calibration reopens on the saved picture.
    program->window().openFile(calibration);
    QCOMPARE(program->session().pictureFileName(), picturePath);
    QVERIFY(program->session().isCalibrated());
}

void PictureSourcesTest::emptyClipboardIsRefused() {
    openCalibratedPlot();
    const QImage before = program->session().picture();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2"));
    program->trigger("edit_paste_picture");
    QCOMPARE(program->takeBoxes(),
             QStringList({"Paste Picture: The clipboard holds no picture to paste."}));
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pointCount(), 1);
}

void PictureSourcesTest::largeClipboardPicture_data() {
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<QSize>("size"); // of the picture pasted, or empty for none
    QTest::addColumn<QStringList>("boxes");
    // 140 MB of pixels: more than Qt's image reader takes by default, less than a file opens.
    QImage screenshot(7000, 5000, QImage::Format_RGB32);
    screenshot.fill(QColor(30, 90, 160));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(screenshot.save(&buffer, "PNG"));
    QTest::newRow("7000 x 5000 screenshot")
        << png << QSize(7000, 5000)
        << QStringList({"Use Current Calibration?: Do you wish to use the current calibration on "
                        "the image you are about to open?"});
    QTest::newRow("declares 40000 x 40000")
        << pngDeclaring(40000, 40000) << QSize()
        << QStringList({"Paste Picture: The picture on the clipboard is too large to open."});
    QTest::newRow("damaged") << QByteArray("\x89PNG\r\n\x1a\nnot a picture") << QSize()
                             << QStringList({"Paste Picture: The clipboard holds no picture to "
                                             "paste."});
}

// A picture another program put on the clipboard is decoded by Qt's image reader, which by
// default refuses more than 128 MB: a 7000 x 5000 screenshot that opened from a file could not be
// pasted, and was said not to be there. Pasting reads it under the program's own limit, says when
// a picture is too large for that, and leaves Qt's limit as it was.
void PictureSourcesTest::largeClipboardPicture() {
    QFETCH(QByteArray, png);
    QFETCH(QSize, size);
    QFETCH(QStringList, boxes);
    openCalibratedPlot();
    const QImage before = program->session().picture();
    // Qt's default, as in a program that has not opened a picture with its reader yet.
    QImageReader::setAllocationLimit(128);
    QGuiApplication::clipboard()->setMimeData(new EncodedClipboardPicture(png));
    program->trigger("edit_paste_picture");
    QCOMPARE(program->takeBoxes(), boxes);
    QCOMPARE(QImageReader::allocationLimit(), 128);
    if (size.isEmpty()) {
        QCOMPARE(program->session().picture(), before);
        QCOMPARE(program->session().pointCount(), 1);
        return;
    }
    QCOMPARE(program->session().picture().size(), size);
    QCOMPARE(program->session().picture().pixel(6999, 4999), qRgb(30, 90, 160));
    QCOMPARE(program->statusText(4), QStringLiteral("Untitled"));
}

void PictureSourcesTest::droppedFileOpens_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("PNG picture") << "dropped.png" << true << 0;
    // The program's JPEG decoder and Qt's may round a channel differently.
    QTest::newRow("upper-case JPEG") << "DROPPED.JPG" << true << 2;
    QTest::newRow("text file is not taken") << "notes.txt" << false << 0;
}

void PictureSourcesTest::droppedFileOpens() {
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QFETCH(int, tolerance);
    const QString path = dir->filePath(name);
    QVERIFY(blockPicture(400, 300).save(path, name.endsWith(QLatin1String("JPG")) ? "JPEG" : "PNG",
                                        100));
    const QImage before = program->session().picture();
    // Dropped on the picture, the drop reaches the window.
    dropOn(program->pictureView(), {path});
    QCOMPARE(program->takeBoxes(), QStringList());
    if (!opens) {
        QCOMPARE(program->session().picture(), before);
        QCOMPARE(program->session().pictureFileName(), Session::kUntitled);
        return;
    }
    QCOMPARE(program->session().pictureFileName(), path);
    QVERIFY(largestChannelDifference(program->session().picture(), QImage(path)) <= tolerance);
}

void PictureSourcesTest::droppedPdfAndCalibrationOpen() {
    // A PDF dropped asks for its page.
    whenShown<PdfPageDialog>([](PdfPageDialog* dialog) { dialog->accept(); });
    dropOn(program->pictureView(), {pdfPath});
    QTRY_COMPARE(program->session().pictureFileName(), pdfPath + QStringLiteral("#page=1&dpi=300"));
    QCOMPARE(program->session().picture(), PdfDocument::open(pdfPath).renderPage(0, 300));

    // A calibration file dropped on the data table opens calibrated.
    program->calibrateAxes();
    const QString calibration = dir->filePath(QStringLiteral("dropped.cal"));
    program->window().saveCalibrationAs(calibration);
    program->session().discardCalibration();
    dropOn(program->dataView(), {calibration});
    QVERIFY(program->session().isCalibrated());
    QCOMPARE(program->takeBoxes(), QStringList());
}

void PictureSourcesTest::recentFilesReopenAndForget() {
    QStringList paths;
    for (int i = 1; i <= 9; ++i) {
        paths << dir->filePath(QStringLiteral("plot%1.png").arg(i));
        QVERIFY(blockPicture(200 + i, 100).save(paths.back()));
        program->window().openFile(paths.back());
    }
    program->window().openPdfPage(pdfPath, 2, 72);
    // The last eight, newest first; a PDF page with its page and resolution.
    QVERIFY(program->action("file_recent_1")
                ->text()
                .endsWith(QStringLiteral("paper.pdf, page 2 at 72 dpi")));
    QVERIFY(program->action("file_recent_2")->text().endsWith(QStringLiteral("plot9.png")));
    QVERIFY(program->action("file_recent_8")->text().endsWith(QStringLiteral("plot3.png")));
    QVERIFY(!program->window().findChild<QAction*>(QStringLiteral("file_recent_9")));

    // Kept for the next start of the program.
    program.reset();
    program = std::make_unique<ProgramFixture>();
    program->trigger("file_recent_2");
    QCOMPARE(program->session().pictureFileName(), paths[8]);
    program->trigger("file_recent_2"); // now the PDF page again, opened without asking
    QCOMPARE(program->session().pictureFileName(), pdfPath + QStringLiteral("#page=2&dpi=72"));
    QCOMPARE(program->takeBoxes(), QStringList());

    // A file that is gone is removed, with a message.
    QVERIFY(QFile::remove(paths[7]));
    QVERIFY(program->action("file_recent_3")->text().endsWith(QStringLiteral("plot8.png")));
    program->trigger("file_recent_3");
    QCOMPARE(program->takeBoxes(),
             QStringList({QStringLiteral("Recent Files: %1 no longer exists. It is removed from "
                                         "the Recent Files.")
                              .arg(QDir::toNativeSeparators(paths[7]))}));
    QVERIFY(program->action("file_recent_3")->text().endsWith(QStringLiteral("plot7.png")));
    QVERIFY(!program->action("file_recent_8")->isVisible());
    QCOMPARE(QSettings().value(QStringLiteral("recentFiles")).toStringList().size(), 7);
}

void PictureSourcesTest::saveImageAsPng() {
    const QString source = dir->filePath(QStringLiteral("plot.png"));
    QVERIFY(blockPicture(600, 500).save(source));
    program->window().openFile(source);
    program->calibrateAxes();
    program->clickPicture(300, 250);
    program->takeBoxes();
    const QString saved = dir->filePath(QStringLiteral("marked"));
    program->window().savePictureAs(saved, 3);
    QImageReader reader(saved + QStringLiteral(".png"));
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("png"));
    // Lossless: every pixel as shown, the marker included.
    QCOMPARE(largestChannelDifference(reader.read(), program->session().markedPicture()), 0);
}

void PictureSourcesTest::readAndSaveLeaveWindowLive_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("type"); // of Save Image As
    QTest::newRow("open a 16-bit RGBA PNG") << "open" << 0;
    QTest::newRow("save as bitmap") << "save" << 1;
    QTest::newRow("save as JPEG") << "save" << 2;
    QTest::newRow("save as PNG") << "save" << 3;
}

// A picture is read and saved on a worker thread while the window's event loop goes on, so the
// window repaints (opening a 10000 x 10000 16-bit PNG and saving a 20000 x 12000 one each froze it
// for 7 s): a timer due at once fires before the command returns, and what is read or written is
// whole.
void PictureSourcesTest::readAndSaveLeaveWindowLive() {
    QFETCH(QString, command);
    QFETCH(int, type);
    QImage deep(640, 480, QImage::Format_RGBA64);
    deep.fill(QColor::fromRgba64(qRgba64(0x1234, 0x5678, 0x9abc, 0xffff)));
    const QString source = dir->filePath(QStringLiteral("deep.png"));
    QVERIFY(deep.save(source));
    if (command == QLatin1String("save"))
        program->window().openFile(source);
    bool timerFired = false;
    QTimer::singleShot(0, [&timerFired] { timerFired = true; });
    const QString saved = dir->filePath(QStringLiteral("saved"));
    if (command == QLatin1String("open"))
        program->window().openFile(source);
    else
        program->window().savePictureAs(saved, type);
    QVERIFY(timerFired);
    QCOMPARE(program->takeBoxes(), QStringList());
    if (command == QLatin1String("open")) {
        QCOMPARE(program->session().pictureFileName(), source);
        QCOMPARE(largestChannelDifference(program->session().picture(), QImage(source)), 0);
        return;
    }
    const QString suffix = type == 1 ? ".bmp" : type == 2 ? ".jpg" : ".png";
    QImageReader reader(saved + suffix);
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    QCOMPARE(read.size(), QSize(640, 480));
    QVERIFY(largestChannelDifference(read, program->session().picture()) <= (type == 2 ? 2 : 0));
}

QTEST_MAIN(PictureSourcesTest)
#include "tst_picturesources.moc"

// A project file keeps the whole work: every case of the table is saved, read back and must come
// back exactly (doubles bit for bit, texts byte for byte). Python's zipfile and json modules read
// the file as another tool would. Damaged, foreign and newer files are refused with a message,
// and a failed save keeps the old file.

#include "core/UserError.h"
#include "io/ZipWriter.h"
#include "io/project/ProjectFile.h"
#include "io/project/ProjectJson.h"

#include "FileContents.h"
#include "ScratchMount.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>
#include <memory>

// Lets whole ProjectData values be stored in test data columns and read back with QFETCH.
Q_DECLARE_METATYPE(ProjectData)

namespace {

// Builds a small real PNG in memory, 7 by 5 pixels of one colour, so tests can embed a picture
// that passes a PNG check.
QByteArray pngBytes() {
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Makes a curve point with defaults for the fields most rows do not vary: extraction 0, marked,
// and an opaque black marker colour (ARGB 0xff000000).
TakenPoint point(double x, double y, int extraction = 0, bool marked = true,
                 QRgb colour = 0xff000000) {
    TakenPoint taken;
    taken.position = QPointF(x, y);
    taken.extraction = extraction;
    taken.marked = marked;
    taken.markerColor = colour;
    return taken;
}

// A project with a little of everything, for the refusals to start from.
ProjectData sampleProject() {
    // Three reference points fill the reference table, the axes table holds four empty rows and
    // one curve holds one point; refusal rows change one piece of this at a time.
    ProjectData data;
    data.picturePath = QStringLiteral("/figures/plot.png");
    data.pictureRelativePath = QStringLiteral("plot.png");
    data.referenceTable = {{"", "Pixel X", "Pixel Y", "Data X", "Data Y"},
                           {"1st Point", "10", "300", "0", "0"},
                           {"2nd Point", "400", "300", "10", "0"},
                           {"3rd Point", "10", "20", "0", "5"}};
    data.referencePointCount = 3;
    data.axesTable = {{"", "Pixel X", "Pixel Y", "Value"},
                      {"X axis, 1st", "", "", ""},
                      {"X axis, 2nd", "", "", ""},
                      {"Y axis, 1st", "", "", ""},
                      {"Y axis, 2nd", "", "", ""}};
    data.calibrated = true;
    data.dataTable = {{"", "X", "Y"}, {"1", "0.5", "1.25"}, {"2", "", ""}};
    data.curves = {{QStringLiteral("Curve 1"), QColor(Qt::red), {point(12.5, 99.25)}}};
    return data;
}

// Compares the stored bits rather than the values, so -0.0 differs from 0.0 and a NaN equals
// itself, both of which == would get wrong.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The first point whose position differs in any bit, or an empty text.
QString firstPositionDifference(const ProjectData& a, const ProjectData& b) {
    // Walks only the curves and points both projects have; a difference in counts is left to the
    // full comparison in roundTrip.
    for (int c = 0; c < std::min(a.curves.size(), b.curves.size()); ++c)
        for (int p = 0; p < std::min(a.curves[c].points.size(), b.curves[c].points.size()); ++p) {
            const QPointF pa = a.curves[c].points[p].position;
            const QPointF pb = b.curves[c].points[p].position;
            // Printed with 17 significant digits, enough to tell any two doubles apart, so the
            // failure message shows which bits were lost.
            if (!sameBits(pa.x(), pb.x()) || !sameBits(pa.y(), pb.y()))
                return QStringLiteral("curve %1 point %2: %3,%4 read as %5,%6")
                    .arg(c)
                    .arg(p)
                    .arg(pa.x(), 0, 'g', 17)
                    .arg(pa.y(), 0, 'g', 17)
                    .arg(pb.x(), 0, 'g', 17)
                    .arg(pb.y(), 0, 'g', 17);
        }
    return QString();
}

// Returns the refusal text, or "read" if the bytes were accepted, so data rows compare one string;
// an exception other than UserError propagates and fails the test.
QString readError(const QByteArray& bytes) {
    try {
        readProjectBytes(bytes);
    } catch (const UserError& error) {
        return error.text();
    }
    return QStringLiteral("read");
}

QByteArray zipOf(const QByteArray& json, const QByteArray& picture = QByteArray(),
                 const char* extraMember = nullptr) {
    // project.json is always the first member, which withDeclaredSize relies on when it patches
    // the first local header.
    QVector<ZipMember> members{{"project.json", json}};
    if (!picture.isEmpty())
        members.append({"picture.png", picture});
    // The extra member holds a short shell line; its only role is to be a member the reader does
    // not expect.
    if (extraMember)
        members.append({extraMember, QByteArray("echo hi")});
    return zipArchive(members);
}

// Replaces (or with an undefined value, removes) the value at a path of keys and list indices.
QJsonValue changed(const QJsonValue& value, QStringList path, const QJsonValue& replacement) {
    // With no path left, the current value is replaced outright.
    if (path.isEmpty())
        return replacement;
    const QString step = path.takeFirst();
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        // Array steps are indices given as text; "curves/0/points/0/6" descends through index 0
        // twice and then acts on element 6.
        const int index = step.toInt();
        // An undefined replacement at the last step removes the element, shortening the list
        // instead of storing an undefined value in it.
        if (replacement.isUndefined() && path.isEmpty())
            array.removeAt(index);
        else
            array[index] = changed(array.at(index), path, replacement);
        return array;
    }
    // A key absent so far is created, so a row can add an unknown entry such as "view/rotation" or
    // a new top-level "extra".
    QJsonObject object = value.toObject();
    if (replacement.isUndefined() && path.isEmpty())
        object.remove(step);
    else
        object[step] = changed(object.value(step), path, replacement);
    return object;
}

// Sets the 4-byte uncompressed size of project.json in its local header and its central directory
// entry (the archive's first member).
QByteArray withDeclaredSize(QByteArray zip, quint32 size) {
    // In the ZIP format a local file header keeps the uncompressed size at offset 22, and the
    // first local header starts at byte 0 of the archive.
    qToLittleEndian(size, zip.data() + 22);
    // A central directory entry starts with "PK\x01\x02" and keeps the uncompressed size at offset
    // 24; indexOf finds the first entry, the one for project.json.
    const qsizetype central = zip.indexOf("PK\x01\x02");
    qToLittleEndian(size, zip.data() + central + 24);
    return zip;
}

} // namespace

class ProjectFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void anotherToolReadsTheFile();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void refusesBadJson_data();
    void refusesBadJson();
    void refusesTooLargeFile();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void findsPicture_data();
    void findsPicture();
    void savedCrashersReadSafely();

private:
    // One temporary folder for the whole test object; rows reuse file names in it and overwrite
    // earlier files.
    QTemporaryDir dir_;
};

void ProjectFileTest::roundTrip_data() {
    QTest::addColumn<ProjectData>("data");
    // A default-constructed project must also survive the trip.
    QTest::newRow("empty project") << ProjectData();
    ProjectData older = sampleProject();
    // A project whose axes table is empty must read back with the table still empty.
    older.axesTable.clear();
    QTest::newRow("made before the four axis points") << older;
    QTest::newRow("one curve") << sampleProject();

    ProjectData odd = sampleProject();
    // Quotes, commas, a tab, non-Latin scripts, an emoji, CR LF and a translucent colour check
    // that curve names and colours are written without loss.
    odd.curves = {{QStringLiteral("He said \"x\""), QColor(0, 0, 255), {point(1, 2), point(3, 4)}},
                  {QStringLiteral("a,b;c\td"), QColor(10, 20, 30, 40), {}},
                  {QString::fromUtf8("Größe µ 日本語 😀\r\nzwei"),
                   QColor::fromHsv(120, 255, 100),
                   {point(5, 6, 0, false, 0xff123456)}}};
    // The last of the three curves is current, so index 2 must come back.
    odd.currentCurve = 2;
    QTest::newRow("three curves with odd names") << odd;

    ProjectData precise = sampleProject();
    // 0.1+0.2 and 1/3 have no short decimal form; 1e-300, the smallest subnormal 5e-324, -0.0, the
    // most negative double, a literal just above 2^53 and the negative smallest normal check that
    // each position is written and read to the exact bit.
    precise.curves[0].points = {
        point(0.1 + 0.2, 1.0 / 3.0), point(1e-300, -0.0), point(123456.789012345678, 5e-324),
        point(-1.7976931348623157e308, 9007199254740993.0), point(0.0, -2.2250738585072014e-308)};
    precise.viewZoom = 2.0 / 3.0;
    // A tiny data-X step checks that the spacing value also round-trips exactly.
    precise.extraction = {QColor(1, 2, 3), 0, ExtractionSpacing::Mode::DataXStep, 1e-6};
    QTest::newRow("sub-pixel positions and extreme doubles") << precise;

    ProjectData pasted = sampleProject();
    // Cell texts as a paste might bring them: a decimal comma, padding blanks, formula-like and
    // quoted text, a lone CR, a lone LF, CR LF, a backslash and the control characters 0x01, 0x1f
    // and 0x7f; every cell must come back as the same text.
    pasted.dataTable = {{"", "X", "Y", "", "Notes"},
                        {"1", "1,5", " 2.5 ", "", "tab\there"},
                        {"2", "", "", "\r", "cr\ronly and lf\nonly and crlf\r\n"},
                        {"3", "=1+1", "\"quoted\"", "日本", "back\\slash \x01\x1f\x7f"}};
    // "1E3" must stay "1E3", not be rewritten as a number.
    pasted.referenceTable[1][3] = QStringLiteral("1E3");
    pasted.curves[0].points = {point(4, 5, 1, false), point(6, 7, 1, false)};
    pasted.curves[0].points[0].replacedX = QStringLiteral("old\tx");
    pasted.curves[0].points[1].replacedY = QStringLiteral("\r\n");
    // An invalid QColor for the extraction colour must survive too.
    pasted.extraction = {QColor(), 100, ExtractionSpacing::Mode::EvenCount, 50};
    QTest::newRow("pasted texts with tabs, line ends, control characters, empty cells") << pasted;

    ProjectData embedded = sampleProject();
    // With both picture paths cleared, the picture exists only as the PNG bytes stored in the
    // project.
    embedded.picturePath.clear();
    embedded.pictureRelativePath.clear();
    embedded.embeddedPng = pngBytes();
    QTest::newRow("embedded picture") << embedded;

    ProjectData pdf = sampleProject();
    // A space and a '#' in the file name plus a PDF page suffix; both paths are stored as texts
    // and must come back unchanged.
    pdf.picturePath = QStringLiteral("/papers/paper #2.pdf#page=3&dpi=300");
    pdf.pictureRelativePath = QStringLiteral("../papers/paper #2.pdf#page=3&dpi=300");
    pdf.plotType = PlotType::LogLog;
    pdf.calibrationGridShown = true;
    pdf.gridColour = QColor(200, 0, 100);
    pdf.markersOn = false;
    pdf.markerColour = QColor(Qt::blue);
    pdf.extraction = {QColor(Qt::red), 35, ExtractionSpacing::Mode::PixelStep, 2.5};
    QTest::newRow("PDF page, log-log, settings") << pdf;

    ProjectData axes = sampleProject();
    axes.axesMode = true;
    // Four axis rows with empty cells and a count of 3 must be kept exactly as given.
    axes.axesTable = {{"", "Pixel X", "Pixel Y", "Value"},
                      {"X axis, 1st", "100", "400", "0"},
                      {"X axis, 2nd", "500,5", "401", "1E3"},
                      {"Y axis, 1st", "90", "380", ""},
                      {"Y axis, 2nd", "", "", "-5"}};
    axes.axesPointCount = 3;
    axes.plotType = PlotType::LogX;
    QTest::newRow("four axis points, log X") << axes;
}

void ProjectFileTest::roundTrip() {
    QFETCH(ProjectData, data);
    // Every row writes the same file name, replacing the file of the row before.
    const QString path = dir_.filePath(QStringLiteral("round.kurvex"));
    writeProjectFile(data, path);
    const ProjectData read = readProjectFile(path);
    // Checked first so a failure names the first position whose bits changed; QCOMPARE compares
    // doubles fuzzily and would let small losses through.
    QCOMPARE(firstPositionDifference(data, read), QString());
    QCOMPARE(read.dataTable, data.dataTable);
    QCOMPARE(read.referenceTable, data.referenceTable);
    QVERIFY(read.embeddedPng == data.embeddedPng);
    // The zoom of 2/3 must come back as the very same double.
    QVERIFY(sameBits(read.viewZoom, data.viewZoom));
    QVERIFY(read == data);
    // Saving again gives the same bytes.
    QCOMPARE(projectBytes(read), projectBytes(data));
}

// Python's zipfile and json read the archive: its members, the format, the UTF-8 names and the
// numbers as the same doubles (float() of the text, compared by repr).
void ProjectFileTest::anotherToolReadsTheFile() {
    // Skipped, not failed, where no python3 is found on the PATH.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    ProjectData data = sampleProject();
    data.embeddedPng = pngBytes();
    // A second curve with a UTF-8 name holding quotes, and positions whose shortest exact forms
    // need 17 digits.
    data.curves.append({QString::fromUtf8("Größe \"µ\""),
                        QColor(Qt::blue),
                        {point(0.1 + 0.2, 123456.789012345678)}});
    const QString path = dir_.filePath(QStringLiteral("python.kurvex"));
    writeProjectFile(data, path);
    // The script checks every member's CRC with testzip, decodes project.json as UTF-8, prints the
    // sorted members, format, version and picture size, then each curve's name, colour and
    // positions as repr of float() of the stored texts.
    const char* script = R"(
import json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
d = json.loads(z.read('project.json').decode('utf-8'))
print(sorted(z.namelist()), d['format'], d['version'], len(z.read('picture.png')))
for c in d['curves']:
    print(c['name'], c['colour'], [[repr(float(p[0])), repr(float(p[1]))] for p in c['points']])
)";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // Waits up to 60 seconds; a timeout fails the test instead of hanging it.
    QVERIFY(process.waitForFinished(60000));
    // On a failing exit the script's error output becomes the failure message.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    // The output ends with a newline, so the split yields a final empty item; the lines expect
    // format "kurvex-project", version 2, colours as #aarrggbb and position texts that Python
    // reads to the same doubles.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'),
             QStringList({QStringLiteral("['picture.png', 'project.json'] kurvex-project 2 %1")
                              .arg(data.embeddedPng.size()),
                          "Curve 1 #ffff0000 [['12.5', '99.25']]",
                          QString::fromUtf8("Größe \"µ\" #ff0000ff "
                                            "[['0.30000000000000004', '123456.78901234567']]"),
                          ""}));
}

void ProjectFileTest::refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // good is a complete saved project and json its project.json alone; each row damages one of
    // them.
    const QByteArray good = projectBytes(sampleProject());
    const QByteArray json = projectJson(sampleProject());

    QJsonObject newer = QJsonDocument::fromJson(json).object();
    // A newer version with a changed curves entry must be refused for its version, not for the
    // curves it cannot read.
    newer[QStringLiteral("version")] = 3;
    newer[QStringLiteral("curves")] = QStringLiteral("held some other way");
    QTest::newRow("newer version") << zipOf(QJsonDocument(newer).toJson())
                                   << "This project was saved by a newer version of Kurvex "
                                      "(format 3); this version reads format 2.";
    QJsonObject foreign = QJsonDocument::fromJson(json).object();
    foreign[QStringLiteral("format")] = QStringLiteral("something-else");
    QTest::newRow("another format")
        << zipOf(QJsonDocument(foreign).toJson()) << "The file is not a Kurvex project.";
    QTest::newRow("not a zip") << QByteArray("X,Y\r\n1,2\r\n")
                               << "The file is not a Kurvex project: Not a zip archive.";
    QTest::newRow("empty file") << QByteArray()
                                << "The file is not a Kurvex project: it holds no project.json.";
    // Cutting the last 30 bytes removes the archive's end, where a ZIP reader looks for the
    // central directory.
    QTest::newRow("truncated zip")
        << good.left(good.size() - 30) << "The file is not a Kurvex project: Not a zip archive.";
    // A byte of project.json's compressed data, after its local header, name and extra field.
    QByteArray flipped = good;
    // The data starts after the 30-byte fixed local header, the file name (length at offset 26)
    // and the extra field (length at offset 28); for the 12-character "project.json" that is 42
    // plus the extra field length.
    const qsizetype dataStart = 30 + qFromLittleEndian<quint16>(good.constData() + 26) +
                                qFromLittleEndian<quint16>(good.constData() + 28);
    // XOR with 0x55 alters a byte of the compressed data; the message is compared only up to its
    // opening "(".
    flipped[dataStart + 5] = char(flipped[dataStart + 5] ^ 0x55);
    QTest::newRow("damaged member data")
        << flipped << "The project file is damaged: its member project.json cannot be read (";
    QByteArray renamed = good;
    renamed[31] = 'R'; // "pRoject.json" in the local header only
    // The central directory still says "project.json", so only comparing the two headers reveals
    // the change.
    QTest::newRow("headers that disagree")
        << renamed << "The file is not a Kurvex project: Zip archive inconsistent.";
    // An archive without project.json is refused for the member it does hold, not for the one it
    // lacks.
    QTest::newRow("no project.json") << zipArchive({{"other.json", json}})
                                     << "The project file is damaged: it holds an unexpected "
                                        "member \"other.json\".";
    QTest::newRow("unexpected member")
        << zipOf(json, QByteArray(), "run.sh")
        << "The project file is damaged: it holds an unexpected member \"run.sh\".";
    // 300 << 20 is 314572800 bytes, above the cap of 268435456 the message names, so the declared
    // size alone is refused.
    QTest::newRow("member declares more than the cap")
        << withDeclaredSize(good, 300u << 20)
        << "The project file's member project.json holds 314572800 bytes, more than the "
           "268435456 a project may hold.";
    // A declared size of 10 is far below the real length of project.json; the empty expected text
    // only asks for some refusal.
    QTest::newRow("member holds more than it declares") << withDeclaredSize(good, 10) << "";
    // The JSON names an embedded picture, since embeddedPng is not empty, but the archive holds no
    // picture.png.
    QTest::newRow("picture named but missing") << zipOf(projectJson([] {
        ProjectData data = sampleProject();
        data.embeddedPng = "x";
        return data;
    }())) << "The project file is damaged: its picture is missing.";
    // The reverse case: a picture.png member that the JSON does not name.
    QTest::newRow("picture not named") << zipOf(json, pngBytes())
                                       << "The project file is damaged: it holds a picture it "
                                          "does not name.";
    ProjectData notPng = sampleProject();
    // "GIF89a" is a GIF signature, so the picture member exists but fails the PNG check.
    notPng.embeddedPng = "GIF89a";
    QTest::newRow("picture not a PNG")
        << zipOf(projectJson(notPng), notPng.embeddedPng)
        << "The project file is damaged: its picture is not a PNG file.";
    // Half of the JSON text cannot parse; the parser's own words after "(" are not compared.
    QTest::newRow("JSON cut short")
        << zipOf(json.left(json.size() / 2))
        << "The project file is damaged: project.json is not valid JSON (";
}

// An expected error ending in "(" is the start of the message (the parser's words follow); an
// empty one: any refusal will do, as long as it is one.
void ProjectFileTest::refusesBadFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // readError gives "read" on success, so an empty expected text accepts any message except
    // success or an empty one.
    const QString got = readError(bytes);
    if (error.isEmpty())
        QVERIFY2(got != QLatin1String("read") && !got.isEmpty(), qPrintable(got));
    else if (error.endsWith(u'('))
        QVERIFY2(got.startsWith(error), qPrintable(got));
    else
        QCOMPARE(got, error);
}

void ProjectFileTest::refusesBadJson_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value"); // undefined: the key is removed
    QTest::addColumn<QString>("error");
    // Each row names a slash-separated path into the sound project.json, the value to put there
    // and the detail that completes "The project file is damaged: ...".
    const auto row = [](const char* name, const char* path, const QJsonValue& value,
                        const char* detail) {
        QTest::newRow(name)
            << QString::fromLatin1(path) << value
            << QStringLiteral("The project file is damaged: %1.").arg(QString::fromUtf8(detail));
    };
    // An undefined value makes changed remove the entry instead of setting it.
    const QJsonValue removed(QJsonValue::Undefined);
    row("missing key", "markers/on", removed, "markers.on is missing");
    row("unknown key", "view/rotation", 3, "view holds an unknown entry \"rotation\"");
    row("unknown top-level key", "extra", 1, "project.json holds an unknown entry \"extra\"");
    row("version as text", "version", "1", "version is not a format version");
    row("curves not a list", "curves", QJsonObject(), "curves is not a list");
    // Positions are stored as JSON texts, so even a valid JSON number is refused.
    row("position as a JSON number", "curves/0/points/0/0", 1.5,
        "curves[0].points[0][0] is not a finite number");
    // "inf" and "1e999", which overflows a double, are both refused as not finite.
    row("position not finite", "curves/0/points/0/1", "inf",
        "curves[0].points[0][1] is not a finite number");
    row("position overflowing", "curves/0/points/0/1", "1e999",
        "curves[0].points[0][1] is not a finite number");
    // The number text must be exact: a leading blank or a decimal comma is refused too.
    row("position with blanks", "curves/0/points/0/0", " 1",
        "curves[0].points[0][0] is not a finite number");
    row("position with a comma", "curves/0/points/0/0", "1,5",
        "curves[0].points[0][0] is not a finite number");
    // Removing element 6 leaves 6 values, so the point is no longer a list of 7.
    row("point too short", "curves/0/points/0/6", removed,
        "curves[0].points[0] is not a list of 7 values");
    row("negative extraction", "curves/0/points/0/2", -1,
        "curves[0].points[0][2] is not a whole number from 0 to 2147483647");
    row("marked as a number", "curves/0/points/0/3", 1,
        "curves[0].points[0][3] is not true or false");
    row("colour by name", "curves/0/colour", "red",
        "curves[0].colour is not a colour written as #aarrggbb");
    // Colours must be written in lower case, so "#FF000000" is refused though its digits are
    // valid.
    row("colour in upper case", "markers/colour", "#FF000000",
        "markers.colour is not a colour written as #aarrggbb");
    row("plot type unknown", "plotType", "polar",
        "plotType is not one of \"linear\", \"semi-log\", \"log-log\", \"log-x\"");
    // All rows of the data table must have one length; replacing row 1 with two cells breaks that.
    row("ragged table", "dataTable/1", QJsonArray{"1", "2"},
        "the rows of dataTable differ in length");
    row("cell not a text", "reference/table/1/1", 10, "reference.table[1][1] is not a text");
    row("four reference points", "reference/pointCount", 4,
        "reference.pointCount is not a whole number from 0 to 3");
    // The sample project has one curve, so 0 is the only valid index; both 1 and the fraction 0.5
    // are refused.
    row("current curve out of range", "currentCurve", 1,
        "currentCurve is not a whole number from 0 to 0");
    row("current curve fractional", "currentCurve", 0.5,
        "currentCurve is not a whole number from 0 to 0");
    row("tolerance above 100", "extraction/tolerance", 101,
        "extraction.tolerance is not a whole number from 0 to 100");
    // The message shows the sample project's spacing is read as pixels, where 0.5 is below the
    // minimum of 1.
    row("pixel step below 1", "extraction/spacingValue", "0.5",
        "extraction.spacingValue is not a number of pixels from 1 on");
    row("zoom of 0", "view/zoom", "0", "view.zoom is not a zoom above 0");
    row("axes table of three rows", "reference/axes/table",
        QJsonArray{QJsonArray{"", "", "", ""}, QJsonArray{"", "", "", ""},
                   QJsonArray{"", "", "", ""}},
        "reference.axes.table is not a table of 5 rows of 4 texts");
    row("five axis points", "reference/axes/pointCount", 5,
        "reference.axes.pointCount is not a whole number from 0 to 4");
    // "-0" is read as negative zero, which is not above 0 either.
    row("negative zero zoom", "view/zoom", "-0", "view.zoom is not a zoom above 0");

    QJsonArray manyCurves;
    // i runs from 0 to kMaxProjectCurves inclusive, one curve more than allowed: the message gives
    // 1001 against a cap of 1000.
    for (int i = 0; i <= kMaxProjectCurves; ++i)
        manyCurves.append(
            QJsonObject{{"name", "c"}, {"colour", "#ff000000"}, {"points", QJsonArray()}});
    QTest::newRow("more curves than the cap")
        << "curves" << QJsonValue(manyCurves)
        << "The project file holds 1001 entries in curves, more than the 1000 a project may hold.";
    QJsonArray wideRow;
    // The same pattern for columns: one entry over the cap of 16384, in row 0 of a one-row table.
    for (int i = 0; i <= kMaxProjectTableCols; ++i)
        wideRow.append(QString());
    QTest::newRow("more columns than the cap")
        << "dataTable" << QJsonValue(QJsonArray{wideRow})
        << "The project file holds 16385 entries in dataTable[0], more than the 16384 a project "
           "may hold.";
    // kMaxProjectTextLength + 1 characters: 32768 against a cap of 32767.
    QTest::newRow("text longer than the cap")
        << "curves/0/name" << QJsonValue(QString(kMaxProjectTextLength + 1, u'n'))
        << "The project file holds a text of 32768 characters in curves[0].name, more than the "
           "32767 a project may hold.";
}

// One value of a sound project.json changed at a time.
void ProjectFileTest::refusesBadJson() {
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, error);
    // Starts from the JSON the writer produces, so each row changes exactly one thing in an
    // otherwise valid file.
    const QJsonObject sound = QJsonDocument::fromJson(projectJson(sampleProject())).object();
    const QJsonValue bad = changed(sound, path.split(u'/'), value);
    // The changed object goes into a fresh archive without a picture, which the sample project
    // does not name, so only the changed value can cause the refusal.
    QCOMPARE(readError(zipOf(QJsonDocument(bad.toObject()).toJson())), error);
}

void ProjectFileTest::refusesTooLargeFile() {
    const QString path = dir_.filePath(QStringLiteral("huge.kurvex"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over kMaxProjectFileBytes, which the expected message gives as 513 MiB.
        QVERIFY(file.resize(kMaxProjectFileBytes + 1)); // sparse: costs no disk space
    }
    try {
        readProjectFile(path);
        // Reaching this line means the file was accepted, which fails the test.
        QFAIL("read");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot open the project %1. The file is larger "
                                              "than 513 MiB, more than a project file takes.")
                                   .arg(path));
    }
}

void ProjectFileTest::failedSaveKeepsOldFile_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("full disk (64 KiB tmpfs)") << "full";
    QTest::newRow("more curves than a project holds") << "limit";
}

void ProjectFileTest::failedSaveKeepsOldFile() {
    QFETCH(QString, obstacle);
    ProjectData data = sampleProject();
    // Random bytes do not compress, so the project cannot fit on the small disk.
    QByteArray png = pngBytes();
    // Appending 200000 random bytes to a real PNG makes the picture about three times the 64 KiB
    // disk.
    for (int i = 0; i < 200000; ++i)
        png.append(char(QRandomGenerator::global()->generate()));
    data.embeddedPng = png;
    // Only the helper for the current row is created; the other pointer stays empty.
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<ScratchMount> disk;
    QString path = dir_.filePath(QStringLiteral("kept.kurvex"));
    if (obstacle == QLatin1String("read-only")) {
        readOnly = std::make_unique<ReadOnlyFolder>(QStringLiteral("kept.kurvex"), "old");
        // Rows whose setup is not possible on this system are skipped with the helper's reason.
        if (!readOnly->isReady())
            QSKIP(qPrintable(readOnly->whyNot()));
        path = readOnly->filePath();
    } else if (obstacle == QLatin1String("full")) {
        disk = std::make_unique<ScratchMount>("size=64k");
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->whyNot()));
        path = disk->filePath(QStringLiteral("kept.kurvex"));
        writeFile(path, "old");
    } else {
        writeFile(path, "old");
        // Copies of the first curve make one more than kMaxProjectCurves, so the writer refuses
        // the data itself, not the disk.
        data.curves.fill(data.curves[0], kMaxProjectCurves + 1);
    }
    const QString folder = QFileInfo(path).absolutePath();
    // The listing taken before saving must equal the one after, so a failed save leaves no extra
    // file behind.
    const QStringList before = folderEntries(folder);
    try {
        writeProjectFile(data, path);
        QFAIL("saved");
    } catch (const UserError& error) {
        // Every obstacle is reported as "Cannot create file <path>: " followed by the reason.
        QVERIFY2(error.text().startsWith(QStringLiteral("Cannot create file %1: ").arg(path)),
                 qPrintable(error.text()));
        // "Cannot create file " has 19 characters and ": " two more, so mid(path.size() + 21)
        // starts at the reason.
        if (obstacle == QLatin1String("limit"))
            QCOMPARE(error.text().mid(path.size() + 21),
                     QStringLiteral("The project file holds 1001 entries in curves, more than the "
                                    "1000 a project may hold."));
    }
    // The old contents must be untouched after the failed save.
    QCOMPARE(readFile(path), QByteArray("old"));
    QCOMPARE(folderEntries(folder), before);
}

void ProjectFileTest::findsPicture_data() {
    QTest::addColumn<QString>("absolute");  // as saved
    QTest::addColumn<QString>("relative");  // as saved
    QTest::addColumn<QStringList>("files"); // in the test folder, beside "projects/"
    QTest::addColumn<QString>("expected");  // in the test folder; empty: nothing found
    // "@" stands for the test folder, so in this row the saved absolute path still exists and is
    // found.
    QTest::newRow("where it was") << "@/pictures/a.png"
                                  << "../pictures/a.png"
                                  << QStringList{"pictures/a.png", "projects/a.png"}
                                  << "pictures/a.png";
    // The absolute path is gone, but the relative one, taken from projects/, leads to
    // pictures/a.png, which wins over the copy beside the project.
    QTest::newRow("moved with the project")
        << "/gone/pictures/a.png"
        << "../pictures/a.png" << QStringList{"pictures/a.png", "projects/a.png"}
        << "pictures/a.png";
    // When both saved paths fail, a file of the same name beside the project is taken.
    QTest::newRow("beside the project")
        << "/gone/pictures/a.png"
        << "../elsewhere/a.png" << QStringList{"projects/a.png"} << "projects/a.png";
    // The file found gets its page suffix back, so the PDF page survives the search.
    QTest::newRow("a PDF page keeps its page")
        << "/gone/paper.pdf#page=3&dpi=300"
        << "../papers/paper.pdf#page=3&dpi=300" << QStringList{"papers/paper.pdf"}
        << "papers/paper.pdf#page=3&dpi=300";
    QTest::newRow("nowhere") << "/gone/a.png"
                             << "../gone/a.png" << QStringList{"projects/b.png"} << "";
    QTest::newRow("no picture") << ""
                                << "" << QStringList{"projects/a.png"} << "";
}

void ProjectFileTest::findsPicture() {
    QFETCH(QString, absolute);
    QFETCH(QString, relative);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("projects"));
    for (const QString& file : files) {
        QDir(folder.path()).mkpath(QFileInfo(file).path());
        writeFile(folder.filePath(file), "picture");
    }
    ProjectData data;
    // QString::replace changes absolute itself; the result holds the real folder path.
    data.picturePath = absolute.replace(QLatin1Char('@'), folder.path());
    data.pictureRelativePath = relative;
    const QString project = folder.filePath(QStringLiteral("projects/p.kurvex"));
    QCOMPARE(resolveProjectPicture(data, project),
             expected.isEmpty() ? QString() : folder.filePath(expected));
    if (relative.isEmpty())
        return;
    // "projects/x/../q.kurvex" lies in projects/, so the relative path must come from the cleaned
    // folder and keep the space in "a b.png"; this check runs only for rows with a relative path.
    const QString sameFolder = folder.filePath(QStringLiteral("projects/x/../q.kurvex"));
    QCOMPARE(
        projectRelativeLocation(folder.filePath(QStringLiteral("pictures/a b.png")), sameFolder),
        QStringLiteral("../pictures/a b.png"));
}

// Inputs that once crashed or hung the reader: each must be read or refused with an error.
void ProjectFileTest::savedCrashersReadSafely() {
    const QDir dir(QStringLiteral(KURVEX_FIXTURES "/fuzz-projectfile"));
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        // The folder's README.md is not an input.
        if (info.fileName() == QLatin1String("README.md"))
            continue;
        // readError gives "read" for an accepted file and the error text for a refused one; either
        // way it must be non-empty and the call must return.
        QVERIFY(!readError(readFile(info.filePath())).isEmpty());
    }
}

QTEST_GUILESS_MAIN(ProjectFileTest)
#include "tst_projectfile.moc"

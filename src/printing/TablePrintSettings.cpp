/*
 * Saves and loads TablePrintSettings as text values in the PRINTSETTINGS group of a QSettings
 * store, and to and from INI files. Enums are written by their names from the tables below and
 * read back without regard to case. Booleans are written as true/false, and each font as four
 * prefixed keys. Loading starts from the caller's current settings and overwrites only values that
 * are present, parse and fall in range. The file functions go through a scratch copy in a
 * temporary folder. Saving writes the INI there and passes its bytes to writeFileAtomically.
 * Loading caps the size, copies the bytes there and requires the section to be present.
 */
#include "printing/TablePrintSettings.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <utility>

namespace {

// The context of these messages in the translation catalogues.
struct PrintingText {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
// Every key is written and read inside this group, and the file loader refuses files that lack it.
const QString kSection = QStringLiteral("PRINTSETTINGS");
// Far more than any settings file needs; a bigger file is not one.
constexpr qint64 kMaxFileSize = 1 << 20;

// One table serves both nameOf and reading, so each name written is one the reader accepts.
template <typename Enum> using EnumNames = std::initializer_list<std::pair<Enum, const char*>>;

const EnumNames<PagePosition> kPositionNames = {{PagePosition::None, "None"},
                                                {PagePosition::TopLeft, "TopLeft"},
                                                {PagePosition::TopCenter, "TopCenter"},
                                                {PagePosition::TopRight, "TopRight"},
                                                {PagePosition::BottomLeft, "BottomLeft"},
                                                {PagePosition::BottomCenter, "BottomCenter"},
                                                {PagePosition::BottomRight, "BottomRight"}};
const EnumNames<PrintBorders> kBorderNames = {{PrintBorders::None, "None"},
                                              {PrintBorders::Single, "Single"}};
const EnumNames<BorderStyle> kStyleNames = {{BorderStyle::Solid, "Solid"},
                                            {BorderStyle::Dash, "Dash"},
                                            {BorderStyle::Dot, "Dot"},
                                            {BorderStyle::DashDot, "DashDot"},
                                            {BorderStyle::DashDotDot, "DashDotDot"}};
const EnumNames<QPageLayout::Orientation> kOrientationNames = {
    {QPageLayout::Portrait, "Portrait"}, {QPageLayout::Landscape, "Landscape"}};
const EnumNames<FitToPage> kFitNames = {{FitToPage::Never, "Never"},
                                        {FitToPage::Shrink, "Shrink"},
                                        {FitToPage::Grow, "Grow"},
                                        {FitToPage::Always, "Always"}};

// A value missing from the table gives empty text. Read back, that matches no name and keeps the
// current setting.
template <typename Enum> QString nameOf(Enum value, EnumNames<Enum> names) {
    for (const auto& [v, name] : names) {
        if (v == value)
            return QString::fromLatin1(name);
    }
    return QString();
}

// Reads the values of one section, each falling back to the current setting when it is missing
// or unusable.
class SectionReader {
public:
    // Holds a reference, so the store must outlive the reader and already be inside the wanted
    // group.
    explicit SectionReader(QSettings& store) : store_(store) {}

    // Returns nullopt only for a missing key; a key that is present but empty gives empty text.
    std::optional<QString> text(const QString& key) const {
        if (!store_.contains(key))
            return std::nullopt;
        const QVariant value = store_.value(key);
        // An unquoted value with commas reads back as a list of texts.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", "));
        return value.toString();
    }
    void read(const QString& key, QString& target) const {
        if (const auto value = text(key))
            target = *value;
    }
    // A missing key gives empty text, toInt fails and the target stays unchanged. Bounds are
    // inclusive, so "-5" is refused for a margin while " 150 " is accepted if it is at most
    // kMaxMargin.
    void read(const QString& key, int& target, int min, int max) const {
        bool ok = false;
        const int value = text(key).value_or(QString()).trimmed().toInt(&ok);
        if (ok && value >= min && value <= max)
            target = value;
    }
    void read(const QString& key, double& target, double min, double max) const {
        bool ok = false;
        const double value = text(key).value_or(QString()).trimmed().toDouble(&ok);
        if (ok && value >= min && value <= max)
            target = value;
    }
    // Only true, false, 1 or 0 are accepted, in any case and with surrounding spaces; anything
    // else keeps the target.
    void read(const QString& key, bool& target) const {
        const QString value = text(key).value_or(QString()).trimmed().toLower();
        if (value == QLatin1String("true") || value == QLatin1String("1"))
            target = true;
        else if (value == QLatin1String("false") || value == QLatin1String("0"))
            target = false;
    }
    // QColor parses forms such as "#ff0000" or "red". Empty or unknown text is invalid and keeps
    // the colour.
    void read(const QString& key, QColor& target) const {
        const QColor value(text(key).value_or(QString()).trimmed());
        if (value.isValid())
            target = value;
    }
    template <typename Enum>
    void read(const QString& key, Enum& target, EnumNames<Enum> names) const {
        // No matching name leaves the target unchanged.
        const QString value = text(key).value_or(QString()).trimmed();
        for (const auto& [v, name] : names) {
            if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                target = v;
        }
    }
    // A blank family is ignored, and the size must lie within kMinFontSize..kMaxFontSize. A
    // missing Style key keeps all four flags, while an empty Style clears them.
    void readFont(const QString& prefix, PrintFont& font) const {
        QString family = font.family;
        read(prefix + QStringLiteral("Name"), family);
        if (!family.trimmed().isEmpty())
            font.family = family.trimmed();
        read(prefix + QStringLiteral("Size"), font.pointSize, kMinFontSize, kMaxFontSize);
        read(prefix + QStringLiteral("Color"), font.color);
        if (const auto style = text(prefix + QStringLiteral("Style")))
            readStyle(*style, font);
    }

private:
    // A style is a space-separated set of Bold, Italic, Underline and StrikeOut; one unknown word
    // makes the whole value unusable.
    static void readStyle(const QString& style, PrintFont& font) {
        // Working on a copy means an unknown word leaves the font untouched. "Bold Heavy" changes
        // nothing, while "bold bold" just sets bold.
        PrintFont read = font;
        read.bold = read.italic = read.underline = read.strikeOut = false;
        for (const QString& word : style.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.compare(QLatin1String("Bold"), Qt::CaseInsensitive) == 0)
                read.bold = true;
            else if (word.compare(QLatin1String("Italic"), Qt::CaseInsensitive) == 0)
                read.italic = true;
            else if (word.compare(QLatin1String("Underline"), Qt::CaseInsensitive) == 0)
                read.underline = true;
            else if (word.compare(QLatin1String("StrikeOut"), Qt::CaseInsensitive) == 0)
                read.strikeOut = true;
            else
                return;
        }
        font = read;
    }

    QSettings& store_;
};

// The words come in a fixed order. A plain font gives empty text, which readStyle reads back as
// all flags cleared.
QString styleOf(const PrintFont& font) {
    QStringList words;
    if (font.bold)
        words << QStringLiteral("Bold");
    if (font.italic)
        words << QStringLiteral("Italic");
    if (font.underline)
        words << QStringLiteral("Underline");
    if (font.strikeOut)
        words << QStringLiteral("StrikeOut");
    return words.join(QLatin1Char(' '));
}

// Writes keys such as TableFontName, TableFontSize, TableFontStyle and TableFontColor. The colour
// is written as QColor::name, i.e. #rrggbb without alpha.
void writeFont(QSettings& store, const QString& prefix, const PrintFont& font) {
    store.setValue(prefix + QStringLiteral("Name"), font.family);
    store.setValue(prefix + QStringLiteral("Size"), font.pointSize);
    store.setValue(prefix + QStringLiteral("Style"), styleOf(font));
    store.setValue(prefix + QStringLiteral("Color"), font.color.name());
}

// Writes text rather than a bool so the file holds true/false, which the reader accepts.
QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

bool PrintFont::operator==(const PrintFont& o) const {
    return family == o.family && pointSize == o.pointSize && bold == o.bold && italic == o.italic &&
           underline == o.underline && strikeOut == o.strikeOut && color == o.color;
}

// Compares field by field over the same fields that save and load handle.
bool TablePrintSettings::operator==(const TablePrintSettings& o) const {
    return topMargin == o.topMargin && leftMargin == o.leftMargin &&
           bottomMargin == o.bottomMargin && rightMargin == o.rightMargin &&
           columnSpacing == o.columnSpacing && rowSpacing == o.rowSpacing &&
           titleSpacing == o.titleSpacing && datePosition == o.datePosition &&
           timePosition == o.timePosition && pageNumberPosition == o.pageNumberPosition &&
           titlePosition == o.titlePosition && dateFormat == o.dateFormat &&
           pageNumberSeparator == o.pageNumberSeparator && titleText == o.titleText &&
           tableFont == o.tableFont && headerFont == o.headerFont && footerFont == o.footerFont &&
           borders == o.borders && borderStyle == o.borderStyle && orientation == o.orientation &&
           centered == o.centered && repeatFixedRows == o.repeatFixedRows &&
           repeatFixedCols == o.repeatFixedCols && fitToPage == o.fitToPage &&
           autoSize == o.autoSize && printGraphics == o.printGraphics &&
           printBandColors == o.printBandColors;
}

// Does not sync; saveTablePrintSettingsFile syncs before checking status.
void saveTablePrintSettings(const TablePrintSettings& s, QSettings& store) {
    store.beginGroup(kSection);
    store.setValue(QStringLiteral("TopMargin"), s.topMargin);
    store.setValue(QStringLiteral("LeftMargin"), s.leftMargin);
    store.setValue(QStringLiteral("BottomMargin"), s.bottomMargin);
    store.setValue(QStringLiteral("RightMargin"), s.rightMargin);
    store.setValue(QStringLiteral("ColumnSpacing"), s.columnSpacing);
    store.setValue(QStringLiteral("RowSpacing"), s.rowSpacing);
    store.setValue(QStringLiteral("TitleSpacing"), s.titleSpacing);
    store.setValue(QStringLiteral("DatePosition"), nameOf(s.datePosition, kPositionNames));
    store.setValue(QStringLiteral("TimePosition"), nameOf(s.timePosition, kPositionNames));
    store.setValue(QStringLiteral("PageNumberPosition"),
                   nameOf(s.pageNumberPosition, kPositionNames));
    store.setValue(QStringLiteral("TitlePosition"), nameOf(s.titlePosition, kPositionNames));
    store.setValue(QStringLiteral("DateFormat"), s.dateFormat);
    store.setValue(QStringLiteral("PageNumberSeparator"), s.pageNumberSeparator);
    store.setValue(QStringLiteral("TitleText"), s.titleText);
    writeFont(store, QStringLiteral("TableFont"), s.tableFont);
    writeFont(store, QStringLiteral("HeaderFont"), s.headerFont);
    writeFont(store, QStringLiteral("FooterFont"), s.footerFont);
    store.setValue(QStringLiteral("Borders"), nameOf(s.borders, kBorderNames));
    store.setValue(QStringLiteral("BorderStyle"), nameOf(s.borderStyle, kStyleNames));
    store.setValue(QStringLiteral("Orientation"), nameOf(s.orientation, kOrientationNames));
    store.setValue(QStringLiteral("Centered"), boolText(s.centered));
    store.setValue(QStringLiteral("RepeatFixedRows"), boolText(s.repeatFixedRows));
    store.setValue(QStringLiteral("RepeatFixedCols"), boolText(s.repeatFixedCols));
    store.setValue(QStringLiteral("FitToPage"), nameOf(s.fitToPage, kFitNames));
    store.setValue(QStringLiteral("AutoSize"), boolText(s.autoSize));
    store.setValue(QStringLiteral("PrintGraphics"), boolText(s.printGraphics));
    store.setValue(QStringLiteral("PrintBandColors"), boolText(s.printBandColors));
    store.endGroup();
}

// Missing or unusable keys keep the values from current. The group is entered and left here, so
// the store ends at the level it started.
TablePrintSettings loadTablePrintSettings(QSettings& store, const TablePrintSettings& current) {
    TablePrintSettings s = current;
    store.beginGroup(kSection);
    const SectionReader in(store);
    // Margins are in tenths of a millimetre, as layoutTable converts them, and are limited to
    // 0..kMaxMargin.
    in.read(QStringLiteral("TopMargin"), s.topMargin, 0, kMaxMargin);
    in.read(QStringLiteral("LeftMargin"), s.leftMargin, 0, kMaxMargin);
    in.read(QStringLiteral("BottomMargin"), s.bottomMargin, 0, kMaxMargin);
    in.read(QStringLiteral("RightMargin"), s.rightMargin, 0, kMaxMargin);
    in.read(QStringLiteral("ColumnSpacing"), s.columnSpacing, 0, kMaxSpacing);
    in.read(QStringLiteral("RowSpacing"), s.rowSpacing, 0, kMaxSpacing);
    in.read(QStringLiteral("TitleSpacing"), s.titleSpacing, 0, kMaxSpacing);
    in.read(QStringLiteral("DatePosition"), s.datePosition, kPositionNames);
    in.read(QStringLiteral("TimePosition"), s.timePosition, kPositionNames);
    in.read(QStringLiteral("PageNumberPosition"), s.pageNumberPosition, kPositionNames);
    in.read(QStringLiteral("TitlePosition"), s.titlePosition, kPositionNames);
    // Free-text keys are taken as they are, empty text included.
    in.read(QStringLiteral("DateFormat"), s.dateFormat);
    in.read(QStringLiteral("PageNumberSeparator"), s.pageNumberSeparator);
    in.read(QStringLiteral("TitleText"), s.titleText);
    in.readFont(QStringLiteral("TableFont"), s.tableFont);
    in.readFont(QStringLiteral("HeaderFont"), s.headerFont);
    in.readFont(QStringLiteral("FooterFont"), s.footerFont);
    in.read(QStringLiteral("Borders"), s.borders, kBorderNames);
    in.read(QStringLiteral("BorderStyle"), s.borderStyle, kStyleNames);
    in.read(QStringLiteral("Orientation"), s.orientation, kOrientationNames);
    in.read(QStringLiteral("Centered"), s.centered);
    in.read(QStringLiteral("RepeatFixedRows"), s.repeatFixedRows);
    in.read(QStringLiteral("RepeatFixedCols"), s.repeatFixedCols);
    in.read(QStringLiteral("FitToPage"), s.fitToPage, kFitNames);
    in.read(QStringLiteral("AutoSize"), s.autoSize);
    in.read(QStringLiteral("PrintGraphics"), s.printGraphics);
    in.read(QStringLiteral("PrintBandColors"), s.printBandColors);
    store.endGroup();
    return s;
}

// QSettings keeps other sections of a file it writes to and caches files by name, so both
// directions go through a fresh file in a temporary folder.
void saveTablePrintSettingsFile(const TablePrintSettings& settings, const QString& path) {
    // This one message heads every failure in this function, each followed by its own reason.
    const QString cannotCreate = PrintingText::tr("Cannot create file %1").arg(path);
    // QTemporaryDir removes the folder and the scratch file when it goes out of scope.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw UserError(withFailureReason(cannotCreate, folder.errorString()));
    const QString scratch = folder.filePath(QStringLiteral("settings.ini"));
    {
        // The block ends the QSettings object before the file is read back. Status is checked
        // after sync because write errors appear only then.
        QSettings store(scratch, QSettings::IniFormat);
        saveTablePrintSettings(settings, store);
        store.sync();
        if (store.status() != QSettings::NoError)
            throw UserError(withFailureReason(
                cannotCreate,
                PrintingText::tr("the temporary file %1 cannot be written").arg(scratch)));
    }
    QFile written(scratch);
    if (!written.open(QIODevice::ReadOnly))
        throw UserError(withFailureReason(cannotCreate, written.errorString()));
    // The complete INI text is handed over as one byte array for the target path.
    writeFileAtomically(path, cannotCreate, written.readAll());
}

TablePrintSettings loadTablePrintSettingsFile(const QString& path,
                                              const TablePrintSettings& current) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(PrintingText::tr("Cannot open file %1").arg(path));
    // Reading at most the limit plus one byte lets a file of exactly 1 MiB through, while a longer
    // one shows 1 MiB + 1 and is refused without reading the rest.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    // One error serves both a file that is too big and one without the section.
    const UserError notSettings(PrintingText::tr("%1 holds no print settings").arg(path));
    if (bytes.size() > kMaxFileSize)
        throw notSettings;
    QTemporaryDir folder;
    const QString scratch = folder.filePath(QStringLiteral("settings.ini"));
    QFile copy(scratch);
    // QSettings reads this scratch copy of the bytes, never the original path.
    if (!folder.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) < 0)
        throw UserError(PrintingText::tr("Cannot open file %1").arg(path));
    // Closing flushes the copy before QSettings opens it.
    copy.close();
    QSettings store(scratch, QSettings::IniFormat);
    // A file that parses but lacks the section is refused rather than returning current unchanged.
    if (store.status() != QSettings::NoError || !store.childGroups().contains(kSection))
        throw notSettings;
    return loadTablePrintSettings(store, current);
}

/*
 * Serialises a TextTable into the calibration-record stream that parseCalibrationRecords reads
 * back. It writes one table record, then a cell record for each cell that has text or properties,
 * followed at once by that cell's properties record. RecordWriter appends each record's framing
 * and typed entries to one byte array, and writeCalibrationRecords sets their order. A value with
 * no stream identifier throws UserError, and since the bytes belong to a local writer, nothing is
 * returned then.
 */
#include "core/UserError.h"
#include "io/calfile/CalibrationFile.h"
#include "io/calfile/RecordFormat.h"

#include <QCoreApplication>
#include <QtEndian>

namespace calfile {
namespace {

// The context of these messages in the translation catalogues.
struct CalibrationFileText {
    Q_DECLARE_TR_FUNCTIONS(CalibrationFile)
};

bool isAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Appends records and their property entries in the binary component-stream layout.
class RecordWriter {
public:
    QByteArray bytes;

    // The reader skips the class and instance names, but the framing must still be there:
    // signature, class name, then a zero length byte for the empty instance name.
    void beginRecord(QByteArrayView className) {
        bytes.append(kSignature.data(), kSignature.size());
        shortString(className);
        bytes.append('\0'); // instance name: always empty
    }

    // The reader's property loop stops at the first empty name, then it requires one more zero
    // byte, so both bytes are needed.
    void endRecord() {
        bytes.append('\0'); // end of properties
        bytes.append('\0'); // end of sub-records: there are none
    }

    // Picks the smallest tag that holds the value: 100 becomes tag 0x02 and byte 0x64, 200 becomes
    // tag 0x03 and bytes C8 00, and 70000 takes tag 0x04 and four bytes.
    void integer(QByteArrayView name, qint32 value) {
        shortString(name);
        if (value >= -128 && value <= 127) {
            bytes.append(char(TagInt8));
            bytes.append(char(qint8(value)));
        } else if (value >= -32768 && value <= 32767) {
            bytes.append(char(TagInt16));
            littleEndian(qint16(value));
        } else {
            bytes.append(char(TagInt32));
            littleEndian(value);
        }
    }

    void boolean(QByteArrayView name, bool value) {
        shortString(name);
        bytes.append(char(value ? TagTrue : TagFalse));
    }

    void identifier(QByteArrayView name, QByteArrayView value) {
        shortString(name);
        bytes.append(char(TagIdentifier));
        shortString(value);
    }

    // Colours are 32-bit values; named ones are written by name.
    void colour(QByteArrayView name, qint64 value) {
        // A colour without an identifier is written as its low 32 bits taken as signed, so values
        // from 0x80000000 up are stored as negative numbers.
        if (const auto colourId = colourName(value))
            identifier(name, *colourId);
        else
            integer(name, qint32(quint32(value)));
    }

    // The members are followed by a zero byte, read as an empty name, so an empty list writes just
    // the tag and that byte.
    void set(QByteArrayView name, const QList<QByteArrayView>& members) {
        shortString(name);
        bytes.append(char(TagSet));
        for (const QByteArrayView member : members)
            shortString(member);
        bytes.append('\0');
    }

    // Empty texts are left out. ASCII goes as 8-bit text; other texts as UTF-8 when that is
    // shorter than UTF-16, else as UTF-16 (also when the text is not valid UTF-16, which UTF-8
    // could not keep).
    void text(QByteArrayView name, const QString& value) {
        // The reader then never sets the field, so it keeps its default.
        if (value.isEmpty())
            return;
        shortString(name);
        if (isAscii(value)) {
            const QByteArray latin1 = value.toLatin1();
            // A one-byte length covers at most 255 bytes, and a longer ASCII text takes the
            // four-byte length of the long form.
            if (latin1.size() <= 255) {
                bytes.append(char(TagText));
                bytes.append(char(quint8(latin1.size())));
            } else {
                bytes.append(char(TagLongText));
                littleEndian(qint32(latin1.size()));
            }
            bytes.append(latin1);
            return;
        }
        const QByteArray utf8 = value.toUtf8();
        // Compares UTF-8 bytes with UTF-16 bytes. "aé" is 3 against 4 and goes as UTF-8, while "é"
        // alone is 2 against 2 and a CJK character is 3 against 2, so both of those go as UTF-16.
        if (value.isValidUtf16() && utf8.size() < 2 * value.size()) {
            bytes.append(char(TagUtf8Text));
            littleEndian(qint32(utf8.size()));
            bytes.append(utf8);
        } else {
            bytes.append(char(TagWideText));
            littleEndian(qint32(value.size()));
            for (const QChar unit : value)
                littleEndian(quint16(unit.unicode()));
        }
    }

private:
    void shortString(QByteArrayView text) {
        bytes.append(char(quint8(text.size())));
        bytes.append(text.data(), text.size());
    }

    template <typename T> void littleEndian(T value) {
        char buffer[sizeof(T)];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, sizeof(T));
    }
};

// Reads each size through the given TextTable member, so widths 64 and 24 give "64,24". A count of
// zero gives an empty text, which text() leaves out and the reader takes as zero items.
QString joinedSizes(int count, int (TextTable::*size)(int) const, const TextTable& grid) {
    QStringList parts;
    parts.reserve(count);
    for (int i = 0; i < count; ++i)
        parts.append(QString::number((grid.*size)(i)));
    return parts.join(QLatin1Char(','));
}

[[noreturn]] void refuseValue(QByteArrayView property, const QString& value, int col, int row) {
    throw UserError(CalibrationFileText::tr("Cannot write cell (%1, %2): '%3' is not a valid %4")
                        .arg(col)
                        .arg(row)
                        .arg(value, QString::fromLatin1(property)));
}

// The checks all run before beginRecord, so a refused cell throws before any byte of its record is
// appended.
void writeCellProperties(RecordWriter& out, const CellProperties& props, int col, int row) {
    const QByteArray brushStyle = props.brushStyle.toLatin1();
    if (!isBrushStyleName(brushStyle))
        refuseValue(kBrushStyle, props.brushStyle, col, row);
    const QByteArray editor = props.editor.toLatin1();
    if (!isEditorName(editor))
        refuseValue(kEditor, props.editor, col, row);
    // Rebuilds the set in kFontStyleNames order. An unknown name or a repeated one makes the
    // counts differ (fsBold twice yields one member against two), and the cell is refused.
    QList<QByteArrayView> fontStyle;
    for (const QByteArrayView member : kFontStyleNames)
        if (props.fontStyle.contains(QLatin1String(member)))
            fontStyle.append(member);
    if (fontStyle.size() != props.fontStyle.size())
        refuseValue(kFontStyle, props.fontStyle.join(QLatin1Char(',')), col, row);

    out.beginRecord(kCellPropertiesRecord);
    out.boolean(kIsBaseCell, props.isBaseCell);
    out.integer(kCellSpanX, props.cellSpanX);
    out.integer(kCellSpanY, props.cellSpanY);
    out.integer(kOwnerCol, props.ownerCol);
    out.integer(kOwnerRow, props.ownerRow);
    out.identifier(kAlignment, alignmentName(props.alignment));
    out.colour(kBorderColor, props.borderColor);
    out.integer(kBorderWidth, props.borderWidth);
    out.colour(kBrushColor, props.brushColor);
    out.identifier(kBrushStyle, brushStyle);
    out.colour(kFontColor, props.fontColor);
    out.text(kFontName, props.fontName);
    out.integer(kFontSize, props.fontSize);
    out.set(kFontStyle, fontStyle);
    out.identifier(kEditor, editor);
    out.boolean(kReadOnly, props.readOnly);
    out.identifier(kVAlignment, vAlignmentName(props.vAlignment));
    out.boolean(kWordWrap, props.wordWrap);
    out.integer(kNodeLevel, props.nodeLevel);
    // The reader rejects a true HasGraphic.
    out.boolean(kHasGraphic, false);
    out.endRecord();
}

} // namespace
} // namespace calfile

// FullGrid is set, so the reader resizes its table to these counts and places cells at their own
// positions, not relative to the first cell.
QByteArray writeCalibrationRecords(const TextTable& grid, qint32 id) {
    using namespace calfile;
    RecordWriter out;
    out.beginRecord(kTableRecord);
    out.integer(kColCount, grid.colCount());
    out.integer(kRowCount, grid.rowCount());
    out.text(kColWidths, joinedSizes(grid.colCount(), &TextTable::colWidth, grid));
    out.text(kRowHeights, joinedSizes(grid.rowCount(), &TextTable::rowHeight, grid));
    out.boolean(kFullGrid, true);
    out.integer(kId, id);
    out.endRecord();

    // Cells go column by column. A cell with neither text nor properties gets no record at all.
    for (int col = 0; col < grid.colCount(); ++col) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString text = grid.cell(col, row);
            const std::optional<CellProperties> props = grid.properties(col, row);
            if (text.isEmpty() && !props)
                continue;
            out.beginRecord(kCellRecord);
            out.integer(kCol, col);
            out.integer(kRow, row);
            out.text(kCell, text);
            out.boolean(kHasProp, props.has_value());
            out.endRecord();
            // Must come straight after the cell record, because the reader reads a properties
            // record as soon as it sees HasProp set.
            if (props)
                writeCellProperties(out, *props, col, row);
        }
    }
    return out.bytes;
}

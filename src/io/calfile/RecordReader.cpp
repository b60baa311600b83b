#include "io/calfile/RecordReader.h"

#include "core/TextTable.h"
#include "core/UserError.h"
#include "io/calfile/ByteCursor.h"
#include "io/calfile/PropertyValue.h"
#include "io/calfile/RecordFormat.h"
#include <QCoreApplication>

namespace calfile {
namespace {

// The context of these messages in the translation catalogues.
struct CalibrationFileText {
    Q_DECLARE_TR_FUNCTIONS(CalibrationFile)
};

[[noreturn]] void throwInvalidStreamFormat() {
    throw UserError(CalibrationFileText::tr("Invalid stream format"));
}

[[noreturn]] void throwInvalidTableSize() {
    throw UserError(CalibrationFileText::tr("Invalid table size in calibration file"));
}

// Reads one record: its framing, then each property entry through `readProperty`, which reads
// the value of a property the record kind has and returns false for any other name.
template <typename ReadProperty>
void readRecord(ByteCursor& in, QByteArrayView recordClass, ReadProperty readProperty) {
    if (!kSignature.startsWith(in.peek(kSignature.size())))
        throwInvalidStreamFormat();
    in.take(kSignature.size());
    in.shortString(); // class name: the reader knows which record comes next
    in.shortString(); // instance name
    for (QByteArrayView name = in.shortString(); !name.isEmpty(); name = in.shortString()) {
        PropertyValue value(in, recordClass, name);
        if (!readProperty(name, value))
            value.fail(CalibrationFileText::tr("Property %1 does not exist")
                           .arg(QString::fromLatin1(name)));
    }
    if (in.byte() != 0) // records have no sub-records
        throwInvalidStreamFormat();
}

struct TableRecord {
    qint32 colCount = 0;
    qint32 rowCount = 0;
    QString colWidths;
    QString rowHeights;
    bool fullGrid = false;
};

TableRecord readTableRecord(ByteCursor& in) {
    TableRecord table;
    readRecord(in, kTableRecord, [&](QByteArrayView name, PropertyValue& value) {
        if (name == kColCount)
            table.colCount = value.integer();
        else if (name == kRowCount)
            table.rowCount = value.integer();
        else if (name == kColWidths)
            table.colWidths = value.text();
        else if (name == kRowHeights)
            table.rowHeights = value.text();
        else if (name == kFullGrid)
            table.fullGrid = value.boolean();
        else if (name == kId)
            value.integer(); // the writing window's handle: of no use to a reader
        else
            return false;
        return true;
    });
    return table;
}

struct CellRecord {
    qint32 col = 0;
    qint32 row = 0;
    QString text;
    bool hasProp = false;
};

CellRecord readCellRecord(ByteCursor& in) {
    CellRecord cell;
    readRecord(in, kCellRecord, [&](QByteArrayView name, PropertyValue& value) {
        if (name == kCol)
            cell.col = value.integer();
        else if (name == kRow)
            cell.row = value.integer();
        else if (name == kCell)
            cell.text = value.text();
        else if (name == kHasProp)
            cell.hasProp = value.boolean();
        else
            return false;
        return true;
    });
    return cell;
}

CellProperties readCellPropertiesRecord(ByteCursor& in) {
    CellProperties props;
    readRecord(in, kCellPropertiesRecord, [&](QByteArrayView name, PropertyValue& value) {
        if (name == kIsBaseCell) {
            props.isBaseCell = value.boolean();
        } else if (name == kCellSpanX) {
            props.cellSpanX = value.integer();
        } else if (name == kCellSpanY) {
            props.cellSpanY = value.integer();
        } else if (name == kOwnerCol) {
            props.ownerCol = value.integer();
        } else if (name == kOwnerRow) {
            props.ownerRow = value.integer();
        } else if (name == kAlignment) {
            const auto alignment = alignmentFromName(value.identifier());
            if (!alignment)
                value.invalid();
            props.alignment = *alignment;
        } else if (name == kBorderColor) {
            props.borderColor = value.colour();
        } else if (name == kBorderWidth) {
            props.borderWidth = value.integer();
        } else if (name == kBrushColor) {
            props.brushColor = value.colour();
        } else if (name == kBrushStyle) {
            const QByteArrayView style = value.identifier();
            if (!isBrushStyleName(style))
                value.invalid();
            props.brushStyle = QString::fromLatin1(style);
        } else if (name == kFontColor) {
            props.fontColor = value.colour();
        } else if (name == kFontName) {
            props.fontName = value.text();
        } else if (name == kFontSize) {
            props.fontSize = value.integer();
        } else if (name == kFontStyle) {
            props.fontStyle = value.fontStyle();
        } else if (name == kEditor) {
            const QByteArrayView editor = value.identifier();
            if (!isEditorName(editor))
                value.invalid();
            props.editor = QString::fromLatin1(editor);
        } else if (name == kReadOnly) {
            props.readOnly = value.boolean();
        } else if (name == kVAlignment) {
            const auto alignment = vAlignmentFromName(value.identifier());
            if (!alignment)
                value.invalid();
            props.vAlignment = *alignment;
        } else if (name == kWordWrap) {
            props.wordWrap = value.boolean();
        } else if (name == kNodeLevel) {
            props.nodeLevel = value.integer();
        } else if (name == kHasGraphic) {
            // Pictures inside cells would follow as further records; this program has none.
            if (value.boolean())
                value.fail(CalibrationFileText::tr("Pictures inside cells are not supported"));
        } else {
            return false;
        }
        return true;
    });
    return props;
}

// The sizes of a "ColWidths" or "RowHeights" text: `count` decimal numbers joined by ",". The
// number of items is checked before anything is allocated for them.
QVector<int> parseSizes(const QString& text, int count, QByteArrayView property) {
    const qsizetype items = text.isEmpty() ? 0 : text.count(QLatin1Char(',')) + 1;
    if (items != count)
        throwInvalidTableSize();
    QVector<int> sizes;
    sizes.reserve(count);
    int size = 0;
    bool hasDigits = false;
    const auto invalid = [&] {
        throwPropertyError(kTableRecord, property,
                           CalibrationFileText::tr("Invalid property value"));
    };
    for (qsizetype i = 0; i <= text.size() && count > 0; ++i) {
        const QChar c = i < text.size() ? text[i] : QLatin1Char(',');
        if (c == QLatin1Char(',')) {
            if (!hasDigits)
                invalid();
            sizes.append(size);
            size = 0;
            hasDigits = false;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            size = size * 10 + (c.unicode() - '0');
            if (size > kMaxCellSize)
                invalid();
            hasDigits = true;
        } else {
            invalid();
        }
    }
    return sizes;
}

// A table of reference points or data has a few columns; a file claiming more than a table may
// take in (a million columns of one row is within the cell cap) would only stall the windows.
void checkTableSize(const TableRecord& table) {
    if (table.colCount < 0 || table.rowCount < 0 || table.colCount > tableColLimit ||
        table.rowCount > kMaxTableCells || qint64(table.colCount) * table.rowCount > kMaxTableCells)
        throwInvalidTableSize();
}

[[noreturn]] void throwCellOutsideTable(const CellRecord& cell) {
    throw UserError(
        CalibrationFileText::tr("Cell (%1, %2) of the calibration file lies outside the table")
            .arg(cell.col)
            .arg(cell.row));
}

} // namespace

ParsedCalibration parseCalibrationRecords(const QByteArray& bytes, int tableCols, int tableRows) {
    ByteCursor in(bytes);
    ParsedCalibration parsed;
    const TableRecord table = readTableRecord(in);
    checkTableSize(table);
    parsed.fullGrid = table.fullGrid;
    parsed.colCount = table.colCount;
    parsed.rowCount = table.rowCount;
    parsed.colWidths = parseSizes(table.colWidths, table.colCount, kColWidths);
    parsed.rowHeights = parseSizes(table.rowHeights, table.rowCount, kRowHeights);
    if (parsed.fullGrid) {
        tableCols = parsed.colCount;
        tableRows = parsed.rowCount;
    }

    // A file that does not cover a whole table places its block at the table's top-left corner.
    std::optional<QPoint> origin;
    // The last record may be followed by one stray byte.
    while (in.remaining() >= 2) {
        const CellRecord cell = readCellRecord(in);
        if (!parsed.fullGrid && !origin)
            origin = QPoint(cell.col, cell.row);
        const qint64 col = qint64(cell.col) - (origin ? origin->x() : 0);
        const qint64 row = qint64(cell.row) - (origin ? origin->y() : 0);
        if (col < 0 || row < 0 || col >= tableCols || row >= tableRows)
            throwCellOutsideTable(cell);
        ParsedCell& target = parsed.cells[QPoint(int(col), int(row))];
        target.text = cell.text;
        if (cell.hasProp)
            target.properties = readCellPropertiesRecord(in);
    }
    return parsed;
}

} // namespace calfile

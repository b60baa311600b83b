#pragma once

#include "core/TextTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The layout shared by the calibration-record writer and reader: value tags, record class names,
// property names and the identifiers that stand for enumeration values and colours.
namespace calfile {

inline constexpr QByteArrayView kSignature = "TPF0";

enum ValueTag : quint8 {
    TagInt8 = 0x02,
    TagInt16 = 0x03,
    TagInt32 = 0x04,
    TagText = 0x06,
    TagIdentifier = 0x07,
    TagFalse = 0x08,
    TagTrue = 0x09,
    TagSet = 0x0B,
    TagLongText = 0x0C,
    TagWideText = 0x12,
    TagUtf8Text = 0x14,
};

inline constexpr QByteArrayView kTableRecord = "TGridPropIO";
inline constexpr QByteArrayView kCellRecord = "TGridCellIO";
inline constexpr QByteArrayView kCellPropertiesRecord = "TGridCellPropIO";

// Table record.
inline constexpr QByteArrayView kColCount = "ColCount";
inline constexpr QByteArrayView kRowCount = "RowCount";
inline constexpr QByteArrayView kColWidths = "ColWidths";
inline constexpr QByteArrayView kRowHeights = "RowHeights";
inline constexpr QByteArrayView kFullGrid = "FullGrid";
inline constexpr QByteArrayView kId = "ID";

// Cell record.
inline constexpr QByteArrayView kCol = "Col";
inline constexpr QByteArrayView kRow = "Row";
inline constexpr QByteArrayView kCell = "Cell";
inline constexpr QByteArrayView kHasProp = "HasProp";

// Cell-properties record, in the order they are written.
inline constexpr QByteArrayView kIsBaseCell = "CellProperties.IsBaseCell";
inline constexpr QByteArrayView kCellSpanX = "CellProperties.CellSpanX";
inline constexpr QByteArrayView kCellSpanY = "CellProperties.CellSpanY";
inline constexpr QByteArrayView kOwnerCol = "CellProperties.OwnerCol";
inline constexpr QByteArrayView kOwnerRow = "CellProperties.OwnerRow";
inline constexpr QByteArrayView kAlignment = "CellProperties.Alignment";
inline constexpr QByteArrayView kBorderColor = "CellProperties.BorderColor";
inline constexpr QByteArrayView kBorderWidth = "CellProperties.BorderWidth";
inline constexpr QByteArrayView kBrushColor = "CellProperties.BrushColor";
inline constexpr QByteArrayView kBrushStyle = "CellProperties.BrushStyle";
inline constexpr QByteArrayView kFontColor = "CellProperties.FontColor";
inline constexpr QByteArrayView kFontName = "CellProperties.FontName";
inline constexpr QByteArrayView kFontSize = "CellProperties.FontSize";
inline constexpr QByteArrayView kFontStyle = "CellProperties.FontStyle";
inline constexpr QByteArrayView kEditor = "CellProperties.Editor";
inline constexpr QByteArrayView kReadOnly = "CellProperties.ReadOnly";
inline constexpr QByteArrayView kVAlignment = "CellProperties.VAlignment";
inline constexpr QByteArrayView kWordWrap = "CellProperties.WordWrap";
inline constexpr QByteArrayView kNodeLevel = "CellProperties.NodeLevel";
inline constexpr QByteArrayView kHasGraphic = "HasGraphic";

QByteArray alignmentName(CellAlignment alignment);
std::optional<CellAlignment> alignmentFromName(QByteArrayView name);
QByteArray vAlignmentName(CellVAlignment alignment);
std::optional<CellVAlignment> vAlignmentFromName(QByteArrayView name);

bool isBrushStyleName(QByteArrayView name);
// Editor kinds are many; any identifier of the form "ed..." names one.
bool isEditorName(QByteArrayView name);

// The members of the font-style set, in the order a set lists them.
inline constexpr QByteArrayView kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline",
                                                     "fsStrikeOut"};

// Colour identifiers of the platform's colour-name table (0x00BBGGRR values).
std::optional<QByteArrayView> colourName(qint64 colour);
std::optional<qint64> colourFromName(QByteArrayView name);

} // namespace calfile

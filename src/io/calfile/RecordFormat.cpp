/*
 * Maps between the identifier names stored in calibration records and the program's cell
 * alignments and colours, and recognises brush-style and editor identifiers. Each lookup is a
 * linear scan of a small constant table. The name-to-value functions return an empty optional for
 * an unknown name, while the alignment-to-name functions fall back to the table's first name.
 */
#include "io/calfile/RecordFormat.h"

#include <algorithm>
#include <iterator>

namespace calfile {

namespace {

struct AlignmentName {
    QByteArrayView name;
    CellAlignment value;
};
constexpr AlignmentName kAlignmentNames[] = {{"taLeftJustify", CellAlignment::Left},
                                             {"taRightJustify", CellAlignment::Right},
                                             {"taCenter", CellAlignment::Center}};

struct VAlignmentName {
    QByteArrayView name;
    CellVAlignment value;
};
constexpr VAlignmentName kVAlignmentNames[] = {{"vtaTop", CellVAlignment::Top},
                                               {"vtaCenter", CellVAlignment::Center},
                                               {"vtaBottom", CellVAlignment::Bottom}};

constexpr QByteArrayView kBrushStyleNames[] = {"bsSolid",    "bsClear",     "bsHorizontal",
                                               "bsVertical", "bsFDiagonal", "bsBDiagonal",
                                               "bsCross",    "bsDiagCross"};

struct ColourName {
    QByteArrayView name;
    qint64 value;
};
// Values are 0x00BBGGRR, so clRed is 0x0000FF and clBlue is 0xFF0000. clNone and clDefault lie
// above every 24-bit colour, so they never equal a plain colour value.
constexpr ColourName kColourNames[] = {
    {"clBlack", 0x000000},     {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080},     {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},      {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},       {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},     {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},     {"clMedGray", 0xA4A0A0},    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

// The parameter type requires a table of exactly three entries. A value missing from the table is
// written as the first name, taLeftJustify or vtaTop.
template <typename Entry, typename Value> QByteArray nameOf(const Entry (&table)[3], Value value) {
    for (const Entry& entry : table)
        if (entry.value == value)
            return entry.name.toByteArray();
    return table[0].name.toByteArray();
}

// Returns the first entry whose name matches byte for byte, so the comparison is case-sensitive:
// "tacenter" gives nullopt.
template <typename Entry>
auto valueOf(const Entry (&table)[3], QByteArrayView name)
    -> std::optional<decltype(Entry::value)> {
    for (const Entry& entry : table)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

} // namespace

QByteArray alignmentName(CellAlignment alignment) {
    return nameOf(kAlignmentNames, alignment);
}

std::optional<CellAlignment> alignmentFromName(QByteArrayView name) {
    return valueOf(kAlignmentNames, name);
}

QByteArray vAlignmentName(CellVAlignment alignment) {
    return nameOf(kVAlignmentNames, alignment);
}

std::optional<CellVAlignment> vAlignmentFromName(QByteArrayView name) {
    return valueOf(kVAlignmentNames, name);
}

// Brush styles are only recognised, never converted to a value; the name must match one of the
// eight table entries exactly.
bool isBrushStyleName(QByteArrayView name) {
    return std::find(std::begin(kBrushStyleNames), std::end(kBrushStyleNames), name) !=
           std::end(kBrushStyleNames);
}

// Accepts a name of at least three characters that starts with "ed" and holds only ASCII letters,
// digits and underscores. For example, "edText" passes, while "ed" and "ed-x" fail.
bool isEditorName(QByteArrayView name) {
    if (name.size() < 3 || !name.startsWith("ed"))
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

// Gives a name only for a colour listed in the table; 0x123456, for example, gives nullopt.
std::optional<QByteArrayView> colourName(qint64 colour) {
    for (const ColourName& entry : kColourNames)
        if (entry.value == colour)
            return entry.name;
    return std::nullopt;
}

std::optional<qint64> colourFromName(QByteArrayView name) {
    for (const ColourName& entry : kColourNames)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

} // namespace calfile

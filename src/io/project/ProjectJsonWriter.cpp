/*
 * Serialises a ProjectData into the bytes of project.json by appending to one growing buffer.
 * JsonText owns that buffer and offers chained writers for keys, strings, integers, booleans,
 * doubles, colours and string tables. writeCurve and writePoint build on it, and projectJson lays
 * out the whole object. Commas come from the callers: key() adds one unless told the key is first,
 * and each array loop adds one before every element after the first. Objects and arrays open and
 * close as raw text, so every raw("{") needs its "}" later in the same chain.
 */
#include "io/project/ProjectJson.h"

#include "io/project/ProjectFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>

namespace {

// project.json written straight to text: building a QJsonDocument of a hundred thousand points
// first took over a second.
class JsonText {
public:
    QByteArray& bytes() { return m_out; }

    JsonText& raw(const char* text) {
        m_out += text;
        return *this;
    }
    // A key and the colon after it, with a comma before when it is not the object's first.
    JsonText& key(const char* name, bool first = false) {
        if (!first)
            m_out += ',';
        m_out += '"';
        // The name goes in unescaped, so it must be a literal without quotes, backslashes or
        // control characters.
        m_out += name;
        m_out += "\":";
        return *this;
    }
    // Escapes only the double quote, the backslash and bytes below 0x20. Bytes of 0x80 and above,
    // the pieces of multi-byte UTF-8 characters, pass through unchanged.
    JsonText& text(const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        m_out += '"';
        // Most texts need no escape and go in whole.
        const bool plain = std::none_of(utf8.begin(), utf8.end(), [](char c) {
            return c == '"' || c == '\\' || uchar(c) < 0x20;
        });
        if (plain) {
            m_out += utf8;
            m_out += '"';
            return *this;
        }
        for (const char c : utf8) {
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            default:
                if (uchar(c) < 0x20) {
                    char escaped[8];
                    // A control byte becomes a JSON unicode escape with four lowercase hex digits,
                    // so 0x09 gives the digits 0009 and 0x1f gives 001f.
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(uchar(c)));
                    m_out += escaped;
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
        return *this;
    }
    JsonText& whole(qint64 value) {
        m_out += QByteArray::number(value);
        return *this;
    }
    JsonText& flag(bool value) { return raw(value ? "true" : "false"); }
    // The shortest text that reads back to the same double, with the sign of zero ("-0").
    JsonText& number(double value) {
        char digits[64];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
        // The quotes make the value a JSON string, so to_chars' inf and nan for infinite or NaN
        // values still give valid JSON.
        m_out += '"';
        m_out.append(digits, written.ptr - digits);
        m_out += '"';
        return *this;
    }
    JsonText& colour(const QColor& value) {
        if (!value.isValid())
            return raw("\"\"");
        static const char digits[] = "0123456789abcdef";
        char hex[] = "\"#00000000\"";
        // The result is a quoted #AARRGGBB in lowercase hex, alpha first.
        const unsigned argb = value.rgba();
        for (int i = 0; i < 8; ++i)
            hex[9 - i] = digits[(argb >> (4 * i)) & 0xf];
        return raw(hex);
    }
    // Rows may differ in length, and an empty table gives [].
    JsonText& table(const TableTexts& rows) {
        m_out += '[';
        for (qsizetype r = 0; r < rows.size(); ++r) {
            m_out += r > 0 ? ",[" : "[";
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                if (c > 0)
                    m_out += ',';
                text(rows[r][c]);
            }
            m_out += ']';
        }
        m_out += ']';
        return *this;
    }

private:
    QByteArray m_out;
};

// A point is a positional array, not an object: x, y, extraction, marked, marker colour, replaced
// X and replaced Y are told apart only by their order.
void writePoint(JsonText& json, const TakenPoint& point) {
    json.raw("[").number(point.position.x()).raw(",").number(point.position.y()).raw(",");
    json.whole(point.extraction).raw(",").flag(point.marked).raw(",");
    json.colour(QColor::fromRgba(point.markerColor)).raw(",");
    json.text(point.replacedX).raw(",").text(point.replacedY).raw("]");
}

void writeCurve(JsonText& json, const ProjectCurve& curve) {
    json.raw("{").key("name", true).text(curve.name).key("colour").colour(curve.colour);
    json.key("points").raw("[");
    for (qsizetype i = 0; i < curve.points.size(); ++i) {
        if (i > 0)
            json.raw(",");
        writePoint(json, curve.points[i]);
    }
    json.raw("]}");
}

} // namespace

// Any enumerator not listed falls to the same return as Linear.
QString plotTypeName(PlotType type) {
    switch (type) {
    case PlotType::SemiLog:
        return QStringLiteral("semi-log");
    case PlotType::LogLog:
        return QStringLiteral("log-log");
    case PlotType::LogX:
        return QStringLiteral("log-x");
    case PlotType::Linear:
        break;
    }
    return QStringLiteral("linear");
}

QString spacingName(ExtractionSpacing::Mode mode) {
    switch (mode) {
    case ExtractionSpacing::Mode::DataXStep:
        return QStringLiteral("data-x");
    case ExtractionSpacing::Mode::EvenCount:
        return QStringLiteral("count");
    case ExtractionSpacing::Mode::PixelStep:
        break;
    }
    return QStringLiteral("pixels");
}

// Each object's first key passes first = true, so it gets no leading comma.
QByteArray projectJson(const ProjectData& data) {
    JsonText json;
    json.raw("{").key("format", true).text(QStringLiteral("kurvex-project"));
    json.key("version").whole(kProjectFormatVersion);

    json.key("picture").raw("{").key("path", true).text(data.picturePath);
    json.key("relativePath").text(data.pictureRelativePath);
    // Only whether a PNG is embedded is recorded here; the PNG bytes are not part of this text.
    json.key("embedded").flag(!data.embeddedPng.isEmpty()).raw("}");

    json.key("plotType").text(plotTypeName(data.plotType));
    json.key("reference").raw("{").key("table", true).table(data.referenceTable);
    json.key("pointCount").whole(data.referencePointCount);
    json.key("calibrated").flag(data.calibrated);
    // For an empty axes table the axes object is left out entirely; when present it sits inside
    // reference, which closes after it.
    if (!data.axesTable.isEmpty()) {
        json.key("axes").raw("{").key("mode", true).flag(data.axesMode);
        json.key("table").table(data.axesTable);
        json.key("pointCount").whole(data.axesPointCount).raw("}");
    }
    json.raw("}");
    json.key("dataTable").table(data.dataTable);

    json.key("curves").raw("[");
    for (qsizetype i = 0; i < data.curves.size(); ++i) {
        if (i > 0)
            json.raw(",");
        writeCurve(json, data.curves[i]);
    }
    json.raw("]");
    json.key("currentCurve").whole(data.currentCurve);

    const ProjectExtraction& extraction = data.extraction;
    json.key("extraction").raw("{").key("colour", true).colour(extraction.colour);
    json.key("tolerance").whole(extraction.tolerance);
    json.key("spacing").text(spacingName(extraction.spacingMode));
    json.key("spacingValue").number(extraction.spacingValue).raw("}");

    json.key("view").raw("{").key("zoom", true).number(data.viewZoom);
    json.key("calibrationGrid").flag(data.calibrationGridShown);
    json.key("gridColour").colour(data.gridColour).raw("}");

    json.key("markers").raw("{").key("on", true).flag(data.markersOn);
    // Closes the markers object and the root object together.
    json.key("colour").colour(data.markerColour).raw("}}");
    return json.bytes();
}

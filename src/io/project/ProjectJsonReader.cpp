/*
 * Parses project.json into ProjectData and refuses anything outside the format. After JSON
 * parsing, checkFormat checks the format and version before any key is looked at. Each section is
 * then read by helpers that check type, range and size, and throw a UserError naming the offending
 * value by its path, built with Where. The tables share one cell counter and the curves one point
 * counter, so limits hold for the project as a whole, not only per table or curve. Sections are
 * read in a fixed order, which decides which fault is reported when a file has several.
 */
#include "io/project/ProjectJson.h"

#include "core/AxesCalibration.h"

#include "core/UserError.h"
#include "io/project/ProjectFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Where a value lies in project.json, as the error messages name it ("curves[2].points[5]"). Built
// as a chain on the stack and turned into text only for a message.
struct Where {
    // A key marks an object member and an index of 0 or more marks a list item; with neither, the
    // Where stands for the root, whose text is empty.
    const Where* parent = nullptr;
    const char* key = nullptr;
    qsizetype index = -1;

    // The child holds a pointer to this Where, so it is valid only while its parent lives; helpers
    // create and use the chain within one call tree.
    Where operator[](const char* child) const { return {this, child, -1}; }
    Where item(qsizetype child) const { return {this, nullptr, child}; }
    // Builds the text recursively from the root. For example,
    // top["curves"].item(2)["points"].item(5) gives "curves[2].points[5]", and a key directly
    // below the root gets no leading dot.
    QString text() const {
        const QString before = parent ? parent->text() : QString();
        if (key)
            return before.isEmpty() ? QString::fromLatin1(key)
                                    : before + QLatin1Char('.') + QLatin1String(key);
        if (index >= 0)
            return before + QStringLiteral("[%1]").arg(index);
        return before;
    }
};

[[noreturn]] void refuse(const QString& message) {
    throw UserError(message);
}

[[noreturn]] void notA(const Where& where, const QString& expected) {
    refuse(
        ProjectText::tr("The project file is damaged: %1 is not %2.").arg(where.text(), expected));
}

// An object with all of `keys` and any of `optionalKeys`, which files written before those entries
// came lack.
QJsonObject objectOf(const QJsonValue& value, const Where& where,
                     std::initializer_list<const char*> keys,
                     std::initializer_list<const char*> optionalKeys = {}) {
    if (!value.isObject())
        notA(where, ProjectText::tr("an object"));
    const QJsonObject object = value.toObject();
    // Missing keys are reported before unknown ones, in the order of `keys`.
    for (const char* key : keys)
        if (!object.contains(QLatin1String(key)))
            refuse(ProjectText::tr("The project file is damaged: %1 is missing.")
                       .arg(where[key].text()));
    // With every required key present, an equal size means there are no other keys, so the scan is
    // skipped. A larger size means extra keys, which are refused unless optional. For example,
    // "reference" with "axes" has 4 entries against 3 required, and "axes" is found among the
    // optional keys.
    if (object.size() != qsizetype(keys.size())) {
        const auto known = [&](const QString& name) {
            const auto same = [&](const char* key) { return name == QLatin1String(key); };
            return std::any_of(keys.begin(), keys.end(), same) ||
                   std::any_of(optionalKeys.begin(), optionalKeys.end(), same);
        };
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!known(it.key()))
                refuse(
                    ProjectText::tr("The project file is damaged: %1 holds an unknown entry "
                                    "\"%2\".")
                        .arg(where.text().isEmpty() ? QStringLiteral("project.json") : where.text(),
                             it.key()));
    }
    return object;
}

QJsonArray arrayOf(const QJsonValue& value, const Where& where, qint64 maxSize) {
    if (!value.isArray())
        notA(where, ProjectText::tr("a list"));
    const QJsonArray array = value.toArray();
    // The whole list is already parsed by QJsonDocument; this cap keeps later reading and copying
    // bounded.
    if (array.size() > maxSize)
        refuse(
            ProjectText::tr("The project file holds %1 entries in %2, more than the %3 a project "
                            "may hold.")
                .arg(array.size())
                .arg(where.text())
                .arg(maxSize));
    return array;
}

QString textOf(const QJsonValue& value, const Where& where) {
    if (!value.isString())
        notA(where, ProjectText::tr("a text"));
    QString text = value.toString();
    // The length is counted in UTF-16 code units, as QString::size gives it.
    if (text.size() > kMaxProjectTextLength)
        refuse(
            ProjectText::tr("The project file holds a text of %1 characters in %2, more than the "
                            "%3 a project may hold.")
                .arg(text.size())
                .arg(where.text())
                .arg(kMaxProjectTextLength));
    return text;
}

bool flagOf(const QJsonValue& value, const Where& where) {
    if (!value.isBool())
        notA(where, ProjectText::tr("true or false"));
    return value.toBool();
}

int wholeNumberOf(const QJsonValue& value, const Where& where, int min, int max) {
    // A value that is not a number reads as NaN, and NaN fails every comparison in the range check
    // below.
    const double number = value.toDouble(std::nan(""));
    // For example, 3.5 fails the whole-number test and 101 fails a 0 to 100 range; both give the
    // same message.
    if (!value.isDouble() || !(number >= min && number <= max) || number != std::floor(number))
        notA(where, ProjectText::tr("a whole number from %1 to %2").arg(min).arg(max));
    // The range check guarantees the value fits in an int.
    return int(number);
}

// A finite double written as the text of its shortest decimal form.
double numberOf(const QJsonValue& value, const Where& where) {
    // A value that is not a string gives an empty text, which the check below refuses.
    const QString text = value.toString();
    // The shortest form of a double takes at most 24 characters.
    char digits[32];
    // Text longer than the 32-character buffer is refused without parsing.
    if (value.isString() && !text.isEmpty() && text.size() <= qsizetype(sizeof digits)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            digits[i] = text[i].unicode() < 0x80 ? char(text[i].unicode()) : '?';
        const char* end = digits + text.size();
        double number = 0;
        const auto [stop, error] = std::from_chars(digits, end, number);
        // from_chars is locale independent and refuses leading whitespace or '+'. stop == end
        // refuses trailing text such as "1.5x", and isfinite refuses "inf" and "nan", which
        // from_chars accepts.
        if (error == std::errc() && stop == end && std::isfinite(number))
            return number;
    }
    notA(where, ProjectText::tr("a finite number"));
}

// "#aarrggbb"; the empty text for no colour when `optional`.
QColor colourOf(const QJsonValue& value, const Where& where, bool optional = false) {
    // A value that is not a string is treated as empty, which fails the length check unless the
    // colour is optional.
    const QString text = value.isString() ? value.toString() : QString();
    if (optional && value.isString() && text.isEmpty())
        return QColor();
    // Exactly a '#' followed by eight digits. Only lower-case hexadecimal passes, so "#FF00AA55"
    // is refused.
    bool ok = text.size() == 9 && text.startsWith(QLatin1Char('#'));
    QRgb argb = 0;
    for (qsizetype i = 1; ok && i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        ok = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
        // Each digit shifts in four bits, alpha first. For example, "#ff00aa55" gives 0xff00aa55.
        // A bad digit's value is shifted in too, but `ok` ends the loop and the colour is refused.
        argb = (argb << 4) | QRgb(c <= u'9' ? c - u'0' : c - u'a' + 10);
    }
    if (!ok)
        notA(where, ProjectText::tr("a colour written as #aarrggbb"));
    return QColor::fromRgba(argb);
}

// Counts the cells the tables of the project hold together, against kMaxProjectTableCells.
TableTexts tableOf(const QJsonValue& value, const Where& where, qint64& cellsSoFar) {
    const QJsonArray rows = arrayOf(value, where, kMaxProjectTableRows);
    TableTexts table;
    table.reserve(rows.size());
    // Stays -1 until the first row sets the width that all later rows must match. Empty tables and
    // rows of zero cells are allowed.
    qsizetype columns = -1;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Where rowWhere = where.item(r);
        const QJsonArray cells = arrayOf(rows.at(r), rowWhere, kMaxProjectTableCols);
        if (columns >= 0 && cells.size() != columns)
            refuse(ProjectText::tr("The project file is damaged: the rows of %1 differ in length.")
                       .arg(where.text()));
        columns = cells.size();
        // The cells are counted against the project-wide total before their texts are read, so an
        // oversized table is refused before it is copied.
        cellsSoFar += columns;
        if (cellsSoFar > kMaxProjectTableCells)
            refuse(ProjectText::tr("The project file holds more than %1 table cells, more than a "
                                   "project may hold.")
                       .arg(kMaxProjectTableCells));
        QVector<QString> row;
        row.reserve(columns);
        for (qsizetype c = 0; c < columns; ++c)
            row.append(textOf(cells.at(c), rowWhere.item(c)));
        table.append(row);
    }
    return table;
}

TakenPoint pointOf(const QJsonValue& value, const Where& where) {
    // A list longer than 7 is refused by arrayOf's count message; a shorter one gets the "list of
    // 7 values" message.
    const QJsonArray fields = arrayOf(value, where, 7);
    if (fields.size() != 7)
        notA(where, ProjectText::tr("a list of 7 values"));
    TakenPoint point;
    point.position =
        QPointF(numberOf(fields.at(0), where.item(0)), numberOf(fields.at(1), where.item(1)));
    point.extraction =
        wholeNumberOf(fields.at(2), where.item(2), 0, std::numeric_limits<int>::max());
    point.marked = flagOf(fields.at(3), where.item(3));
    // Unlike the extraction colour, a point's marker colour must be a real colour; it is stored as
    // its ARGB value.
    point.markerColor = colourOf(fields.at(4), where.item(4)).rgba();
    point.replacedX = textOf(fields.at(5), where.item(5));
    point.replacedY = textOf(fields.at(6), where.item(6));
    return point;
}

ProjectCurve curveOf(const QJsonValue& value, const Where& where, qint64& pointsSoFar) {
    const QJsonObject object = objectOf(value, where, {"name", "colour", "points"});
    ProjectCurve curve;
    curve.name = textOf(object.value(QLatin1String("name")), where["name"]);
    curve.colour = colourOf(object.value(QLatin1String("colour")), where["colour"]);
    const Where pointsWhere = where["points"];
    const QJsonArray points =
        arrayOf(object.value(QLatin1String("points")), pointsWhere, kMaxProjectCurvePoints);
    // The points are counted before they are read. The cap applies per curve through arrayOf, and
    // across all curves through the running total.
    pointsSoFar += points.size();
    if (pointsSoFar > kMaxProjectPoints)
        refuse(
            ProjectText::tr("The project file holds more than %1 points, more than a project may "
                            "hold.")
                .arg(kMaxProjectPoints));
    curve.points.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        curve.points.append(pointOf(points.at(i), pointsWhere.item(i)));
    return curve;
}

template <typename Enum>
Enum nameOf(const QJsonValue& value, const Where& where, QString (*nameFor)(Enum),
            std::initializer_list<Enum> choices) {
    // A value that is not a string is compared as an empty text.
    const QString text = value.isString() ? value.toString() : QString();
    QStringList names;
    // Choices are tried in the order given, and the error lists all their names in quotes,
    // separated by commas.
    for (const Enum choice : choices) {
        if (text == nameFor(choice))
            return choice;
        names << QLatin1Char('"') + nameFor(choice) + QLatin1Char('"');
    }
    notA(where, ProjectText::tr("one of %1").arg(names.join(QLatin1String(", "))));
}

ProjectExtraction extractionOf(const QJsonValue& value, const Where& where) {
    const QJsonObject object =
        objectOf(value, where, {"colour", "tolerance", "spacing", "spacingValue"});
    ProjectExtraction extraction;
    // Optional here: "" gives an invalid QColor, meaning no colour was taken yet.
    extraction.colour = colourOf(object.value(QLatin1String("colour")), where["colour"], true);
    extraction.tolerance =
        wholeNumberOf(object.value(QLatin1String("tolerance")), where["tolerance"], 0, 100);
    using Mode = ExtractionSpacing::Mode;
    extraction.spacingMode =
        nameOf<Mode>(object.value(QLatin1String("spacing")), where["spacing"], spacingName,
                     {Mode::PixelStep, Mode::DataXStep, Mode::EvenCount});
    const Where valueWhere = where["spacingValue"];
    const double spacing = numberOf(object.value(QLatin1String("spacingValue")), valueWhere);
    // The number is already finite. Its allowed range depends on the mode, which is read first;
    // for example, 1.5 passes as a pixel step but not as a count.
    switch (extraction.spacingMode) {
    case Mode::PixelStep:
        if (!(spacing >= 1))
            notA(valueWhere, ProjectText::tr("a number of pixels from 1 on"));
        break;
    case Mode::DataXStep:
        if (!(spacing > 0))
            notA(valueWhere, ProjectText::tr("a step above 0"));
        break;
    case Mode::EvenCount:
        // The count must be whole as well as within 2 to maxExtractedPoints, so 2.5 is refused.
        if (!(spacing >= 2 && spacing <= maxExtractedPoints) || spacing != std::floor(spacing))
            notA(valueWhere,
                 ProjectText::tr("a whole number from %1 to %2").arg(2).arg(maxExtractedPoints));
        break;
    }
    extraction.spacingValue = spacing;
    return extraction;
}

// The format and version are checked before anything else, so that a later format is told as
// such rather than as damage.
void checkFormat(const QJsonObject& root) {
    // The format text is compared before the root's key set, so a JSON file of some other kind is
    // called "not a project" rather than damaged.
    if (root.value(QLatin1String("format")) != QLatin1String("kurvex-project"))
        refuse(ProjectText::tr("The file is not a Kurvex project."));
    const QJsonValue version = root.value(QLatin1String("version"));
    const double number = version.toDouble(std::nan(""));
    // The version must be a whole number from 1 up; NaN from a non-number fails the comparison.
    if (!version.isDouble() || !(number >= 1) || number != std::floor(number))
        notA(Where()["version"], ProjectText::tr("a format version"));
    // Checked before any other key, so a newer file with new entries gets the "newer version"
    // message instead of an unknown-entry one. The number is formatted without decimals, e.g.
    // "format 3".
    if (number > kProjectFormatVersion)
        refuse(
            ProjectText::tr("This project was saved by a newer version of Kurvex (format %1); this "
                            "version reads format %2.")
                .arg(number, 0, 'f', 0)
                .arg(kProjectFormatVersion));
}

// The four axis points of the calibration dialog's axes mode: the mode, the table of 5 rows of 4
// texts and the number of points picked.
void readAxes(const QJsonValue& value, const Where& where, qint64& cells, ProjectData& data) {
    const QJsonObject axes = objectOf(value, where, {"mode", "table", "pointCount"});
    data.axesMode = flagOf(axes.value(QLatin1String("mode")), where["mode"]);
    data.axesTable = tableOf(axes.value(QLatin1String("table")), where["table"], cells);
    // The row count is tested first, so first() is reached only when the table has kAxesTableRows
    // rows. tableOf already made all rows equal in width, so the first row's width stands for all.
    if (data.axesTable.size() != kAxesTableRows || data.axesTable.first().size() != kAxesTableCols)
        notA(where["table"],
             ProjectText::tr("a table of %1 rows of %2 texts").arg(kAxesTableRows).arg(kAxesTableCols));
    // The upper bound is one less than the table's rows, e.g. 4 for the 5 rows named above.
    data.axesPointCount = wholeNumberOf(axes.value(QLatin1String("pointCount")),
                                        where["pointCount"], 0, kAxesTableRows - 1);
}

} // namespace

ProjectData projectFromJson(const QByteArray& json, bool& pictureEmbedded) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The parser's error text and byte offset go into the message.
    if (error.error != QJsonParseError::NoError)
        refuse(ProjectText::tr("The project file is damaged: project.json is not valid JSON (%1 at "
                               "byte %2).")
                   .arg(error.errorString())
                   .arg(error.offset));
    // A top-level array or scalar is treated as not a project at all.
    if (!document.isObject())
        refuse(ProjectText::tr("The file is not a Kurvex project."));
    checkFormat(document.object());

    const Where top;
    // Every root key is required and no other is allowed; there are no optional keys at this
    // level.
    const QJsonObject root =
        objectOf(document.object(), top,
                 {"format", "version", "picture", "plotType", "reference", "dataTable", "curves",
                  "currentCurve", "extraction", "view", "markers"});
    ProjectData data;

    const Where pictureWhere = top["picture"];
    const QJsonObject picture = objectOf(root.value(QLatin1String("picture")), pictureWhere,
                                         {"path", "relativePath", "embedded"});
    data.picturePath = textOf(picture.value(QLatin1String("path")), pictureWhere["path"]);
    data.pictureRelativePath =
        textOf(picture.value(QLatin1String("relativePath")), pictureWhere["relativePath"]);
    // Only the flag is read here; the picture bytes come from the archive in readProjectBytes.
    pictureEmbedded = flagOf(picture.value(QLatin1String("embedded")), pictureWhere["embedded"]);

    data.plotType =
        nameOf<PlotType>(root.value(QLatin1String("plotType")), top["plotType"], plotTypeName,
                         {PlotType::Linear, PlotType::SemiLog, PlotType::LogLog, PlotType::LogX});

    // One cell counter is shared by the reference, axes and data tables, in that order.
    qint64 cells = 0;
    const Where referenceWhere = top["reference"];
    const QJsonObject reference = objectOf(root.value(QLatin1String("reference")), referenceWhere,
                                           {"table", "pointCount", "calibrated"}, {"axes"});
    data.referenceTable =
        tableOf(reference.value(QLatin1String("table")), referenceWhere["table"], cells);
    data.referencePointCount = wholeNumberOf(reference.value(QLatin1String("pointCount")),
                                             referenceWhere["pointCount"], 0, 3);
    data.calibrated =
        flagOf(reference.value(QLatin1String("calibrated")), referenceWhere["calibrated"]);
    // Without "axes", the axes members keep their defaults: mode off, an empty table and a count
    // of 0.
    if (reference.contains(QLatin1String("axes")))
        readAxes(reference.value(QLatin1String("axes")), referenceWhere["axes"], cells, data);
    data.dataTable = tableOf(root.value(QLatin1String("dataTable")), top["dataTable"], cells);

    const Where curvesWhere = top["curves"];
    const QJsonArray curves =
        arrayOf(root.value(QLatin1String("curves")), curvesWhere, kMaxProjectCurves);
    qint64 points = 0;
    data.curves.reserve(curves.size());
    for (qsizetype i = 0; i < curves.size(); ++i)
        data.curves.append(curveOf(curves.at(i), curvesWhere.item(i), points));
    // The range is 0 to count - 1; with no curves, std::max makes it exactly 0.
    data.currentCurve =
        wholeNumberOf(root.value(QLatin1String("currentCurve")), top["currentCurve"], 0,
                      std::max(0, int(data.curves.size()) - 1));

    data.extraction = extractionOf(root.value(QLatin1String("extraction")), top["extraction"]);

    const Where viewWhere = top["view"];
    const QJsonObject view = objectOf(root.value(QLatin1String("view")), viewWhere,
                                      {"zoom", "calibrationGrid", "gridColour"});
    data.viewZoom = numberOf(view.value(QLatin1String("zoom")), viewWhere["zoom"]);
    // The zoom is already finite from numberOf; this adds that it must be positive.
    if (!(data.viewZoom > 0))
        notA(viewWhere["zoom"], ProjectText::tr("a zoom above 0"));
    data.calibrationGridShown =
        flagOf(view.value(QLatin1String("calibrationGrid")), viewWhere["calibrationGrid"]);
    data.gridColour = colourOf(view.value(QLatin1String("gridColour")), viewWhere["gridColour"]);

    const Where markersWhere = top["markers"];
    const QJsonObject markers =
        objectOf(root.value(QLatin1String("markers")), markersWhere, {"on", "colour"});
    data.markersOn = flagOf(markers.value(QLatin1String("on")), markersWhere["on"]);
    data.markerColour = colourOf(markers.value(QLatin1String("colour")), markersWhere["colour"]);
    return data;
}

#include "io/project/ProjectJson.h"

#include "io/project/ProjectFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>

namespace {

// The shortest text that reads back to the same double, with the sign of zero ("-0"), which
// QByteArray::number drops.
QJsonValue numberText(double value) {
    char text[64];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, written.ptr - text);
}

QJsonValue colourText(const QColor& colour) {
    if (!colour.isValid())
        return QString();
    return QString::asprintf("#%08x", unsigned(colour.rgba()));
}

QJsonArray tableJson(const TableTexts& table) {
    QJsonArray rows;
    for (const QVector<QString>& row : table) {
        QJsonArray cells;
        for (const QString& text : row)
            cells.append(text);
        rows.append(cells);
    }
    return rows;
}

QJsonArray pointJson(const TakenPoint& point) {
    return {numberText(point.position.x()),
            numberText(point.position.y()),
            point.extraction,
            point.marked,
            colourText(QColor::fromRgba(point.markerColor)),
            point.replacedX,
            point.replacedY};
}

QJsonObject curveJson(const ProjectCurve& curve) {
    QJsonArray points;
    for (const TakenPoint& point : curve.points)
        points.append(pointJson(point));
    return {{QStringLiteral("name"), curve.name},
            {QStringLiteral("colour"), colourText(curve.colour)},
            {QStringLiteral("points"), points}};
}

} // namespace

QString plotTypeName(PlotType type) {
    switch (type) {
    case PlotType::SemiLog:
        return QStringLiteral("semi-log");
    case PlotType::LogLog:
        return QStringLiteral("log-log");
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

QString projectText(const char* text) {
    return QCoreApplication::translate("ProjectFile", text);
}

QByteArray projectJson(const ProjectData& data) {
    QJsonArray curves;
    for (const ProjectCurve& curve : data.curves)
        curves.append(curveJson(curve));
    const QJsonObject root{
        {QStringLiteral("format"), QStringLiteral("kurvex-project")},
        {QStringLiteral("version"), kProjectFormatVersion},
        {QStringLiteral("picture"),
         QJsonObject{{QStringLiteral("path"), data.picturePath},
                     {QStringLiteral("relativePath"), data.pictureRelativePath},
                     {QStringLiteral("embedded"), !data.embeddedPng.isEmpty()}}},
        {QStringLiteral("plotType"), plotTypeName(data.plotType)},
        {QStringLiteral("reference"),
         QJsonObject{{QStringLiteral("table"), tableJson(data.referenceTable)},
                     {QStringLiteral("pointCount"), data.referencePointCount},
                     {QStringLiteral("calibrated"), data.calibrated}}},
        {QStringLiteral("dataTable"), tableJson(data.dataTable)},
        {QStringLiteral("curves"), curves},
        {QStringLiteral("currentCurve"), data.currentCurve},
        {QStringLiteral("extraction"),
         QJsonObject{{QStringLiteral("colour"), colourText(data.extraction.colour)},
                     {QStringLiteral("tolerance"), data.extraction.tolerance},
                     {QStringLiteral("spacing"), spacingName(data.extraction.spacingMode)},
                     {QStringLiteral("spacingValue"), numberText(data.extraction.spacingValue)}}},
        {QStringLiteral("view"),
         QJsonObject{{QStringLiteral("zoom"), numberText(data.viewZoom)},
                     {QStringLiteral("calibrationGrid"), data.calibrationGridShown},
                     {QStringLiteral("gridColour"), colourText(data.gridColour)}}},
        {QStringLiteral("markers"),
         QJsonObject{{QStringLiteral("on"), data.markersOn},
                     {QStringLiteral("colour"), colourText(data.markerColour)}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

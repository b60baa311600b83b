#pragma once

#include "io/project/ProjectData.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// project.json of a project file, as ProjectFile.h describes it.

// The JSON text of `data`; the embedded picture itself is not part of it, only whether there is
// one.
QByteArray projectJson(const ProjectData& data);

// Reads project.json, checking every key, type, range and count. The result has no embedded
// picture; `pictureEmbedded` tells whether the project says it has one. Throws UserError.
ProjectData projectFromJson(const QByteArray& json, bool& pictureEmbedded);

// The names project.json gives plot types and extraction spacings.
QString plotTypeName(PlotType type);
QString spacingName(ExtractionSpacing::Mode mode);

// The project file's messages, in one context of the translation catalogues.
struct ProjectText {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

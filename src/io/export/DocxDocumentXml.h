#pragma once

#include "core/TextTable.h"

#include <QByteArray>

// The main part (word/document.xml) of a Word document holding the table; see writeDocxExport.
QByteArray docxDocumentXml(const TextTable& grid);

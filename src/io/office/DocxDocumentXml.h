#pragma once

#include "platform/StringGrid.h"

#include <QByteArray>

// The main part (word/document.xml) of a Word document holding the table; see writeDocxExport.
QByteArray docxDocumentXml(const StringGrid& grid);

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the program speaks: the first of the user's languages (QLocale::system()'s
// uiLanguages, which follow LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that is English or has a
// catalogue, so that a user who puts English before German keeps the English texts.

// The code ("de", "fr") of the first of `uiLanguages` ("de-DE", "fr", "en-GB") found in
// `available`, or an empty text when English comes first or none is available.
QString chosenLanguage(const QStringList& uiLanguages, const QStringList& available);

// Installs the program's catalogue and the toolkit's own (for the standard buttons and dialogs)
// for the user's language. The number format is not touched.
void installTranslations(QCoreApplication& app);

// The manual in the user's language, "kurvex_help_de.html" beside `englishManual`, when it exists;
// otherwise `englishManual` itself.
QString manualInLanguage(const QString& englishManual, const QStringList& uiLanguages);

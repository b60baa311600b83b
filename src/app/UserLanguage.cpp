/*
 * Picks the program's language by matching the system's UI languages against the catalogue files
 * that are present, then installs the program's and the toolkit's catalogues and finds a
 * translated manual. languagesIn turns file names into language codes, and chosenLanguage picks
 * the first user language that is either English or one of those codes. An empty choice means the
 * English texts and the English manual are kept.
 */
#include "app/UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The language codes of the files in `folder` named prefix + code + suffix.
QStringList languagesIn(const QString& folder, const QString& prefix, const QString& suffix) {
    // With prefix "help_" and suffix ".html", the file "help_de.html" gives mid(5, 12 - 5 - 5),
    // which is "de".
    QStringList codes;
    const QStringList names =
        QDir(folder).entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files | QDir::Readable);
    for (const QString& name : names)
        codes << name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    return codes;
}

void installCatalogue(QCoreApplication& app, const QString& file, const QString& folder) {
    // The translator is parented to the application, so it lives as long as the application; when
    // loading fails it is freed at once and nothing is installed.
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder))
        app.installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString chosenLanguage(const QStringList& uiLanguages, const QStringList& available) {
    // For "en-GB", "de-DE" the search stops at English and returns empty, while for "de-DE",
    // "en-GB" with "de" available it returns "de".
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English)
            return QString();
        const QString code = QLocale::languageToCode(language);
        if (available.contains(code))
            return code;
    }
    return QString();
}

void installTranslations(QCoreApplication& app) {
    const QString catalogues = QStringLiteral(":/i18n");
    const QString language =
        chosenLanguage(QLocale::system().uiLanguages(),
                       languagesIn(catalogues, QStringLiteral("kurvex_"), QStringLiteral(".qm")));
    if (language.isEmpty())
        return;
    // The toolkit's catalogue comes from the toolkit's translations folder; if it is missing there
    // it is skipped in the same way.
    installCatalogue(app, QStringLiteral("kurvex_") + language, catalogues);
    installCatalogue(app, QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString manualInLanguage(const QString& englishManual, const QStringList& uiLanguages) {
    const QFileInfo english(englishManual);
    // For "docs/help.html" and German, prefix "help_" and suffix ".html" give "docs/help_de.html".
    const QString prefix = english.completeBaseName() + QLatin1Char('_');
    const QString suffix = QLatin1Char('.') + english.suffix();
    const QString language =
        chosenLanguage(uiLanguages, languagesIn(english.path(), prefix, suffix));
    if (language.isEmpty())
        return englishManual;
    return QDir(english.path()).filePath(prefix + language + suffix);
}

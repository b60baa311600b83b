// The program in the user's language: German chosen from the locale as the program chooses it,
// its menus, messages and the toolkit's own texts in German, French menus, and the manual in the
// user's language.
#include "app/UserLanguage.h"
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

// The menu titles of the menu bar, in order.
QStringList menuTitles(MainWindow& window) {
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// The letter a text's '&' marks for the keyboard, lower-cased, or none.
QChar mnemonicOf(const QString& text) {
    // A "&&" stands for a literal ampersand and is passed over by the extra ++i, and a '&' as the
    // last character marks nothing. So "Save &As..." gives 'a' and "R&&D" gives none.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// The letters used twice within one menu (or the menu bar), as "menu: letter", for every menu of
// the window.
QStringList clashingMnemonics(const QString& menuName, const QList<QAction*>& actions) {
    QStringList clashes;
    // Holds the letters already used in this menu, each with the text that used it. Each submenu
    // gets a map of its own through the recursive call.
    QHash<QChar, QString> taken;
    for (const QAction* action : actions) {
        // Separators and hidden items cannot be reached by keyboard, so they take no letter.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = mnemonicOf(action->text());
        if (!letter.isNull()) {
            if (taken.contains(letter))
                clashes << QStringLiteral("%1: '%2' in %3 and %4")
                               .arg(menuName, letter, taken.value(letter), action->text());
            // The later text replaces the earlier one, so a third use of a letter is reported
            // against the second.
            taken.insert(letter, action->text());
        }
        // A submenu's title counts among its parent's letters, and its items are then checked as a
        // separate menu named by that title.
        if (action->menu())
            clashes << clashingMnemonics(action->text(), action->menu()->actions());
    }
    return clashes;
}

// The arguments (%1, %n) a text names, sorted.
QStringList argumentsOf(const QString& text) {
    // Static so the pattern is built once. It matches %1, %12 or %n.
    static const QRegularExpression argument(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder arguments, since "%2 of %1" and "%1 of %2" give the same
    // list. A dropped or repeated argument still differs.
    found.sort();
    return found;
}

// The messages of a catalogue whose translation names other arguments than the source, or loses
// the letter the source marks with '&', as "source => translation".
QStringList mismatchedArguments(const QString& path) {
    QFile file(path);
    // An unreadable catalogue yields one entry, so the test fails and names the path.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QStringList mismatches;
    QXmlStreamReader xml(&file);
    QString source;
    // Set at each message element. Plural messages keep their forms in numerusform elements, and
    // each form is checked on its own against the source.
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            // The check relies on the source coming before its translation within each message, so
            // source holds the matching text by then.
            source = xml.readElementText();
        } else if ((xml.name() == QLatin1String("translation") && !numerus) ||
                   xml.name() == QLatin1String("numerusform")) {
            const QString translation = xml.readElementText();
            // Empty translations are skipped. Otherwise the argument lists must match, and a
            // source with a keyboard letter needs one in the translation.
            if (!translation.isEmpty() &&
                (argumentsOf(translation) != argumentsOf(source) ||
                 (!mnemonicOf(source).isNull() && mnemonicOf(translation).isNull())))
                mismatches << source + QStringLiteral(" => ") + translation;
        }
    }
    // A malformed file is reported as a mismatch too.
    if (xml.hasError())
        mismatches << xml.errorString();
    return mismatches;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void manualInUsersLanguage_data();
    void manualInUsersLanguage();
    void germanMenus();
    void germanMessages();
    void germanToolkitTexts();
    void frenchMenus();
    void translationsKeepArguments_data();
    void translationsKeepArguments();
};

void TranslationsTest::chooseLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    const QStringList available{"de", "fr"};
    // The first listed language that has a catalogue wins, matched by its language part, so de-CH
    // picks de. An English entry earlier in the list, the C locale, or an empty list gives the
    // empty string, meaning no catalogue.
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("first available wins") << QStringList{"it-IT", "fr-FR", "de-DE"} << "fr";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("no catalogue") << QStringList{"it-IT", "es"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TranslationsTest::chooseLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // The available catalogues are passed in directly, so the choice does not depend on installed
    // files.
    QCOMPARE(chosenLanguage(uiLanguages, {"de", "fr"}), chosen);
}

void TranslationsTest::manualInUsersLanguage_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("shown");
    const QStringList both{"kurvex_help.html", "kurvex_help_de.html", "kurvex_help_fr.html"};
    // Manuals are found by adding _de or _fr to the base name. Languages are tried in order: one
    // without a manual, like Italian, is passed over, English picks the base file at once, and no
    // match at all also falls back to the base file.
    QTest::newRow("German") << both << QStringList{"de-DE"} << "kurvex_help_de.html";
    QTest::newRow("French") << both << QStringList{"fr-BE", "de"} << "kurvex_help_fr.html";
    QTest::newRow("English first") << both << QStringList{"en-US", "de"} << "kurvex_help.html";
    QTest::newRow("Italian") << both << QStringList{"it-IT"} << "kurvex_help.html";
    QTest::newRow("no German manual")
        << QStringList{"kurvex_help.html", "kurvex_help_fr.html", "kurvex_help_extract.png"}
        << QStringList{"de-DE"} << "kurvex_help.html";
    QTest::newRow("German after Italian")
        << both << QStringList{"it-IT", "de-DE"} << "kurvex_help_de.html";
}

void TranslationsTest::manualInUsersLanguage() {
    QFETCH(QStringList, present);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    for (const QString& name : present) {
        // Empty files are enough, since only their presence counts.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(manualInLanguage(dir.filePath("kurvex_help.html"), uiLanguages), dir.filePath(shown));
}

void TranslationsTest::germanMenus() {
    ProgramFixture program;
    // The German tests rely on main having set a German environment and installed the catalogues
    // before any fixture exists.
    QCOMPARE(menuTitles(program.window()),
             QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "E&xtras", "Optionen", "&Hilfe"}));
    QCOMPARE(program.action("file_open")->text(), QStringLiteral("Datei ö&ffnen"));
    QCOMPARE(program.action("tools_calibrate")->text(), QStringLiteral("Diagramm &kalibrieren"));
    const QStringList clashes =
        clashingMnemonics(QStringLiteral("menu bar"), program.window().menuBar()->actions());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void TranslationsTest::germanMessages() {
    ProgramFixture program;
    // A path that does not exist is refused with a German box.
    program.window().openFile(QStringLiteral("/nowhere/plot.bmp"));
    QCOMPARE(program.takeBoxes(), QStringList{"Fehler: Die Datei existiert nicht."});

    // A message of the core, through the error report as the program shows it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.bmp"));
    QFile empty(path);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // The empty file with a .bmp name fails in the core, and runGuarded shows that failure as the
    // program does.
    runGuarded([&] { program.window().openFile(path); });
    QCOMPARE(program.takeBoxes(), QStringList{"Kurvex: Das Bitmap-Bild ist ungültig."});

    // A count in a whole sentence, with the plural the language asks for.
    QCOMPARE(QCoreApplication::translate("ExtractionDialog", "%n point(s) found.", nullptr, 1),
             QStringLiteral("1 Punkt gefunden."));
    QCOMPARE(QCoreApplication::translate("ExtractionDialog", "%n point(s) found.", nullptr, 7),
             QStringLiteral("7 Punkte gefunden."));
}

void TranslationsTest::germanToolkitTexts() {
    // The toolkit's own catalogue is installed beside the program's, so standard buttons match.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Abbrechen"));
}

void TranslationsTest::frenchMenus() {
    // The catalogue installed last is asked first.
    QTranslator french;
    QVERIFY(french.load(QStringLiteral("kurvex_fr"), QStringLiteral(":/i18n")));
    // Installed on top of the German catalogue, so French wins wherever both have a text.
    QCoreApplication::installTranslator(&french);
    {
        ProgramFixture program;
        QCOMPARE(menuTitles(program.window()), QStringList({"&Fichier", "&Édition", "&Affichage",
                                                            "&Outils", "Options", "Ai&de"}));
        QCOMPARE(program.action("tools_calibrate")->text(),
                 QStringLiteral("Éta&lonner le graphique"));
        const QStringList clashes =
            clashingMnemonics(QStringLiteral("menu bar"), program.window().menuBar()->actions());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&french);
}

void TranslationsTest::translationsKeepArguments_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("German") << "kurvex_de.ts";
    QTest::newRow("French") << "kurvex_fr.ts";
}

void TranslationsTest::translationsKeepArguments() {
    QFETCH(QString, catalogue);
    // Reads the .ts sources from the source tree rather than compiled catalogues.
    const QStringList mismatches =
        mismatchedArguments(QStringLiteral(KURVEX_SOURCE_DIR "/translations/") + catalogue);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv) {
    // The user's language as the desktop session sets it, before the application reads it.
    qputenv("LANGUAGE", "de_DE:de");
    qputenv("LANG", "de_DE.UTF-8");
    // LC_ALL and LC_MESSAGES take precedence over LANG, so any value inherited from the caller's
    // shell is cleared.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    // Installs the catalogues for the language chosen from that environment, once, for every test
    // below.
    installTranslations(app);
    TranslationsTest test;
    // Records the source path so QFINDTESTDATA works as it does under QTEST_MAIN. qExec then runs
    // every slot with the command-line options.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"

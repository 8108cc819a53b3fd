/*
 * Checks that texts stored in English in the seed database come out in French and German once the
 * program has switched language. One seed is opened before the first test and shared by the tests
 * that read it. A test first calls switchTo, then loads what it needs, so the texts are fetched
 * under the new language, and compares them with a fixed expected text or with the stored English
 * one. The settings, the translators and the help system are process-wide, so cleanup returns to
 * US English between data rows and the settings copied at the start are put back at the end.
 */
#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "core/i18nsystem.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "data/topics/level.h"
#include "data/topics/levellist.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topicgroup.h"
#include "data/topics/topicmanager.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportoutput.h"
#include "reports/reportlabels.h"
#include "reports/reporttypelist.h"
#include "support/seeddatabase.h"
#include "theory/duration.h"
#include "support/testregistry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The seed's built-in texts as a school that picks a language sees them,
// through the program's translation files the build makes: the Standard
// Syllabus, its levels, the group headings and topic labels of the Practice
// page, the report catalogue, and the note values the program writes into
// its texts.
class TestSeedTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void syllabusAndPractisePage_data();
    void syllabusAndPractisePage();
    void levelNames_data();
    void levelNames();
    void noStandardLevelLeftInEnglish_data();
    void noStandardLevelLeftInEnglish();
    void reportCatalogue_data();
    void reportCatalogue();
    void reportLabels_data();
    void reportLabels();
    void noteValuesInTexts_data();
    void noteValuesInTexts();

private:
    void switchTo(const QString &language);

    // Holds the data folder that XDG_DATA_HOME points to. It is removed with the test object, so
    // nothing a run writes there is left behind.
    QTemporaryDir m_folder;
    // Built once in initTestCase. It is a pointer so that it can be made after the resource paths
    // are set and dropped at a chosen moment in cleanupTestCase.
    std::unique_ptr<SeedDatabase> m_seed;
    // A copy of the whole settings object, taken before the tests change anything in it.
    TProgramSettings m_savedSettings;
};

namespace {

// Numbers of rows in the seed. The expected texts in the data tables belong to exactly these rows,
// so a renumbered seed needs both changed together.
constexpr int standardSyllabus = 15;
constexpr int intervalsGroup = 1;
constexpr int intervalRecognition = 202;

// Scans the groups and returns a pointer borrowed from the manager, or null when no group has the
// number. Callers check for null with QVERIFY before they read the label.
const TTopicGroup *findGroup(const TTopicManager &manager, int groupNum)
{
    for (const TTopicGroup *group : manager.groups()) {
        if (group->groupNum == groupNum)
            return group;
    }
    return nullptr;
}

// Topics are held by smart pointers, and this hands out the bare pointer without sharing
// ownership. The result is valid only while the manager keeps the topic.
const TTopic *findTopic(const TTopicManager &manager, int topicNum)
{
    for (const auto &topic : manager.topics()) {
        if (topic->topicNum == topicNum)
            return topic.data();
    }
    return nullptr;
}

} // namespace

void TestSeedTranslations::initTestCase()
{
    // A check that fails in initTestCase makes QtTest skip all the test functions, so none of them
    // runs with a half-built fixture.
    QVERIFY(m_folder.isValid());
    // A language switch writes the help collection: keep it here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
    // From here on the environment variable is in place, so a path derived from it leads into the
    // temporary folder.
    initResourceSearchPaths();
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The syllabi are read from the seed, not through the cloud.
    m_savedSettings = *TProgramSettings::instance();
    // The copy above must come first: these two writes change the shared instance, and
    // cleanupTestCase can only restore what was saved before them.
    TProgramSettings::instance()->setApplication(1);
    TProgramSettings::instance()->databaseCloud = false;
}

// QtTest calls this after each data row, not just after each function, so a row that fails halfway
// still leaves English for the next one. reportCatalogue also calls it directly, so it has to work
// twice in a row.
void TestSeedTranslations::cleanup()
{
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                                 QStringLiteral("Velmora")));
}

// Runs once after the last test. The settings go back first, then the seed and the two singletons
// are dropped here instead of being left to the end of the process.
void TestSeedTranslations::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_seed.reset();
    Ti18nSystem::destroyInstance();
    THelpSystem::destroyInstance();
}

// As the program switches: the setting first, then the translators.
void TestSeedTranslations::switchTo(const QString &language)
{
    TProgramSettings::instance()->LANG_CURRENT = language;
    QVERIFY2(Ti18nSystem::instance()->setLanguage(language, true, QStringLiteral("Velmora")),
             qPrintable(language));
    // A successful switch alone would not show that a translation is in use. Without this check a
    // missing translator would only appear later, as English text in some comparison.
    QVERIFY(Ti18nSystem::instance()->programTranslator());
}

void TestSeedTranslations::syllabusAndPractisePage_data()
{
    // QFETCH finds a column by its name and type, so these must match the fetches in the test. The
    // heading belongs to intervalsGroup, the label to intervalRecognition and the name to
    // standardSyllabus.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("syllabusName");
    QTest::addColumn<QString>("groupHeading");
    QTest::addColumn<QString>("topicLabel");

    QTest::newRow("French") << "fr_FR" << "Programme standard" << "INTERVALLES"
                            << "Reconnaissance d'intervalles";
    QTest::newRow("German") << "de_DE" << "Standard-Lehrplan" << "INTERVALLE"
                            << "Intervalle erkennen";
}

// Loads the topic manager first, because the syllabus list is then built with that same manager.
void TestSeedTranslations::syllabusAndPractisePage()
{
    QFETCH(QString, language);
    QFETCH(QString, syllabusName);
    QFETCH(QString, groupHeading);
    QFETCH(QString, topicLabel);
    switchTo(language);

    TTaskResult result;
    // Held by a QSharedPointer because syllabi.reload takes the manager in that form. The two find
    // helpers only need a reference.
    const auto manager = QSharedPointer<TTopicManager>::create();
    QVERIFY2(manager->load(result, m_seed->database(), 1, false), qPrintable(result.fullText()));
    const TTopicGroup *group = findGroup(*manager, intervalsGroup);
    // Ends the test on a null group, so the next line cannot dereference it.
    QVERIFY(group);
    QCOMPARE(group->labelText(), groupHeading);
    const TTopic *topic = findTopic(*manager, intervalRecognition);
    QVERIFY(topic);
    QCOMPARE(topic->labelText(), topicLabel);

    TSyllabusList syllabi;
    QVERIFY2(syllabi.reload(result, m_seed->database(), manager, false),
             qPrintable(result.fullText()));
    QCOMPARE(syllabi.syllabusName(standardSyllabus), syllabusName);
}

void TestSeedTranslations::levelNames_data()
{
    // Both languages use the same four levels, so each stored name is checked against two
    // translations.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<QString>("levelName");

    // An interval level, a cadence level in British terms, British note
    // values and note names.
    QTest::newRow("French intervals") << "fr_FR" << 20101 << "Petits et grands intervalles";
    QTest::newRow("French cadences") << "fr_FR" << 21802
                                     << "Cadence parfaite, cadence plagale et demi-cadence";
    QTest::newRow("French note values") << "fr_FR" << 22101 << "Noires, blanches et rondes";
    QTest::newRow("French note names") << "fr_FR" << 23504 << "Do, mi et sol";
    QTest::newRow("German intervals") << "de_DE" << 20101 << "Kleine und große Intervalle";
    QTest::newRow("German cadences") << "de_DE" << 21802
                                     << "Ganzschluss, plagaler Schluss und Halbschluss";
    QTest::newRow("German note values") << "de_DE" << 22101
                                        << "Viertelnoten, halbe und ganze Noten";
    QTest::newRow("German note names") << "de_DE" << 23504 << "C, E und G";
}

// Reads a single level by its number. levelName is the text to show, while the English one stays
// beside it in levelNameStored, which the next test relies on.
void TestSeedTranslations::levelNames()
{
    QFETCH(QString, language);
    QFETCH(int, levelDefNum);
    QFETCH(QString, levelName);
    switchTo(language);

    TTaskResult result;
    TLevel level;
    QVERIFY2(level.read(result, m_seed->database(), levelDefNum, true), qPrintable(result.fullText()));
    QCOMPARE(level.levelName, levelName);
}

void TestSeedTranslations::noStandardLevelLeftInEnglish_data()
{
    QTest::addColumn<QString>("language");
    // Level names that are rightly the same in both languages. "Turnarounds" is exempt for French
    // and German, "Do, Re, Mi" for German only.
    QTest::addColumn<QStringList>("sameInBoth");

    QTest::newRow("French") << "fr_FR" << QStringList{"Turnarounds"};
    QTest::newRow("German") << "de_DE"
                            << QStringList{"Do, Re, Mi", "Rhythm Changes", "Rhythm Changes (A)",
                                           "Turnarounds"};
}

// Finds forgotten translations by comparing each shown text with its stored one. It gathers all
// the matches first, so one run reports the full list and not just the first level.
void TestSeedTranslations::noStandardLevelLeftInEnglish()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sameInBoth);
    switchTo(language);

    TTaskResult result;
    TLevelList levels;
    QVERIFY2(levels.readSyllabus(result, m_seed->database(), standardSyllabus, true),
             qPrintable(result.fullText()));
    // An empty list would pass the loop without checking anything.
    QVERIFY(!levels.isEmpty());
    QStringList english;
    for (const TLevel *level : levels) {
        // In German "Turnarounds" equals its stored name but is in the exempt list, so it is not
        // reported here.
        if (level->levelName == level->levelNameStored && !sameInBoth.contains(level->levelName))
            english << QStringLiteral("%1 %2").arg(level->levelDefNum).arg(level->levelName);
        // Descriptions have no exemptions. One that is empty both as stored and as shown would
        // count as untranslated too.
        if (level->levelDesc == level->levelDescStored)
            english << QStringLiteral("%1 %2").arg(level->levelDefNum).arg(level->levelDesc);
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1String("; "))));
}

void TestSeedTranslations::reportCatalogue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("reportNum");
    QTest::addColumn<QString>("title");

    QTest::newRow("French") << "fr_FR" << 1 << "Liste des classes";
    QTest::newRow("German") << "de_DE" << 1 << "Klassenliste";
}

// The reports page lists every report by its title and description in the
// school's language; a switch back shows the English ones again.
void TestSeedTranslations::reportCatalogue()
{
    QFETCH(QString, language);
    QFETCH(int, reportNum);
    QFETCH(QString, title);
    switchTo(language);

    TTaskResult result;
    TReportTypeList types;
    QVERIFY2(types.load(result, m_seed->database()), qPrintable(result.fullText()));
    // Guards against a catalogue that loads only in part: at least 21 reports must be there before
    // the loop's result means anything.
    QVERIFY(types.size() > 20);
    QStringList english;
    for (const TReportType *type : types) {
        // Titles and descriptions are both compared with their source text, and here no text may
        // be the same in both languages.
        if (type->title == type->sourceTitle)
            english << type->title;
        if (type->description == type->sourceDescription)
            english << type->description;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1String("; "))));
    // find may give null for an unknown number, so this stands before the title is read.
    QVERIFY(types.find(reportNum));
    QCOMPARE(types.find(reportNum)->title, title);

    // Called by hand to bring English back while the loaded list is still alive.
    cleanup();
    // Gets no database, so the list must work out its texts again from what it already holds.
    // Without this call the titles would still be those of the language they were loaded in.
    types.retranslate();
    QCOMPARE(types.find(reportNum)->title, types.find(reportNum)->sourceTitle);
}

namespace {

// Whether the label shows whole, in the font the report kit draws it in:
// its size in points as pixels of the kit's hundredths of a millimetre.
bool fitsItsPlace(const NCReportDef &definition, const NCReportItem &item)
{
    // A point is 1/72 inch and an inch is 25.4 mm. With 100 units to the millimetre, a 10-point
    // label is 10 * 0.3528 * 100 = 352.8, rounded to a pixel size of 353.
    constexpr double mmPerPoint = 25.4 / 72.0;
    // A label with no size of its own, given as zero or less, takes the size of the whole
    // definition. The font family comes from the definition in either case.
    const double points = item.fontSize > 0.0 ? item.fontSize : definition.fontSize;
    QFont font(definition.fontFamily);
    font.setPixelSize(qRound(points * mmPerPoint * NCReportOutput::unitsPerMm));
    font.setBold(item.bold);
    font.setItalic(item.italic);
    // Hinting would fit the glyphs to the pixel grid and shift their widths, while this measure
    // has to scale like the drawing.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Uses the same units as the pixel size above, so a place 30 mm wide gives 3000.
    const double width = item.rect.width() * NCReportOutput::unitsPerMm;
    // elidedText returns the text unchanged when it fits the width, so being equal means nothing
    // was cut.
    return QFontMetricsF(font).elidedText(item.text, Qt::ElideRight, width) == item.text;
}

} // namespace

void TestSeedTranslations::reportLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    // The pattern keeps its %1 and %2, since the test compares the definition's format text and
    // not a printed page.
    QTest::addColumn<QString>("pageNumber");

    QTest::newRow("French") << "fr_FR" << "Résultats d'entraînement par thème" << "Page %1 sur %2";
    QTest::newRow("German") << "de_DE" << "Übungsergebnisse nach Thema" << "Seite %1 von %2";
}

// Every label and page-number pattern of every built-in layout has its
// translation, short enough for its place (the kit cuts a longer text with
// an ellipsis), and a run's definition shows them.
void TestSeedTranslations::reportLabels()
{
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QString, pageNumber);
    switchTo(language);

    TTaskResult result;
    TReportTypeList types;
    QVERIFY2(types.load(result, m_seed->database()), qPrintable(result.fullText()));
    QStringList untranslated;
    QStringList cut;
    int definitions = 0;
    for (const TReportType *type : types) {
        // A report type can have several layouts, and each is read into a fresh definition of its
        // own.
        for (const TReportXml &stored : type->definitions) {
            NCReportDef definition;
            QString errorText;
            QVERIFY2(NCReportDefReader::read(stored.xml, &definition, errorText), qPrintable(errorText));
            ++definitions;
            // This must come before translateReportLabels, which changes the definition in place:
            // the look-up goes by the source text, and afterwards only the translated one would be
            // found.
            for (const QString &text : reportLabelTexts(&definition)) {
                if (isContentTextUntranslated(ccReportLabel, text))
                    untranslated << text;
            }
            translateReportLabels(&definition);
            // Measures the labels after translation, since it is the French or German text that
            // has to fit.
            for (const NCReportBand *band : definition.bands()) {
                for (const NCReportItem &item : band->items) {
                    // Only labels are measured. An entry reads like "9_0 text" for report 9,
                    // layout 0. The label goes in last, so a %1 inside it is not taken for a place
                    // marker.
                    if (item.kind == NCReportItem::Label && !fitsItsPlace(definition, item))
                        cut << QStringLiteral("%1_%2 %3").arg(stored.reportTypeNum)
                                   .arg(stored.index).arg(item.text);
                }
            }
        }
    }
    // Shows that the loops reached all the layouts and the lists below are not empty for lack of
    // input. The number has to follow when a layout is added or removed.
    QCOMPARE(definitions, 24);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String("; "))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));

    // The definitions above lived only inside the loop, so this one is read and translated anew.
    NCReportDef byTopic;
    QString errorText;
    QVERIFY(types.find(9));
    QVERIFY2(NCReportDefReader::read(types.find(9)->definitionXml(0), &byTopic, errorText),
             qPrintable(errorText));
    translateReportLabels(&byTopic);
    // Goes by position: the heading must be the first item of the page header and the page number
    // the last item of the footer. Reordering the layout breaks these two lines.
    QCOMPARE(byTopic.pageHeader.items.first().text, heading);
    QCOMPARE(byTopic.pageFooter.items.last().formatText, pageNumber);
}

void TestSeedTranslations::noteValuesInTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("style");
    // The number in the markup is the fraction of a whole note: 4 gives "Viertelnoten", 8
    // "Achtelnoten" and 1 "Ganze Note". The words after it choose the form: "rest" the pause,
    // "plural" the plural, "an_prefix" the indefinite article and "sentence" a capital first
    // letter. Text around the brackets stays as it is.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");

    // German has one name for each value, whichever style the syllabus
    // picks; the plural, the article and the dot follow German grammar.
    QTest::newRow("German plural") << "de_DE" << 0 << "Zwei [[duration=4 plural]]."
                                   << "Zwei Viertelnoten.";
    QTest::newRow("German plural, American style") << "de_DE" << 1 << "[[duration=8 plural]]"
                                                   << "Achtelnoten";
    QTest::newRow("German article") << "de_DE" << 1 << "[[duration=16 an_prefix]]"
                                    << "eine Sechzehntelnote";
    QTest::newRow("German rest") << "de_DE" << 0 << "[[duration=2 rest sentence]]"
                                 << "Halbe Pause";
    QTest::newRow("German whole note") << "de_DE" << 0 << "[[duration=1 sentence]]"
                                       << "Ganze Note";
    // French names of two words take the plural on the first, and the rests
    // their own gender.
    QTest::newRow("French plural") << "fr_FR" << 0 << "Deux [[duration=8 plural]]."
                                   << "Deux croches.";
    QTest::newRow("French plural of a two-word rest") << "fr_FR" << 0
                                                      << "[[duration=16 rest plural]]"
                                                      << "quarts de soupir";
    // Here both words take the plural ending, whereas in "quarts de soupir" only the first one
    // does.
    QTest::newRow("French plural of a compound note") << "fr_FR" << 0
                                                      << "[[duration=16 plural]]"
                                                      << "doubles croches";
    // "soupir" is masculine and "noire" feminine, so this row and the next show that the article
    // follows the noun and not the language alone.
    QTest::newRow("French article of a rest") << "fr_FR" << 1 << "[[duration=4 rest an_prefix]]"
                                              << "un soupir";
    QTest::newRow("French article of a note") << "fr_FR" << 0 << "[[duration=4 an_prefix]]"
                                              << "une noire";
}

// Needs no database. The language is not an argument of the expansion either, so switchTo must
// come first.
void TestSeedTranslations::noteValuesInTexts()
{
    QFETCH(QString, language);
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    switchTo(language);

    QCOMPARE(expandDurationMarkup(text, style), expanded);
}

// The include below is needed because a class with Q_OBJECT is declared in a .cpp file, and its
// generated code has to be compiled along with it.
KORVEL_TEST_MAIN(TestSeedTranslations)
#include "tst_seedtranslations.moc"

/*
 * Checks the prepared form of report requests against a text record, one row for each recipe and
 * set of choices. A row fills a fresh request through choose(), prepares it, flattens the result
 * to labelled lines with built() and compares that text with the block of the same title from
 * recordedBlocks(). Dates and time formats that depend on the locale are replaced by placeholders
 * on the way. The list of report types is shared state, filled before each row and emptied after
 * it. A second test compares the set of recipe types with the types in the record, so neither side
 * can gain or lose one unnoticed.
 */
#include "core/base/datetimeformats.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"
#include "reports/reportrecipes.h"
#include "reports/reporttypelist.h"
#include "support/standinreporttypes.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSet>
#include <QLocale>
#include <QTest>

// Every report type built from its recipe under three sets of choices gives
// the statement, headings and column lists that the report's own builder
// gave before the recipes replaced the builders (recorded in
// recipes/builders.txt).
class TestReportRecipes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test pairs this slot with everyTypeAsRecorded by the _data suffix, so the two must be
    // renamed together.
    void everyTypeAsRecorded_data();
    void everyTypeAsRecorded();
    void recordHoldsTheRecipesOnly();
};

namespace {

// The choices of the screen: none, all of them, or a student without a
// class with the best attempts.
enum Choices { NoChoices, AllChoices, StudentChoices };

// Expects a newly constructed request, because fields a set of choices leaves out are not reset.
// With NoChoices only the type and the flag derived from it are set.
void choose(TReportParams &request, int type, Choices choices)
{
    request.reportType = type;
    request.listSyllabusLevels = type == TReportParams::SyllabusLevelsReport;
    if (choices == NoChoices)
        return;
    request.userNum = 12;
    request.testNum = 5;
    request.courseNum = 1000001;
    request.courseEntryNum = 3;
    request.syllabusNum = 15;
    request.topicNum = 9;
    request.dateFrom = QDate(2026, 12, 1);
    request.dateTo = QDate(2026, 12, 31);
    request.percentage = -30;
    request.percentageWarning = QStringLiteral("w");
    // The apostrophe would end a quoted SQL string unless it is escaped, and the last letter lies
    // outside ASCII, so the record has to be read as UTF-8.
    request.texts.user = QStringLiteral("O'Neil, Zoë");
    request.texts.schoolClass = QStringLiteral("Choir");
    request.texts.topic = QStringLiteral("Intervals");
    request.texts.syllabus = QStringLiteral("Grade 1");
    request.texts.test = QStringLiteral("Mid-term 100%");
    request.texts.course = QStringLiteral("Course");
    if (choices == StudentChoices) {
        // The student case stops after the attempts, so the class number and the switches below
        // keep the values the constructor gave them.
        request.setTestAttempt(TReportParams::BestAttempt, 0, true);
        request.setCourseAttempt(TReportParams::AllAttempts, 0);
        return;
    }
    request.classNum = 7;
    request.latestActivityCount = 20;
    request.userAccess = 1;
    request.loginNamesOnly = true;
    request.completedOnly = true;
    request.includeCourse = true;
    request.includeRegular = false;
    request.incompleteUse = 0;
    request.includeNotAttempted = true;
    // The %1 is part of the value. If this text were put into a template before a further arg()
    // call, that call would replace it.
    request.testQueryText = QStringLiteral("O'Neil %1");
    request.testQuerySwitch = true;
    request.practiceQuerySwitch = true;
    request.inactiveKind = TReportParams::NoTestResults;
    request.hideLessons = false;
    request.setTestAttempt(TReportParams::SingleAttempt, 3, false);
    request.setCourseAttempt(TReportParams::SingleAttempt, 3);
}

// A format of the locale named by what it is, so that the record holds in
// any locale.
QString formatName(const QString &format)
{
    // The comparisons run in order and the first match wins, which matters in a locale where two
    // of these formats are equal. A format that matches none is returned as it is and so shows up
    // literally in the comparison.
    const QLocale locale = Ti18nSystem::instance()->locale();
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString time = timeFormatWithoutSeconds(locale);
    if (format == dateFormatWithWeekday(locale))
        return QStringLiteral("<date with weekday>");
    if (format == time)
        return QStringLiteral("<time>");
    if (format == shortDate)
        return QStringLiteral("<short date>");
    if (format == shortDate + QLatin1Char(' ') + time)
        return QStringLiteral("<short date> <time>");
    return format;
}

// What a request holds once prepared, a line each.
QString built(const TReportParams &request)
{
    // The labels and their order are part of the record's format, so changing either means
    // changing every block. An empty list still gives its label with a trailing space, as in
    // "hidden: ", and the record must keep that space.
    QStringList lines{QStringLiteral("sql: ") + request.sqlText,
                      QStringLiteral("hidden: ") + request.columns.hidden.join(QLatin1Char(',')),
                      QStringLiteral("yes/no: ") + request.columns.yesNo.join(QLatin1Char(',')),
                      QStringLiteral("duration texts: ")
                          + request.columns.durationTexts.join(QLatin1Char(','))};
    QStringList translated;
    const QMap<QString, int> &translatedColumns = request.columns.translated;
    for (auto it = translatedColumns.cbegin(); it != translatedColumns.cend(); ++it)
        translated << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    lines << QStringLiteral("translated: ") + translated.join(QLatin1Char(','));
    QStringList formats;
    for (auto it = request.columns.formats.cbegin(); it != request.columns.formats.cend(); ++it)
        formats << it.key() + QLatin1Char('=') + formatName(it.value());
    lines << QStringLiteral("formats: ") + formats.join(QLatin1Char(','));
    const QString dates = request.dateRangeText();
    // A heading equal to the date range text becomes a placeholder, but only when a start date is
    // set; otherwise the value stays. Key and value go into one arg() call, so a percent sign in a
    // value such as "Mid-term 100%" is not taken for a place marker.
    for (auto it = request.reportParameters.cbegin(); it != request.reportParameters.cend(); ++it)
        lines << QStringLiteral("heading %1: %2")
                     .arg(it.key(), it.value() == dates && request.dateFrom.isValid()
                                        ? QStringLiteral("<date range>")
                                        : it.value());
    lines << QStringLiteral("definition: ") + request.definitionXml;
    return lines.join(QLatin1Char('\n'));
}

// The record's blocks by their title: "== <type> <choices>" and the lines
// up to the next title.
QMap<QString, QString> recordedBlocks()
{
    // A file that can't be opened gives an empty map, which everyTypeAsRecorded reports with its
    // own message.
    QFile file(QStringLiteral(KORVEL_TEST_SOURCE_DIR "/recipes/builders.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> blocks;
    QString title;
    QStringList lines;
    // Stores the block collected so far. At the first title there is none yet, so only the lines
    // are cleared. A title that occurs twice keeps its later block.
    const auto close = [&] {
        if (!title.isEmpty())
            blocks.insert(title, lines.join(QLatin1Char('\n')));
        lines.clear();
    };
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("== "))) {
            close();
            // Drops the marker: "== 12 all" gives the key "12 all".
            title = line.mid(3);
        } else if (!title.isEmpty() && !line.isEmpty()) {
            // Blank lines are skipped, so they can separate blocks freely, but a blank line within
            // a prepared statement or definition can't be matched.
            lines << line;
        }
    }
    // No title follows the last block, so it has to be stored here.
    close();
    return blocks;
}

// Indexed by the value of Choices, so the order must follow the enum. The names are also the
// second word of the titles in the record.
const char *const choiceNames[] = {"none", "all", "student"};

} // namespace

void TestReportRecipes::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
}

void TestReportRecipes::init()
{
    QList<int> types;
    for (const TReportRecipe &recipe : TReportRecipes::all())
        types << recipe.type;
    addStandInReportTypes(types);
}

// Without this the next init() would add its types to those of the row before.
void TestReportRecipes::cleanup()
{
    reportTypeList().clear();
}

void TestReportRecipes::everyTypeAsRecorded_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("choices");
    for (const TReportRecipe &recipe : TReportRecipes::all()) {
        // The row name has the same form as a block title, so a failing row such as "12 student"
        // can be looked up directly in the record.
        for (const Choices choices : {NoChoices, AllChoices, StudentChoices})
            QTest::addRow("%d %s", recipe.type, choiceNames[choices])
                << recipe.type << int(choices);
    }
}

void TestReportRecipes::everyTypeAsRecorded()
{
    QFETCH(int, type);
    QFETCH(int, choices);
    // Static, so the file is read once for all rows.
    static const QMap<QString, QString> recorded = recordedBlocks();
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    choose(request, type, Choices(choices));
    TTaskResult result;
    QVERIFY2(request.prepareReport(result), qPrintable(result.fullText()));
    const QString title = QStringLiteral("%1 %2").arg(type).arg(choiceNames[choices]);
    // Tested ahead of the title, so that an unreadable record isn't reported as a single missing
    // block.
    QVERIFY2(!recorded.isEmpty(), "recipes/builders.txt is not there or empty");
    QVERIFY2(recorded.contains(title), qPrintable(title));
    QCOMPARE(built(request), recorded.value(title));
}

// A type the builders built has its recipe, and no recipe is built twice.
void TestReportRecipes::recordHoldsTheRecipesOnly()
{
    // The number before the first space is the type, so "12 none", "12 all" and "12 student" add
    // just one entry, 12.
    QSet<int> recorded;
    for (const QString &title : recordedBlocks().keys())
        recorded.insert(title.section(QLatin1Char(' '), 0, 0).toInt());
    QSet<int> recipes;
    for (const TReportRecipe &recipe : TReportRecipes::all()) {
        QVERIFY2(!recipes.contains(recipe.type), qPrintable(QString::number(recipe.type)));
        recipes.insert(recipe.type);
    }
    // Equality works both ways: a recipe without a recorded block fails here just as a recorded
    // type without a recipe does.
    QCOMPARE(recipes, recorded);
}

KORVEL_TEST_MAIN(TestReportRecipes)
#include "tst_reportrecipes.moc"

#include "app/programstartup.h"
#include "data/content/contentfilestore.h"
#include "data/content/contentquestiondata.h"
#include "data/content/localhybridcontentfilestore.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "reports/reporttypelist.h"
#include "support/messageboxrecorder.h"
#include "support/schoollanguage.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/catalogues/guitarsymbollist.h"
#include "theory/catalogues/polrhypatternlist.h"
#include "theory/catalogues/symbollist.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/melody/melinterval.h"
#include "theory/generators/melody/melodyintervalloader.h"

#include <QSqlQuery>
#include <QTest>
#include <QWidget>

// The data load after login on copies of the seed: which step texts the
// progress form shows, the "Time:" lines, the content store it makes, and
// how a failing loader is reported.
class TestProgramStartupData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyStepRunsOnTheSeedWithoutABox();
    void sideCataloguesHoldTheRowsOfAReadHere();
    void languageChangeWaitsForTheCatalogueThread();
    void laterLoadsReplaceTheContentStore();
    void languageChangeRetranslatesTheLibrary_data();
    void languageChangeRetranslatesTheLibrary();
    void flagsLeaveTheirStepsOut_data();
    void flagsLeaveTheirStepsOut();
    void ltiLaunchLoadsThePlatformsTasks();
    void everyStepRunsWithoutABox_data();
    void everyStepRunsWithoutABox();
    void failingReportStepShowsOneBoxAndGoesOn();
    void failingStopStepEndsTheLoad();
    void benchmarkLoadData();

private:
    // The start-up attaches a local database it finds in the home folder,
    // and reports in its log when that fails: the tests start from none.
    TemporaryHome m_home;
};

namespace {

// The start-up object with the texts it shows kept in order.
class RecordingStartup : public TProgramStartup
{
public:
    void showStepMessage(const QString &text) override
    {
        steps << text;
        TProgramStartup::showStepMessage(text);
    }

    QStringList steps;
};

// The flags the aural product switches off before the start-up runs.
const QList<TProgramStartupBase::LoadFlag> auralProductOff{
    TProgramStartupBase::LoadChordScaleRelations, TProgramStartupBase::LoadConcepts,
    TProgramStartupBase::LoadDrumStyles,          TProgramStartupBase::LoadOrnaments,
    TProgramStartupBase::LoadScaleHomeKeys,       TProgramStartupBase::LoadSolfege,
    TProgramStartupBase::LoadTerms};

// List A's steps on the GUI thread, list B's, and list A's catalogues that
// load beside them on a thread of their own, shown and timed after list B.
const QStringList listA{"Loading Admin Manager", "Loading MIDI Drums",   "Loading MIDI Instruments",
                        "Loading TimeSig",       "Loading Rhythm Styles", "Loading Rhythm",
                        "Loading Instruments",   "Loading Poly Rhythms", "Loading Drum Sticking",
                        "Loading Song Forms",    "Loading Reports",      "Loading Time Zones",
                        "Loading Lessons"};
const QStringList listB{"Loading Chords",
                        "Loading Jazz Harmony",
                        "Loading Scales",
                        "Loading Topic Manager",
                        "Loading Syllabi",
                        "Loading Date Ranges",
                        "Loading Composers",
                        "Loading Content Options",
                        "Loading Content Files and Extract details",
                        "Loading Content Categories and Questions"};
const QStringList listASide{"Loading Melody", "Loading Melody Interval", "Loading Symbols",
                            "Loading Guitar Symbols", "Loading Harmony"};
const QStringList everyList = listA + listB + listASide;
// A later login's load, while pages may read the catalogues: all of list A
// on the GUI thread, in its own order.
const QStringList laterLoad = listA.mid(0, listA.indexOf("Loading Rhythm Styles")) + listASide
                              + listA.mid(listA.indexOf("Loading Rhythm Styles")) + listB;
// The line of the GUI thread's wait for the catalogue thread after list B.
const QString sideWaitLine = QStringLiteral("Waiting for the Catalogue Thread");

// Both lists with every flag on, as the other products run them.
QStringList allSteps()
{
    QStringList steps = everyList;
    for (const char *step : {"Loading Ornaments", "Loading Solfege", "Loading Drum Styles"})
        steps.insert(steps.indexOf("Loading Drum Sticking"), QString::fromLatin1(step));
    for (const char *step : {"Loading Chord Scale Relations", "Loading Scale Home Keys",
                             "Loading Terms", "Loading Concepts"})
        steps.insert(steps.indexOf("Loading Topic Manager"), QString::fromLatin1(step));
    return steps;
}

void switchOffAuralProductSteps(TProgramStartupBase &startup)
{
    for (TProgramStartupBase::LoadFlag flag : auralProductOff)
        startup.setLoadFlag(flag, false);
}

// A seed copy with a session on it, the window the load reports over, a
// start-up with the aural product's flags and the boxes it shows.
struct DataLoad
{
    DataLoad()
    {
        session.database() = seed.database();
        switchOffAuralProductSteps(startup);
    }

    bool load() { return startup.loadData(&session, &window); }

    SeedDatabase seed;
    TAppSession session{true};
    QWidget window;
    RecordingStartup startup;
    TMessageBoxRecorder boxes;
};

// The "Time:" lines of the start-up's category while it lives.
class TimeLines
{
public:
    TimeLines()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&TimeLines::handle);
    }
    ~TimeLines() { qInstallMessageHandler(m_previous); }

    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg && qstrcmp(context.category, "program_startup") == 0)
            lines() << text;
    }

    QtMessageHandler m_previous = nullptr;
};

// The sizes of the catalogues that load on the catalogue thread.
QList<int> sideCatalogueSizes()
{
    return {THarData::instance().recordCount, THarData::instance().chords.count(),
            melodicIntervals().count(),       polyRhythmPatterns().count(),
            symbolList().count(),             guitarSymbols().count()};
}

void forgetHarmony()
{
    THarData::instance().clear();
    THarData::instance().recordCount = 0;
}

} // namespace

void TestProgramStartupData::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    // Everything, built-in rows too, comes from the copy.
    settings->databaseCloud = false;
    // No sound worker runs in these tests; its join belongs to the start-up's.
    settings->fluidsynth_load_fonts = false;
}

void TestProgramStartupData::init()
{
    TProgramSettings::instance()->cloudHasLtiData = false;
}

void TestProgramStartupData::everyStepRunsOnTheSeedWithoutABox()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    TimeLines timeLines;

    QVERIFY(data.load());
    QCOMPARE(data.boxes.count(), 0);
    QCOMPARE(data.startup.steps, everyList);
    QVERIFY(data.startup.dataLoadedBefore());
    QVERIFY(qobject_cast<TLocalHybridContentFileStore *>(contentFileStore()) != nullptr);
    QVERIFY(!reportTypeList().isEmpty());
    QVERIFY(!polyRhythmPatterns().isEmpty());
    // The cadence recordings come with their first use.
    QVERIFY(!cadenceMidiFiles().isEmpty());

    // One line per step, each naming its step after the time, and the
    // wait for the catalogue thread before its steps.
    QStringList lines = timeLines.lines();
    const int wait = listA.size() + listB.size();
    QVERIFY(lines.size() > wait);
    QVERIFY2(lines.takeAt(wait).endsWith(QStringLiteral(" - ") + sideWaitLine),
             qPrintable(timeLines.lines().join(QLatin1Char('\n'))));
    QCOMPARE(lines.size(), data.startup.steps.size());
    for (int i = 0; i < data.startup.steps.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith(QStringLiteral("Time: ")), qPrintable(lines.at(i)));
        QVERIFY(lines.at(i).endsWith(QStringLiteral(" - ") + data.startup.steps.at(i)));
    }
    const QString reports = lines.at(listA.indexOf("Loading Reports"));
    QVERIFY2(reports.contains(QStringLiteral(" Qty: %1 - ").arg(reportTypeList().count(), 4)),
             qPrintable(reports));
}

// The catalogue thread's own connection reads what the load's connection
// reads on the GUI thread.
void TestProgramStartupData::sideCataloguesHoldTheRowsOfAReadHere()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    forgetHarmony();
    QVERIFY(data.load());
    const QList<int> loaded = sideCatalogueSizes();
    QVERIFY2(!loaded.contains(0), qPrintable(QString::number(loaded.indexOf(0))));

    const QSqlDatabase db = data.seed.database();
    TTaskResult result;
    QStringList errors;
    int count = 0;
    loadHarmonyData(THarData::instance(), db, errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(loadMelodyIntervals(melodicIntervals(), db, count), QString());
    QVERIFY(polyRhythmPatterns().load(result, db));
    QVERIFY(symbolList().load(result, db));
    QVERIFY(guitarSymbols().load(result, db));
    QCOMPARE(loaded, sideCatalogueSizes());
}

// A language change that comes during the load retranslates the catalogues
// once the catalogue thread has filled them, not while it does.
void TestProgramStartupData::languageChangeWaitsForTheCatalogueThread()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    QVERIFY(data.load());
    const int records = THarData::instance().recordCount;
    forgetHarmony();

    // A first login's list A, whose catalogue thread is still at work.
    RecordingStartup firstLogin;
    switchOffAuralProductSteps(firstLogin);
    QVERIFY(firstLogin.loadStartupDataA(data.seed.database()));
    firstLogin.retranslateCatalogues(&data.session);
    QCOMPARE(THarData::instance().recordCount, records);
    QVERIFY(!THarData::instance().chords.isEmpty());
    firstLogin.finishStartupDataA(true);
    QCOMPARE(firstLogin.steps.mid(firstLogin.steps.size() - listASide.size()), listASide);
    QCOMPARE(data.boxes.count(), 0);
}

void TestProgramStartupData::laterLoadsReplaceTheContentStore()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    QVERIFY(data.load());
    QPointer<TContentFileStore> first = contentFileStore();
    QVERIFY(first);

    data.startup.steps.clear();
    QVERIFY(data.load());
    QCOMPARE(data.startup.steps, laterLoad);
    QVERIFY(contentFileStore() != first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(data.boxes.count(), 0);
}

void TestProgramStartupData::languageChangeRetranslatesTheLibrary_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("beginner");
    QTest::addColumn<QString>("multipleChoice");

    QTest::newRow("German") << "de_DE" << "Anfänger" << "Auswahlfrage";
    QTest::newRow("French") << "fr_FR" << "Débutant" << "Choix multiple";
}

// A live language change reaches the library's rating and type names, which
// the library read in the language before.
void TestProgramStartupData::languageChangeRetranslatesTheLibrary()
{
    QFETCH(QString, language);
    QFETCH(QString, beginner);
    QFETCH(QString, multipleChoice);
    initResourceSearchPaths();
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    QVERIFY(data.load());
    const TContentQuestionData *library = TContentQuestionData::instance();
    const TContentRating *rating = library->findRating(1);
    QVERIFY(rating);
    QCOMPARE(rating->ratingName(TContentRating::GeneralName), QStringLiteral("Beginner"));
    QCOMPARE(library->typeName(TContentQuestion::MultipleChoice),
             QStringLiteral("Multiple choice"));

    QVERIFY(switchSchoolLanguage(language));
    data.startup.retranslateCatalogues(&data.session);
    const QString shown = rating->ratingName(TContentRating::GeneralName);
    const QString typeName = library->typeName(TContentQuestion::MultipleChoice);
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    QCOMPARE(shown, beginner);
    QCOMPARE(typeName, multipleChoice);
}

void TestProgramStartupData::flagsLeaveTheirStepsOut_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("missing");

    QTest::newRow("chords") << int(TProgramStartupBase::LoadChords)
                            << QStringList({"Loading Chords", "Loading Jazz Harmony"});
    QTest::newRow("jazz harmony") << int(TProgramStartupBase::LoadJazzHarmony)
                                  << QStringList({"Loading Jazz Harmony"});
    QTest::newRow("topic manager keeps its text") << int(TProgramStartupBase::LoadTopicManager)
                                                  << QStringList();
    QTest::newRow("reports") << int(TProgramStartupBase::LoadReports)
                             << QStringList({"Loading Reports"});
}

void TestProgramStartupData::flagsLeaveTheirStepsOut()
{
    QFETCH(int, flag);
    QFETCH(QStringList, missing);
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    data.startup.setLoadFlag(TProgramStartupBase::LoadFlag(flag), false);
    TimeLines timeLines;

    QVERIFY(data.load());
    QStringList expected = everyList;
    for (const QString &step : missing)
        expected.removeAll(step);
    QCOMPARE(data.startup.steps, expected);
    QCOMPARE(data.boxes.count(), 0);
    if (flag == TProgramStartupBase::LoadTopicManager) {
        // The text shows, but nothing loads, and no time is written for it.
        QVERIFY(!data.startup.dataLoadedBefore());
        // The wait for the catalogue thread has a line in its place.
        QCOMPARE(timeLines.lines().size(), expected.size());
    }
}

void TestProgramStartupData::ltiLaunchLoadsThePlatformsTasks()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->cloudLtiLaunch.readXml(
        QStringLiteral("<lti resource_link_id=\"link-1\" custom_lms_name=\"Moodle\"/>"));

    settings->cloudHasLtiData = true;
    QVERIFY(data.load());
    QStringList expected = everyList;
    expected.insert(listA.size() + listB.size(), QStringLiteral("Loading Moodle Tasks"));
    QCOMPARE(data.startup.steps, expected);

    // A login without a launch switches the step off for the rest of the run.
    settings->cloudHasLtiData = false;
    data.startup.steps.clear();
    QVERIFY(data.load());
    QCOMPARE(data.startup.steps, laterLoad);
    settings->cloudHasLtiData = true;
    data.startup.steps.clear();
    QVERIFY(data.load());
    QCOMPARE(data.startup.steps, laterLoad);
    QCOMPARE(data.boxes.count(), 0);
}

void TestProgramStartupData::everyStepRunsWithoutABox_data()
{
    QTest::addColumn<bool>("emptyTables");
    QTest::addColumn<bool>("everyFlag");

    QTest::newRow("seed, every flag on") << false << true;
    QTest::newRow("empty tables, aural product") << true << false;
    QTest::newRow("empty tables, every flag on") << true << true;
}

void TestProgramStartupData::everyStepRunsWithoutABox()
{
    QFETCH(bool, emptyTables);
    QFETCH(bool, everyFlag);
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    if (emptyTables) {
        QSqlQuery tables(data.seed.database());
        QVERIFY(tables.exec("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                            "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"));
        QStringList left;
        while (tables.next())
            left << tables.value(0).toString();
        tables.finish();
        // Emptied over and over, since a row may hold rows of another table.
        for (int round = 0; !left.isEmpty() && round < 20; ++round) {
            QStringList refused;
            for (const QString &table : left) {
                if (!data.seed.exec(QStringLiteral("DELETE FROM %1").arg(table)).isEmpty())
                    refused << table;
            }
            left = refused;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }

    if (everyFlag) {
        for (TProgramStartupBase::LoadFlag flag : auralProductOff)
            data.startup.setLoadFlag(flag, true);
    }
    const bool loaded = data.load();
    for (const TMessageBoxRecorder::Box &box : data.boxes.boxes())
        qWarning("%s: %s", qPrintable(box.caption), qPrintable(box.detail));
    QVERIFY(loaded);
    QCOMPARE(data.boxes.count(), 0);
    QCOMPARE(data.startup.steps, everyFlag ? allSteps() : everyList);
    QCOMPARE(reportTypeList().isEmpty(), emptyTables);
}

void TestProgramStartupData::failingReportStepShowsOneBoxAndGoesOn()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    QCOMPARE(data.seed.exec("DROP TABLE C_POLRHY_PATTERN"), QString());

    QVERIFY(data.load());
    QCOMPARE(data.boxes.count(), 1);
    QCOMPARE(data.boxes.last().caption, QStringLiteral("Loading Poly Rhythms"));
    QVERIFY2(data.boxes.last().text.startsWith(
                 QStringLiteral("A problem has occurred during step 'Loading Poly Rhythms'.")),
             qPrintable(data.boxes.last().text));
    QVERIFY2(data.boxes.last().detail.contains(QStringLiteral("C_POLRHY_PATTERN"), Qt::CaseInsensitive),
             qPrintable(data.boxes.last().detail));
    // The load went on to its end.
    QCOMPARE(data.startup.steps, everyList);
    QVERIFY(polyRhythmPatterns().isEmpty());
}

void TestProgramStartupData::failingStopStepEndsTheLoad()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    QCOMPARE(data.seed.exec("DROP TABLE C_TEMPO_RANGE"), QString());

    QVERIFY(!data.load());
    QCOMPARE(data.boxes.count(), 1);
    QCOMPARE(data.boxes.last().caption, QStringLiteral("Loading TimeSig"));
    QCOMPARE(data.startup.steps, listA.mid(0, listA.indexOf("Loading TimeSig") + 1));
}

void TestProgramStartupData::benchmarkLoadData()
{
    DataLoad data;
    QVERIFY2(data.seed.isValid(), qPrintable(data.seed.errorText()));
    bool loaded = false;
    QStringList lines;
    {
        TimeLines timeLines;
        QBENCHMARK_ONCE {
            loaded = data.load();
        }
        lines = timeLines.lines();
    }
    // The steps' own times, for the record.
    for (const QString &line : lines)
        qInfo("%s", qPrintable(line));
    QVERIFY(loaded);
    QCOMPARE(data.boxes.count(), 0);
}

KORVEL_TEST_MAIN(TestProgramStartupData)

#include "tst_programstartupdata.moc"

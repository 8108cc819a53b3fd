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
#include "theory/catalogues/polrhypatternlist.h"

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

const QStringList listA{"Loading Admin Manager", "Loading MIDI Drums", "Loading MIDI Instruments",
                        "Loading TimeSig",       "Loading Rhythm Styles", "Loading Rhythm",
                        "Loading Melody",        "Loading Melody Interval", "Loading Instruments",
                        "Loading Poly Rhythms",  "Loading Symbols",      "Loading Guitar Symbols",
                        "Loading Drum Sticking", "Loading Song Forms",   "Loading Harmony",
                        "Loading Reports",       "Loading Time Zones",   "Loading Lessons"};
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

// Both lists with every flag on, as the other products run them.
QStringList allSteps()
{
    QStringList steps = listA + listB;
    steps.insert(steps.indexOf("Loading Poly Rhythms"), QStringLiteral("Loading Ornaments"));
    steps.insert(steps.indexOf("Loading Guitar Symbols"), QStringLiteral("Loading Solfege"));
    steps.insert(steps.indexOf("Loading Guitar Symbols"), QStringLiteral("Loading Drum Styles"));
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
    QCOMPARE(data.startup.steps, listA + listB);
    QVERIFY(data.startup.dataLoadedBefore());
    QVERIFY(qobject_cast<TLocalHybridContentFileStore *>(contentFileStore()) != nullptr);
    QVERIFY(!reportTypeList().isEmpty());
    QVERIFY(!polyRhythmPatterns().isEmpty());
    // The cadence recordings come with their first use.
    QVERIFY(!cadenceMidiFiles().isEmpty());

    // One line per step, each naming its step after the time.
    QCOMPARE(timeLines.lines().size(), data.startup.steps.size());
    for (int i = 0; i < data.startup.steps.size(); ++i) {
        QVERIFY2(timeLines.lines().at(i).startsWith(QStringLiteral("Time: ")),
                 qPrintable(timeLines.lines().at(i)));
        QVERIFY(timeLines.lines().at(i).endsWith(QStringLiteral(" - ") + data.startup.steps.at(i)));
    }
    const QString reports = timeLines.lines().at(listA.indexOf("Loading Reports"));
    QVERIFY2(reports.contains(QStringLiteral(" Qty: %1 - ").arg(reportTypeList().count(), 4)),
             qPrintable(reports));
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
    QCOMPARE(data.startup.steps, listA + listB);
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
    QStringList expected = listA + listB;
    for (const QString &step : missing)
        expected.removeAll(step);
    QCOMPARE(data.startup.steps, expected);
    QCOMPARE(data.boxes.count(), 0);
    if (flag == TProgramStartupBase::LoadTopicManager) {
        // The text shows, but nothing loads, and no time is written for it.
        QVERIFY(!data.startup.dataLoadedBefore());
        QCOMPARE(timeLines.lines().size(), expected.size() - 1);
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
    QStringList expected = listA + listB;
    expected.append(QStringLiteral("Loading Moodle Tasks"));
    QCOMPARE(data.startup.steps, expected);

    // A login without a launch switches the step off for the rest of the run.
    settings->cloudHasLtiData = false;
    data.startup.steps.clear();
    QVERIFY(data.load());
    QCOMPARE(data.startup.steps, listA + listB);
    settings->cloudHasLtiData = true;
    data.startup.steps.clear();
    QVERIFY(data.load());
    QCOMPARE(data.startup.steps, listA + listB);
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
    QCOMPARE(data.startup.steps, everyFlag ? allSteps() : listA + listB);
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
    QCOMPARE(data.startup.steps, listA + listB);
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

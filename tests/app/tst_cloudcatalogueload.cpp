// The data load after login on a cloud connection to the velmora-cloud
// program, through a loopback proxy that logs the connection in, keeps the
// requests and can play a service without read batches: the catalogues of
// list B arrive in one batch, and the load shows the same steps, counts and
// boxes as over a service that answers each select on its own, a failing
// step included.

#include "app/programstartup.h"
#include "core/base/taskresult.h"
#include "data/content/contentquestiondata.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/daterangelist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/loopbackcloud.h"
#include "support/messageboxrecorder.h"
#include "support/startuplog.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>
#include <QWidget>

namespace {

const QString school = QStringLiteral("DEMO");
const QString student = QStringLiteral("anna");
const QString studentPassword = QStringLiteral("Oboe-4-ever");

// The most statements the load sends, single or batched: a few a catalogue
// or list, whatever the school holds (79 here; 84 while the load read the
// library's usage too, 80 while it read the syllabi's levels).
const int mostLoadStatements = 79;

// The flags the aural product switches off before the start-up runs.
const QList<TProgramStartupBase::LoadFlag> auralProductOff{
    TProgramStartupBase::LoadChordScaleRelations, TProgramStartupBase::LoadConcepts,
    TProgramStartupBase::LoadDrumStyles,          TProgramStartupBase::LoadOrnaments,
    TProgramStartupBase::LoadScaleHomeKeys,       TProgramStartupBase::LoadSolfege,
    TProgramStartupBase::LoadTerms};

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

// What a load showed: its step texts, its "Time:" lines without their
// times, its boxes and the operations of its requests.
struct LoadOutcome
{
    bool loaded = false;
    QStringList steps;
    QStringList counts;
    QStringList boxes;
    QStringList operations;
    // The texts of the single selects, and of the batch's.
    QStringList selects;
    QStringList batched;
    int syllabusCount = 0;
    int syllabiWithLevelsPending = 0;
};

} // namespace

class TestCloudCatalogueLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void loadAsWithoutBatches();
    void loadReadsOnlyWhatTheFirstPagesShow();
    void failingStepAsWithoutBatches();

private:
    // Opens the connection through a proxy to the service that logs the
    // student in; without batches the proxy refuses read batches as a
    // service that does not serve them.
    bool connectThrough(LoopbackCloud &cloud, bool batches) const;
    LoadOutcome load(LoopbackCloud &cloud);

    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestCloudCatalogueLoad::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, student, 0, studentPassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    // Every catalogue, built-in rows too, comes through the connection.
    settings->databaseCloud = false;
    settings->fluidsynth_load_fonts = false;
    settings->cloudHasLtiData = false;
}

void TestCloudCatalogueLoad::cleanupTestCase()
{
    QVERIFY(m_service.stop());
}

bool TestCloudCatalogueLoad::connectThrough(LoopbackCloud &cloud, bool batches) const
{
    const int port = m_service.port();
    const CloudTestClient::Session session = CloudTestClient(port).login(school, student,
                                                                         studentPassword);
    if (session.id.isEmpty())
        return false;
    cloud.setAnswer([port, session, batches](const QDomDocument &request) {
        if (!batches && request.documentElement().tagName() == QLatin1String("readbatch"))
            return LoopbackCloud::xml(
                QStringLiteral("<error type=\"6\">Operation readbatch is not served.</error>"));
        QDomDocument forwarded = request.cloneNode(true).toDocument();
        QDomElement root = forwarded.documentElement();
        root.setAttribute(QStringLiteral("school"), school);
        root.setAttribute(QStringLiteral("userNum"), session.userNum);
        root.setAttribute(QStringLiteral("sessionId"), session.id);
        return LoopbackResponse::document(CloudTestClient(port).post(forwarded.toByteArray()).body);
    });
    return cloud.open();
}

LoadOutcome TestCloudCatalogueLoad::load(LoopbackCloud &cloud)
{
    LoadOutcome outcome;
    TAppSession appSession(true);
    appSession.database() = cloud.database();
    RecordingStartup startup;
    for (TProgramStartupBase::LoadFlag flag : auralProductOff)
        startup.setLoadFlag(flag, false);
    QWidget window;
    TMessageBoxRecorder boxes;
    {
        const StartupLog log;
        outcome.loaded = startup.loadData(&appSession, &window);
        // The administration menu registers its forms once a process, so
        // only the first load counts them.
        for (const QString &line : log.lines()) {
            if (!line.endsWith(QLatin1String("Loading Admin Manager")))
                outcome.counts << line.mid(line.indexOf(QStringLiteral("ms")) + 2);
        }
    }
    outcome.steps = startup.steps;
    for (const TSyllabus *syllabus : *appSession.syllabi()) {
        ++outcome.syllabusCount;
        if (syllabus->levelsPending())
            ++outcome.syllabiWithLevelsPending;
    }
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        outcome.boxes << box.caption + QLatin1Char('|') + box.text + QLatin1Char('|') + box.detail;
    for (const QDomDocument &request : cloud.requests()) {
        const QDomElement root = request.documentElement();
        outcome.operations << root.tagName();
        QStringList &texts = root.tagName() == QLatin1String("readbatch") ? outcome.batched
                                                                          : outcome.selects;
        const QString query = QStringLiteral("query");
        if (root.tagName() == QLatin1String("sql"))
            texts << root.firstChildElement(query).text();
        for (QDomElement child = root.firstChildElement(QStringLiteral("sql")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("sql")))
            texts << child.firstChildElement(query).text();
    }
    return outcome;
}

// List B's catalogues take one batch and no select of their own; the steps,
// their counts and the absence of boxes are those of a service that
// answers each select on its own.
void TestCloudCatalogueLoad::loadAsWithoutBatches()
{
    LoopbackCloud singleCloud;
    QVERIFY(connectThrough(singleCloud, false));
    const LoadOutcome single = load(singleCloud);
    LoopbackCloud batchedCloud;
    QVERIFY(connectThrough(batchedCloud, true));
    const LoadOutcome batched = load(batchedCloud);
    QVERIFY(single.loaded);
    QVERIFY(batched.loaded);
    QCOMPARE(single.boxes, QStringList());
    QCOMPARE(batched.steps, single.steps);
    QCOMPARE(batched.counts, single.counts);
    QCOMPARE(batched.boxes, single.boxes);

    // List A, on the same connection here, sends its selects singly; from
    // the batch on nothing goes out: the reading transactions of the topic
    // manager and the syllabi hold no statement, and their commits no
    // request.
    QCOMPARE(batched.operations.count(QStringLiteral("readbatch")), 1);
    const QStringList afterBatch =
        batched.operations.mid(batched.operations.indexOf(QStringLiteral("readbatch")) + 1);
    QCOMPARE(afterBatch, QStringList());
    // Every select of the batch is one that the steps run, and none of
    // them goes out again on its own.
    QVERIFY(batched.batched.size() > 20);
    for (const QString &text : batched.batched) {
        QVERIFY2(single.selects.contains(text), qPrintable(text));
        QVERIFY2(!batched.selects.contains(text), qPrintable(text));
    }
}

// The load's statements, single and batched, are bounded in number, and
// what grows with the school's content is left to the pages that show it:
// where the library's questions are used, which grows with the results,
// and the syllabi's levels, read a syllabus at a time.
void TestCloudCatalogueLoad::loadReadsOnlyWhatTheFirstPagesShow()
{
    LoopbackCloud cloud;
    QVERIFY(connectThrough(cloud, true));
    const LoadOutcome outcome = load(cloud);
    QVERIFY(outcome.loaded);
    const QStringList sent = outcome.selects + outcome.batched;
    QVERIFY2(sent.size() <= mostLoadStatements, qPrintable(QString::number(sent.size())));
    const QStringList usage =
        TContentQuestionData::usageStatements(TProgramSettings::instance()->appNum(), 0);
    for (const QString &statement : usage)
        QVERIFY2(!sent.contains(statement), qPrintable(statement));
    for (const QString &statement : sent)
        QVERIFY2(!statement.contains(QStringLiteral("G_LEVEL L")), qPrintable(statement));
    // The syllabi themselves are read, with their levels pending.
    QVERIFY(outcome.syllabusCount > 0);
    QCOMPARE(outcome.syllabiWithLevelsPending, outcome.syllabusCount);
}

// A table missing from the school's database fails its step in the batch
// as its own select fails: one box naming the step with the select's
// error, and the load ends there. (The box is fatal, so that no load can
// follow it in this process: the select runs on its own before.)
void TestCloudCatalogueLoad::failingStepAsWithoutBatches()
{
    QVERIFY(m_service.stop());
    const CloudSchoolFile file(school);
    QCOMPARE(file.exec({QStringLiteral("DROP TABLE G_DATE_RANGE")}), QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));

    LoopbackCloud cloud;
    QVERIFY(connectThrough(cloud, true));
    TTaskResult single;
    TSqlQuery query(cloud.database());
    QVERIFY(!query.exec(single, TDateRangeList::readStatement()));
    QVERIFY2(single.message().contains(QStringLiteral("G_DATE_RANGE")),
             qPrintable(single.message()));

    const LoadOutcome batched = load(cloud);
    QVERIFY(!batched.loaded);
    QCOMPARE(batched.operations.count(QStringLiteral("readbatch")), 1);
    QCOMPARE(batched.boxes.size(), 1);
    const QString &box = batched.boxes.first();
    QVERIFY2(box.startsWith(QStringLiteral("Loading Date Ranges|A problem has occurred during "
                                           "step 'Loading Date Ranges'.")),
             qPrintable(box));
    QVERIFY2(box.endsWith(QLatin1Char('|') + single.fullText()), qPrintable(box));
    QCOMPARE(batched.steps.last(), QStringLiteral("Loading Date Ranges"));
    // Only the select on its own went out singly.
    QCOMPARE(batched.selects.count(TDateRangeList::readStatement()), 1);
}

KORVEL_TEST_MAIN(TestCloudCatalogueLoad)
#include "tst_cloudcatalogueload.moc"

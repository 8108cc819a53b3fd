// The request handling of the cloud service in process, bytes in and bytes
// out, on a school made by the service's own set-up.

#include "cloud/cloudprotocol.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "server/cloudschool.h"
#include "server/cloudsessionstore.h"
#include "server/loginthrottle.h"
#include "server/requesthandler.h"
#include "server/requestreader.h"
#include "server/schoolregistry.h"
#include "server/schoolsetup.h"
#include "server/servicepaths.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <limits>
#include <memory>
#include <thread>

namespace {

// Makes one school with one user in a temporary home, then hands request documents to a
// TCloudRequestHandler and judges the XML it answers. startDocument and headerDocument build the
// requests, documentOf parses the answers, and tests that need a session open one straight in the
// session store. The handler, the school registry and the session store are shared by all tests,
// so sessions, failed logins and changed rows carry over from one to the next. The start test has
// to stay first, because it expects its session to be the only one.
const QString school = QStringLiteral("DEMO");
const QString password = QStringLiteral("Cello-77");

// Both values go into attributes as they are, so they must hold no quote, ampersand or angle
// bracket. The two-argument arg() fills both places in one pass, so a %2 inside the login name is
// not replaced.
QByteArray startDocument(const QString &loginName, const QString &typed)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<start version=\"1023\" school=\"DEMO\" programid=\"1\" userNum=\"-2\" "
                          "sessionId=\"\" loginName=\"%1\" password=\"%2\">\n"
                          " <monitor_width>1280</monitor_width>\n"
                          " <monitor_height>800</monitor_height>\n"
                          " <device_pixel_ratio>2</device_pixel_ratio>\n"
                          "</start>\n")
        .arg(loginName, typed)
        .toUtf8();
}

// Callers add attributes and children by replacing the "/>\n" at the end. It occurs once, as the
// XML declaration ends in "?>\n", so a change to this ending has to be made in those callers too.
QByteArray headerDocument(const QString &root, const QString &userNum, const QString &sessionId)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<%1 version=\"1023\" school=\"DEMO\" programid=\"1\" userNum=\"%2\" "
                          "sessionId=\"%3\"/>\n")
        .arg(root, userNum, sessionId)
        .toUtf8();
}

// Five thousand rows of two columns of each type the protocol carries, read
// by every role.
const QStringList benchmarkTable{
    QStringLiteral("CREATE TABLE T_BENCH (N INTEGER, S VARCHAR(40), T TIMESTAMP, "
                   "D DOUBLE PRECISION, B BLOB SUB_TYPE 0, N2 INTEGER, S2 VARCHAR(40), "
                   "T2 TIMESTAMP, D2 DOUBLE PRECISION, B2 BLOB SUB_TYPE 0)"),
    QStringLiteral("GRANT SELECT ON T_BENCH TO ROLE VELMORA_STUDENT"),
    QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5000) DO BEGIN "
                   "INSERT INTO T_BENCH VALUES (:I, 'row ' || :I, CURRENT_TIMESTAMP, CAST(:I AS DOUBLE PRECISION) / 4, "
                   "x'00AB', -:I, 'second ' || :I, CURRENT_TIMESTAMP, CAST(:I AS DOUBLE PRECISION) / 8, x'FF'); "
                   "I = I + 1; END END")};

// The best time of a few runs of the request, in milliseconds.
double bestOf(TCloudRequestHandler &handler, const QByteArray &request, const QString &root)
{
    // Starts at the largest value so that the first run replaces it.
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray answer = handler.handle(request).body;
        best = std::min(best, timer.nsecsElapsed());
        // Looked at after the time is taken, so the search doesn't count. An unexpected answer
        // gives -1, which the caller's check for times above zero turns into a failure.
        if (!answer.contains(("<" + root).toUtf8()))
            return -1;
    }
    // Nanoseconds to milliseconds: 1500000 becomes 1.5.
    return double(best) / 1e6;
}

// The result of parsing is not reported; callers find out by comparing the root's tag name.
QDomDocument documentOf(const QByteArray &body)
{
    QDomDocument document;
    document.setContent(body);
    return document;
}

} // namespace

class TestRequestHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startOpensASession();
    void operationsNeedTheSession_data();
    void operationsNeedTheSession();
    void malformedRequestsAreRefused_data();
    void malformedRequestsAreRefused();
    void scrambledRequestGetsScrambledAnswer();
    void wrongLoginsAreHeldAfterFive();
    void lockConflictAnswersTwo();
    void benchmarkStart();
    void benchmarkStatements();

private:
    TemporaryHome m_home;
    std::unique_ptr<TSchoolRegistry> m_schools;
    std::unique_ptr<TCloudSessionStore> m_sessions;
    // Built on the registry and the session store and declared after them, so it is also destroyed
    // before them.
    std::unique_ptr<TCloudRequestHandler> m_handler;
    int m_userNum = 0;
};

// The order matters: the Firebird environment and the search paths come before the school, the
// school before its user and the benchmark table, and all of it before the registry and the
// handler.
void TestRequestHandler::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TTaskResult result;
    QVERIFY2(TSchoolSetup::initSchool(result, school, QString(), false),
             qPrintable(result.fullText()));
    QVERIFY2(TSchoolSetup::addUser(result, school, QStringLiteral("bea"), 0, password),
             qPrintable(result.fullText()));
    {
        // The block ends this object and its query before the registry is made. The statements run
        // in list order: the table, the right to read it, its rows.
        TCloudSchool schoolFile(school);
        QVERIFY2(schoolFile.open(result), qPrintable(result.fullText()));
        QSqlQuery sql(schoolFile.database());
        for (const QString &statement : benchmarkTable)
            QVERIFY2(sql.exec(statement), qPrintable(sql.lastError().text()));
    }
    const QByteArray digest = TSchoolSetup::programSeedDigest(result);
    // No check of result follows the call, so the length is what shows that a digest was made.
    QCOMPARE(digest.size(), 64);
    m_schools = std::make_unique<TSchoolRegistry>(digest);
    m_sessions = std::make_unique<TCloudSessionStore>();
    m_handler = std::make_unique<TCloudRequestHandler>(*m_schools, *m_sessions, nullptr);
}

void TestRequestHandler::cleanupTestCase()
{
    // The handler goes first because it was given a reference to the registry.
    m_handler.reset();
    m_schools.reset();
}

// The user was added as "bea" and logs in as "Bea", so the case of the name must not matter.
void TestRequestHandler::startOpensASession()
{
    const TCloudAnswer answer = m_handler->handle(startDocument(QStringLiteral("Bea"), password));
    QVERIFY(answer.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<startResponse"));
    const QDomDocument document = documentOf(answer.body);
    const QDomElement root = document.documentElement();
    m_userNum = root.attribute(QStringLiteral("userNum")).toInt();
    QCOMPARE(m_userNum, 1000000);
    QCOMPARE(m_sessions->count(), 1);
    // The count shows only that a session exists. This shows that the identifier in the answer
    // belongs to it, for the same user, school and program number as in the request.
    QVERIFY(m_sessions->touch(root.attribute(QStringLiteral("sessionId")), m_userNum, school, 1));
    // The password is checked in its normalised form, as the program stores it.
    QCOMPARE(documentOf(m_handler->handle(startDocument(QStringLiteral("bea"), password.toLower()))
                        .body)
                 .documentElement()
                 .tagName(),
             QStringLiteral("startResponse"));
}

// Seven operations are tried without a session and three of them again with one, ten rows in all.
// The four served ones get no second row, as this test expects an error each time.
void TestRequestHandler::operationsNeedTheSession_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<int>("code");

    const QStringList served{CloudProtocol::sqlOperation, CloudProtocol::transactionOperation,
                             CloudProtocol::topicLevelsOperation,
                             CloudProtocol::changePasswordOperation};
    for (const QString &operation :
         served + QStringList{CloudProtocol::mediaUploadOperation,
                              CloudProtocol::ltiResultOperation, QStringLiteral("shutdown")}) {
        // Even the unknown "shutdown" answers 24 here, so the session is checked before the
        // operation's name.
        QTest::addRow("%s without session", qPrintable(operation)) << operation << false << 24;
        // The session is a student's, launched for no link: it may announce
        // no media item and return no learning-platform result.
        const bool refused = operation == CloudProtocol::ltiResultOperation
                             || operation == CloudProtocol::mediaUploadOperation;
        // With a session, 21 is expected for an operation this session may not use and 6 for
        // "shutdown", which the service doesn't know.
        const int unservedCode = refused ? 21 : 6;
        if (!served.contains(operation))
            QTest::addRow("%s with session", qPrintable(operation))
                << operation << true << unservedCode;
    }
}

void TestRequestHandler::operationsNeedTheSession()
{
    QFETCH(QString, root);
    QFETCH(bool, withSession);
    QFETCH(int, code);

    // Each row opens its own session, so none depends on the start test having run. The rows
    // without a session still send the user number, which must not be enough by itself.
    const TCloudSession &session = m_sessions->open(1000000, school, 1);
    const QByteArray request = headerDocument(root, QStringLiteral("1000000"),
                                              withSession ? session.id : QString());
    const QDomDocument document = documentOf(m_handler->handle(request).body);
    const QDomElement answer = document.documentElement();
    QCOMPARE(answer.tagName(), QStringLiteral("error"));
    QCOMPARE(answer.attribute(QStringLiteral("version")), QStringLiteral("1023"));
    QCOMPARE(answer.attribute(QStringLiteral("type")).toInt(), code);
}

// Each body starts with "<", as a plain document does, and fails in the parsing, before a session
// could matter.
void TestRequestHandler::malformedRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty") << QByteArray("<");
    QTest::newRow("not closed") << QByteArray("<start school=\"DEMO\">");
    // Well-formed XML, refused for its document type alone.
    QTest::newRow("doctype") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE start><start/>");
    QTest::newRow("doctype in lower case")
        << QByteArray("<?xml version=\"1.0\"?><!doctype start [<!ENTITY e \"x\">]><start/>");
    // The start element is a level of its own, so depthLimit elements inside it make depthLimit +
    // 1 levels, one too many.
    QTest::newRow("nested past the limit")
        << "<start>" + QByteArray("<a>").repeated(TRequestReader::depthLimit)
               + QByteArray("</a>").repeated(TRequestReader::depthLimit) + "</start>";
}

void TestRequestHandler::malformedRequestsAreRefused()
{
    QFETCH(QByteArray, body);
    const QDomDocument document = documentOf(m_handler->handle(body).body);
    const QDomElement answer = document.documentElement();
    QCOMPARE(answer.tagName(), QStringLiteral("error"));
    QCOMPARE(answer.attribute(QStringLiteral("type")).toInt(), 16);
}

void TestRequestHandler::scrambledRequestGetsScrambledAnswer()
{
    const QByteArray plain = headerDocument(QStringLiteral("sql"), QStringLiteral("-2"), QString());
    // scrambleBytes works in place, so the plain request is kept for the comparison at the end.
    QByteArray scrambled = plain;
    scrambleBytes(scrambled, cloudScrambleKey());
    QByteArray answer = m_handler->handle(scrambled).body;
    QVERIFY(!answer.startsWith('<'));
    // Scrambling a second time with the same key gives the plain text back. The comparison needs a
    // request that is answered the same way twice, so one that returns a new identifier or a time
    // would not do here.
    scrambleBytes(answer, cloudScrambleKey());
    QCOMPARE(answer, m_handler->handle(plain).body);
}

void TestRequestHandler::wrongLoginsAreHeldAfterFive()
{
    // Returns the text of the answer's root element. The default is the real password of "bea", so
    // with "nobody" only the name is wrong.
    const auto answerText = [this](const QString &loginName, const QString &tried = password) {
        return documentOf(m_handler->handle(startDocument(loginName, tried)).body)
            .documentElement()
            .text();
    };
    // An unknown name counts as a wrong password does.
    for (int failure = 1; failure <= 5; ++failure)
        QCOMPARE(answerText(QStringLiteral("nobody")), QStringLiteral("Wrong user name or password."));
    // The sixth try, in capitals, is held: failures are counted for the name whatever its case.
    QCOMPARE(answerText(QStringLiteral("NOBODY")), TLoginThrottle::heldMessage);
    // Another name still gets the ordinary message, so the hold is on the name and not on the
    // whole service. This is one failure for "bea", well below five, and the benchmark can still
    // log in with that name.
    QCOMPARE(answerText(QStringLiteral("bea"), QStringLiteral("x")),
             QStringLiteral("Wrong user name or password."));
}

// Another attachment holds the user's row while a transaction writes it:
// the transaction waits, and once the holder commits it answers 2 and
// leaves nothing of its own.
void TestRequestHandler::lockConflictAnswersTwo()
{
    const TCloudSession &session = m_sessions->open(1000000, school, 1);
    // Turns the empty element into one with a transaction identifier and a single statement. The
    // statement writes through V_USER, while the holder below takes the same user's row in G_USER.
    const QByteArray transaction =
        headerDocument(QStringLiteral("transaction"), QStringLiteral("1000000"), session.id)
            .replace("/>\n", " transId=\"lock-1\">\n <sql bindcount=\"0\"><query>UPDATE V_USER "
                             "SET LAST_NAME = 'Waited' WHERE USER_NUM = 1000000</query></sql>\n"
                             "</transaction>\n");
    // The session's own connection is open before the row is taken.
    QCOMPARE(documentOf(m_handler->handle(headerDocument(QStringLiteral("sql"),
                                                         QStringLiteral("1000000"), session.id)
                                              .replace("/>\n", " bindcount=\"0\"><query>SELECT 1 "
                                                               "FROM RDB$DATABASE</query></sql>\n"))
                            .body)
                 .documentElement()
                 .tagName(),
             QStringLiteral("sqlResponse"));

    // Starts with nothing to acquire, so the request can't be sent before the holder has tried for
    // the row.
    QSemaphore taken;
    QString holderError;
    std::thread holder([&taken, &holderError] {
        const QString name = QStringLiteral("lock-holder");
        {
            // A QSqlDatabase connection may be used only in the thread that made it, so the holder
            // opens its own. The inner block ends db and its query before removeDatabase, which
            // needs the connection to be out of use.
            QSqlDatabase db;
            TDatabase::addLocalConnection(db, name, QString(),
                                          TServicePaths::schoolDatabase(school),
                                          firebirdAdminUser, TDatabase::firebirdAdminPassword());
            if (!db.open() || !db.transaction()) {
                holderError = db.lastError().text();
            } else {
                // The update is left uncommitted, and that is what keeps the row locked for
                // others.
                QSqlQuery update(db);
                if (!update.exec(QStringLiteral("UPDATE G_USER SET LAST_NAME = 'Held' "
                                                "WHERE USER_NUM = 1000000")))
                    holderError = update.lastError().text();
            }
            // Released after a failure as well, or the test would wait at acquire() for ever.
            taken.release();
            // Long enough for the request to start and wait on the row.
            QThread::msleep(1500);
            // The commit turns the request's wait into a conflict, because the row has changed
            // since its transaction began.
            if (holderError.isEmpty() && !db.commit())
                holderError = db.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    taken.acquire();
    // Blocks until the holder has committed.
    const QDomElement answer = documentOf(m_handler->handle(transaction).body).documentElement();
    // Joined before any check: a failed check returns from the function, and destroying a thread
    // that is still joinable ends the program. Only after the join may holderError be read here.
    holder.join();
    QVERIFY2(holderError.isEmpty(), qPrintable(holderError));
    QCOMPARE(answer.tagName(), QStringLiteral("error"));
    QCOMPARE(answer.attribute(QStringLiteral("type")).toInt(), 2);
    // Statements are counted from 1, so the only one in the request is named as the first.
    QVERIFY2(answer.text().startsWith(QLatin1String("statement 1: ")),
             qPrintable(answer.text()));

    TTaskResult result;
    TCloudSchool *schoolFile = m_schools->school(result, school);
    QVERIFY(schoolFile);
    QSqlQuery read(schoolFile->database());
    QVERIFY(read.exec(QStringLiteral("SELECT LAST_NAME FROM G_USER WHERE USER_NUM = 1000000")));
    QVERIFY(read.next());
    // 'Held' shows both halves: the holder's commit stayed, and nothing of the refused transaction
    // was written.
    QCOMPARE(read.value(0).toString(), QStringLiteral("Held"));
}

void TestRequestHandler::benchmarkStart()
{
    const QByteArray request = startDocument(QStringLiteral("bea"), password);
    // The time includes parsing the answer, and each pass is a full login with its password check.
    QBENCHMARK {
        QCOMPARE(documentOf(m_handler->handle(request).body).documentElement().tagName(),
                 QStringLiteral("startResponse"));
    }
}

// A one-row select, five thousand rows of ten columns and the syllabus-15
// levels of interval recognition, each answered in process.
void TestRequestHandler::benchmarkStatements()
{
    const TCloudSession &session = m_sessions->open(1000000, school, 1);
    // Adds content to a header document whose "/>" is taken away. The content must therefore start
    // with any further attributes and close the start tag with ">" itself; the end tag is added
    // here.
    const auto request = [&session](const QString &root, const QString &content) {
        return headerDocument(root, QStringLiteral("1000000"), session.id)
            .replace("/>\n", (content + QStringLiteral("</") + root + QStringLiteral(">\n")).toUtf8());
    };
    const QByteArray version = request(
        QStringLiteral("sql"),
        QStringLiteral(" bindcount=\"1\"><query>SELECT VERSION_NUM, CONTENT_VERSION_NUM FROM "
                       "G_VERSION WHERE VERSION_NUM = :V</query><bind name=\":V\" type=\"int\" "
                       "v=\"114\"/>"));
    const QByteArray rows = request(QStringLiteral("sql"),
                                    QStringLiteral(" bindcount=\"0\"><query>SELECT * FROM "
                                                   "T_BENCH</query>"));
    // Answered once before the timing to check the content, as bestOf looks only for the name of
    // the root element.
    const QByteArray answer = m_handler->handle(rows).body;
    QCOMPARE(documentOf(answer).documentElement().attribute(QStringLiteral("recordcount")),
             QStringLiteral("5000"));
    // 0.25 is D in the row with I = 1 (1 / 4) and D2 in the row with I = 2 (2 / 8); it must be
    // written without padding zeros.
    QVERIFY(answer.contains("v=\"0.25\""));

    QStringList tables{QStringLiteral("V_INTREC")};
    // Adds its tables behind V_INTREC. The topic number 202 is also the start of the eight level
    // numbers requested below, 20201 to 20208.
    TTopicLevelBatch::appendTopicTables(202, tables);
    const QByteArray levels = request(
        QStringLiteral("topiclevels"),
        QStringLiteral(" level_nums=\"20201,20202,20203,20204,20205,20206,20207,20208\" "
                       "topic_tables=\"%1\">")
            .arg(tables.join(QLatin1Char(','))));
    // A refused request would make the timing worthless, so the kind of answer is checked first.
    QCOMPARE(documentOf(m_handler->handle(levels).body).documentElement().tagName(),
             QStringLiteral("topiclevelsResponse"));

    // Declared outside the benchmark block, which may run more than once; the values of its last
    // pass are reported. One pass sends 30 requests, ten of each kind, so Qt's own figure is for
    // all of them together and the single times come from bestOf.
    double versionMs = 0;
    double rowsMs = 0;
    double levelsMs = 0;
    QBENCHMARK {
        versionMs = bestOf(*m_handler, version, QStringLiteral("sqlResponse"));
        rowsMs = bestOf(*m_handler, rows, QStringLiteral("sqlResponse"));
        levelsMs = bestOf(*m_handler, levels, QStringLiteral("topiclevelsResponse"));
    }
    qInfo("one-row select %.3f ms, 5000 rows of 10 columns %.1f ms, topic levels %.1f ms",
          versionMs, rowsMs, levelsMs);
    // Goals, reported and not held: under 2 ms and 200 ms. Every request
    // reads the user's access level and commits, each a transaction.
    QVERIFY(versionMs > 0 && rowsMs > 0 && levelsMs > 0);
}

KORVEL_TEST_GUILESS_MAIN(TestRequestHandler)
#include "tst_requesthandler.moc"

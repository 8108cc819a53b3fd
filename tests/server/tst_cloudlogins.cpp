// A class logging in at once through the velmora-cloud program: fifty
// students' logins sent together all open sessions, each its own user's
// and each distinct, and the service's shared records come out whole:
// every session kept in the store, every login's time recorded. Wrong
// guesses at one user sent at once are checked no more often than guesses
// sent in turn.

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "server/cloudsessionfile.h"
#include "server/loginthrottle.h"
#include "server/servicepaths.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/firebirdserver.h"
#include "support/generatedschool.h"
#include "support/simultaneouslogins.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QSet>
#include <QTest>

namespace {

const QString loginsSchool = QStringLiteral("BELL");
const QString loginsPassword = QStringLiteral("Oboe-Reed-7");
constexpr int classSize = 50;
// A student beyond the class, whose password is guessed.
constexpr int guessedStudent = classSize;
constexpr int guesses = 20;
const QString wrongLoginText = QStringLiteral("Wrong user name or password.");

QByteArray sqlDocument(const CloudTestClient::Session &session, const QString &query)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<sql version=\"1023\" school=\"%1\" programid=\"1\" userNum=\"%2\" "
                          "sessionId=\"%3\" bindcount=\"0\">\n <query>%4</query>\n</sql>\n")
        .arg(loginsSchool)
        .arg(session.userNum)
        .arg(session.id, query)
        .toUtf8();
}

// The first value of the answer's first record, a text; empty for an error.
QString firstValue(const QByteArray &answer)
{
    QDomDocument parsed;
    parsed.setContent(answer);
    return parsed.documentElement()
        .firstChildElement(QStringLiteral("record"))
        .firstChildElement(QStringLiteral("value"))
        .text();
}

} // namespace

class TestCloudLogins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void guessesAtOnceAreCheckedInTurn();
    // Last: it stops the service.
    void aClassLogsInAtOnce();

private:
    // The user numbers of the school's sessions as the store keeps them,
    // once the service has stopped.
    QList<int> storedSessionUsers(TTaskResult &result) const;

    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestCloudLogins::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(loginsSchool));
    const CloudSchoolFile file(loginsSchool);
    QVERIFY2(file.exec(GeneratedSchool(classSize + 1, 1).statementsWithLogins(loginsPassword))
                 .isEmpty(),
             qPrintable(file.errorText()));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
}

void TestCloudLogins::guessesAtOnceAreCheckedInTurn()
{
    const QString guessed = GeneratedSchool::loginName(guessedStudent);
    const QVector<SimultaneousLogins::Login> logins =
        SimultaneousLogins({m_service.port()}, loginsSchool)
            .run(QVector<QString>(guesses, guessed).toList(), QStringLiteral("guess"));
    int checked = 0;
    for (const SimultaneousLogins::Login &login : logins) {
        QCOMPARE(login.session.userNum, 0);
        if (login.refusal == wrongLoginText)
            ++checked;
        else
            QCOMPARE(login.refusal, TLoginThrottle::heldMessage);
    }
    // Five failures hold the user: the guesses after them are refused
    // unchecked, and so is the right password.
    QCOMPARE(checked, TLoginThrottle::freeFailures);
    QCOMPARE(SimultaneousLogins({m_service.port()}, loginsSchool)
                 .run({guessed}, loginsPassword)
                 .value(0)
                 .refusal,
             TLoginThrottle::heldMessage);
}

QList<int> TestCloudLogins::storedSessionUsers(TTaskResult &result) const
{
    QList<int> users;
    if (FirebirdServer::isWantedForSchools()) {
        const CloudSchoolFile file(loginsSchool);
        const QStringList rows = file.rows(
            QStringLiteral("SELECT USER_NUM FROM CLOUD_SESSION WHERE SCHOOL = '%1'")
                .arg(loginsSchool));
        if (!file.errorText().isEmpty())
            result.setError(file.errorText(), TTaskResult::GeneralError, QString());
        for (const QString &row : rows)
            users.append(row.toInt());
        return users;
    }
    TCloudSessionFile file(TServicePaths::sessionDatabase());
    QVector<TCloudSessionFile::Row> rows;
    if (file.open(result) && file.readLive(result, QDateTime::fromSecsSinceEpoch(0), rows)) {
        for (const TCloudSessionFile::Row &row : qAsConst(rows))
            users.append(row.userNum);
    }
    return users;
}

void TestCloudLogins::aClassLogsInAtOnce()
{
    QStringList names;
    for (int student = 0; student < classSize; ++student)
        names.append(GeneratedSchool::loginName(student));
    const QVector<SimultaneousLogins::Login> logins =
        SimultaneousLogins({m_service.port()}, loginsSchool).run(names, loginsPassword);

    QSet<QString> ids;
    QList<int> expectedUsers;
    for (int student = 0; student < classSize; ++student) {
        const CloudTestClient::Session &session = logins.at(student).session;
        const int userNum = GeneratedSchool::firstUserNum + student;
        QVERIFY2(session.userNum == userNum, qPrintable(names.at(student)));
        QVERIFY(!session.id.isEmpty());
        ids.insert(session.id);
        expectedUsers.append(userNum);
        // The session works, as its own user.
        const QByteArray answer =
            CloudTestClient(m_service.port())
                .post(sqlDocument(session, QStringLiteral("SELECT RDB$GET_CONTEXT("
                                                          "'USER_SESSION', 'VELMORA_USER_NUM') "
                                                          "FROM RDB$DATABASE")))
                .body;
        QVERIFY2(firstValue(answer) == QString::number(userNum), answer.constData());
    }
    QCOMPARE(ids.size(), classSize);

    QVERIFY(m_service.stop());
    TTaskResult result;
    QList<int> stored = storedSessionUsers(result);
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));
    std::sort(stored.begin(), stored.end());
    QCOMPARE(stored, expectedUsers);
    // No login's record of its time was lost beside the others.
    QCOMPARE(CloudSchoolFile(loginsSchool)
                 .rows(QStringLiteral("SELECT COUNT(*) FROM G_USER WHERE CLASS_NUM = %1 "
                                      "AND LAST_LOGIN_TIME IS NOT NULL")
                           .arg(GeneratedSchool::classNum)),
             QStringList{QString::number(classSize)});
}

KORVEL_TEST_GUILESS_MAIN(TestCloudLogins)
#include "tst_cloudlogins.moc"

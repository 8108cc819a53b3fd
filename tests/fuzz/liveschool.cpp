/*
 * Sets up one school in a temporary home, with a teacher and a media item, and answers requests to
 * it in this process through a request handler. The first call of instance() builds it all, and an
 * exit handler takes it down. session() and launchedSession() hand out a session that is still
 * live, or start a new one by sending the handler a start message, with a password or with a
 * launch token. The stored password is remembered at set-up, so that a login still works after a
 * request has changed it.
 */
#include "liveschool.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/sqlquery.h"
#include "server/cloudschool.h"
#include "server/cloudsessionstore.h"
#include "server/launchtokens.h"
#include "server/requesthandler.h"
#include "server/schoolregistry.h"
#include "server/schoolsetup.h"
#include "support/temporaryhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>

#include <cstdlib>

namespace {

constexpr int teacherAccess = 1;

void failSetUp(const char *step, const TTaskResult &result)
{
    // qFatal does not return, so each step of the set-up can rely on those before it.
    qFatal("The live school's %s failed: %s", step, qPrintable(result.fullText()));
}

} // namespace

namespace {

TFuzzLiveSchool *liveSchool = nullptr;

// At exit, before the home with the school's files goes and before the
// database engine shuts down, which waits for ever on an attachment whose
// file is gone.
void endLiveSchool()
{
    delete liveSchool;
    liveSchool = nullptr;
}

} // namespace

TFuzzLiveSchool &TFuzzLiveSchool::instance()
{
    if (!liveSchool) {
        liveSchool = new TFuzzLiveSchool;
        // Exit handlers and the destructors of statics run in reverse order of their registration.
        // The constructor has made its static home by now, so the school ends before the home is
        // removed; registered ahead of the constructor, the handler would run too late.
        std::atexit(endLiveSchool);
    }
    return *liveSchool;
}

TFuzzLiveSchool::~TFuzzLiveSchool()
{
    // The handler was built on the sessions and the schools, so it goes first.
    m_handler.reset();
    m_sessions.reset();
    m_schools.reset();
}

TFuzzLiveSchool::TFuzzLiveSchool()
{
    static int argc = 1;
    static char name[] = "fuzz_liveschool";
    static char *argv[] = {name, nullptr};
    // Made before any step that writes files, and static so that it outlasts this object.
    static TemporaryHome home;
    // Keeps referring to argc and argv, which are static for that reason.
    new QCoreApplication(argc, argv);
    TDatabase::setFirebirdEnvironment("");
    // The seed comes from the database bundle of this build.
    initResourceSearchPaths();
    // Replaces the whole list of this prefix, so it has to follow the general set-up of the paths.
    QDir::setSearchPaths(QStringLiteral("database"), {QStringLiteral(KORVEL_FUZZ_RESOURCES)});
    TTaskResult result;
    if (!TSchoolSetup::initSchool(result, schoolCode(), QString(), false))
        failSetUp("school", result);
    if (!TSchoolSetup::addUser(result, schoolCode(), loginName(), teacherAccess, password()))
        failSetUp("teacher", result);
    {
        TCloudSchool school(schoolCode());
        if (!school.open(result))
            failSetUp("school's database", result);
        TDbTransaction transaction(school.database());
        TSqlQuery query(school.database());
        if (!query.prepare(result, QStringLiteral("INSERT INTO C_CONTENT_FILE_DATA (UUID, "
                                                  "FILE_BLOB) VALUES (:UUID, :BLOB)")))
            failSetUp("media item", result);
        query.bindString(QStringLiteral(":UUID"), itemUuid().toString(QUuid::WithBraces));
        query.bindValue(QStringLiteral(":BLOB"), itemBytes());
        // Without the commit the item would be gone with the transaction; a failed insert skips
        // it.
        if (!query.exec(result) || !transaction.commit(result))
            failSetUp("media item", result);
    }
    // Taken while the password is still the one just given to the teacher; session() puts this
    // text back later.
    if (!readStoredPassword(m_storedPassword))
        failSetUp("stored password", result);
    const QByteArray digest = TSchoolSetup::programSeedDigest(result);
    if (digest.isEmpty())
        failSetUp("seed digest", result);
    m_schools = std::make_unique<TSchoolRegistry>(digest);
    m_sessions = std::make_unique<TCloudSessionStore>();
    m_handler = std::make_unique<TCloudRequestHandler>(*m_schools, *m_sessions, nullptr);
}

// Gives null when no session can be had. The store is asked each time, as a request in between may
// have ended the session whose id is kept here.
const TCloudSession *TFuzzLiveSchool::session()
{
    // Looked for under the handler's own lock would be cleaner; the
    // targets ask between requests, when nothing else runs.
    if (!m_sessionId.isEmpty()) {
        if (const TCloudSession *live = m_sessions->live(m_sessionId, schoolCode(), programId))
            return live;
    }
    if (!logIn()) {
        QString stored;
        // Only a changed password is worth a repair: if the stored text is still the one from
        // set-up, the login failed for another reason and a second try would fail too. Otherwise
        // the old text is written back and the login tried once more.
        if (!readStoredPassword(stored) || stored == m_storedPassword
            || !writeStoredPassword(m_storedPassword) || !logIn())
            return nullptr;
    }
    return m_sessions->live(m_sessionId, schoolCode(), programId);
}

// Works like session(), but a launch needs no password, so there is nothing to restore when it
// fails.
const TCloudSession *TFuzzLiveSchool::launchedSession()
{
    if (!m_launchedSessionId.isEmpty()) {
        if (const TCloudSession *live =
                m_sessions->live(m_launchedSessionId, schoolCode(), programId))
            return live;
    }
    if (!launch())
        return nullptr;
    return m_sessions->live(m_launchedSessionId, schoolCode(), programId);
}

// Leaves the argument untouched on failure. The names are compared in upper case, so the case of
// the login does not matter.
bool TFuzzLiveSchool::readStoredPassword(QString &stored)
{
    TTaskResult result;
    TCloudSchool school(schoolCode(), QStringLiteral("fuzz"));
    if (!school.open(result))
        return false;
    TSqlQuery query(school.database());
    if (!query.prepare(result, QStringLiteral("SELECT p.PASS_WORD FROM G_USER_PASSWORD p "
                                              "JOIN G_USER u ON u.USER_NUM = p.USER_NUM "
                                              "WHERE UPPER(u.LOGIN_NAME) = UPPER(:LOGIN)")))
        return false;
    query.bindString(QStringLiteral(":LOGIN"), loginName());
    if (!query.exec(result) || !query.next())
        return false;
    stored = query.value(0).toString();
    return true;
}

// Takes the column's text as readStoredPassword() gave it, not a password as a user types it. The
// change lasts only if the commit succeeds too.
bool TFuzzLiveSchool::writeStoredPassword(const QString &stored)
{
    TTaskResult result;
    TCloudSchool school(schoolCode(), QStringLiteral("fuzz"));
    if (!school.open(result))
        return false;
    TDbTransaction transaction(school.database());
    TSqlQuery query(school.database());
    if (!query.prepare(result, QStringLiteral("UPDATE G_USER_PASSWORD SET PASS_WORD = :STORED "
                                              "WHERE USER_NUM = (SELECT USER_NUM FROM G_USER "
                                              "WHERE UPPER(LOGIN_NAME) = UPPER(:LOGIN))")))
        return false;
    query.bindString(QStringLiteral(":STORED"), stored);
    query.bindString(QStringLiteral(":LOGIN"), loginName());
    return query.exec(result) && transaction.commit(result);
}

bool TFuzzLiveSchool::logIn()
{
    // The values go into the XML unescaped, so the login name and password must be free of quotes,
    // ampersands and angle brackets.
    const QByteArray start =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<start version=\"%1\" "
                       "school=\"%2\" programid=\"%3\" userNum=\"-2\" sessionId=\"\" "
                       "loginName=\"%4\" password=\"%5\"/>\n")
            .arg(CloudProtocol::version, schoolCode())
            .arg(programId)
            .arg(loginName(), password())
            .toUtf8();
    QDomDocument answer;
    answer.setContent(m_handler->handle(start).body);
    // An answer that is no XML or carries no session id gives an empty text here, which also drops
    // the old id and reports the failure.
    m_sessionId = answer.documentElement().attribute(QStringLiteral("sessionId"));
    return !m_sessionId.isEmpty();
}

bool TFuzzLiveSchool::launch()
{
    const QString launchText =
        QStringLiteral("<lti resource_link_id=\"%1\" resource_link_title=\"Unit 1\" "
                       "custom_resource_global=\"0\" custom_resource_task=\"1\" "
                       "custom_resource_assessment=\"0\" "
                       "lis_result_sourcedid=\"0123456789abcdef0123456789abcdef\"/>")
            .arg(launchedLink());
    TTaskResult result;
    // The school and the login are tied to the token here, which is why the start message below
    // leaves the school empty and names no user.
    const QString token = TLaunchTokens().issue(result, schoolCode(), loginName(), launchText);
    if (token.isEmpty())
        return false;
    const QByteArray start =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<start version=\"%1\" "
                       "school=\"\" programid=\"%2\" userNum=\"-2\" sessionId=\"\" "
                       "loginToken=\"%3\"/>\n")
            .arg(CloudProtocol::version)
            .arg(programId)
            .arg(token)
            .toUtf8();
    QDomDocument answer;
    answer.setContent(m_handler->handle(start).body);
    m_launchedSessionId = answer.documentElement().attribute(QStringLiteral("sessionId"));
    return !m_launchedSessionId.isEmpty();
}

// The link that launch() puts into its launch text, open to targets that ask about the same one.
QString TFuzzLiveSchool::launchedLink()
{
    return QStringLiteral("L1");
}

QString TFuzzLiveSchool::schoolCode()
{
    return QStringLiteral("FUZZ");
}

QString TFuzzLiveSchool::loginName()
{
    return QStringLiteral("tess");
}

QString TFuzzLiveSchool::password()
{
    return QStringLiteral("Cello-77");
}

QUuid TFuzzLiveSchool::itemUuid()
{
    return QUuid(QStringLiteral("{5c1e0a2b-7d3f-4e8a-9b6c-0123456789ab}"));
}

QByteArray TFuzzLiveSchool::itemBytes()
{
    // Begins with the mark of an Ogg page, but no valid page follows: enough for fetching the
    // item, not for playing it.
    return QByteArrayLiteral("OggS a stored media item");
}

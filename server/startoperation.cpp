/*
 * Logs a user in, by password or by launch token, and opens a session. run() goes through its
 * checks in a fixed order, from the cheap ones on the request and the school's settings to those
 * that need the database, and the first that fails ends the login. Refusals go through refuse(),
 * which logs them, and wrong credentials through wrongLogin(), which also counts them for the
 * throttle. Only accept() creates a session, under the control mutex that m_control refers to.
 */
#include "server/startoperation.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"
#include "data/session/user.h"
#include "server/cloudsession.h"
#include "server/cloudsessionstore.h"
#include "server/loginaccount.h"
#include "server/ltiresultoperation.h"
#include "server/mediaaddresses.h"
#include "server/schoolconfig.h"
#include "server/schoolregistry.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"
#include "server/transactionoperation.h"

namespace {

const QString unknownSchoolMessage = QStringLiteral("Unknown school code.");
const QString wrongLoginMessage = QStringLiteral("Wrong user name or password.");
const QString loginDisabledMessage = QStringLiteral("Login disabled.");
const QString loginDisabledByOfficeMessage = QStringLiteral("Login disabled by the school office.");
const QString studentLoginsMessage = QStringLiteral("Student logins disabled.");
const QString notAuthorisedMessage = QStringLiteral("Not authorised for this program.");
const QString dummyPassword = QStringLiteral("NO SUCH USER");
const QString ltiDataElement = QStringLiteral("lti_data");

} // namespace

// The dummy password is hashed once here, so that a login with an unknown name costs a check alone
// and not a hashing besides.
TStartOperation::TStartOperation(TCloudSessionStore &sessions, std::mutex &control,
                                 TServiceLog *log, TLoginThrottle &throttle,
                                 TLoginThrottle::Clock clock)
    : m_sessions(sessions)
    , m_control(control)
    , m_log(log)
    , m_throttle(throttle)
    , m_tokens(std::move(clock))
    , m_dummyHash(TUserPassword::hash(dummyPassword))
{
}

TCloudAnswer TStartOperation::run(TSchoolRegistry &schools, const QDomElement &request)
{
    QString code = request.attribute(CloudProtocol::schoolAttribute);
    QString loginName = request.attribute(CloudProtocol::loginNameAttribute);
    // A launch token names its school and user and stands for the password;
    // it is spent by this one try, whatever follows.
    const bool tokenLogin = request.hasAttribute(CloudProtocol::loginTokenAttribute);
    TLaunchTokens::Entry token;
    if (tokenLogin) {
        if (!m_tokens.spend(request.attribute(CloudProtocol::loginTokenAttribute), code, token))
            return refuse(code, QString(), CloudProtocol::WrongLogin, wrongLoginMessage);
        loginName = token.loginName;
    }
    // Tested before the code is used for the throttle or for the path of a settings file, so an
    // unknown code gets no further.
    if (!TSchoolRegistry::exists(code))
        return refuse(code, loginName, CloudProtocol::UnknownSchool, unknownSchoolMessage);
    // A held user's guesses cost neither a password check nor a read. A
    // launch token stands for the password: it is not throttled.
    std::optional<TLoginThrottle::Check> check;
    // The check stays empty for a token login, and wrongLogin() tells the two kinds of login apart
    // by that.
    if (!tokenLogin) {
        check.emplace(m_throttle, code, loginName);
        if (check->isHeld())
            return refuse(code, loginName, CloudProtocol::WrongLogin,
                          TLoginThrottle::heldMessage);
    }
    TSchoolConfig config;
    // Read at each login, so a changed setting applies to the next one without a restart.
    config.read(TServicePaths::schoolSettings(code));
    if (!config.enabled)
        return refuse(code, loginName, CloudProtocol::SchoolDisabled, CloudProtocol::emptyMessage);
    bool numeric = false;
    // toInt() gives 0 for a missing or malformed number; the flag keeps that apart from a real 0.
    const int programId = request.attribute(CloudProtocol::programIdAttribute).toInt(&numeric);
    if (!numeric || programId != servedProgram)
        return refuse(code, loginName, CloudProtocol::ProgramDisabled,
                      CloudProtocol::emptyMessage);

    TTaskResult result;
    const TCloudSchool *school = schools.school(result, code);
    TLoginAccount account;
    // The null test comes first: without a school there is no database to read from, and the
    // result already holds the reason.
    bool read = school && account.read(result, school->database(), loginName);
    // A server that restarted since the last login: its school anew.
    if (!read && school && schools.dropIfLost(code)) {
        // The first error is cleared so that it does not outlast a successful second try, and the
        // school is fetched again because the old pointer belongs to the dropped entry. There is
        // one retry only; a second failure is answered below.
        result = TTaskResult();
        school = schools.school(result, code);
        read = school && account.read(result, school->database(), loginName);
    }
    if (!read) {
        // The log gets the whole message, while the client's copy has its file paths taken out.
        log(QStringLiteral("start %1 %2: %3")
                .arg(TServiceLog::value(code), TServiceLog::value(loginName), result.message()));
        return TCloudAnswer::error(CloudProtocol::SchoolUnavailable,
                                   TServiceLog::withoutFilePaths(result.message()));
    }
    const QString password = request.attribute(CloudProtocol::passwordAttribute);
    const std::unique_ptr<TUserPassword> checker = TUserPassword::create();
    // An unknown name is still checked against the dummy hash and gets the same answer as a wrong
    // password, so neither the text nor a missing check tells that the name does not exist. The
    // outcome of that check is of no interest.
    if (!account.found) {
        if (!tokenLogin)
            checker->check(password, m_dummyHash);
        return wrongLogin(code, loginName, check);
    }
    if (account.disabled)
        return refuse(code, loginName, CloudProtocol::LoginDisabled, loginDisabledMessage);
    if (account.disabledByOffice)
        return refuse(code, loginName, CloudProtocol::LoginDisabledByOffice,
                      loginDisabledByOfficeMessage);
    // Anything but Match counts as wrong, so a check that could not be carried out does not let
    // the user in.
    if (!tokenLogin && checker->check(password, account.storedPassword) != TUserPassword::Match)
        return wrongLogin(code, loginName, check);
    // This and the program check come after the password, so only someone who has proved who they
    // are learns these reasons.
    if (account.access == TUser::Student && !config.studentLogins)
        return refuse(code, loginName, CloudProtocol::StudentLoginsDisabled,
                      studentLoginsMessage);
    // False stands both for a user without the program and for a failed query. The result tells
    // them apart, and so it is looked at before the answer is used.
    const bool authorised = hasApplication(result, *school, account.userNum);
    if (!result.isOk())
        return TCloudAnswer::error(CloudProtocol::SchoolUnavailable,
                                   TServiceLog::withoutFilePaths(result.message()));
    if (!authorised)
        return refuse(code, loginName, CloudProtocol::NotAuthorised, notAuthorisedMessage);

    // The inactive-student report reads the last login; a school that
    // cannot keep it still lets the user in.
    TTaskResult loginRecord;
    if (!TUser::recordLogin(loginRecord, school->database(), account.userNum))
        log(QStringLiteral("start %1 %2: login time not kept: %3")
                .arg(TServiceLog::value(code), TServiceLog::value(loginName),
                     TServiceLog::withoutFilePaths(loginRecord.message())));
    // Logins are few: each one clears what no session will repeat.
    TTaskResult forgotten;
    if (!TTransactionOperation::forgetIdle(forgotten, school->database()))
        log(QStringLiteral("start %1: old transactions not forgotten: %2")
                .arg(TServiceLog::value(code), forgotten.message()));
    // For a password login the token was never filled, and accept() takes an empty launch text as
    // no launch.
    return accept(code, loginName, account.userNum, config, token.launchText);
}

bool TStartOperation::hasApplication(TTaskResult &result, const TCloudSchool &school,
                                     int userNum) const
{
    TSqlQuery query(school.database());
    // COUNT(*) gives one row even when nothing matches, so a user without the program is seen by
    // the value 0 and not by a missing row.
    if (!query.prepare(result, QStringLiteral("SELECT COUNT(*) FROM G_USER_APP "
                                              "WHERE USER_NUM = :user AND APP_NUM = :app")))
        return false;
    query.bindInt(QStringLiteral(":user"), userNum);
    query.bindInt(QStringLiteral(":app"), TUser::ThisApplication);
    return query.exec(result) && query.next() && query.valueIntAt(0) > 0;
}

TCloudAnswer TStartOperation::wrongLogin(const QString &school, const QString &loginName,
                                         std::optional<TLoginThrottle::Check> &check)
{
    // A password login reports through the check it already holds; a token login has none and is
    // recorded with the throttle directly. Both end in the same refusal.
    if (check)
        check->failed();
    else
        m_throttle.recordFailure(school, loginName);
    return refuse(school, loginName, CloudProtocol::WrongLogin, wrongLoginMessage);
}

TCloudAnswer TStartOperation::refuse(const QString &school, const QString &loginName, int code,
                                     const QString &message)
{
    // The names come from the request and pass through TServiceLog::value() before they enter the
    // line; the number logged is the one the client gets.
    log(QStringLiteral("start %1 %2: refused with %3")
            .arg(TServiceLog::value(school), TServiceLog::value(loginName))
            .arg(code));
    return TCloudAnswer::error(code, message);
}

// Opens the session in two steps, reserve() under the lock and keep() outside it, and then builds
// the answer that tells the client its session id, limits and program flags. All checks must have
// passed before, as none is made here.
TCloudAnswer TStartOperation::accept(const QString &school, const QString &loginName,
                                     int userNum, const TSchoolConfig &config,
                                     const QString &ltiData)
{
    TCloudSessionStore::Opened opened;
    {
        // The braces end the lock right after reserve(), so a slow write in keep() does not hold
        // up other requests.
        const std::lock_guard<std::mutex> lock(m_control);
        opened = m_sessions.reserve(userNum, school, servedProgram,
                                    TLtiResultOperation::launchedLink(ltiData));
    }
    // Its row is written while other requests take the lock: the session's
    // own requests come only once this answer names it.
    m_sessions.keep(opened);
    // A reference into the local opened, which therefore has to live until the answer is built.
    const TCloudSession &session = opened.session;

    QDomDocument document = TCloudAnswer::newResponse(CloudProtocol::startOperation);
    QDomElement root = document.documentElement();
    root.setAttribute(CloudProtocol::userNumAttribute, userNum);
    root.setAttribute(CloudProtocol::sessionIdAttribute, session.id);
    root.setAttribute(CloudProtocol::schoolAttribute, school);
    root.setAttribute(CloudProtocol::responseTimeoutAttribute, responseTimeoutSecs);
    root.setAttribute(CloudProtocol::mediaItemSizeLimitAttribute, config.mediaItemSizeLimit);
    root.setAttribute(CloudProtocol::mediaItemSizeWarningLimitAttribute,
                      config.mediaItemSizeWarningLimit);
    QDomElement program = document.createElement(CloudProtocol::programElement);
    program.setAttribute(CloudProtocol::programIdAttribute, servedProgram);
    // The flags are written as the settings hold them, one attribute for each key, so a new flag
    // needs no change here.
    for (auto flag = config.programFlags.cbegin(); flag != config.programFlags.cend(); ++flag)
        program.setAttribute(flag.key(), flag.value() ? QStringLiteral("true")
                                                      : QStringLiteral("false"));
    root.appendChild(program);
    TMediaAddresses::addDownloadUrls(root, m_servedOrigin, session.mediaKey);
    // The element is left out for a login without launch text, so its presence marks a launch. The
    // text goes in as a text node, which escapes its markup when the document is written.
    if (!ltiData.isEmpty()) {
        QDomElement lti = document.createElement(ltiDataElement);
        lti.appendChild(document.createTextNode(ltiData));
        root.appendChild(lti);
    }
    log(QStringLiteral("start %1 %2: user %3 logged in")
            .arg(TServiceLog::value(school), TServiceLog::value(loginName))
            .arg(userNum));
    return TCloudAnswer::fromDocument(document);
}

void TStartOperation::log(const QString &line) const
{
    // The log is optional: without one the line is dropped and the login runs as usual.
    if (m_log)
        m_log->write(line);
}

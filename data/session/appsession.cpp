#include "data/session/appsession.h"

#include "cloud/readaheadscope.h"
#include "core/base/filehelpers.h"
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/countrycode.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/session/userreadstatements.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"

#include <QDir>
#include <QLocale>

namespace {

// SECURITY_LEVEL of the settings.
constexpr int loginDialogSecurity = 2;
constexpr int automaticLoginSecurity = 3;

bool loginRequired(int securityLevel)
{
    return securityLevel == loginDialogSecurity || securityLevel == automaticLoginSecurity;
}

} // namespace

TAppSession::TAppSession(bool createRecords, QObject *parent)
    : QObject(parent),
      m_result(std::make_unique<TTaskResult>()),
      m_practiceResults(new TPracticeResultsWriter(this))
{
    if (!createRecords)
        return;
    m_currentClass = QSharedPointer<TClass>::create();
    m_currentUser = QSharedPointer<TUser>::create();
    m_syllabi = QSharedPointer<TSyllabusList>::create();
    m_topicManager = QSharedPointer<TTopicManager>::create();
    m_classes = QSharedPointer<TClassList>::create();
    m_courses = QSharedPointer<TCourseList>::create();
}

TAppSession::~TAppSession()
{
    m_practiceResults->finish();
}

QSqlDatabase &TAppSession::database()
{
    m_practiceResults->finish();
    return m_database;
}

void TAppSession::closeDatabases()
{
    m_practiceResults->release();
    m_database.close();
    m_database = QSqlDatabase();
    m_localDatabase.close();
    m_localDatabase = QSqlDatabase();
}

bool TAppSession::isCloud() const
{
    return TDatabase::isCloud(m_database);
}

void TAppSession::resetDatabases()
{
    m_practiceResults->release();
    m_localDatabase = QSqlDatabase::database(localConnectionName, true);
    m_database = QSqlDatabase::database(mainConnectionName, true);
    if (m_classes)
        m_classes->clear();
    m_users.clear();
    if (m_syllabi)
        m_syllabi->clear();
    if (m_courses)
        m_courses->clear();
    emit classesReloaded();
    emit usersReloaded(0);
    emit syllabiReloaded();
    emitCoursesReloaded();
}

QString TAppSession::countryCode() const
{
    return courseCountryCode(QLocale::system().name());
}

bool TAppSession::loadCurrentUserAndClass(int formNumber, bool notify)
{
    bool forceClass = false;
    switch (formNumber) {
    case UsersForm:
        if (notify)
            emit usersReloaded(-1);
        if (!readCurrentUser())
            return false;
        forceClass = true;
        break;
    case SecurityForm:
        applySingleUserSettings();
        break;
    case ClassesForm:
        if (notify)
            emit classesReloaded();
        forceClass = true;
        break;
    case SyllabiForm:
        if (notify)
            emit syllabiReloaded();
        forceClass = true;
        break;
    case CoursesForm:
    case TestsForm:
    case LessonsForm:
        if (notify)
            emitCoursesReloaded();
        forceClass = true;
        break;
    case TerminologyForm: {
        TProgramSettings *settings = TProgramSettings::instance();
        // A failure here is not worth a message: the settings file keeps the
        // values as well.
        if (settings->cloudMode()) {
            settings->updateLanguageAndSound(*m_result, m_localDatabase);
            m_result->clear();
        }
        break;
    }
    default:
        break;
    }
    return readCurrentClass(forceClass);
}

bool TAppSession::readCurrentUser()
{
    m_practiceResults->finish();
    if (m_currentUser->USER_NUM > 0) {
        const int userNum = m_currentUser->USER_NUM;
        const THttpIBase::ReadAheadScope readAhead(
            m_database, TUserReadStatements::readOneWithProgress(userNum, TUserList::allParts));
        if (!TUserList::readOne(*m_currentUser, TUserList::allParts, *m_result, m_database)) {
            m_result->wrap(tr("Unable to read current user details."));
            return false;
        }
        m_currentUser->loadProgress(*m_result, m_database);
        m_result->clear();
    } else {
        *m_currentUser = TUser();
        m_currentUser->USER_ACCESS = TUser::SystemAdministrator;
        m_currentUser->SHOW_FIRST_LOGIN_SCREEN = false;
        m_currentUser->CLASS_NUM = TClass::defaultClassNum;
        applySingleUserSettings();
    }
    TProgramSettings::instance()->setUserSoundsAllowed(m_currentUser->USER_ACCESS
                                                       == TUser::Student);
    return true;
}

bool TAppSession::readCurrentClass(bool force)
{
    TUser &user = *m_currentUser;
    if (!force && m_currentClass->CLASS_NUM == user.CLASS_NUM)
        return true;
    if (user.CLASS_NUM < TClass::defaultClassNum)
        user.CLASS_NUM = TClass::defaultClassNum;
    TSqlQuery query(m_database);
    if (user.CLASS_NUM != TClass::defaultClassNum) {
        const THttpIBase::ReadAheadScope readAhead(
            m_database, TClassList::readStatements({user.CLASS_NUM}, true));
        // A class that is gone leaves its students in the default class.
        if (!m_currentClass->readByNumber(*m_result, query, user.CLASS_NUM)
            || m_currentClass->CLASS_NUM != user.CLASS_NUM)
            user.CLASS_NUM = TClass::defaultClassNum;
        m_result->clear();
    }
    if (user.CLASS_NUM == TClass::defaultClassNum) {
        const THttpIBase::ReadAheadScope readAhead(
            m_database, TClassList::readStatements({TClass::defaultClassNum}, true));
        if (!m_currentClass->readByNumber(*m_result, query, TClass::defaultClassNum)
            || m_currentClass->CLASS_NUM != TClass::defaultClassNum) {
            if (m_result->isOk())
                m_result->setError(tr("Class %1 is not on file.").arg(TClass::defaultClassNum),
                                   TTaskResult::GeneralError, QString());
            m_result->wrap(tr("Unable to read default class details."));
            return false;
        }
    }
    m_practiseSyllabus = m_currentClass->SYLLABUS_NUM;
    return true;
}

void TAppSession::setCurrentUser(const TUser &user, bool notify, bool value)
{
    m_practiceResults->finish();
    *m_currentUser = user;
    if (notify)
        emit currentUserChanged(value);
}

bool TAppSession::isUserLoggedIn() const
{
    return loginRequired(TProgramSettings::instance()->SECURITY_LEVEL)
        && m_currentUser->USER_NUM > 0;
}

bool TAppSession::isStudentLoggedIn() const
{
    return TProgramSettings::instance()->SECURITY_LEVEL == loginDialogSecurity
        && m_currentUser->USER_NUM >= 1 && m_currentUser->USER_ACCESS == TUser::Student;
}

int TAppSession::currentClassSyllabusNum() const
{
    return m_currentClass ? m_currentClass->SYLLABUS_NUM : 0;
}

bool TAppSession::currentUserHasAccess(int minimumAccess) const
{
    // Access levels are compared only where users log in through the login
    // dialog; without it, and under the automatic login, every check passes.
    if (TProgramSettings::instance()->SECURITY_LEVEL != loginDialogSecurity)
        return true;
    return m_currentUser && m_currentUser->USER_ACCESS >= minimumAccess;
}

QString TAppSession::lastFolder()
{
    if (m_lastFolder.isEmpty() || !QDir(m_lastFolder).exists())
        m_lastFolder = documentsFilePath(QString());
    return m_lastFolder;
}

void TAppSession::setLastFolder(const QString &folder)
{
    m_lastFolder = folder;
}

void TAppSession::applySingleUserSettings()
{
    if (m_currentUser->USER_NUM > 0)
        return;
    const TProgramSettings *settings = TProgramSettings::instance();
    m_currentUser->VOICETYPE = settings->USER_SINGLE_VOICE;
    m_currentUser->SHOW_CORRECT_FEEDBACK = settings->USER_SINGLE_SHOW_CORRECT;
}

void TAppSession::notifyActivityEnded(int kind, int number)
{
    emit activityEnded(kind, number);
}

void TAppSession::notifyClassRenamed(int classNum, const QString &name)
{
    emit classRenamed(classNum, name);
}

void TAppSession::notifySyllabusRenamed(int syllabusNum, const QString &name)
{
    emit syllabusRenamed(syllabusNum, name);
}

void TAppSession::notifyUserRenamed(int userNum, const QString &name)
{
    emit userRenamed(userNum, name);
}

void TAppSession::notifyUsersReloaded(int value)
{
    emit usersReloaded(value);
}

void TAppSession::notifyResultsCleared()
{
    emit someResultsCleared();
}

void TAppSession::notifyTopicsReloaded()
{
    emit topicsReloaded();
}

void TAppSession::notifyQuestionsChanged(int questionNum)
{
    emit questionsChanged(questionNum);
}

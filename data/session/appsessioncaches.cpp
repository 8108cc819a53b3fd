// The session's caches of classes, users, syllabi and courses, the choice
// lists built from them and the wrappers that change them and signal.

#include "data/session/appsession.h"

#include "cloud/readaheadscope.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/courses/coursefilter.h"
#include "data/courses/courselist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/session/userreadstatements.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "theory/catalogues/chordcatalogue.h"

#include <QScopedValueRollback>
#include <QSet>

namespace {

// The session's syllabi leave out the excluded syllabus.
const bool sessionSyllabiIncludeSyllabus3 = false;

// The kinds of user that userChoices lists.
enum SessionUserKind { AnyUser = 0, StaffUser = 1, StudentUser = 2 };

// Whether any record of a cached list waits to be written.
template <class List>
bool anyRecordDirty(const List &list)
{
    for (const auto *record : list) {
        if (record->isDirty())
            return true;
    }
    return false;
}

} // namespace

int TAppSession::courseAppNum()
{
    const int appNum = TProgramSettings::instance()->appNum();
    if (appNum == TApplicationIdentity::allTopicsApplication
        || appNum == TApplicationIdentity::webApplication)
        return TApplicationIdentity::adminApplication;
    return appNum;
}

void TAppSession::emitCoursesReloaded()
{
    const QScopedValueRollback<bool> delivering(m_deliveringCoursesReloaded, true);
    emit coursesReloaded();
}

bool TAppSession::reloadClasses(bool force)
{
    if (!force && !m_classes->isEmpty())
        return true;
    m_result->clear();
    QList<int> filter;
    if (m_currentUser->USER_ACCESS == TUser::Student)
        filter = m_currentUser->classes;
    // A student of one class holds the current class, which the session
    // reads with the user: on a cloud connection a second read of it would
    // be four more round trips on the way to the first page.
    const bool currentClassOnly = filter.size() == 1 && m_currentClass
                                  && filter.first() == m_currentClass->CLASS_NUM;
    bool read = false;
    if (currentClassOnly) {
        read = m_classes->readCopyOf(*m_result, m_database, *m_currentClass);
    } else {
        const THttpIBase::ReadAheadScope readAhead(m_database,
                                                   TClassList::readStatements(filter, true));
        read = m_classes->read(*m_result, m_database, true, filter, nullptr);
    }
    if (!read) {
        m_result->wrap(tr("Reading classes"));
        return false;
    }
    if (!m_courses->isEmpty()) {
        TSqlQuery query(m_database);
        if (!m_courses->readClassLinks(*m_result, query)) {
            m_result->wrap(tr("Reading class courses"));
            return false;
        }
    }
    emit classesReloaded();
    return true;
}

bool TAppSession::reloadClass(int classNum)
{
    m_result->clear();
    TClass *held = m_classes->findClass(classNum);
    if (!held)
        return true;
    TSqlQuery query(m_database);
    if (!held->readByNumber(*m_result, query, classNum)) {
        m_result->wrap(tr("Reading classes"));
        return false;
    }
    held->modified = false;
    held->retranslateName();
    m_classes->sortByName();
    return true;
}

bool TAppSession::reloadUsers(bool force, int value)
{
    if (!force && !m_users.isEmpty())
        return true;
    m_result->clear();
    m_practiceResults->finish();
    // The four reads of the list go to the service in one request.
    const THttpIBase::ReadAheadScope readAhead(
        m_database, TUserReadStatements::read(TUserReadStatements::everyUserFilter(),
                                              TUserList::allParts));
    if (!m_users.read(*m_result, m_database, 0, false, TUserList::allParts, nullptr)) {
        m_result->wrap(tr("Reading users"));
        return false;
    }
    emit usersReloaded(value);
    return true;
}

bool TAppSession::reloadSyllabi(bool force, TSyllabusList::LevelRead levels)
{
    if (!force && !m_syllabi->isEmpty())
        return true;
    m_result->clear();
    if (!m_syllabi->reload(*m_result, m_database, m_topicManager, sessionSyllabiIncludeSyllabus3,
                           levels)) {
        m_result->wrap(tr("Reading syllabi"));
        return false;
    }
    emit syllabiReloaded();
    notifyChordsChanged();
    return true;
}

QStringList TAppSession::syllabiReloadStatements(bool force,
                                                 TSyllabusList::LevelRead levels) const
{
    if (!force && !m_syllabi->isEmpty())
        return QStringList();
    return TSyllabusList::reloadStatements(sessionSyllabiIncludeSyllabus3, levels);
}

bool TAppSession::reloadCourses(bool force)
{
    if (!force && !m_courses->isEmpty()) {
        // A page that reloads on the signal must not be signalled again.
        if (!m_deliveringCoursesReloaded)
            emitCoursesReloaded();
        return true;
    }
    m_result->clear();
    if (!m_courses->read(*m_result, m_database, courseAppNum(), countryCode(), 0, 0,
                         TCourse::CourseType)) {
        m_result->wrap(tr("Reading courses"));
        return false;
    }
    TSqlQuery query(m_database);
    if (!m_courses->readClassLinks(*m_result, query)) {
        m_result->wrap(tr("Reading course classes"));
        return false;
    }
    if (!m_courses->readTimeslots(*m_result, query)) {
        m_result->wrap(tr("Reading course timeslots"));
        return false;
    }
    emitCoursesReloaded();
    return true;
}

void TAppSession::rebuildChordSymbols()
{
    const TSyllabus *syllabus = m_syllabi->findSyllabus(TClass::defaultSyllabusNum);
    if (!syllabus)
        return;
    m_chordSymbols =
        TChordCatalogue::instance()->chordSymbolTexts(syllabus->drillOptions.chordSymbolsEnabled);
}

void TAppSession::notifyChordsChanged()
{
    rebuildChordSymbols();
    emit chordsChanged();
}

TIntTextList TAppSession::applicationChoices()
{
    TIntTextList choices;
    TSqlQuery query(m_database);
    if (!query.exec(*m_result, QStringLiteral("SELECT a.app_name, a.app_num FROM g_application "
                                              "a ORDER BY upper(a.app_name)")))
        return choices;
    while (query.next())
        choices.append(TIntText(query.valueIntAt(1), query.valueStringAt(0)));
    return choices;
}

TIntTextList TAppSession::userChoices(bool loginOnly, bool omitLogin, int classNum,
                                      int kind) const
{
    TIntTextList choices;
    for (const TUser *user : m_users) {
        if (classNum > 0 && user->CLASS_NUM != classNum && !user->classes.contains(classNum))
            continue;
        if (kind == StaffUser && user->USER_ACCESS == TUser::Student)
            continue;
        if (kind == StudentUser && user->USER_ACCESS != TUser::Student)
            continue;
        choices.append(TIntText(user->USER_NUM, user->displayName(loginOnly, omitLogin)));
    }
    choices.sortByName();
    return choices;
}

TIntTextList TAppSession::courseChoices(bool includeCourses, bool includeTests,
                                        bool includeLessons, int origin, bool ignoreCountries,
                                        bool translatedOnly) const
{
    TCourseFilter filter(countryCode());
    filter.includeCourses = includeCourses;
    filter.includeTests = includeTests;
    filter.includeLessons = includeLessons;
    filter.origin = origin;
    filter.ignoreCountries = ignoreCountries;
    filter.hideHiddenForApp();
    TIntTextList choices;
    for (const TCourse *course : *m_courses) {
        if (course->matchesFilter(filter) && !(translatedOnly && course->missingTranslation))
            choices.append(TIntText(course->COURSE_NUM, course->COURSE_NAME));
    }
    return choices;
}

TIntTextList TAppSession::syllabusChoices(int topicNum) const
{
    return syllabusChoicesForClasses(m_currentUser->classes, topicNum);
}

TIntTextList TAppSession::syllabusChoicesForClasses(const QList<int> &classNums,
                                                    int topicNum) const
{
    TIntTextList available;
    for (const TIntText &choice :
         m_syllabi->availableSyllabi(countryCode(), TSyllabusList::AllSyllabi, topicNum, false))
        available.append(choice);
    const QSet<int> linked = m_classes->syllabusNumbersOf(classNums);
    if (linked.isEmpty())
        return available;
    TIntTextList choices = available;
    for (int i = choices.size() - 1; i >= 0; --i) {
        if (!linked.contains(choices.at(i).value))
            choices.removeAt(i);
    }
    return choices.isEmpty() ? available : choices;
}

bool TAppSession::saveClasses()
{
    if (!anyRecordDirty(*m_classes))
        return true;
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    bool currentChanged = false;
    if (!writeClasses(query, currentChanged) || !transaction.commit(*m_result))
        return false;
    classesCommitted(currentChanged);
    return true;
}

bool TAppSession::saveUsers()
{
    if (!anyRecordDirty(m_users))
        return true;
    // Not with the user's row locked: a practice store may still write it.
    m_practiceResults->finish();
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    bool currentChanged = false;
    if (!writeUsers(query, currentChanged) || !transaction.commit(*m_result))
        return false;
    usersCommitted(currentChanged);
    return true;
}

TAppSession::SaveOutcome TAppSession::saveUsersAndClasses()
{
    m_practiceResults->finish();
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    bool currentUserChanged = false;
    bool currentClassChanged = false;
    if (anyRecordDirty(m_users) && !writeUsers(query, currentUserChanged))
        return UsersNotSaved;
    if (anyRecordDirty(*m_classes) && !writeClasses(query, currentClassChanged))
        return ClassesNotSaved;
    if (!transaction.commit(*m_result))
        return ClassesNotSaved;
    usersCommitted(currentUserChanged);
    classesCommitted(currentClassChanged);
    return AllSaved;
}

bool TAppSession::writeClasses(TSqlQuery &query, bool &currentChanged)
{
    const TClass *current = m_classes->findClass(m_currentClass->CLASS_NUM);
    currentChanged = current && current->isDirty();
    return m_classes->save(*m_result, query);
}

void TAppSession::classesCommitted(bool currentChanged)
{
    if (currentChanged)
        emit currentClassChanged();
}

bool TAppSession::writeUsers(TSqlQuery &query, bool &currentChanged)
{
    TUser *current = m_users.findUser(m_currentUser->USER_NUM);
    const bool changed = current && current->isDirty();
    const QString newPassword = current ? current->newPassword : QString();
    if (!m_users.save(*m_result, query))
        return false;
    currentChanged = changed && m_users.indexOf(current) >= 0;
    return !currentChanged || newPassword.isEmpty()
           || TProgramSettings::instance()->updateAutoLoginPassword(*m_result, m_database,
                                                                    newPassword);
}

void TAppSession::usersCommitted(bool currentChanged)
{
    if (!currentChanged)
        return;
    if (const TUser *current = m_users.findUser(m_currentUser->USER_NUM)) {
        *m_currentUser = *current;
        emit currentUserChanged(false);
    }
}

bool TAppSession::createCourse(int courseType, const QString &name, int &courseNum)
{
    courseNum = TCourse::newCourseNumber(*m_result, m_database);
    if (courseNum < 1)
        return false;
    auto *course = new TCourse;
    course->isNew = true;
    course->COURSE_NUM = courseNum;
    course->COURSE_NAME = name;
    course->COURSE_TYPE = courseType;
    course->APP_NUM = courseAppNum();
    if (courseType != TCourse::LessonsType) {
        // No class has it until the teacher ticks one: a course still being
        // built reaches no student by itself.
        course->classLinksModified = true;
        course->TARGET_PLATFORM = TProgramSettings::instance()->defaultTargetPlatform();
    }
    m_courses->append(course);
    return true;
}

bool TAppSession::reloadEntryCounts(TCourse *course)
{
    if (!course)
        return true;
    TSqlQuery query(m_database);
    if (!query.exec(*m_result, QStringLiteral("select %1 from G_COURSE c where COURSE_NUM = %2")
                                   .arg(TCourseList::entryTotalsColumns())
                                   .arg(course->COURSE_NUM)))
        return false;
    if (query.next()) {
        course->initialEntryCount = query.valueInt(QStringLiteral("INITIAL_ENTRY_COUNT"));
        course->totalEntryTime = query.valueInt(QStringLiteral("TOTAL_ENTRY_TIME"));
    }
    emitCoursesReloaded();
    return true;
}

bool TAppSession::topicsEdited(bool done)
{
    if (done)
        emit topicsReloaded();
    return done;
}

bool TAppSession::removeTopics(int appNum, int groupNum, const QList<int> &topicNums)
{
    return topicsEdited(m_topicManager->deleteTopics(*m_result, m_database, appNum, groupNum,
                                                     topicNums, m_syllabi));
}

bool TAppSession::moveTopic(int topicNum, int appNum, int fromGroupNum, int toGroupNum)
{
    return topicsEdited(m_topicManager->MoveTopic(*m_result, m_database, topicNum, appNum,
                                                  fromGroupNum, toGroupNum));
}

bool TAppSession::addTopic(int appNum, int groupNum, int &topicNum)
{
    return topicsEdited(
        m_topicManager->addTopic(*m_result, m_database, appNum, groupNum, topicNum));
}

bool TAppSession::swapGroups(int appNum, int groupNum, int offset)
{
    return topicsEdited(
        m_topicManager->swapGroups(*m_result, m_database, appNum, groupNum, offset));
}

bool TAppSession::swapTopics(int appNum, int groupNum, int topicNum, int offset)
{
    return topicsEdited(m_topicManager->swapTopics(*m_result, m_database, appNum, groupNum,
                                                   topicNum, offset));
}

bool TAppSession::readTopicGroupAgain(int appNum, int groupNum)
{
    m_result->clear();
    return topicsEdited(m_topicManager->readGroupAgain(*m_result, m_database, appNum, groupNum));
}

void TAppSession::sortTopics()
{
    m_topicManager->sortTopics();
    emit topicsReloaded();
}

void TAppSession::retranslateLists()
{
    // Topic and group names too: the practice page and the topic lists show
    // them in the new language without reading the topics again.
    m_topicManager->refreshNames();
    m_classes->retranslate();
    m_users.retranslate();
    m_syllabi->translate();
    m_courses->retranslate();
}

/*
 * Runs single statements on the user tables, mostly for a user given by number, without loading a
 * list. Text and times travel as bound parameters, while numbers and column names are put into the
 * statement text where needed. Failures are reported through result, and the return value is false
 * or a fallback number. Only progress and the first result time are also kept in the TUser object;
 * the other functions leave objects in memory as they were.
 */
#include "data/session/user.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/session/userlist.h"
#include "data/session/userreadstatements.h"

// The statements about users that need no user list: look-ups, progress,
// the first result time, clearing results, flag updates and agreements.

namespace {

// The users kept are those with the lowest USER_NUM.
constexpr int keptUserCount = 3;

// Runs one statement on a fresh query over the database.
bool execute(TTaskResult &result, const QSqlDatabase &database, const QString &sql)
{
    // The text runs as given, with no parameters, so callers in this file build it from fixed
    // words and integers only. A string value belongs in a prepared statement with a bound
    // parameter.
    TSqlQuery query(database);
    return query.exec(result, sql);
}

// The first column of the first row as a number, or fallback.
int firstInt(TSqlQuery &query, TTaskResult &result, int fallback)
{
    // Expects a query already prepared and bound. A failed statement and an empty answer both give
    // the fallback, so each caller picks a number that a real answer would not be mistaken for, or
    // one that reads as "no".
    if (!query.exec(result) || !query.next())
        return fallback;
    return query.valueIntAt(0);
}

// A column name cannot be bound, so it is placed in the text, and parameter names the placeholder
// for the value. SHOW_CORRECT_FEEDBACK with FEEDBACK gives "SET SHOW_CORRECT_FEEDBACK =
// :FEEDBACK". The parameter must differ from USER_NUM, which the condition uses. A number that
// matches no row changes nothing and is no error in SQL.
bool updateFlag(TTaskResult &result, const QSqlDatabase &database, const QString &column,
                const QString &parameter, int userNum, bool value)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("UPDATE V_USER SET %1 = :%2 WHERE USER_NUM = "
                                              ":USER_NUM")
                                   .arg(column, parameter)))
        return false;
    query.bindBool(parameter, value);
    query.bindInt(QStringLiteral("USER_NUM"), userNum);
    return query.exec(result);
}

// Clears the flag and records the acceptance, both or neither.
bool acceptAgreement(TTaskResult &result, int userNum, int agreementNum,
                     const QString &updateSql, const QSqlDatabase &database)
{
    TDbTransaction transaction(database);
    // Taken once, so that the time stamp on the user and the acceptance row carry the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    TSqlQuery query(database);
    if (!query.prepare(result, updateSql))
        return false;
    // Only the statement of the user agreement has this placeholder; the one for the privacy
    // policy does not, and a value is bound only where there is a place for it.
    if (updateSql.contains(QLatin1String(":LICENSE_TIMESTAMP")))
        query.bindDateTime(QStringLiteral("LICENSE_TIMESTAMP"), now);
    query.bindInt(QStringLiteral("USER_NUM"), userNum);
    // The commit comes last and is reached only when both statements succeeded; each earlier exit
    // leaves the transaction uncommitted.
    return query.exec(result)
           && TUser::recordAgreementAcceptance(result, userNum, agreementNum, now, database)
           && transaction.commit(result);
}

} // namespace

// The user with userNum is left out, so that someone who keeps their own name, or changes only its
// case, is not reported as a clash. The comparison is made in capitals on both sides. False also
// comes back when the query fails, so result has to be looked at too.
bool TUser::loginNameExists(TTaskResult &result, const QSqlDatabase &database,
                            const QString &name, int userNum)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select count(*) from V_USER where "
                                              "upper(LOGIN_NAME) = upper(:name) and USER_NUM != "
                                              ":num")))
        return false;
    query.bindString(QStringLiteral("name"), name);
    query.bindInt(QStringLiteral("num"), userNum);
    return firstInt(query, result, 0) > 0;
}

// -1 marks a failure, as 0 is a valid count.
int TUser::userCount(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select count(*) from V_USER")))
        return -1;
    return firstInt(query, result, -1);
}

// USER_NUMBER is a stored procedure that is read like a table. -1 is returned when it yields no
// row or the query fails.
int TUser::userNumberForName(TTaskResult &result, const QSqlDatabase &database,
                             const QString &name)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select * from USER_NUMBER(:name)")))
        return -1;
    query.bindString(QStringLiteral("name"), name);
    return firstInt(query, result, -1);
}

// Leaves the check to TDatabase::checkLogin and drops the access level and names that the call
// requires as arguments. The number must be above 0 as well, even if the check itself passes.
bool TUser::checkUserPassword(TTaskResult &result, const QSqlDatabase &database, int userNum,
                              const QString &password)
{
    int access = 0;
    QString firstName;
    QString lastName;
    return TDatabase::checkLogin(result, database, QString(), password, userNum, access,
                                 firstName, lastName)
           && userNum > 0;
}

bool TUser::deleteUsersExceptFirstThree(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select USER_NUM from V_USER order by USER_NUM")))
        return false;
    QStringList kept;
    bool more = false;
    while (query.next()) {
        // A fourth row is enough to know that there is something to delete, so reading stops
        // there. With users 1, 2, 5 and 9, kept holds 1, 2 and 5, the row of 9 sets more, and the
        // delete spares "1, 2, 5".
        if (kept.count() == keptUserCount) {
            more = true;
            break;
        }
        kept << QString::number(query.valueIntAt(0));
    }
    // With three users or fewer nothing is deleted. This also keeps an empty table from producing
    // "not in ()", which is not valid SQL.
    if (!more)
        return true;
    return execute(result, database,
                   QStringLiteral("delete from V_USER where USER_NUM not in (%1)")
                       .arg(kept.join(QStringLiteral(", "))));
}

// Replaces the levels in memory, keyed by syllabus and then topic. A user without a positive
// number has no rows to read and ends up with an empty map, which counts as success.
bool TUser::loadProgress(TTaskResult &result, const QSqlDatabase &database)
{
    progress.clear();
    if (USER_NUM <= 0)
        return true;
    TSqlQuery query(database);
    if (!query.exec(result, TUserReadStatements::progress(USER_NUM)))
        return false;
    // The positions are looked up by name once, before the loop, so the order of columns in the
    // progress statement does not matter here.
    const QSqlRecord row = query.record();
    const int syllabusColumn = row.indexOf(QStringLiteral("SYLLABUS_NUM"));
    const int topicColumn = row.indexOf(QStringLiteral("TOPIC_NUM"));
    const int levelColumn = row.indexOf(QStringLiteral("LEVEL_DEF_NUM"));
    while (query.next())
        progress[query.valueIntAt(syllabusColumn)][query.valueIntAt(topicColumn)] =
            query.valueIntAt(levelColumn);
    return true;
}

int TUser::progressLevel(int syllabusNum, int topicNum) const
{
    // value, unlike the [] operator, adds no entries for what is missing; a syllabus or topic
    // without progress reads as level 0.
    return progress.value(syllabusNum).value(topicNum, 0);
}

// Updates the map in memory and the table together. For a user without a positive number neither
// is touched and the result is true.
bool TUser::setProgress(TTaskResult &result, TSqlQuery &query, int syllabusNum, int topicNum,
                        int levelDefNum)
{
    if (USER_NUM <= 0)
        return true;
    progress[syllabusNum][topicNum] = levelDefNum;
    // The matching clause names user, syllabus and topic, so there is one row for each such
    // combination. Storing level 3 and later level 4 for syllabus 2, topic 7 inserts a row first
    // and then updates it.
    if (!query.prepare(result, QStringLiteral("update or insert into V_PROGRESS (USER_NUM, "
                                              "TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) values "
                                              "(:USER_NUM, :TOPIC_NUM, :SYLLABUS_NUM, "
                                              ":LEVEL_DEF_NUM) matching (USER_NUM, "
                                              "SYLLABUS_NUM, TOPIC_NUM)")))
        return false;
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    query.bindInt(QStringLiteral("TOPIC_NUM"), topicNum);
    query.bindInt(QStringLiteral("SYLLABUS_NUM"), syllabusNum);
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelDefNum);
    return query.exec(result);
}

// Only the first call has an effect: once FIRST_RESULT_TIME is set, later times are ignored
// without a statement being run. This relies on the field having been read from the database
// beforehand, or an earlier time on file would be overwritten.
bool TUser::recordFirstResultTime(TTaskResult &result, TSqlQuery &query, const QDateTime &time)
{
    if (!FIRST_RESULT_TIME.isNull() || USER_NUM <= 0)
        return true;
    FIRST_RESULT_TIME = time;
    if (!query.prepare(result, QStringLiteral("update V_USER set FIRST_RESULT_TIME = "
                                              ":FIRST_RESULT_TIME where USER_NUM = :USER_NUM")))
        return false;
    query.bindDateTime(QStringLiteral("FIRST_RESULT_TIME"), time);
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    return query.exec(result);
}

// The clearing functions from here on hand the work to stored procedures and change the database
// only. A TUser in memory keeps its progress map until loadProgress is called again.
bool TUser::clearAllPracticeResults(TTaskResult &result, const QSqlDatabase &database)
{
    return execute(result, database, QStringLiteral("execute procedure CLEARRES_PRAC"));
}

bool TUser::clearAllTestResults(TTaskResult &result, const QSqlDatabase &database)
{
    return execute(result, database, QStringLiteral("execute procedure CLEARRES_TEST_ALL(1, 0)"));
}

bool TUser::clearPracticeResults(TTaskResult &result, int userNum, const QSqlDatabase &database)
{
    return execute(result, database,
                   QStringLiteral("execute procedure CLEARRES_PRAC_USER(%1)").arg(userNum));
}

bool TUser::clearTestResults(TTaskResult &result, int userNum, const QSqlDatabase &database)
{
    return execute(result, database,
                   QStringLiteral("execute procedure CLEARRES_TEST_USER(%1)").arg(userNum));
}

bool TUser::clearSingleTestResults(TTaskResult &result, int userNum, int testNum,
                                   const QSqlDatabase &database)
{
    // The arg calls fill %1 and then %2, so their order is the order of the procedure's arguments:
    // user first, then test.
    return execute(result, database,
                   QStringLiteral("execute procedure CLEARRES_TESTSINGLE_USER(%1,%2)")
                       .arg(userNum)
                       .arg(testNum));
}

bool TUser::clearCourseResults(TTaskResult &result, int userNum, const QSqlDatabase &database)
{
    return execute(result, database,
                   QStringLiteral("execute procedure CLEARRES_COURSE_USER(%1)").arg(userNum));
}

bool TUser::clearSingleCourseResults(TTaskResult &result, int userNum, int courseNum,
                                     const QSqlDatabase &database)
{
    return execute(result, database,
                   QStringLiteral("execute procedure CLEARRES_COURSESINGLE_USER(%1, %2)")
                       .arg(userNum)
                       .arg(courseNum));
}

bool TUser::setShowCorrectFeedback(TTaskResult &result, int userNum, bool show,
                                   const QSqlDatabase &database)
{
    return updateFlag(result, database, QStringLiteral("SHOW_CORRECT_FEEDBACK"),
                      QStringLiteral("FEEDBACK"), userNum, show);
}

// The time comes from the database server through CURRENT_TIMESTAMP, whereas agreement times are
// taken in UTC by the program.
bool TUser::recordLogin(TTaskResult &result, const QSqlDatabase &database, int userNum)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("UPDATE V_USER SET LAST_LOGIN_TIME = "
                                              "CURRENT_TIMESTAMP WHERE USER_NUM = :user_num")))
        return false;
    query.bindInt(QStringLiteral(":user_num"), userNum);
    return query.exec(result);
}

bool TUser::setShowFirstLoginScreen(TTaskResult &result, int userNum, bool show,
                                    const QSqlDatabase &database)
{
    return updateFlag(result, database, QStringLiteral("SHOW_FIRST_LOGIN_SCREEN"),
                      QStringLiteral("FIRST_LOGIN"), userNum, show);
}

bool TUser::recordAgreementAcceptance(TTaskResult &result, int userNum, int agreementNum,
                                      const QDateTime &acceptedAt, const QSqlDatabase &database)
{
    // A database without this table is accepted: nothing is recorded and true is returned, so that
    // acceptAgreement still goes on to commit the cleared flag.
    if (!schemaHasTable(database, QStringLiteral("V_USER_AGREEMENT")))
        return true;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("INSERT INTO V_USER_AGREEMENT (USER_NUM, "
                                              "AGREEMENT_NUM, ACCEPTANCE_DATE) VALUES "
                                              "(:USER_NUM, :AGREEMENT_NUM, :ACCEPTANCE_DATE)")))
        return false;
    query.bindInt(QStringLiteral("USER_NUM"), userNum);
    query.bindInt(QStringLiteral("AGREEMENT_NUM"), agreementNum);
    query.bindDateTime(QStringLiteral("ACCEPTANCE_DATE"), acceptedAt);
    return query.exec(result);
}

// The placeholder :LICENSE_TIMESTAMP must keep this exact spelling, because acceptAgreement
// searches the text for it to decide whether to bind the time.
bool TUser::acceptUserAgreement(TTaskResult &result, int userNum, const QSqlDatabase &database)
{
    return acceptAgreement(result, userNum, UserAgreement,
                           QStringLiteral("UPDATE V_USER SET SHOW_LICENSE = 0, LICENSE_TIMESTAMP "
                                          "= :LICENSE_TIMESTAMP WHERE USER_NUM = :USER_NUM"),
                           database);
}

// No time is stored on the user here; the moment of acceptance is kept only in V_USER_AGREEMENT,
// where that table exists.
bool TUser::acceptPrivacyPolicy(TTaskResult &result, int userNum, const QSqlDatabase &database)
{
    return acceptAgreement(result, userNum, PrivacyPolicy,
                           QStringLiteral("UPDATE V_USER SET SHOW_PRIVACY_POLICY = 0 WHERE "
                                          "USER_NUM = :USER_NUM"),
                           database);
}

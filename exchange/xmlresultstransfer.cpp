// The results of a release 3.5 installation copied after its transfer
// document: test results become course results of the tests made for the
// 3.5 tests, practice progress and statistics are copied with their keys
// translated. The school's results are replaced in one transaction, so a
// failure leaves them as they were.
#include "exchange/xmlresultstransfer.h"

#include "data/db/sqlquery.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportkeys.h"

#include <QCoreApplication>

namespace {

// A statement text run at once; throws the failure text.
void execText(TSqlQuery &query, TTaskResult &result, const QString &sql, const QString &failure)
{
    if (!query.exec(result, sql))
        throw EXmlError(failure, result);
}

// These wrappers turn a false return into an EXmlError carrying the caller's text, so the transfer
// steps can run straight down without checking each statement.
void prepare(TSqlQuery &query, TTaskResult &result, const QString &sql, const QString &failure)
{
    if (!query.prepare(result, sql))
        throw EXmlError(failure, result);
}

// Runs the statement last prepared on the query with the values bound to it at that moment. Each
// loop below therefore binds first and calls this afterwards.
void exec(TSqlQuery &query, TTaskResult &result, const QString &failure)
{
    if (!query.exec(result))
        throw EXmlError(failure, result);
}

} // namespace

// The query, result and keys are held by reference and must outlive this object. The maps in the
// keys are not only read: both transfers add the pairs they find by name.
TXmlResultsTransfer::TXmlResultsTransfer(TSqlQuery &query, TTaskResult &result,
                                         TXmlImportKeys &keys, TProgress progress)
    : m_query(query),
      m_result(result),
      m_keys(keys),
      m_progress(std::move(progress))
{
}

// Works in three steps: completes the map from old tests to courses by name, empties the two
// result tables, then copies the results one test and user at a time. The deletes are not undone
// here when a later step throws; that is left to the surrounding transaction.
void TXmlResultsTransfer::TransferTestResults35(const QSqlDatabase &oldDatabase)
{
    m_progress(tr("Transferring 3.5 test results"));
    TSqlQuery oldTests(oldDatabase);
    execText(oldTests, m_result,
            QStringLiteral("select TEST_NUM, TEST_NAME from G_TEST order by TEST_NUM"),
            tr("Cannot select old test names"));
    // Prepared once and run for each unmapped test, so m_query must not be given another statement
    // until that loop ends. Names match regardless of case, and the course type keeps an ordinary
    // course of the same name from being taken for the test.
    prepare(m_query, m_result,
            QStringLiteral("select COURSE_NUM from G_COURSE where upper(COURSE_NAME) = "
                           "upper(:NAME) and COURSE_TYPE = %1")
                .arg(TXmlImport::testCourseType),
            tr("Cannot select new course by name"));
    while (oldTests.next()) {
        const int testNum = oldTests.valueIntAt(0);
        const QString name = oldTests.valueStringAt(1);
        // A pair the import already recorded takes precedence over a match by name, and a test
        // without a name cannot be looked up.
        if (m_keys.test35Map.contains(testNum) || name.isEmpty())
            continue;
        m_query.bindString(QStringLiteral("NAME"), name);
        exec(m_query, m_result, tr("Cannot execute new course by name"));
        // The first match is taken. A test without one stays out of the map, and the copy loop
        // then passes over its results.
        if (m_query.next())
            m_keys.test35Map.insert(testNum, m_query.valueIntAt(0));
    }

    // Both tables are emptied whole. The results go first because their rows refer to
    // G_COURSE_USER rows through COURSE_USER_NUM.
    execText(m_query, m_result, QStringLiteral("delete from G_COURSE_RESULT"),
            tr("Cannot execute delete new course result"));
    execText(m_query, m_result, QStringLiteral("delete from G_COURSE_USER"),
            tr("Cannot execute delete new course user"));

    // Gives one row for each test and user with the latest attempt: a user with attempts 1, 2 and
    // 3 of a test appears once, with 3. Each such row becomes one G_COURSE_USER row.
    TSqlQuery attempts(oldDatabase);
    execText(attempts, m_result,
            QStringLiteral("select TEST_NUM, USER_NUM, max(ATTEMPT_NUM) from G_TESTRESULT group "
                           "by TEST_NUM, USER_NUM order by TEST_NUM, USER_NUM"),
            tr("Cannot execute select test result users"));
    // Finds how far the user got in the latest attempt: if attempt 3 holds results for entries 1,
    // 2 and 5, the answer is 5.
    TSqlQuery lastEntry(oldDatabase);
    prepare(lastEntry, m_result,
            QStringLiteral("select max(ENTRY_NUM) from G_TESTRESULT where TEST_NUM = :TEST_NUM "
                           "and ATTEMPT_NUM = :ATTEMPT_NUM and USER_NUM = :USER_NUM"),
            tr("Cannot prepare select test result last entry"));
    // Run afresh for each pair to fetch the next COURSE_USER_NUM. It has a query of its own, as do
    // the other statements of the copy loop, because each must keep its prepared text while the
    // rows of the outer select are still being read.
    TSqlQuery courseUserKey(m_query.database());
    prepare(courseUserKey, m_result, QStringLiteral("select * from ID_G_COURSE_USER"),
            tr("Cannot prepare select courser user number"));
    TSqlQuery insertCourseUser(m_query.database());
    prepare(insertCourseUser, m_result,
            QStringLiteral("insert into G_COURSE_USER ( COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                           "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) values ( "
                           ":COURSE_USER_NUM, :USER_NUM, :TEST_NUM, :LAST_ATTEMPT_NUM, "
                           ":LAST_ENTRY_NUM, 1)"),
            tr("Cannot prepare insert course user"));
    TSqlQuery results(oldDatabase);
    prepare(results, m_result,
            QStringLiteral("select ATTEMPT_NUM, ENTRY_NUM, RESULT_DATE, CORRECT, ATTEMPTED from "
                           "G_TESTRESULT where TEST_NUM = :TEST_NUM and USER_NUM = :USER_NUM "
                           "order by ATTEMPT_NUM, ENTRY_NUM"),
            tr("Cannot prepare select test result"));
    // The old rows are read without an attempt number per entry, so each result is stored as the
    // entry's first attempt, in line with the 1 in LAST_ENTRY_ATTEMPT_NUM above.
    TSqlQuery insertResult(m_query.database());
    prepare(insertResult, m_result,
            QStringLiteral("insert into G_COURSE_RESULT (  COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                           "ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, DRILL_CORRECT, "
                           "DRILL_ATTEMPTED, ENTRY_ACTION) values (  :COURSE_USER_NUM, "
                           ":COURSE_ATTEMPT_NUM, :ENTRY_NUM, 1, :RESULT_DATE, :DRILL_CORRECT, "
                           ":DRILL_ATTEMPTED, 0)"),
            tr("Cannot prepare insert course result"));

    while (attempts.next()) {
        // Lets waiting events be handled between rows, so the program keeps responding during a
        // long copy.
        QCoreApplication::processEvents();
        const int oldTest = attempts.valueIntAt(0);
        const int oldUser = attempts.valueIntAt(1);
        const int lastAttempt = attempts.valueIntAt(2);
        // Results whose test or user has no counterpart are left out. The check comes before the
        // key is fetched, so a skipped pair uses up none.
        if (!m_keys.test35Map.contains(oldTest) || !m_keys.userMap.contains(oldUser))
            continue;
        if (!courseUserKey.exec(m_result) || !courseUserKey.next())
            throw EXmlError(tr("Cannot execute select course user number"), m_result);
        const int courseUser = courseUserKey.valueIntAt(0);
        lastEntry.bindInt(QStringLiteral("TEST_NUM"), oldTest);
        lastEntry.bindInt(QStringLiteral("ATTEMPT_NUM"), lastAttempt);
        lastEntry.bindInt(QStringLiteral("USER_NUM"), oldUser);
        // A select of max without grouping returns one row even when nothing matches, so a missing
        // row here is treated as a failure and not as an empty result.
        if (!lastEntry.exec(m_result) || !lastEntry.next())
            throw EXmlError(tr("Cannot execute select test result last entry"), m_result);
        insertCourseUser.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUser);
        insertCourseUser.bindInt(QStringLiteral("USER_NUM"), m_keys.userMap.value(oldUser));
        insertCourseUser.bindInt(QStringLiteral("TEST_NUM"), m_keys.test35Map.value(oldTest));
        insertCourseUser.bindInt(QStringLiteral("LAST_ATTEMPT_NUM"), lastAttempt);
        insertCourseUser.bindInt(QStringLiteral("LAST_ENTRY_NUM"), lastEntry.valueIntAt(0));
        exec(insertCourseUser, m_result, tr("Cannot execute insert course user"));

        // The old database is asked with the old numbers, while the inserts carry the translated
        // ones. All attempts are read here, not just the latest.
        results.bindInt(QStringLiteral("TEST_NUM"), oldTest);
        results.bindInt(QStringLiteral("USER_NUM"), oldUser);
        exec(results, m_result, tr("Cannot execute select test result"));
        while (results.next()) {
            insertResult.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUser);
            // Attempt and entry numbers are kept as they were. That fits the courses ImportTest35
            // makes, whose entries keep their old ENTRY_NUM. The values are handed on as value()
            // returns them, without a step through int or text.
            insertResult.bindValue(QStringLiteral("COURSE_ATTEMPT_NUM"), results.value(0));
            insertResult.bindValue(QStringLiteral("ENTRY_NUM"), results.value(1));
            insertResult.bindValue(QStringLiteral("RESULT_DATE"), results.value(2));
            insertResult.bindValue(QStringLiteral("DRILL_CORRECT"), results.value(3));
            insertResult.bindValue(QStringLiteral("DRILL_ATTEMPTED"), results.value(4));
            exec(insertResult, m_result, tr("Cannot execute insert course result"));
        }
    }
}

// First completes the syllabus and level maps for what the old progress refers to, then empties
// G_PROGRESS and G_STATS, then copies both tables through the maps. The lookups must come first,
// since a row whose keys are not in the maps by then is dropped.
void TXmlResultsTransfer::TransferPracticeResults35(const QSqlDatabase &oldDatabase)
{
    m_progress(tr("Transferring 3.5 practice results"));
    TSqlQuery oldSyllabi(oldDatabase);
    // Reaches the syllabi through the levels that have progress, so a syllabus nobody has progress
    // in is not looked up by name.
    execText(oldSyllabi, m_result,
            QStringLiteral("select distinct S.SYLLABUS_NUM, S.SYLLABUS_NAME from G_PROGRESS P, "
                           "G_LEVEL L, G_SYLLABUS S where L.LEVEL_DEF_NUM = P.LEVEL_DEF_NUM and "
                           "S.SYLLABUS_NUM = L.SYLLABUS_NUM order by S.SYLLABUS_NUM"),
            tr("Cannot execute select old syllabus names"));
    TSqlQuery oldLevels(oldDatabase);
    prepare(oldLevels, m_result,
            QStringLiteral("select distinct L.LEVEL_DEF_NUM from G_PROGRESS P, G_LEVEL L where "
                           "L.LEVEL_DEF_NUM = P.LEVEL_DEF_NUM and L.SYLLABUS_NUM = :SYLLABUS_NUM"),
            tr("Cannot prepare select old level numbers"));
    prepare(m_query, m_result,
            QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS where upper(SYLLABUS_NAME) = "
                           "upper(:NAME)"),
            tr("Cannot prepare select new syllabus by name"));
    TSqlQuery newLevel(m_query.database());
    prepare(newLevel, m_result,
            QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where LEVEL_DEF_NUM = :LEVEL_DEF_NUM"),
            tr("Cannot prepare select new level number"));

    while (oldSyllabi.next()) {
        QCoreApplication::processEvents();
        const int syllabusNum = oldSyllabi.valueIntAt(0);
        const QString name = oldSyllabi.valueStringAt(1);
        // A syllabus already in the map is skipped together with its levels, which then depend on
        // the pairs the import itself put into levelMap.
        if (m_keys.syllabusMap.contains(syllabusNum) || name.isEmpty())
            continue;
        m_query.bindString(QStringLiteral("NAME"), name);
        exec(m_query, m_result, tr("Cannot execute new syllabus by name"));
        // Without a syllabus of that name its levels are not looked up either, so its progress
        // rows are left out below.
        if (!m_query.next())
            continue;
        m_keys.syllabusMap.insert(syllabusNum, m_query.valueIntAt(0));
        oldLevels.bindInt(QStringLiteral("SYLLABUS_NUM"), syllabusNum);
        exec(oldLevels, m_result, tr("Cannot execute select old level numbers"));
        bool levelMissing = false;
        while (oldLevels.next()) {
            const int levelNum = oldLevels.valueIntAt(0);
            if (m_keys.levelMap.contains(levelNum))
                continue;
            // Levels are matched by number alone: old level 1200 maps to 1200 if G_LEVEL has such
            // a row. Otherwise it stays unmapped and its progress and statistics are not copied.
            newLevel.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
            exec(newLevel, m_result, tr("Cannot execute select new level number"));
            if (newLevel.next())
                m_keys.levelMap.insert(levelNum, levelNum);
            else
                levelMissing = true;
        }
        // Told once for each syllabus, after all its levels were tried. It is only a notice; the
        // transfer goes on with the levels that were found.
        if (levelMissing)
            m_progress(tr("Levels in syllabus %1 are missing. This is typically caused by "
                              "Korvel Software syllabus changes and is not a problem.")
                               .arg(name));
    }

    // From here m_query gives up the syllabus lookup and serves the deletes and then the two
    // inserts in turn. A lookup by name moved below this point would run the wrong statement.
    execText(m_query, m_result, QStringLiteral("delete from G_PROGRESS"),
            tr("Cannot execute delete new progress"));
    execText(m_query, m_result, QStringLiteral("delete from G_STATS"),
            tr("Cannot execute delete new stats"));

    TSqlQuery progress(oldDatabase);
    execText(progress, m_result,
            QStringLiteral("select USER_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM from G_PROGRESS"),
            tr("Cannot execute select old progress"));
    prepare(m_query, m_result,
            QStringLiteral("insert into G_PROGRESS (USER_NUM, TOPIC_NUM, SYLLABUS_NUM, "
                           "LEVEL_DEF_NUM) values (:USER_NUM, :TOPIC_NUM, :SYLLABUS_NUM, "
                           ":LEVEL_DEF_NUM)"),
            tr("Cannot prepare insert progress"));
    while (progress.next()) {
        QCoreApplication::processEvents();
        const int user = progress.valueIntAt(0);
        const int syllabus = progress.valueIntAt(2);
        const int level = progress.valueIntAt(3);
        // A progress row needs all three translations. With user 7 mapped to 12, syllabus 3 to 40
        // and level 905 to itself, the new row holds 12, 40 and 905; if one pair is missing, the
        // row is dropped. The topic number is copied untranslated.
        if (!m_keys.userMap.contains(user) || !m_keys.syllabusMap.contains(syllabus)
            || !m_keys.levelMap.contains(level))
            continue;
        m_query.bindInt(QStringLiteral("USER_NUM"), m_keys.userMap.value(user));
        m_query.bindInt(QStringLiteral("TOPIC_NUM"), progress.valueIntAt(1));
        m_query.bindInt(QStringLiteral("SYLLABUS_NUM"), m_keys.syllabusMap.value(syllabus));
        m_query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), m_keys.levelMap.value(level));
        exec(m_query, m_result, tr("Cannot execute insert progress"));
    }

    TSqlQuery stats(oldDatabase);
    execText(stats, m_result,
            QStringLiteral("select LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
                           "PRAC_CORRECT, TIME_SPENT from G_STATS"),
            tr("Cannot execute select old stats"));
    // Replaces the progress insert in m_query, so it has to wait until the loop above has
    // finished.
    prepare(m_query, m_result,
            QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                           "PRAC_ATTEMPTED, PRAC_CORRECT, TIME_SPENT_MSECS) values "
                           "(:LEVEL_DEF_NUM, :USER_NUM, :STATS_DATE, :PRAC_ATTEMPTED, "
                           ":PRAC_CORRECT, :TIME_SPENT_MSECS)"),
            tr("Cannot prepare insert stats"));
    while (stats.next()) {
        QCoreApplication::processEvents();
        const int level = stats.valueIntAt(0);
        const int user = stats.valueIntAt(1);
        // Statistics name no syllabus, so user and level are enough. A statistics row can thus be
        // copied where the progress row for the same level was dropped for its syllabus.
        if (!m_keys.userMap.contains(user) || !m_keys.levelMap.contains(level))
            continue;
        m_query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), m_keys.levelMap.value(level));
        m_query.bindInt(QStringLiteral("USER_NUM"), m_keys.userMap.value(user));
        m_query.bindValue(QStringLiteral("STATS_DATE"), stats.value(2));
        m_query.bindValue(QStringLiteral("PRAC_ATTEMPTED"), stats.value(3));
        m_query.bindValue(QStringLiteral("PRAC_CORRECT"), stats.value(4));
        m_query.bindValue(QStringLiteral("TIME_SPENT_MSECS"), stats.value(5));
        exec(m_query, m_result, tr("Cannot execute insert stats"));
    }
}

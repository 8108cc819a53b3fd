// The visibility conditions that the course lists and the course and test
// reports append to their where clauses, and the lists of the courses and
// tests in which a user has results.

#include "data/courses/courselist.h"

#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"

namespace {

// Builds SQL text that a caller appends to a where clause it has already begun, and runs one
// shared select for the lists of courses and tests with results. Both list filters go through
// visibilityClause and differ in the key column they pass. Both "done by" readers go through
// readCoursesWithResults with a key column, a type and the condition taken from the current cloud
// program entry. Values are spliced in as text, not bound, so aliases and columns must be fixed
// names from the code.
constexpr int clauseCountryLength = 2;

// The code goes between quotes into SQL that reports reuse: only two
// letters A to Z pass, upper-cased; anything else is no country.
QString clauseCountryCode(const QString &code)
{
    // Upper-casing comes before the length test because it can change the length of a text; the
    // test then measures exactly what is returned. "de" gives "DE", while "d1" and "deu" give an
    // empty string.
    const QString upper = code.toUpper();
    if (upper.size() != clauseCountryLength)
        return QString();
    for (const QChar c : upper) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return QString();
    }
    return upper;
}

QString visibilityClause(const QString &alias, const QString &column, const QString &countryCode,
                         int appNum, int userNum)
{
    // SQL's between includes both ends, so the first and last reserved numbers are themselves kept
    // out.
    QString clause = QStringLiteral(" and (%1 not between %2 and %3)")
                         .arg(column)
                         .arg(TCourse::firstReservedNumber)
                         .arg(TCourse::lastReservedNumber);
    if (appNum != TApplicationIdentity::webApplication) {
        // A course without country rows passes for every country; one with rows passes when one of
        // them matches. The column marker occurs twice, and both places are filled by the single
        // arg call.
        clause += QStringLiteral(" and (%2 not in (select distinct gcc.course_num from "
                                 "g_course_country gcc)      or %2 in (select gcc.course_num "
                                 "from g_course_country gcc where gcc.country = '%1'))")
                      .arg(clauseCountryCode(countryCode), column);
        // The admin and all-topics applications skip the hidden flag and the application number,
        // but the country condition above still binds them.
        if (appNum != TApplicationIdentity::adminApplication
            && appNum != TApplicationIdentity::allTopicsApplication) {
            clause += QStringLiteral(" and (%1.hidden = 0)").arg(alias);
            clause += QStringLiteral(" and %1.APP_NUM = %2").arg(alias).arg(appNum);
        }
    }
    // Stands outside the application test, so the web application gets it too; there it is the one
    // condition besides the reserved band.
    if (userNum > 0)
        clause += QStringLiteral(" and (%1 in (select udc.course_num from "
                                 "VIEW_USERS_DISTINCT_COURSES udc where udc.user_num = %2))")
                      .arg(column)
                      .arg(userNum);
    return clause;
}

// The cloud login's program entry may limit the built-in courses and tests
// to those of its content packs; condition is what it appends.
bool readCoursesWithResults(TTaskResult &result, const QSqlDatabase &database,
                            TIntTextList &out, int userNum, const QString &keyColumn,
                            int courseType, const QString &condition)
{
    out.clear();
    TSqlQuery query(database);
    // The condition lands between the type test and the order by, so it must be empty or start
    // with its own "and". Distinct folds a user's several rows for one course into one.
    if (!query.exec(result, QStringLiteral("select distinct t.COURSE_NUM, t.COURSE_NAME from "
                                           "g_course t, v_course_user cu where t.COURSE_NUM = "
                                           "%4 and cu.USER_NUM = %1 and t.COURSE_TYPE = %2 %3 "
                                           "order by upper(t.SORT_KEY), UPPER(t.COURSE_NAME)")
                                .arg(userNum)
                                .arg(courseType)
                                .arg(condition, keyColumn)))
        return false;
    while (query.next())
        out.append(TIntText(query.valueIntAt(0), query.valueStringAt(1)));
    return true;
}

} // namespace

QString TCourseList::courseListFilter(const QString &alias, const QString &countryCode,
                                        int appNum, int userNum)
{
    return visibilityClause(alias, alias + QStringLiteral(".course_num"), countryCode, appNum,
                            userNum);
}

// The comparison is case-sensitive: alias "v" gives v.test_num, any other, such as "t", gives
// t.course_num.
QString TCourseList::testListFilter(const QString &alias, const QString &countryCode,
                                      int appNum, int userNum)
{
    // The report views of tests name their key test_num.
    const QString key = alias == QLatin1String("v") ? QStringLiteral(".test_num")
                                                     : QStringLiteral(".course_num");
    return visibilityClause(alias, alias + key, countryCode, appNum, userNum);
}

bool TCourseList::coursesDoneBy(TTaskResult &result, const QSqlDatabase &database,
                                TIntTextList &out, int userNum)
{
    const TCloudProgramEntry &program = TProgramSettings::instance()->currentCloudProgram;
    return readCoursesWithResults(result, database, out, userNum,
                                  QStringLiteral("cu.COURSE_NUM"), TCourse::CourseType,
                                  program.courseFilterSql(QStringLiteral("t.course_num")));
}

bool TCourseList::testsDoneBy(TTaskResult &result, const QSqlDatabase &database,
                              TIntTextList &out, int userNum)
{
    const TCloudProgramEntry &program = TProgramSettings::instance()->currentCloudProgram;
    // The user's rows are matched on cu.TEST_NUM, but the program filter still names t.course_num,
    // because tests are rows of g_course as well.
    return readCoursesWithResults(result, database, out, userNum, QStringLiteral("cu.TEST_NUM"),
                                  TCourse::TestType,
                                  program.testFilterSql(QStringLiteral("t.course_num")));
}

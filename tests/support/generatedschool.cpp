/*
 * Composes Firebird EXECUTE BLOCK texts that fill a school with rows; it runs none of them itself.
 * The block from statement() makes the class and its students and must be run first, since the
 * others pick the students by class number or count through the same user numbers. The values come
 * from loop counters through MOD, so a given size yields the same rows each time.
 */
#include "support/generatedschool.h"

#include "data/db/database.h"
#include "data/session/user.h"

namespace {

// Shared by statement() and loginName(), so that the names handed to tests match those in the
// database.
const QString loginPrefix = QStringLiteral("gen");

} // namespace

GeneratedSchool::GeneratedSchool(int students, int resultsPerStudent)
    : m_students(students), m_resultsPerStudent(resultsPerStudent)
{
}

// The outer loop counts students from 0 in U, the inner one their results in N. For U = 2 and N =
// 5 the row is dated 8 September, with 12 attempted, 7 correct, 11 of 20 complex ones correct and
// 67000 ms spent. Attempts run from 10 to 16 and correct answers from 0 to 10, so correct never
// exceeds attempted. Sorting by the remainder of 97 puts levels 97 apart side by side, and the
// level number settles ties. With fewer levels than asked for, a student simply gets fewer
// results.
QString GeneratedSchool::statement() const
{
    // The levels are taken in an order that interleaves the topics, so that
    // every student practises many topics.
    return QStringLiteral(
               "EXECUTE BLOCK AS\n"
               "  DECLARE U INTEGER = 0;\n"
               "  DECLARE N INTEGER;\n"
               "  DECLARE L INTEGER;\n"
               "BEGIN\n"
               "  INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (%1, 'Generated');\n"
               "  WHILE (U < %3) DO\n"
               "  BEGIN\n"
               "    INSERT INTO G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME, CLASS_NUM)\n"
               "      VALUES (%2 + :U, '%5' || :U, 'First' || :U, 'Last' || :U, %1);\n"
               "    N = 0;\n"
               "    FOR SELECT FIRST %4 LEVEL_DEF_NUM FROM G_LEVEL\n"
               "          WHERE SYLLABUS_NUM IS NOT NULL\n"
               "          ORDER BY MOD(LEVEL_DEF_NUM, 97), LEVEL_DEF_NUM\n"
               "        INTO :L\n"
               "    DO\n"
               "    BEGIN\n"
               "      INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED,\n"
               "          PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, TIME_SPENT_MSECS)\n"
               "        VALUES (:L, %2 + :U, DATEADD(MOD(:U + :N, 60) DAY TO DATE '2026-09-01'),\n"
               "          10 + MOD(:U, 7), MOD(:U + :N, 11), 20, MOD(:U * 3 + :N, 21),\n"
               "          1000 * (30 + MOD(:N * 7 + :U, 90)));\n"
               "      N = N + 1;\n"
               "    END\n"
               "    U = U + 1;\n"
               "  END\n"
               "END")
        .arg(classNum)
        .arg(firstUserNum)
        .arg(m_students)
        .arg(m_resultsPerStudent)
        .arg(loginPrefix);
}

// The password is hashed once and every student gets the same encoding. The hash is filled in
// last, so nothing in it can be taken for a placeholder.
QStringList GeneratedSchool::statementsWithLogins(const QString &password) const
{
    // An Argon2 encoding holds no quote.
    const QString logins = QStringLiteral(
                               "EXECUTE BLOCK AS\n"
                               "BEGIN\n"
                               "  INSERT INTO G_USER_PASSWORD (USER_NUM, PASS_WORD)\n"
                               "    SELECT USER_NUM, '%3' FROM G_USER WHERE CLASS_NUM = %1;\n"
                               "  INSERT INTO G_USER_APP (USER_NUM, APP_NUM)\n"
                               "    SELECT USER_NUM, %2 FROM G_USER WHERE CLASS_NUM = %1;\n"
                               "END")
                               .arg(classNum)
                               .arg(TUser::ThisApplication)
                               .arg(TDatabase::assignedPasswordHash(password));
    // The order matters: the second block selects the students that the first one inserts.
    return {statement(), logins};
}

// Messages are numbered upward from firstMessageNum and dated a day apart, so M = 3 falls on 4
// September at 08:00. Each is linked to this program and to every student of the class: 50
// messages for 200 students make 10000 rows in G_USER_MESSAGE. Run before statement(), it would
// find no students to link.
QString GeneratedSchool::messagesStatement(int messages) const
{
    // A text of a few lines, as a notice to the school has.
    return QStringLiteral(
               "EXECUTE BLOCK AS\n"
               "  DECLARE M INTEGER = 0;\n"
               "BEGIN\n"
               "  WHILE (M < %3) DO\n"
               "  BEGIN\n"
               "    INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE,\n"
               "        MESSAGE_TEXT, MESSAGE_CREATED_UTC, DELIVER_TYPE)\n"
               "      VALUES (%1 + :M, 'Notice ' || :M, 'To every student ' || :M,\n"
               "        RPAD('The choir rehearses on Friday. ', 300, 'Bring your part. '),\n"
               "        DATEADD(:M DAY TO TIMESTAMP '2026-09-01 08:00:00'), 0);\n"
               "    INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (%1 + :M, %4);\n"
               "    INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM)\n"
               "      SELECT USER_NUM, %1 + :M FROM G_USER WHERE CLASS_NUM = %2;\n"
               "    M = M + 1;\n"
               "  END\n"
               "END")
        .arg(firstMessageNum)
        .arg(classNum)
        .arg(messages)
        .arg(TUser::ThisApplication);
}

// Makes one course and then a result for each student, attempt and entry: 3 students, 2 attempts
// and 4 entries give 24 rows. Attempts and entries count from 1 and students from 0, so student 0
// makes the first attempt on 2 September. All entries of one attempt share its date. The students
// are not looked up but numbered from firstUserNum, which must match what statement() inserted.
QString GeneratedSchool::courseResultsStatement(int entries, int attempts) const
{
    // The student's course user is numbered as the student.
    return QStringLiteral(
               "EXECUTE BLOCK AS\n"
               "  DECLARE U INTEGER = 0;\n"
               "  DECLARE A INTEGER;\n"
               "  DECLARE E INTEGER;\n"
               "BEGIN\n"
               "  INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME)\n"
               "    VALUES (%1, 0, %6, 'Generated course');\n"
               "  WHILE (U < %3) DO\n"
               "  BEGIN\n"
               "    INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM,\n"
               "        LAST_ATTEMPT_NUM)\n"
               "      VALUES (%2 + :U, %2 + :U, %1, %5);\n"
               "    A = 1;\n"
               "    WHILE (A <= %5) DO\n"
               "    BEGIN\n"
               "      E = 1;\n"
               "      WHILE (E <= %4) DO\n"
               "      BEGIN\n"
               "        INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM,\n"
               "            ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, DRILL_CORRECT,\n"
               "            DRILL_ATTEMPTED,\n"
               "            TIME_SPENT_MSECS)\n"
               "          VALUES (%2 + :U, :A, :E, 1,\n"
               "            DATEADD(MOD(:U + :A, 60) DAY TO TIMESTAMP '2026-09-01 09:00:00'),\n"
               "            MOD(:U + :E, 11), 10, 1000 * (30 + MOD(:E * 7 + :U, 90)));\n"
               "        E = E + 1;\n"
               "      END\n"
               "      A = A + 1;\n"
               "    END\n"
               "    U = U + 1;\n"
               "  END\n"
               "END")
        .arg(courseNum)
        .arg(firstUserNum)
        .arg(m_students)
        .arg(entries)
        .arg(attempts)
        .arg(TUser::ThisApplication);
}

// Joins prefix and place just as the SQL does, so student 12 is "gen12". The place is not checked
// against the size of the school.
QString GeneratedSchool::loginName(int student)
{
    return loginPrefix + QString::number(student);
}

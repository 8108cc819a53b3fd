#include "support/reportseedschool.h"

#include <QString>

// The figures below are worked out by hand; the result report tests check
// the reports against them and against their own queries of these rows.
//
// Practice (G_STATS; percentages cut, not rounded; minutes rounded up from
// 59 s):
//   student  day         level (syllabus, topic)     asked right  parts right  time
//   ann      2026-11-03  Brass Steps (brass, 201)      10    8     20    15      60 s
//   ann      2026-12-05  seed 20101 (15, 201)          10    5     10     4     120 s
//   bjorn    2026-11-10  Brass Names (brass, 202)       4    4      8     8      30 s
//   bjorn    2026-12-12  Brass Steps (brass, 201)       5    1      5     1      45 s
//   cara     2026-12-01  seed 20101 (15, 201)          20   18     20    17     300 s
//   dev      2026-11-20  Brass Leaps (brass, 201)      10    3     10     2      90 s
//   eve      2026-11-25  seed 20101 (15, 201)           6    3     12     9      59 s
//   eve      2026-12-20  Brass Singing (brass, 203)     4    2      4     3      61 s
// Overall, every date: ann 20/13 65%, 30/19 63%, 3 min; bjorn 9/5 55%,
// 13/9 69%, 2 min; cara 20/18 90%, 20/17 85%, 5 min; dev 10/3 30%, 10/2
// 20%, 2 min; eve 10/5 50%, 16/12 75%, 2 min. November only: ann 80% and
// 75%, bjorn 100% and 100%, dev 30% and 20%, eve 50% and 75%.
//
// The winter test (two entries of 10 and 5 questions, a mark each, 15
// marks), dated by the last result:
//   ann   1  2026-12-02  completed    6/10 (parts 5/10), 5/5 (4/5)  11 and 9 of 15 marks
//                                     73.33% and 60.00%
//   ann   2  2026-12-09  unfinished   4/4 (4/4) and no second entry: 4 of 15 marks
//                                     (26.67%) against all questions, 4 of 4 (100%)
//                                     against those attempted
//   ann   3  2026-12-16  timed out    9/10 (9/10), 1/2 (1/2): 10 and 10 of 15, 66.67%
//   bjorn 1  2026-12-03  completed    3/10 (2/10), 2/5 (2/5): 5 and 4 of 15, 33.33%, 26.67%
//   dev   1  2026-12-04  completed    10/10 (10/10), 4/5 (3/5): 14 and 13 of 15, 93.33%,
//                                     86.67%
//   eve   1  2026-12-21  completed inside the ear course: 7/10 (7/10), 5/5 (5/5): 12 and
//                                     12 of 15, 80.00%
// ann's best detailed attempt is 3, best by questions 1, worst 2 either way
// (best 2 when unfinished attempts count against the questions attempted);
// combined: 25 and 23 of 45 marks, 55.56% and 51.11%. Not attempting: cara
// (brass) and finn (choir); eve took it inside the course only. ann also
// has a result of 2026-10-15 in the reserved placement test, which no test
// report lists.
//
// The ear course (lesson, display, drill of 6 questions, drill of 4, the
// winter test), given to the choir, taken by eve:
//   attempt 1  2026-12-10  lesson, display, drill 6/4: 3 of 5 entries, 60%, not completed
//   attempt 2  2026-12-21  every entry, drills 6/6 and 4/3, test 15/12: 100%, completed
//
// Logins: everyone on 2026-12-18 but finn, who never logged in.

namespace {

const QString seedLevel = QStringLiteral(
    "(SELECT FIRST 1 LEVEL_DEF_NUM FROM G_LEVEL WHERE SYLLABUS_NUM = 15 AND TOPIC_NUM = 201 "
    "ORDER BY LEVEL_SEQ_NUM, LEVEL_DEF_NUM)");

QStringList practiceRows()
{
    const QString row = QStringLiteral(
        "insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
        "COMPLEX_EXPECTED, COMPLEX_CORRECT, TIME_SPENT_MSECS) values (%1, %2, '%3', %4, %5, %6, "
        "%7, %8)");
    const QString brassSteps = QString::number(ReportSeedSchool::firstLevel);
    const QString brassLeaps = QString::number(ReportSeedSchool::firstLevel + 1);
    const QString brassNames = QString::number(ReportSeedSchool::firstLevel + 2);
    const QString brassSinging = QString::number(ReportSeedSchool::firstLevel + 3);
    const auto stats = [&row](const QString &level, int user, const char *day, int asked,
                              int right, int parts, int partsRight, int msecs) {
        return row.arg(level)
            .arg(user)
            .arg(QLatin1String(day))
            .arg(asked)
            .arg(right)
            .arg(parts)
            .arg(partsRight)
            .arg(msecs);
    };
    return {stats(brassSteps, ReportSeedSchool::ann, "2026-11-03", 10, 8, 20, 15, 60000),
            stats(seedLevel, ReportSeedSchool::ann, "2026-12-05", 10, 5, 10, 4, 120000),
            stats(brassNames, ReportSeedSchool::bjorn, "2026-11-10", 4, 4, 8, 8, 30000),
            stats(brassSteps, ReportSeedSchool::bjorn, "2026-12-12", 5, 1, 5, 1, 45000),
            stats(seedLevel, ReportSeedSchool::cara, "2026-12-01", 20, 18, 20, 17, 300000),
            stats(brassLeaps, ReportSeedSchool::dev, "2026-11-20", 10, 3, 10, 2, 90000),
            stats(seedLevel, ReportSeedSchool::eve, "2026-11-25", 6, 3, 12, 9, 59000),
            stats(brassSinging, ReportSeedSchool::eve, "2026-12-20", 4, 2, 4, 3, 61000)};
}

// One run of an entry: questions asked and right, detailed parts and parts
// right, how the run ended (5: the test timed out) and its day.
QString resultRow(int place, int attempt, int entry, int asked, int right, int parts,
                  int partsRight, int action, const char *day)
{
    return QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                          "ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, DRILL_ATTEMPTED, "
                          "DRILL_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, TIME_SPENT_MSECS, "
                          "ENTRY_ACTION) values (%1, %2, %3, 1, '%4 10:00:00', %5, %6, %7, %8, "
                          "%9, %10)")
        .arg(place)
        .arg(attempt)
        .arg(entry)
        .arg(QLatin1String(day))
        .arg(asked)
        .arg(right)
        .arg(parts)
        .arg(partsRight)
        .arg(asked * 6000)
        .arg(action);
}

QString placeRow(int place, int user, const QString &course, const QString &entry,
                 const QString &test)
{
    return QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, "
                          "COURSE_ENTRY_NUM, TEST_NUM) values (%1, %2, %3, %4, %5)")
        .arg(place)
        .arg(user)
        .arg(course, entry, test);
}

QStringList testRows()
{
    const QString winter = QString::number(ReportSeedSchool::winterTest);
    const QString none = QStringLiteral("null");
    return {QStringLiteral("update G_COURSE set RETAKE = 3 where COURSE_NUM = %1").arg(winter),
            placeRow(2000001, ReportSeedSchool::ann, none, none, winter),
            placeRow(2000002, ReportSeedSchool::bjorn, none, none, winter),
            placeRow(2000003, ReportSeedSchool::dev, none, none, winter),
            placeRow(2000004, ReportSeedSchool::ann, none, none,
                     QString::number(ReportSeedSchool::reservedTest)),
            resultRow(2000004, 1, 1, 1, 1, 1, 1, 0, "2026-10-15"),
            resultRow(2000001, 1, 1, 10, 6, 10, 5, 0, "2026-12-02"),
            resultRow(2000001, 1, 2, 5, 5, 5, 4, 0, "2026-12-02"),
            resultRow(2000001, 2, 1, 4, 4, 4, 4, 0, "2026-12-09"),
            resultRow(2000001, 3, 1, 10, 9, 10, 9, 0, "2026-12-16"),
            resultRow(2000001, 3, 2, 2, 1, 2, 1, 5, "2026-12-16"),
            resultRow(2000002, 1, 1, 10, 3, 10, 2, 0, "2026-12-03"),
            resultRow(2000002, 1, 2, 5, 2, 5, 2, 0, "2026-12-03"),
            resultRow(2000003, 1, 1, 10, 10, 10, 10, 0, "2026-12-04"),
            resultRow(2000003, 1, 2, 5, 4, 5, 3, 0, "2026-12-04")};
}

QStringList courseRows()
{
    const int ear = ReportSeedSchool::earCourse;
    const QString winter = QString::number(ReportSeedSchool::winterTest);
    const QString entry = QStringLiteral(
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) "
        "values (%1, %2, %3, '%4', %5)");
    const QString drill = QStringLiteral(
        "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) "
        "values (%1, %2, %3, %4)");
    const QString none = QStringLiteral("null");
    return {QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, "
                           "SORT_KEY, RETAKE) values (%1, 0, 1, 'Ear Course', 'E', 3)")
                .arg(ear),
            QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, %2)")
                .arg(ear)
                .arg(ReportSeedSchool::choirClass),
            entry.arg(ear).arg(1).arg(1).arg(QStringLiteral("Listening first")).arg(none),
            entry.arg(ear).arg(2).arg(3).arg(QStringLiteral("Well done")).arg(none),
            entry.arg(ear).arg(3).arg(0).arg(QStringLiteral("Leaps")).arg(none),
            entry.arg(ear).arg(4).arg(0).arg(QStringLiteral("Seed intervals")).arg(none),
            entry.arg(ear).arg(5).arg(2).arg(QStringLiteral("The winter test")).arg(winter),
            drill.arg(ear).arg(3).arg(6).arg(ReportSeedSchool::firstLevel + 1),
            drill.arg(ear).arg(4).arg(4).arg(seedLevel),
            placeRow(2000011, ReportSeedSchool::eve, QString::number(ear), none, none),
            placeRow(2000012, ReportSeedSchool::eve, QString::number(ear), QStringLiteral("5"),
                     winter),
            resultRow(2000011, 1, 1, 0, 0, 0, 0, 0, "2026-12-10"),
            resultRow(2000011, 1, 2, 0, 0, 0, 0, 0, "2026-12-10"),
            resultRow(2000011, 1, 3, 6, 4, 6, 4, 0, "2026-12-10"),
            resultRow(2000011, 2, 1, 0, 0, 0, 0, 0, "2026-12-21"),
            resultRow(2000011, 2, 2, 0, 0, 0, 0, 0, "2026-12-21"),
            resultRow(2000011, 2, 3, 6, 6, 6, 6, 0, "2026-12-21"),
            resultRow(2000011, 2, 4, 4, 3, 4, 3, 0, "2026-12-21"),
            resultRow(2000011, 2, 5, 15, 12, 15, 12, 0, "2026-12-21"),
            resultRow(2000012, 1, 1, 10, 7, 10, 7, 0, "2026-12-21"),
            resultRow(2000012, 1, 2, 5, 5, 5, 5, 0, "2026-12-21")};
}

QStringList loginRows()
{
    return {QStringLiteral("update G_USER set LAST_LOGIN_TIME = '2026-12-18 09:30:00' where "
                           "USER_NUM between %1 and %2 and USER_NUM <> %3")
                .arg(ReportSeedSchool::firstStudent)
                .arg(ReportSeedSchool::firstStudent + ReportSeedSchool::students - 1)
                .arg(ReportSeedSchool::finn)};
}

} // namespace

QStringList ReportSeedSchool::resultStatements()
{
    return practiceRows() + testRows() + courseRows() + loginRows();
}

/*
 * Builds the rows of the school as SQL text: the helpers fill insert templates through
 * QString::arg and return lists, which statements() joins in the order they are to run. Nothing
 * here touches a database. What links the lists is the numbers declared as constants in the class,
 * by which a row in one list names a class, level, user or test from another. Text goes into the
 * SQL as it stands, so apostrophes in names are written doubled, and a value that may be null has
 * to bring its own quotes.
 */
#include "support/reportseedschool.h"

#include <QString>

namespace {

QStringList schoolClasses()
{
    // Each arg() call replaces the lowest-numbered marker left, so the calls must follow the
    // column order; arg(a, b) fills the next two at once. The brass class becomes 1000101,
    // 1000201, 'B-1', 'Brass d''Or', null, 1, 0, 1, 0: RETRYWRONG and USE_SOLFEGE on, USE_GUITAR
    // and HIDDEN off. USER_NUM stays null until schoolUsers() sets the teacher.
    const QString row = QStringLiteral(
        "insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, EXTERNAL_ID, CLASS_NAME, USER_NUM, "
        "RETRYWRONG, USE_GUITAR, USE_SOLFEGE, HIDDEN) values (%1, %2, '%3', '%4', %5, %6, %7, "
        "%8, %9)");
    // G_CLASS names one syllabus for a class, while this table can list several. The choir lists
    // the hidden syllabus beside the seed's, so the data has a visible class that uses a hidden
    // syllabus.
    const QString syllabus =
        QStringLiteral("insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) values (%1, %2)");
    return {row.arg(ReportSeedSchool::brassClass)
                .arg(ReportSeedSchool::brassSyllabus)
                .arg(QStringLiteral("B-1"), QStringLiteral("Brass d''Or"))
                .arg(QStringLiteral("null"))
                .arg(1)
                .arg(0)
                .arg(1)
                .arg(0),
            row.arg(ReportSeedSchool::choirClass)
                .arg(ReportSeedSchool::seedSyllabus)
                .arg(QStringLiteral("C-2"), QStringLiteral("Chœur Ærø"))
                .arg(QStringLiteral("null"))
                .arg(0)
                .arg(1)
                .arg(0)
                .arg(0),
            row.arg(ReportSeedSchool::hiddenClass)
                .arg(ReportSeedSchool::seedSyllabus)
                .arg(QStringLiteral("S-3"), QStringLiteral("Old Strings"))
                .arg(QStringLiteral("null"))
                .arg(1)
                .arg(1)
                .arg(1)
                .arg(1),
            syllabus.arg(ReportSeedSchool::brassClass).arg(ReportSeedSchool::seedSyllabus),
            syllabus.arg(ReportSeedSchool::brassClass).arg(ReportSeedSchool::brassSyllabus),
            syllabus.arg(ReportSeedSchool::choirClass).arg(ReportSeedSchool::seedSyllabus),
            syllabus.arg(ReportSeedSchool::choirClass).arg(ReportSeedSchool::hiddenSyllabus),
            syllabus.arg(ReportSeedSchool::hiddenClass).arg(ReportSeedSchool::seedSyllabus)};
}

// The teacher and the students in number order, each with a stored
// password that no report may show and an e-mail address.
QStringList schoolUsers()
{
    struct User
    {
        const char *login;
        // A nullptr in either name means the user has none and ends up as SQL null, not as empty
        // text.
        const char *first;
        const char *last;
        int access;
        int classNum;
        int voice;
    };
    // The order matters, because the loop below numbers the users by position and the constants
    // ann to finn count on it: ann, the second row, gets 1000311 and finn, the seventh, 1000316. A
    // student put in between would shift the later ones away from the results stored for them. Add
    // new students after hana and raise the students constant with them.
    const User users[] = {{"obrien", "Tess", "O''Brien", 1, ReportSeedSchool::brassClass, 2},
                          {"ann", "Ann", "Lee", 0, ReportSeedSchool::brassClass, 3},
                          {"bjorn", "Björn", "Ångström", 0, ReportSeedSchool::brassClass, 0},
                          {"cara", "Cara", "O''Neil", 0, ReportSeedSchool::brassClass, 2},
                          {"dev", "Dev", nullptr, 0, ReportSeedSchool::choirClass, 1},
                          {"eve", "Ève", "Dupré", 0, ReportSeedSchool::choirClass, 3},
                          {"finn", nullptr, "Finnegan", 0, ReportSeedSchool::choirClass, 0},
                          {"gus", "Gus", "Hale", 0, ReportSeedSchool::hiddenClass, 1},
                          {"hana", "Hana", "Sato", 0, 1, 3}};
    // The quotes are added here because a null inside quotes would be stored as a word. Ann's last
    // name gives 'Lee', Dev's gives null. The names are decoded as UTF-8 for letters such as Å;
    // the logins are plain ASCII, so QLatin1String does for them.
    const auto text = [](const char *value) {
        return value ? QLatin1Char('\'') + QString::fromUtf8(value) + QLatin1Char('\'')
                     : QStringLiteral("null");
    };
    QStringList rows;
    int userNum = ReportSeedSchool::teacher;
    for (const User &user : users) {
        rows << QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, "
                               "LAST_NAME, USER_ACCESS, CLASS_NUM, VOICETYPE, PASS_WORD) values "
                               "(%1, '%2', %3, %4, %5, %6, %7, 'stored-hash-%2')")
                    .arg(userNum)
                    .arg(QLatin1String(user.login), text(user.first), text(user.last))
                    .arg(user.access)
                    .arg(user.classNum)
                    .arg(user.voice)
             << QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, %2)")
                    .arg(userNum)
                    .arg(user.classNum)
             << QStringLiteral("update G_USER_PERSONAL set EMAIL = '%1@school.test', "
                               "EXTERNAL_ID = 'X%2' where USER_NUM = %2")
                    .arg(QLatin1String(user.login))
                    .arg(userNum);
        // The teacher's number lies apart from the students': 1000301 is followed by 1000311, and
        // from there it goes up by one to 1000318 for hana.
        userNum = userNum == ReportSeedSchool::teacher ? ReportSeedSchool::firstStudent
                                                       : userNum + 1;
    }
    // The second class of bjorn is recorded in G_USER_CLASS only. His CLASS_NUM in G_USER remains
    // the brass class, so a query on that column alone misses him in the choir. The update after
    // it leaves out the hidden class, which keeps a null teacher.
    rows << QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, %2)")
                .arg(ReportSeedSchool::twoClassStudent)
                .arg(ReportSeedSchool::choirClass)
         // The classes are made before their teacher.
         << QStringLiteral("update G_CLASS set USER_NUM = %1 where CLASS_NUM in (%2, %3)")
                .arg(ReportSeedSchool::teacher)
                .arg(ReportSeedSchool::brassClass)
                .arg(ReportSeedSchool::choirClass);
    return rows;
}

// The syllabi and their levels (descriptions naming note values).
QStringList schoolSyllabi()
{
    const QString options = QStringLiteral(
        "insert into G_DRILL_OPTIONS (DRILL_OPTIONS_NUM, RHYTHM_US, RHYTHM_UK, INSTRUMENT_NUMBER, "
        "RANDOM_INSTRUMENT) values (%1, %2, %3, %4, %5)");
    // The marker %1 is used twice: a syllabus takes its own number as its DRILL_OPTIONS_NUM as
    // well. The options row of the same number therefore comes earlier in the list.
    const QString syllabus = QStringLiteral(
        "insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_DESC, COPYRIGHT_MESSAGE, "
        "HIDDEN, DRILL_OPTIONS_NUM) values (%1, '%2', '%3', '%4', %5, %1)");
    // LEVEL_SEQ_NUM counts within one topic of a syllabus: Brass Steps and Brass Leaps are 1 and 2
    // in topic 201, and Brass Names starts again at 1 in topic 202.
    const QString level = QStringLiteral(
        "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, "
        "LEVEL_DESC) values (%1, %2, %3, %4, '%5', '%6')");
    const int brass = ReportSeedSchool::brassSyllabus;
    const int hidden = ReportSeedSchool::hiddenSyllabus;
    // The class settings, the drills and the results find levels by their offset from this number,
    // for example + 1 for Brass Leaps and + 2 for Brass Names. A new level should take the next
    // free offset, + 5, so that those rows keep their meaning.
    const int first = ReportSeedSchool::firstLevel;
    // The brass syllabus has RHYTHM_UK set and the hidden one RHYTHM_US. The duration marks in
    // double brackets are stored as written, not turned into words here.
    return {options.arg(brass).arg(0).arg(1).arg(57).arg(0),
            options.arg(hidden).arg(1).arg(0).arg(1).arg(1),
            syllabus.arg(brass)
                .arg(QStringLiteral("Brass d''Or Syllabus"),
                     QStringLiteral("Levels for the brass players"),
                     QStringLiteral("© Brass d''Or"))
                .arg(0),
            syllabus.arg(hidden)
                .arg(QStringLiteral("Ålborg Retired"), QStringLiteral("No longer used"),
                     QString())
                .arg(1),
            QStringLiteral("insert into G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY) values (%1, "
                           "'GB')")
                .arg(brass),
            level.arg(first).arg(brass).arg(201).arg(1).arg(
                QStringLiteral("Brass Steps"), QStringLiteral("Two [[duration=8 plural]] to a beat")),
            level.arg(first + 1).arg(brass).arg(201).arg(2).arg(
                QStringLiteral("Brass Leaps"), QStringLiteral("Leaps held for a [[duration=2]]")),
            level.arg(first + 2).arg(brass).arg(202).arg(1).arg(QStringLiteral("Brass Names"),
                                                                QStringLiteral("Name the interval")),
            level.arg(first + 3).arg(brass).arg(203).arg(1).arg(
                QStringLiteral("Brass Singing"), QStringLiteral("Sing a [[duration=4]] apart")),
            level.arg(first + 4).arg(hidden).arg(201).arg(1).arg(QStringLiteral("Hidden Level"),
                                                                 QStringLiteral("Unused"))};
}

// The classes' levels and topic settings in the syllabi.
QStringList schoolClassSettings()
{
    // The level marker has no quotes, so it takes a number or the text NULL, as in the hidden
    // class's row for topic 203. Where a level is given, the topic and syllabus beside it are that
    // level's own: first + 1 is Brass Leaps, in topic 201 of the brass syllabus.
    const QString classLevel = QStringLiteral(
        "insert into G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) values "
        "(%1, %2, %3, %4)");
    // The brass class has an active topic (201 with 85) and an inactive one (203 with 80), so both
    // values of TOPIC_ACTIVE occur. Its topic 202 has a level above but no row here.
    const QString classTopic = QStringLiteral(
        "insert into G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, PERC_UP, TOPIC_ACTIVE) values (%1, %2, "
        "%3, %4)");
    const int brass = ReportSeedSchool::brassSyllabus;
    const int hidden = ReportSeedSchool::hiddenSyllabus;
    const int first = ReportSeedSchool::firstLevel;
    return {classLevel.arg(ReportSeedSchool::brassClass).arg(201).arg(brass).arg(first + 1),
            classLevel.arg(ReportSeedSchool::brassClass).arg(202).arg(brass).arg(first + 2),
            classLevel.arg(ReportSeedSchool::choirClass).arg(201).arg(hidden).arg(first + 4),
            classLevel.arg(ReportSeedSchool::hiddenClass).arg(203).arg(brass).arg(QStringLiteral("NULL")),
            classTopic.arg(ReportSeedSchool::brassClass).arg(201).arg(85).arg(1),
            classTopic.arg(ReportSeedSchool::brassClass).arg(203).arg(80).arg(0),
            classTopic.arg(ReportSeedSchool::choirClass).arg(202).arg(75).arg(1)};
}

// Tests (type 1) and courses (type 0) with their classes, timeslots,
// countries and entries.
QStringList schoolCourses()
{
    // For the tests, SORT_KEY does not follow the numbers: the German test 1000403 has key A and
    // the winter test 1000401 key B, so sorting by one or the other gives a different order.
    const QString course = QStringLiteral(
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, SORT_KEY, HIDDEN, "
        "RESUME, TEST_TELLANSWER, COPYRIGHT_MESSAGE) values (%1, %2, %3, '%4', '%5', %6, %7, %8, "
        "'%9')");
    const QString assigned =
        QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, %2)");
    const QString country =
        QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (%1, '%2')");
    // The date and time markers are unquoted because each may be null. In the rows below, type 0
    // has a start date and times, type 1 a start and end date without times, and type 2 times
    // without dates. The winter test's slot 2 is inserted before slot 1, so reading them in order
    // takes a sort by TIMESLOT_SEQ.
    const QString slot = QStringLiteral(
        "insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK, "
        "START_DATE, END_DATE, START_TIME_FROM, START_TIME_TO) values (%1, %2, %3, %4, %5, %6, "
        "%7, %8)");
    // An entry of type 0 has a null TEST_NUM and a matching drill row with the same course and
    // entry number; the entry of type 2 names a test instead and has no drill row.
    const QString entry = QStringLiteral(
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) "
        "values (%1, %2, %3, '%4', %5)");
    const QString drill = QStringLiteral(
        "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) "
        "values (%1, %2, %3, %4)");
    const int winter = ReportSeedSchool::winterTest;
    const int summer = ReportSeedSchool::summerCourse;
    const int first = ReportSeedSchool::firstLevel;
    // Courses come first, then the rows that carry their numbers, and the winter test stands
    // before the summer course entry that points to it. Its drills ask 10 and 5 questions, 15 in
    // all, a total the hand-worked result figures rest on.
    return {course.arg(winter).arg(1).arg(1).arg(QStringLiteral("Test d''Hiver"), QStringLiteral("B"))
                .arg(0).arg(1).arg(1).arg(QStringLiteral("© École")),
            course.arg(ReportSeedSchool::hiddenTest).arg(1).arg(1)
                .arg(QStringLiteral("Hidden Quiz"), QStringLiteral("C")).arg(1).arg(0).arg(0)
                .arg(QString()),
            course.arg(ReportSeedSchool::germanTest).arg(1).arg(1)
                .arg(QStringLiteral("Test für Chöre"), QStringLiteral("A")).arg(0).arg(1).arg(0)
                .arg(QString()),
            course.arg(ReportSeedSchool::otherAppTest).arg(1).arg(2)
                .arg(QStringLiteral("Other Program Test"), QStringLiteral("D")).arg(0).arg(1)
                .arg(1).arg(QString()),
            course.arg(ReportSeedSchool::reservedTest).arg(1).arg(1)
                .arg(QStringLiteral("Reserved Placement"), QStringLiteral("A")).arg(0).arg(1)
                .arg(1).arg(QString()),
            course.arg(summer).arg(0).arg(1).arg(QStringLiteral("Cours d''Été"), QStringLiteral("A"))
                .arg(0).arg(1).arg(1).arg(QStringLiteral("© École")),
            course.arg(ReportSeedSchool::britishCourse).arg(0).arg(1)
                .arg(QStringLiteral("Course for Britain"), QStringLiteral("B")).arg(0).arg(0)
                .arg(1).arg(QString()),
            course.arg(ReportSeedSchool::hiddenCourse).arg(0).arg(1)
                .arg(QStringLiteral("Hidden Course"), QStringLiteral("C")).arg(1).arg(1).arg(1)
                .arg(QString()),
            assigned.arg(winter).arg(ReportSeedSchool::choirClass),
            assigned.arg(winter).arg(ReportSeedSchool::brassClass),
            assigned.arg(ReportSeedSchool::hiddenTest).arg(ReportSeedSchool::brassClass),
            assigned.arg(summer).arg(ReportSeedSchool::choirClass),
            country.arg(ReportSeedSchool::germanTest).arg(QStringLiteral("DE")),
            country.arg(ReportSeedSchool::britishCourse).arg(QStringLiteral("GB")),
            slot.arg(winter).arg(2).arg(2).arg(3).arg(QStringLiteral("null"), QStringLiteral("null"),
                                                      QStringLiteral("'2026-01-01 14:00:00'"),
                                                      QStringLiteral("'2026-01-01 15:30:00'")),
            slot.arg(winter).arg(1).arg(0).arg(1).arg(QStringLiteral("'2026-12-01'"),
                                                      QStringLiteral("null"),
                                                      QStringLiteral("'2026-12-01 09:00:00'"),
                                                      QStringLiteral("'2026-12-01 10:00:00'")),
            slot.arg(summer).arg(1).arg(1).arg(1).arg(QStringLiteral("'2026-06-01'"),
                                                      QStringLiteral("'2026-08-31'"),
                                                      QStringLiteral("null"), QStringLiteral("null")),
            entry.arg(winter).arg(1).arg(0).arg(QStringLiteral("Steps")).arg(QStringLiteral("null")),
            entry.arg(winter).arg(2).arg(0).arg(QStringLiteral("Names")).arg(QStringLiteral("null")),
            drill.arg(winter).arg(1).arg(10).arg(first),
            drill.arg(winter).arg(2).arg(5).arg(first + 2),
            entry.arg(summer).arg(1).arg(0).arg(QStringLiteral("Two [[duration=8 plural]]"))
                .arg(QStringLiteral("null")),
            entry.arg(summer).arg(2).arg(2).arg(QStringLiteral("The winter test")).arg(winter),
            drill.arg(summer).arg(1).arg(8).arg(first)};
}

} // namespace

// Class settings and users follow the classes whose numbers they carry, and the courses come last
// because they name both classes and levels. The rows of resultStatements() refer to users, levels
// and tests made here, so they have to run after these.
QStringList ReportSeedSchool::statements()
{
    // The syllabi first: the classes name them.
    return schoolSyllabi() + schoolClasses() + schoolClassSettings() + schoolUsers()
           + schoolCourses();
}

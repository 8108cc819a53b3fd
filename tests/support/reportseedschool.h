#ifndef TESTS_SUPPORT_REPORTSEEDSCHOOL_H
#define TESTS_SUPPORT_REPORTSEEDSCHOOL_H

#include <QStringList>

// A small school for the report tests, added to a seed copy by its
// statements: three classes (one hidden) beside the seed's default class,
// a teacher and eight students (names with an apostrophe and letters
// beyond ASCII, one without a last name, one without a first name, one in
// two classes), two syllabi of the school's own (one naming note values
// the British way and offered in Great Britain only, one hidden) with
// levels in three topics whose descriptions name note values, the
// classes' syllabi, levels and topic rules, and tests and courses with
// classes, timeslots and entries: one test hidden, one of another
// application, one meant for Germany only and one numbered in the
// reserved range; one course meant for Great Britain only and one hidden.
class ReportSeedSchool
{
public:
    static constexpr int brassClass = 1000101;   // "Brass d'Or"
    static constexpr int choirClass = 1000102;   // "Chœur Ærø"
    static constexpr int hiddenClass = 1000103;  // "Old Strings", hidden
    static constexpr int teacher = 1000301;      // obrien, Tess O'Brien
    static constexpr int firstStudent = 1000311; // ann ... hana, eight in a row
    static constexpr int students = 8;
    static constexpr int twoClassStudent = 1000312; // bjorn, in both classes
    static constexpr int brassSyllabus = 1000201;   // British terms, GB only
    static constexpr int hiddenSyllabus = 1000202;
    static constexpr int seedSyllabus = 15;
    static constexpr int firstLevel = 9100001; // the two syllabi's levels
    static constexpr int winterTest = 1000401; // two classes, two timeslots
    static constexpr int hiddenTest = 1000402;
    static constexpr int germanTest = 1000403;
    static constexpr int otherAppTest = 1000404;
    static constexpr int reservedTest = 900001;
    static constexpr int summerCourse = 1000501; // a drill and a test entry
    static constexpr int britishCourse = 1000502;
    static constexpr int hiddenCourse = 1000503;

    // Each statement to run and commit in turn.
    static QStringList statements();

    // Known results on top of the school (reportseedschoolresults.cpp, with
    // the figures worked out by hand beside them): practice in November and
    // December 2026 for ann, bjorn, cara, dev and eve in the brass and the
    // seed syllabus (finn, gus and hana none); the winter test with RETAKE 3
    // taken by ann three times (completed, unfinished, timed out), by bjorn
    // and dev once, inside the ear course by eve, not by cara and finn; the
    // ear course of a lesson, a display, two drills and the winter test with
    // two attempts by eve; logins of everyone but finn.
    static QStringList resultStatements();
    static constexpr int earCourse = 1000504;
    static constexpr int ann = firstStudent;
    static constexpr int bjorn = firstStudent + 1;
    static constexpr int cara = firstStudent + 2;
    static constexpr int dev = firstStudent + 3;
    static constexpr int eve = firstStudent + 4;
    static constexpr int finn = firstStudent + 5;
};

#endif // TESTS_SUPPORT_REPORTSEEDSCHOOL_H

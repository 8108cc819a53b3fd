#ifndef DRILL_RUNNERS_TESTRESULTSHOOK_H
#define DRILL_RUNNERS_TESTRESULTSHOOK_H

#include <QSharedPointer>

class QString;
class QWidget;
class TClass;
class TSyllabusList;
class TUser;

// When a test ends the runner shows the student's results in the results
// form of the reports, above the runners. The reports install the form
// when the application starts (reports/singletestresultsform.cpp). While
// none is installed no results are shown and the test ends as it does when
// the form is closed.
class TTestResultsHook
{
public:
    // Shows the stored results of the test testNum modally over parent and
    // returns once they are closed. courseNum, courseEntryNum and courseName
    // place a test taken inside a course (0, 0 and empty on its own);
    // scoreDisplay is the test's SCORE_DISPLAY.
    using ShowResults = void (*)(TClass *currentClass, TUser *currentUser,
                                 QSharedPointer<TSyllabusList> syllabi,
                                 const QString &countryCode, int testNum,
                                 const QString &testName, bool testTranslate, int courseNum,
                                 int courseEntryNum, const QString &courseName,
                                 int scoreDisplay, QWidget *parent);

    TTestResultsHook() = delete;

    // Returns the form it replaces.
    static ShowResults install(ShowResults routine);
    static void showResults(TClass *currentClass, TUser *currentUser,
                            QSharedPointer<TSyllabusList> syllabi, const QString &countryCode,
                            int testNum, const QString &testName, bool testTranslate,
                            int courseNum, int courseEntryNum, const QString &courseName,
                            int scoreDisplay, QWidget *parent);
};

#endif // DRILL_RUNNERS_TESTRESULTSHOOK_H

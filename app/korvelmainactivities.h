#ifndef APP_KORVELMAINACTIVITIES_H
#define APP_KORVELMAINACTIVITIES_H

#include <QCoreApplication>

class TAppSession;
class TCourseEntry;
class TCourseRunner;
class TKorvelMain;
class TKorvelMainAdmin;
class TLessonRunner;
class TLtiTask;
class TMainPages;
class TPractiseRunner;
class TSingleDrillRunner;
class TTestRunner;

// The main window's activities: practice, courses, tests and single drills
// started and ended with their runners, and the course or test that a
// learning platform's launch names. The runners' ends reach the window's
// slots, which end them here. Its texts are the main window's.
class TKorvelMainActivities
{
    Q_DECLARE_TR_FUNCTIONS(TKorvelMain)

public:
    TKorvelMainActivities(TKorvelMain &main, TKorvelMainAdmin &admin);

    void courseStart(int courseNum, int resumeAttemptNum, bool preview);
    void practiseStart(int topicNum, int syllabusNum);
    void singleDrillStart(int questionNum, const TCourseEntry *entry);
    void testStart(int testNum, int resumeAttemptNum, bool preview);
    // Each deletes its runner later and tells the session which activity
    // ended; a platform task's activity then closes the program.
    void finishCourseRunner();
    void finishTestRunner();
    void finishPractice();
    // The administration form the drill hid comes back, or the pages.
    void finishSingleDrill();
    // Every runner ended and deleted now, as the window goes.
    void finishAll();
    void retranslate();

    void startLtiTask();

    TCourseRunner *courseRunner() const { return m_courseRunner; }
    TTestRunner *testRunner() const { return m_testRunner; }
    TPractiseRunner *practiseRunner() const { return m_practiseRunner; }
    TLessonRunner *lessonRunner() const { return m_lessonRunner; }
    TSingleDrillRunner *singleDrillRunner() const { return m_singleDrillRunner; }
    TLtiTask *ltiTask() const { return m_ltiTask; }

private:
    TMainPages *pages() const;
    void disablePagesForActivity();
    void closeForLtiTask();

    TKorvelMain &m_main;
    TAppSession &m_session;
    TKorvelMainAdmin &m_admin;
    // Children of the window, deleted when their activity ends.
    TCourseRunner *m_courseRunner = nullptr;
    TLessonRunner *m_lessonRunner = nullptr;
    TPractiseRunner *m_practiseRunner = nullptr;
    TSingleDrillRunner *m_singleDrillRunner = nullptr;
    TTestRunner *m_testRunner = nullptr;
    TLtiTask *m_ltiTask = nullptr;
};

#endif // APP_KORVELMAINACTIVITIES_H

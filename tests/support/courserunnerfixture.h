#ifndef TESTS_SUPPORT_COURSERUNNERFIXTURE_H
#define TESTS_SUPPORT_COURSERUNNERFIXTURE_H

#include "core/base/taskresult.h"
#include "data/topics/topiclist.h"
#include "drill/runners/activitytoolbar.h"
#include "support/drillformfixture.h"
#include "support/seeddatabase.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <memory>

class SampleDrillForm;
class SampleTopic;
class TCourse;
class TCourseRunner;
class TSyllabusList;

// What a course runner test stands on: a copy of the seed database that
// the session uses as its database, the drill-form fixture (sound output,
// anchor, session whose topic manager knows the test's sample topic), the
// topics and syllabi read from the copy, an activity toolbar, and courses
// written through the course records. The sample topic is registered under
// a seeded topic (interval comparison, 201, by default) so that drill
// entries run on the levels the seed ships for it. Retries of wrong
// answers are off, so that no retry dialog stops a run.
class CourseRunnerFixture
{
    Q_DISABLE_COPY(CourseRunnerFixture)

public:
    // One entry of a course to write.
    struct Entry
    {
        int type = 0;
        // Of a drill entry.
        int level = 0;
        int questions = 1;
        int timeLimitSecs = 0;
        int warningSecs = 0;
        int alertType = 0;
        // The drill is assessed by its percentages, with the default actions.
        bool assessed = false;
        // Of a test entry.
        int testNum = 0;
        // Of a lesson entry.
        int lessonNum = 0;
        QString title;
        // Of a display entry: its text or page; empty for the title as text.
        QString description;
        // 0: the entry's position.
        int entryNum = 0;
    };

    // The seeded levels of interval comparison, in the default syllabus.
    static constexpr int firstLevel = 20101;
    static constexpr int firstCourseNum = 1000000;
    static constexpr int studentNum = 1000001;

    explicit CourseRunnerFixture(SampleTopic &topic);
    ~CourseRunnerFixture();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }
    QSqlDatabase database() const { return seed.database(); }

    static Entry drillEntry(int questions = 1, int level = firstLevel);
    static Entry displayEntry(const QString &title);
    static Entry testEntry(int testNum);
    static Entry lessonEntry(int lessonNum);

    // Writes a course (or, with type 1, a test) with the entries; its
    // number, or 0 with errorText set. adjust changes the course first.
    int writeCourse(const QList<Entry> &entries, int courseType = 0,
                    const std::function<void(TCourse &)> &adjust = {});

    // A new runner for the current user, as the main window makes one;
    // taskFinished is counted in finishedCount.
    TCourseRunner *newRunner(bool attemptLimits = true);
    bool start(int courseNum, int resumeAttemptNum = 0, bool previewMode = false);

    // The runner's open drill form, once its question is shown.
    SampleDrillForm *form() const;
    // Types an answer in the open form and presses Submit; false without
    // a visible form.
    bool submitAnswer(const QString &answer = QStringLiteral("x"));
    int userNum() const;
    // The rows of the select once the session's practice store is done.
    QStringList rows(const QString &sql);

    SeedDatabase seed;
    DrillFormFixture drillFixture;
    SampleTopic &topic;
    TTopicList topics;
    QSharedPointer<TSyllabusList> syllabi;
    TActivityToolBar toolBar;
    std::unique_ptr<TCourseRunner> runner;
    int finishedCount = 0;

private:
    QString m_errorText;
    int m_nextCourseNum = firstCourseNum;
};

#endif // TESTS_SUPPORT_COURSERUNNERFIXTURE_H

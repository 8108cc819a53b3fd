#ifndef DRILL_RUNNERS_LESSONRUNNER_H
#define DRILL_RUNNERS_LESSONRUNNER_H

#include "drill/runners/courserunnerbase.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

class TActivityToolBar;
class TLessonViewer;

// Shows the lessons of a topic: the topic's lessons course, page by page in
// the lesson viewer with its lesson list, Previous and Next. The activity
// toolbar names the topic and the lesson's place in the course, and the time
// spent on each lesson goes into a G_LESSON_STATS row when the next lesson
// shows or the lessons end. start may be called again and again; the
// lessons end with taskFinished.
class TLessonRunner : public TCourseRunnerBase
{
    Q_OBJECT

public:
    TLessonRunner(TAppSession *session, TActivityToolBar *toolBar, QWidget *parent);
    ~TLessonRunner() override;

    // Shows the first lesson of the topic's lessons course; true without
    // showing anything when the topic has none. False with the reason in
    // taskResult.
    bool start(int topicNum, int userNum, const QSqlDatabase &database);

    void retranslate() override;

    TLessonViewer *lessonViewer() const { return viewer; }

public slots:
    void activateEntryWindow() override;

private slots:
    void lessonCombo(int index);
    void lessonNext();
    void lessonPrevious();
    void lessonExit();

private:
    bool readLessonsCourse(int courseNum);
    // Drops a course whose start failed, so that the next start reads it
    // again.
    void discardCourse();
    void showLesson(int index);
    void writeStatistics();
    void updateToolBar();

    int rhythmLanguage = 0;
    bool filling = false;
    QString currentTitle;
    QString topicName;
    int lessonNum = 0;
    QDateTime shownAt;
    int topicNum = 0;
    int userNum = 0;
    QPointer<TLessonViewer> viewer;
    QPointer<TActivityToolBar> toolBar;
};

#endif // DRILL_RUNNERS_LESSONRUNNER_H

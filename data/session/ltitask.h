#ifndef DATA_SESSION_LTITASK_H
#define DATA_SESSION_LTITASK_H

#include "data/db/datarecord.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class TSqlQuery;
class TTaskResult;

// A task of a learning platform: a row of G_LTI_TASK tying one resource
// link to one activity (a course, a test, a level definition, a topic or a
// lesson). Results of runs launched through the link are filed under its
// id. Numbers the task does not target are -1 (written as NULL).
//
// The attempts a user makes through the link are rows of G_LTI_RESULT; the
// messages of their reads and writes are the course runner's.
class TLtiTask : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TLtiTask)

public:
    enum Kind { NoKind = 0, CourseKind = 1, TestKind = 2, LevelKind = 3, TopicKind = 4,
                LessonKind = 5 };

    TLtiTask() = default;

    // The kind of the first positive number in the order course, test,
    // level definition, topic, lesson; NoKind when none is positive.
    int kind() const;
    // Targets one activity; kind 0 only clears, another kind changes nothing.
    void setTarget(int kind, int number);
    // Whether results were recorded under the task's link id. Only course
    // and test tasks can have them: any other kind answers true with found
    // false and asks nothing.
    bool hasResults(TTaskResult &result, const QSqlDatabase &database, bool &found) const;
    // The highest number of the user's attempts through the link and how
    // many there are; 0 and 0 without any.
    bool readAttempts(TTaskResult &result, TSqlQuery &query, int userNum, int &highest,
                      int &count) const;
    // Forgets every attempt of the user through the link.
    bool deleteAttempts(TTaskResult &result, TSqlQuery &query, int userNum) const;
    // Records an attempt of the user through the link; one recorded before
    // stays one row.
    bool recordAttempt(TTaskResult &result, TSqlQuery &query, int userNum, int attemptNum) const;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;
    // A NULL number reads as 0.
    void readColumns(TSqlQuery &query);

    QString LTI_RESOURCE_LINK_ID;
    int COURSE_NUM = -1;
    int TEST_NUM = -1;
    int LEVEL_DEF_NUM = -1;
    int TOPIC_NUM = -1;
    int LESSON_NUM = -1;
};

#endif // DATA_SESSION_LTITASK_H

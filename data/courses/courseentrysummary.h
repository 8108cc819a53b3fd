#ifndef DATA_COURSES_COURSEENTRYSUMMARY_H
#define DATA_COURSES_COURSEENTRYSUMMARY_H

#include <QString>

// What the student pages show of one entry of a course or test, as the
// course-entries and test-entries reports deliver it. A course entry fills
// the syllabus number, the entry type's description and the test placed in
// it; a test entry fills the topic, the marks, the plays and the time limit.
struct TCourseEntrySummary
{
    int entryNum = 0;
    int entryType = 0;
    QString title;
    int questions = 0;
    int syllabusNum = 0;
    QString syllabusName;
    QString topicName;
    QString levelName;
    QString entryTypeDesc;
    int testNum = 0;
    QString testName;
    int testEntryCount = 0;
    int marksPerQuestion = 0;
    // Marks per question times questions.
    int totalMarks = 0;
    int plays = 0;
    int secondaryPlays = 0;
    int timeLimitSecs = 0;
};

#endif // DATA_COURSES_COURSEENTRYSUMMARY_H

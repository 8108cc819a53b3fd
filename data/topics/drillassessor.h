#ifndef DATA_TOPICS_DRILLASSESSOR_H
#define DATA_TOPICS_DRILLASSESSOR_H

#include "data/topics/drill.h"
#include "data/topics/drillchoices.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>
#include <QVector>

class TNotationScore;
class TTaskResult;

// What one exchange question leaves for marking its answer: the topic and
// level it came from, the task it belongs to, the question's choices and
// values, notation, text and metre. A topic's assessor adds its own data
// and marks a TDrill::UserAnswer into a TDrill::Feedback. Writing a
// property stores the value only when it differs; shared pointers and
// lists are shared, not copied.
class TDrillAssessor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int topicNum MEMBER topicNum)
    Q_PROPERTY(QString topicCode MEMBER topicCode)
    Q_PROPERTY(int levelDefNum MEMBER levelDefNum)
    Q_PROPERTY(bool evaluateAnswerLater MEMBER evaluateAnswerLater)
    Q_PROPERTY(int allowedRetries MEMBER allowedRetries)
    Q_PROPERTY(bool isTest MEMBER isTest)
    Q_PROPERTY(QUuid taskAttemptId MEMBER taskAttemptId)
    Q_PROPERTY(int taskEntryNum MEMBER taskEntryNum)
    Q_PROPERTY(int taskSubEntryNum MEMBER taskSubEntryNum)
    Q_PROPERTY(bool giveFeedback MEMBER giveFeedback)
    Q_PROPERTY(int questionType MEMBER questionType)
    Q_PROPERTY(int questionValue MEMBER questionValue)
    Q_PROPERTY(QSharedPointer<TDrill::Choices> choices MEMBER choices)
    Q_PROPERTY(QSharedPointer<TDrill::Choices> choices2 MEMBER choices2)
    Q_PROPERTY(QVector<int> values MEMBER values)
    Q_PROPERTY(QVector<int> values2 MEMBER values2)
    Q_PROPERTY(int choice MEMBER choice)
    Q_PROPERTY(int choice2 MEMBER choice2)
    Q_PROPERTY(QSharedPointer<TNotationScore> notation MEMBER notation)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int tempo MEMBER tempo)
    Q_PROPERTY(int tempoNote MEMBER tempoNote)
    Q_PROPERTY(bool timeSigCompound MEMBER timeSigCompound)
    Q_PROPERTY(bool wordWrap MEMBER wordWrap)

public:
    TDrillAssessor() : QObject(nullptr) {}

    // Fills the feedback; false with the reason in the result on failure.
    virtual bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                        TTaskResult &result) = 0;

    int topicNum = 0;
    QString topicCode;
    int levelDefNum = 0;
    bool evaluateAnswerLater = false;
    int allowedRetries = 0;
    bool isTest = false;
    QUuid taskAttemptId;
    int taskEntryNum = -1;
    int taskSubEntryNum = -1;
    bool giveFeedback = true;
    int questionType = -1;
    int questionValue = -1;
    QSharedPointer<TDrill::Choices> choices;
    QSharedPointer<TDrill::Choices> choices2;
    QVector<int> values;
    QVector<int> values2;
    int choice = -1;
    int choice2 = -1;
    QSharedPointer<TNotationScore> notation;
    QString text;
    int tempo = 0;
    int tempoNote = 0;
    bool timeSigCompound = false;
    bool wordWrap = false;
};

#endif // DATA_TOPICS_DRILLASSESSOR_H

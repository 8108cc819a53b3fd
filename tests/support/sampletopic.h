#ifndef TESTS_SUPPORT_SAMPLETOPIC_H
#define TESTS_SUPPORT_SAMPLETOPIC_H

#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"

class TTopicLevelBatch;

// A topic class of a test executable: a static object registers under its
// number and table, as a product topic does. Its drill and level are the
// sample ones below; its form and editor factories answer null.
class SampleTopic : public TRegisteredTopic
{
public:
    SampleTopic(int topicNum, const char *levelTableName);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
};

// A drill whose question is trivial: generating answers generationError
// (empty by default) and counts the calls; marking answers markText and,
// with markLater, leaves the answer to the teacher.
class SampleDrill : public TDrill
{
    Q_OBJECT

public:
    SampleDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

    QString generateQuestion() override;
    QString answerText() override { return correctAnswer; }
    QString isAnswerCorrect() override;

    QString generationError;
    int generated = 0;
    QString markText;
    bool markLater = false;
    QString correctAnswer;
};

// A level that keeps the range ends of its level-table row, when the table
// has them: an end that is no note is its range's parse error, and a level
// with a bottom note but no top note is invalid. It remembers the batch its details came from.
class SampleLevel : public TTopicLevel
{
    Q_OBJECT

public:
    SampleLevel() = default;

    QString check() override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;

    QString rangeStart;
    QString rangeFinish;
    const TTopicLevelBatch *readFrom = nullptr;
};

#endif // TESTS_SUPPORT_SAMPLETOPIC_H

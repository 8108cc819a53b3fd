#ifndef TESTS_SUPPORT_SAMPLETOPIC_H
#define TESTS_SUPPORT_SAMPLETOPIC_H

#include "data/topics/registeredtopic.h"
#include "support/sampledrillform.h"

#include <QPointer>

// A topic class of a test executable: a static object registers under its
// number and table, as a product topic does, in place of the program's own
// topic of that number. Its drill and level are a
// SampleDrill and a SampleLevel. Its editor factory answers null; its form
// factory notes the drill it was asked for and answers null, or, with
// makesForms set, a new SampleDrillForm, which it keeps in lastForm.
class SampleTopic : public TRegisteredTopic
{
public:
    SampleTopic(int topicNum, const char *levelTableName);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;

    const TDrill *formDrill = nullptr;
    bool makesForms = false;
    QPointer<SampleDrillForm> lastForm;
    int formsMade = 0;
};

#endif // TESTS_SUPPORT_SAMPLETOPIC_H

#ifndef TESTS_SUPPORT_SAMPLETOPIC_H
#define TESTS_SUPPORT_SAMPLETOPIC_H

#include "data/topics/registeredtopic.h"
#include "support/sampledrillform.h"

#include <QPointer>

#include <functional>

// A topic class of a test executable: a static object registers under its
// number and table, as a product topic does, in place of the program's own
// topic of that number. Its drill and level are a
// SampleDrill and, unless makeLevel is set, a SampleLevel. Its editor
// factory answers makeEditor's editor, null when that is unset; its form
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
    std::function<TTopicLevel *()> makeLevel;
    std::function<TLevelEditor *(QWidget *)> makeEditor;
    bool makesForms = false;
    // Given to the drills it makes.
    bool fixedTempoDrills = false;
    QPointer<SampleDrillForm> lastForm;
    int formsMade = 0;
};

#endif // TESTS_SUPPORT_SAMPLETOPIC_H

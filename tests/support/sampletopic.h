#ifndef TESTS_SUPPORT_SAMPLETOPIC_H
#define TESTS_SUPPORT_SAMPLETOPIC_H

#include "data/topics/registeredtopic.h"

// A topic class of a test executable: a static object registers under its
// number and table, as a product topic does. Its drill and level are a
// SampleDrill and a SampleLevel; its form and editor factories answer null.
class SampleTopic : public TRegisteredTopic
{
public:
    SampleTopic(int topicNum, const char *levelTableName);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
};

#endif // TESTS_SUPPORT_SAMPLETOPIC_H

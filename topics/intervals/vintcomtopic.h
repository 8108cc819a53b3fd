#ifndef TOPICS_INTERVALS_VINTCOMTOPIC_H
#define TOPICS_INTERVALS_VINTCOMTOPIC_H

#include "data/topics/registeredtopic.h"

// Interval comparison, topic 201: two intervals play one after the other
// and the student tells which was the larger. One static object registers
// the topic; it makes the topic's drill, level, drill form and level editor.
class TVIntComTopic : public TRegisteredTopic
{
public:
    static constexpr int number = 201;

    TVIntComTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int featureMask() const override;
    int featureLevel() const override;
};

#endif // TOPICS_INTERVALS_VINTCOMTOPIC_H

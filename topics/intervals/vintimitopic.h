#ifndef TOPICS_INTERVALS_VINTIMITOPIC_H
#define TOPICS_INTERVALS_VINTIMITOPIC_H

#include "data/topics/registeredtopic.h"

// Interval imitation (topic 208, level table V_INTIMI): the student hears
// an interval and sings both its notes back. One static object registers
// the topic; it makes the topic's drill, level, drill form and level editor.
class TVIntImiTopic : public TRegisteredTopic
{
public:
    static constexpr int topicNumber = 208;

    TVIntImiTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
};

#endif // TOPICS_INTERVALS_VINTIMITOPIC_H

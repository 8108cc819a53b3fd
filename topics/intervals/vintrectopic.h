#ifndef TOPICS_INTERVALS_VINTRECTOPIC_H
#define TOPICS_INTERVALS_VINTRECTOPIC_H

#include "data/topics/registeredtopic.h"

// Interval recognition (topic 202, level table V_INTREC): name an interval
// heard alone or as the first or last two notes of a short melody. One
// static object registers the topic; it makes the topic's level, drill,
// drill form and level editor, each owned by the caller.
class TVIntRecTopic : public TRegisteredTopic
{
public:
    static constexpr int topicNumber = 202;

    TVIntRecTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int featureMask() const override;
    int featureLevel() const override;

    // The registered object.
    static TVIntRecTopic &instance();
};

#endif // TOPICS_INTERVALS_VINTRECTOPIC_H

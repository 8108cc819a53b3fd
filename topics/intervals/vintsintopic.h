#ifndef TOPICS_INTERVALS_VINTSINTOPIC_H
#define TOPICS_INTERVALS_VINTSINTOPIC_H

#include "data/topics/registeredtopic.h"

// Interval singing (topic 203, level table V_INTSIN): the student hears one
// note and sings the note a named interval above or below it. One static
// object registers the topic; it makes the topic's drill, level, form and
// editor.
class TVIntSinTopic : public TRegisteredTopic
{
public:
    static constexpr int number = 203;

    TVIntSinTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int featureMask() const override;
    int featureLevel() const override;
};

#endif // TOPICS_INTERVALS_VINTSINTOPIC_H

#ifndef DRILL_KIT_GENERICTOPIC_H
#define DRILL_KIT_GENERICTOPIC_H

#include "data/topics/registeredtopic.h"

// The library-question topic: a school's own topic, made of library
// questions only. It serves any number, has no level table and never joins
// the registry; the topic manager makes one for each such topic through the
// custom-topic factory that this file installs.
class TGenericTopic : public TRegisteredTopic
{
public:
    explicit TGenericTopic(int topicNum);

    // The drill is a new TGenericDrill of this topic, the level a new
    // TGenericLevel, the form a new TGenericDrillForm and the level editor
    // a new TGenericLevelEditor, each owned by the caller.
    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int featureMask() const override;
    int featureLevel() const override;
};

#endif // DRILL_KIT_GENERICTOPIC_H

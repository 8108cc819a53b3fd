#ifndef TOPICS_CHORDS_VCLUCHOTOPIC_H
#define TOPICS_CHORDS_VCLUCHOTOPIC_H

#include "data/topics/registeredtopic.h"

// Cluster chords: a chain of chords grown from a starting note is heard and
// written on a staff. One static object registers the topic (214, level
// table V_CLUCHO); it makes the topic's level, drill, drill form and level
// editor, owned by the caller.
class TVCluChoTopic : public TRegisteredTopic
{
public:
    static constexpr int topicNumber = 214;

    TVCluChoTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;

    // The registered object.
    static TVCluChoTopic &instance();
};

#endif // TOPICS_CHORDS_VCLUCHOTOPIC_H

#ifndef TOPICS_CHORDS_VCHORECTOPIC_H
#define TOPICS_CHORDS_VCHORECTOPIC_H

#include "data/topics/registeredtopic.h"

// Chord recognition: a chord is played and the student names it or plays
// it back. Two static objects of this class register the classical topic
// (211, level table V_CHOREC) and the jazz topic (215, V_JAZCHO), which
// share every class of the family; each makes the topic's level, drill,
// drill form and level editor, owned by the caller.
class TVChoRecTopic : public TRegisteredTopic
{
public:
    static constexpr int classicalTopicNumber = 211;
    static constexpr int jazzTopicNumber = 215;

    TVChoRecTopic(int topicNum, const char *levelTableName);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int featureMask() const override;

    // The registered objects.
    static TVChoRecTopic &classical();
    static TVChoRecTopic &jazz();
};

#endif // TOPICS_CHORDS_VCHORECTOPIC_H

#ifndef TOPICS_CHORDS_VCHOSINTOPIC_H
#define TOPICS_CHORDS_VCHOSINTOPIC_H

#include "data/topics/registeredtopic.h"

// Chord singing: a chord is named and its first note played, and the
// student sings its notes upward or downward. Two static objects of this
// class register the classical topic (212, level table V_CHOSIN) and the
// jazz topic (216, V_JAZCHOSIN), which share every class of the family;
// each makes the topic's level, drill, drill form and level editor, owned
// by the caller.
class TVChoSinTopic : public TRegisteredTopic
{
public:
    static constexpr int classicalTopicNumber = 212;
    static constexpr int jazzTopicNumber = 216;

    TVChoSinTopic(int topicNum, const char *levelTableName);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;

    // The registered objects.
    static TVChoSinTopic &classical();
    static TVChoSinTopic &jazz();
};

#endif // TOPICS_CHORDS_VCHOSINTOPIC_H

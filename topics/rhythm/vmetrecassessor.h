#ifndef TOPICS_RHYTHM_VMETRECASSESSOR_H
#define TOPICS_RHYTHM_VMETRECASSESSOR_H

#include "data/topics/drillassessor.h"
#include "theory/midifile/smf.h"

#include <QSharedPointer>

// What a metre-recognition question leaves for marking a chosen time
// signature: the question with its clicks and count-in. The base's values
// (the offered time signatures), choice (the right index, -1 when absent)
// and notation (the question's rhythm on a staff) complete it.
class TVMetRecAssessor : public TDrillAssessor
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TSMF> questionSMFMetro MEMBER questionSMFMetro)

public:
    TVMetRecAssessor() = default;

    // Fails without offered time signatures (the general code) or for a
    // choice outside them (InvalidAnswerData).
    bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                TTaskResult &result) override;

    QSharedPointer<TSMF> questionSMFMetro;
};

#endif // TOPICS_RHYTHM_VMETRECASSESSOR_H

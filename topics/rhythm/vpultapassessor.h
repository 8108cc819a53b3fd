#ifndef TOPICS_RHYTHM_VPULTAPASSESSOR_H
#define TOPICS_RHYTHM_VPULTAPASSESSOR_H

#include "data/topics/drillassessor.h"
#include "theory/midifile/smf.h"
#include "theory/tapitem.h"
#include "theory/tappingoptions.h"

#include <QList>
#include <QSharedPointer>

// What a pulse tapping question leaves for marking: the tapping options,
// the expected pulses, the extract with its pulse clicks and the start-by
// and end ticks. The base's notation holds the extract as a score.
class TVPulTapAssessor : public TDrillAssessor
{
    Q_OBJECT
    Q_PROPERTY(TTappingOptions options MEMBER options)
    Q_PROPERTY(QList<TTapItem> correctTimes READ getCorrectTimes WRITE setCorrectTimes)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
    Q_PROPERTY(int minPulsesExpected MEMBER minPulsesExpected)
    Q_PROPERTY(int ticksMustStartBy MEMBER ticksMustStartBy)
    Q_PROPERTY(int ticksMax MEMBER ticksMax)
    Q_PROPERTY(int questionStartByBar MEMBER questionStartByBar)

public:
    TVPulTapAssessor() = default;

    // Judges the answer's taps as the drill does; the task result stays as
    // it was.
    bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                TTaskResult &result) override;

    QList<TTapItem> getCorrectTimes() const { return correctTimes; }
    // Stored only when some pulse differs in time, key or kind.
    void setCorrectTimes(const QList<TTapItem> &times);

    TTappingOptions options;
    QList<TTapItem> correctTimes;
    QSharedPointer<TSMF> questionSMF;
    int minPulsesExpected = 0;
    int ticksMustStartBy = 0;
    int ticksMax = 0;
    int questionStartByBar = 0;
};

#endif // TOPICS_RHYTHM_VPULTAPASSESSOR_H

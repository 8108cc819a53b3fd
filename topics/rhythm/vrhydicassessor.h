#ifndef TOPICS_RHYTHM_VRHYDICASSESSOR_H
#define TOPICS_RHYTHM_VRHYDICASSESSOR_H

#include "data/topics/drillassessor.h"
#include "theory/midifile/smf.h"

#include <QSharedPointer>
#include <QString>

// What a rhythmic-dictation question leaves for marking a notated answer:
// the correct rhythm as a score (the base's notation), the question's
// beat grouping and MIDI file, and the drum and metronome notes the
// answer's file plays with. Answers are marked by rhythm alone.
class TVRhyDicAssessor : public TDrillAssessor
{
    Q_OBJECT
    Q_PROPERTY(QString beatGrouping MEMBER beatGrouping)
    Q_PROPERTY(int drumNumber MEMBER drumNumber)
    Q_PROPERTY(int metroStart MEMBER metroStart)
    Q_PROPERTY(int metroBeat MEMBER metroBeat)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)

public:
    TVRhyDicAssessor() = default;

    // Fails (InvalidAnswerData) without an answer score of exactly one
    // part, leaving the feedback as it was.
    bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                TTaskResult &result) override;

    QString beatGrouping;
    int drumNumber = 0;
    int metroStart = 0;
    int metroBeat = 0;
    QSharedPointer<TSMF> questionSMF;

private:
    // The answer score played on the drum after a count-in bar, with
    // clicks and accented beats.
    QSharedPointer<TSMF> answerFile(const TNotationScore &answer) const;
};

#endif // TOPICS_RHYTHM_VRHYDICASSESSOR_H

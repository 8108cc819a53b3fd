#ifndef TOPICS_RHYTHM_VRHYIMIASSESSOR_H
#define TOPICS_RHYTHM_VRHYIMIASSESSOR_H

#include "data/topics/drillassessor.h"
#include "theory/midifile/smf.h"
#include "theory/tapitem.h"
#include "theory/tappingoptions.h"

#include <QList>
#include <QSharedPointer>

// What a rhythm-imitation question leaves for marking tapped answers
// without the form: the tapping options, the expected taps, the question's
// MIDI file and the rhythm as a score (the base's notation).
class TVRhyImiAssessor : public TDrillAssessor
{
    Q_OBJECT
    Q_PROPERTY(QList<TTapItem> correctTimes READ getCorrectTimes WRITE setCorrectTimes)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)

public:
    TVRhyImiAssessor() = default;

    // Judges the answer's taps against the expected ones; true while the
    // task result is free of errors.
    bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                TTaskResult &result) override;

    QList<TTapItem> getCorrectTimes() const { return correctTimes; }
    void setCorrectTimes(const QList<TTapItem> &taps) { correctTimes = taps; }

    TTappingOptions options;
    QList<TTapItem> correctTimes;
    QSharedPointer<TSMF> questionSMF;
};

#endif // TOPICS_RHYTHM_VRHYIMIASSESSOR_H

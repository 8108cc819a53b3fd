#ifndef TOPICS_CHORDS_VCHOCOMASSESSOR_H
#define TOPICS_CHORDS_VCHOCOMASSESSOR_H

#include "data/topics/drillassessor.h"
#include "theory/midifile/smf.h"

#include <QSharedPointer>
#include <QString>

// What a chord-comparison question leaves for marking: the names of the
// two chords, how they were played (broken or as blocks, and the note
// length) and, for a written answer, the question's MIDI file. The base's
// question type, choices and right choice complete it, and its notation
// holds both chords: for a same-or-different question one part per chord,
// for a written one the first chord and the right second chord in two bars.
class TVChoComAssessor : public TDrillAssessor
{
    Q_OBJECT
    Q_PROPERTY(QString originalChordName MEMBER originalChordName)
    Q_PROPERTY(QString modifiedChordName MEMBER modifiedChordName)
    Q_PROPERTY(int questionDuration MEMBER questionDuration)
    Q_PROPERTY(bool questionMelodic MEMBER questionMelodic)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)

public:
    TVChoComAssessor() = default;

    // A written answer fails without a notation of one part of two
    // measures, a chosen one without choices or outside them.
    bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                TTaskResult &result) override;

    QString originalChordName;
    // Empty for a written question whose chords are the same.
    QString modifiedChordName;
    int questionDuration = 0;
    bool questionMelodic = false;
    // Only for written questions.
    QSharedPointer<TSMF> questionSMF;

private:
    bool assessWritten(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                       TTaskResult &result) const;
    bool assessChosen(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                      TTaskResult &result) const;
    // The assessor's notation without the part left out, to show and play
    // as one chord; the file plays it as the question was played.
    QSharedPointer<TNotationScore> chordScore(int leftOut, QSharedPointer<TSMF> &smf) const;
};

#endif // TOPICS_CHORDS_VCHOCOMASSESSOR_H

#ifndef TOPICS_MELODY_VMELCOMDRILL_H
#define TOPICS_MELODY_VMELCOMDRILL_H

#include "drill/kit/comparisondrill.h"
#include "theory/generators/melody/melody.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TVMelComLevel;

// The questions of melody comparison: a melody of the level, then a second
// melody that is a copy of it or has some of its pitches altered, one per
// bar. The student says whether they differ, highlights the pitches of the
// first melody that changed, or corrects a copy of the first melody to
// match the second.
//
// Each melody is kept as notes, as notation and as a MIDI file with a
// count-in bar and clicks; the generator keeps the melody between its
// generation and its alteration. The drill form fills answer or
// answerPart.
class TVMelComDrill : public TComparisonDrill
{
    Q_OBJECT

public:
    // Melodies tried before the question is given up.
    static constexpr int maxMelodyAttempts = 20;
    static constexpr int defaultTempo = 90;

    TVMelComDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;

    // Null without a current level of this topic.
    TVMelComLevel *melComLevel() const;
    void resetQuestion();

    TNotationPart &secondNotation() override { return alteredPart; }
    TSMF &secondFile() override { return alteredSmf; }
    bool partsDiffer() const override { return melodiesDiffer; }
    int questionTimeSig() const override { return melody.timeSig; }

    TMel_Melody melody;
    QList<TMidiPlayNote> notes;
    bool melodiesDiffer = false;
    QList<TMidiPlayNote> alteredNotes;
    TNotationPart alteredPart;
    TSMF alteredSmf;

protected:
    QString sameDiffFeedback(bool differ) const override;
    QString markNotation() override;
    void buildAnswerSmf() override;

private:
    // One try at both melodies; the empty text when it succeeded.
    QString attemptMelodies(const TVMelComLevel &level);
    // Voice 0 of the part from the notes, in bars of the melody's time
    // signature.
    void fillPart(TNotationPart &part, const QList<TMidiPlayNote> &from) const;
    // The tempo, time signature and beat accents of a melody's file.
    void finishSmf(TSMF &smf) const;
};

#endif // TOPICS_MELODY_VMELCOMDRILL_H

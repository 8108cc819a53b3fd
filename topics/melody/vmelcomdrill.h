#ifndef TOPICS_MELODY_VMELCOMDRILL_H
#define TOPICS_MELODY_VMELCOMDRILL_H

#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "theory/generators/melody/melody.h"
#include "theory/midifile/smf.h"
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
// generation and its alteration. The drill form writes sameDiffAnswer or
// answerPart.
class TVMelComDrill : public TDrill
{
    Q_OBJECT

public:
    // Melodies tried before the question is given up.
    static constexpr int maxMelodyAttempts = 20;
    static constexpr int defaultTempo = 90;

    TVMelComDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // Empty: the result page tells the answer.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level of this topic.
    TVMelComLevel *melComLevel() const;
    void resetQuestion();
    // Highlights the notes of the first melody that the second changed:
    // those a right highlight answer highlights.
    void highlightChangedNotes();

    TMel_Melody melody;
    int pickupTicks = 0;
    QList<TMidiPlayNote> notes;
    TNotationPart firstPart;
    TSMF firstSmf;
    int tempo = defaultTempo;
    int questionType = 0;
    QString beamGrouping;
    QString beatGrouping;
    bool melodiesDiffer = false;
    QList<TMidiPlayNote> alteredNotes;
    TNotationPart alteredPart;
    TSMF alteredSmf;
    // 0 Same, 1 Different, -1 nothing chosen.
    int sameDiffAnswer = 0;
    TNotationPart answerPart;
    TSMF answerSmf;
    QString feedbackText;

private:
    // One try at both melodies; the empty text when it succeeded.
    QString attemptMelodies(const TVMelComLevel &level);
    // Voice 0 of the part from the notes, in bars of the melody's time
    // signature.
    void fillPart(TNotationPart &part, const QList<TMidiPlayNote> &from) const;
    // The tempo, time signature and beat accents of a melody's file.
    void finishSmf(TSMF &smf) const;
    QString markHighlights();
    QString markSameOrDifferent();
    QString markNotation();
    void buildAnswerSmf();
};

#endif // TOPICS_MELODY_VMELCOMDRILL_H

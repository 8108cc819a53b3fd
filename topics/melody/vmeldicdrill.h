#ifndef TOPICS_MELODY_VMELDICDRILL_H
#define TOPICS_MELODY_VMELDICDRILL_H

#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TMel_Melody;
class TVMelDicLevel;

// The questions of melodic dictation: a melody of the level, played after
// the tonic chord, the tonic note or a perfect cadence of its key and a
// count-in bar, which the student writes on a staff; the marking of the
// notated answer note by note and the result page with the melody above
// the answer.
//
// The drill keeps the melody as notes, as notation and as the MIDI file
// the form plays; the form fills answerPart.
class TVMelDicDrill : public TDrill
{
    Q_OBJECT

public:
    // Melodies generated before one that does not start with a rest, when
    // the first note is shown.
    static constexpr int maxMelodyAttempts = 20;
    static constexpr int defaultTempo = 90;

    TVMelDicDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The melody as a music string with letter names.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level of this topic.
    TVMelDicLevel *melDicLevel() const;
    // Every question and answer field back to its state before a question.
    void resetQuestion();

    bool studentPlayback = false;
    int barCount = 0;
    TClefTypeClass::Type clef = TClefTypeClass::ctNone;
    // Empty unless the level shows key signatures.
    TKeySignature keySignature;
    QList<TMidiPlayNote> notes;
    TNotationPart questionPart;
    bool displayFirstNote = false;
    bool showKeySignature = false;
    TSMF questionSmf;
    int tempo = defaultTempo;
    TTimeSigClass::Type timeSignature = TTimeSigClass::ts44;
    TNotationPart answerPart;

private:
    // The key context, the count-in bar and the melody with its clicks and
    // accented beats.
    void buildQuestionSmf(TMel_Melody &melody, int startingPitch);
};

#endif // TOPICS_MELODY_VMELDICDRILL_H

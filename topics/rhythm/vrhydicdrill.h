#ifndef TOPICS_RHYTHM_VRHYDICDRILL_H
#define TOPICS_RHYTHM_VRHYDICDRILL_H

#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TDrillAssessor;
class TRhythmGenerator;
class TVRhyDicLevel;

// The questions of rhythmic dictation: a rhythm of the level's bars in one
// of its time signatures, heard on the drum or as a short melody after a
// count-in bar, with metronome clicks and accented beats; the marking of
// the notated answer by rhythm alone; the result page with both rhythms
// in notation; and the question as data with its assessor.
//
// The drill form fills answerPart; marking and the result page read it.
class TVRhyDicDrill : public TDrill
{
    Q_OBJECT

public:
    // The pitch of every note of a drum question's note list.
    static constexpr int drumDisplayPitch = 60;
    static constexpr int percussionChannel = 10;
    static constexpr int notesTrack = 1;
    static constexpr int melodicStaffLines = 5;
    static constexpr int drumStaffLines = 1;
    static constexpr int defaultTempo = 90;

    TVRhyDicDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    // Null without a current level of this topic.
    TVRhyDicLevel *rhyDicLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();

    // Compares the answer's voice 0 with the question's by rhythm alone,
    // marking the answer's wrong events; expected, incorrect and correct
    // take the event counts. Pitches do not count.
    static bool compareRhythm(TNotationPart &answer, TNotationPart &question, int &expected,
                              int &incorrect, int &correct);

    int pickupTicks = 0;
    int barCount = 0;
    TClefTypeClass::Type clef = TClefTypeClass::ctNone;
    TKeySignature keySignature;
    bool melodic = false;
    QList<TMidiPlayNote> questionNotes;
    TNotationPart questionPart;
    TSMF questionSmf;
    int tempo = defaultTempo;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    QString beamGrouping;
    QString beatGrouping;
    TNotationPart answerPart;
    TSMF answerSmf;

private:
    QString generateMelodic(const TRhythmGenerator &generator);
    void generateDrum(const TRhythmGenerator &generator);
};

#endif // TOPICS_RHYTHM_VRHYDICDRILL_H

#ifndef TOPICS_CHORDS_VCHORECDRILL_H
#define TOPICS_CHORDS_VCHORECDRILL_H

#include "data/topics/drill.h"
#include "drill/kit/nameorplayanswer.h"
#include "theory/catalogues/chordlist.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"

#include <QList>
#include <QString>

class TChord;
class TChordContext;
class TDrillAssessor;
class TResultPageMobile;
class TVChoRecLevel;

// The questions of chord recognition: one chord of the level, on a free or
// fixed starting note or in one of the level's keys, played in the level's
// style, with up to sixteen chord names to choose from; the marking of a
// chosen name or of the chord's notes played on an instrument; the result
// page with the question's and the answer's chord in notation; and the
// question as data with its assessor.
//
// The drill form fills answer (a chord choice, or the notes played);
// marking reads it and writes the other answer fields.
class TVChoRecDrill : public TDrill
{
    Q_OBJECT

public:
    // The most chord names offered for one question.
    static constexpr int maxChoices = 16;
    // The tempo of the question's MIDI file, in crotchets a minute.
    static constexpr int questionTempo = 90;
    // The lowest MIDI number on the treble staff of a grand staff.
    static constexpr int trebleLowest = Music::MiddleC;

    TVChoRecDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    // The style a result plays the question in: a block chord or an
    // arpeggio alone become arpeggio, rest, chord.
    static int resultPlayStyle(int style);
    // A voiced chord with notes on both sides of middle C is shown on a
    // grand staff.
    static bool needsGrandStaff(const QList<TMidiPlayNote> &notes, bool voiced);

    // Null without a current level.
    TVChoRecLevel *choRecLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();
    // The name of a choice in the drill's terminology; empty out of range.
    QString choiceName(int index) const;
    // The chord's notes from the question's voicing flag and direction,
    // broken into whole notes, moved onto the question's starting note;
    // doNote, when given, takes the note name that C moved to.
    QList<TMidiPlayNote> notesOnStart(const TChord &chord, TNoteName *doNote = nullptr) const;

    TChord *questionChord = nullptr;
    TChordContext *questionContext = nullptr;
    bool arpeggioUp = false;
    TKey questionKey = TKey::cMajor();
    int playStyle = 0;
    QString instructionText;
    bool keyMode = false;
    TPitch startPitch;
    TPitch doPitch;
    bool useVoicing = false;
    // Chord-name terminology of TChord::displayName: classical or jazz.
    int terminology = 0;
    // The answer choices, sorted by name; the level owns the chords.
    TChordList chordChoices{false};
    int correctIndex = -1;
    int questionNoteCount = 0;
    // The chord at pitch, one whole note per chord note, in arpeggio order.
    QList<TMidiPlayNote> questionNotes;
    QList<TMidiPlayNote> questionPlayNotes;
    QList<TMidiPlayNote> questionBlockNotes;
    TNameOrPlayAnswer answer;
    // The answer's chord at pitch as marked: the notes played, or the
    // chord chosen on the starting note.
    QList<TMidiPlayNote> answerNotes;
    QList<TMidiPlayNote> answerPlayNotes;
    QList<TMidiPlayNote> answerBlockNotes;
    TNoteName answerDoNote = TNoteNameClass::nnNone;
    // The chord picked; null when notes were entered.
    TChord *answerChord = nullptr;
    int octaveSpan = 0;

private:
    // Places the question's notes in a key of the level; the failure text
    // when no key has the context's tonality.
    QString placeInKey(const TVChoRecLevel &level);
    void placeOnStart(const TVChoRecLevel &level);
    // The question's and the answer's chord in the page's two scores: a
    // grand staff each for a voiced chord spanning middle C (then true),
    // else one staff each.
    bool fillResultScores(TResultPageMobile *page) const;
};

#endif // TOPICS_CHORDS_VCHORECDRILL_H

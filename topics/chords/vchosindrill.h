#ifndef TOPICS_CHORDS_VCHOSINDRILL_H
#define TOPICS_CHORDS_VCHOSINDRILL_H

#include "data/topics/drill.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"

#include <QList>
#include <QString>

class TChord;
class TChordContext;
class TVChoSinLevel;

// The questions of chord singing: one chord of the level, named, to be sung
// upward from its bottom note or downward from its top note, which alone is
// played; the chord starts on a note of the range or sits on its context's
// degree of one of the level's keys. The drill form writes the sung notes;
// marking compares them with the chord in order, then in any order, and
// writes the caption of the answer on the result page.
class TVChoSinDrill : public TDrill
{
    Q_OBJECT

public:
    // The jazz chord singing topic, which names chords in jazz terms.
    static constexpr int jazzTopicNumber = 216;
    // How the question's notes are played: an arpeggio.
    static constexpr int arpeggioStyle = 1;

    TVChoSinDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The chord's notes as a music string with letter names.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVChoSinLevel *choSinLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();

    // Chord-name terminology of TChord::displayName: classical or jazz.
    int terminology = 0;
    QString chordTitle;
    // An entry of the level's chord list and one of its contexts.
    TChord *questionChord = nullptr;
    TChordContext *questionContext = nullptr;
    bool ascending = true;
    TKey questionKey = TKey::cMajor();
    int playStyle = 0;
    TPitch startPitch;
    int questionNoteCount = 0;
    // The chord at pitch in singing order, one whole note per chord note.
    QList<TMidiPlayNote> questionNotes;
    // The same as an arpeggio of crotchets; only its first note is played.
    QList<TMidiPlayNote> questionPlayNotes;
    // Written by the drill form, in the order sung.
    int sungNoteCount = 0;
    QList<TMidiPlayNote> sungNotes;
    QString answerCaption;

private:
    // Places the question's notes in a key of the level; the failure text
    // when no key has the context's tonality.
    QString placeInKey(const TVChoSinLevel &level, int octaveSpan);
    void placeOnStart(const TVChoSinLevel &level, int octaveSpan);
};

#endif // TOPICS_CHORDS_VCHOSINDRILL_H

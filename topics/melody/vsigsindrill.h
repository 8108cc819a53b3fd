#ifndef TOPICS_MELODY_VSIGSINDRILL_H
#define TOPICS_MELODY_VSIGSINDRILL_H

#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "theory/cleftype.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TVSigSinLevel;

// The questions of sight singing: a melody of the level's number of notes,
// each a whole note so that only pitch matters, in a key and clef of the
// level (the voice clef resolved by the singer's voice type), with the
// files the form plays (the key context before the first note, or alone)
// and the result page plays (the key context before the melody). The sung
// notes are marked by sounding pitch, in any octave when the level allows
// it, and counted note by note.
//
// The drill form writes answerNotes.
class TVSigSinDrill : public TDrill
{
    Q_OBJECT

public:
    TVSigSinDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The melody as a music string with letter names.
    QString answerText() override;
    // Right when every sung note has the melody note's pitch.
    QString isAnswerCorrect() override;
    // The melody above and, after a wrong answer, the sung notes below
    // with the wrong ones marked; the recorded singing replays.
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVSigSinLevel *sigSinLevel() const;
    void resetQuestion();
    // The clef a melody in the voice clef is written in for a singer of
    // that voice type (TUser::Voice): treble above, bass below the alto.
    static TClefTypeClass::Type voiceClefFor(int voiceType);
    // The question's syllables under the part's notes.
    void showSyllables(TNotationPart *part) const;

    int noteCount = 0;
    TClefTypeClass::Type clef = TClefTypeClass::ctNone;
    bool giveFeedback = false;
    bool differentOctaveOk = false;
    TKey key = TKey::cMajor();
    // Whole notes.
    QList<TMidiPlayNote> melodyNotes;
    // One measure holding the melody.
    TNotationPart questionPart;
    bool playFirstNote = false;
    // Appended to the form's instruction.
    QString extraInstruction;
    TSMF melodyFile{false};
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    // What the form plays: the key context, then the first note when the
    // level plays it.
    TSMF startFile{false};
    // Whole notes in the order sung.
    QList<TMidiPlayNote> answerNotes;
    // Built when the answer is marked.
    TNotationPart answerPart;
};

#endif // TOPICS_MELODY_VSIGSINDRILL_H

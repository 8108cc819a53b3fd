#ifndef TOPICS_MELODY_VCOUSINDRILL_H
#define TOPICS_MELODY_VCOUSINDRILL_H

#include "data/topics/drill.h"
#include "theory/cleftype.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class THar_Generator;
class TVCouSinLevel;

// The questions of two-part singing: the four-part harmony generator
// writes a progression in C major over the level's range, whose two lowest
// voices make a progression of two-note chords in quarter notes; the
// student sings the line the question names, the top or the bottom one,
// and it is marked note by note by sounding pitch, another octave counting
// as wrong. The result page shows the progression, the line and what was
// sung, and replays the recorded singing.
//
// The drill form writes sungCount and sungNotes.
class TVCouSinDrill : public TDrill
{
    Q_OBJECT

public:
    // The generator's vocabulary of the common chords of a major key.
    static constexpr int vocabularyNumber = 10038;
    // The cadences the progression may end and pause on.
    static constexpr int finalCadence = 0;
    static constexpr int internalCadence = 1;
    // The generator writes two chords more than are sung.
    static constexpr int extraChords = 2;
    // Progressions drawn before a question gives up.
    static constexpr int mostGenerations = 5;

    TVCouSinDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The progression as a music string with letter names.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVCouSinLevel *couSinLevel() const;
    void resetQuestion();

    TClefTypeClass::Type clef = TClefTypeClass::ctNone;
    // For each chord its upper note (sounding with the next) and its lower
    // note, a quarter note.
    QList<TMidiPlayNote> progressionNotes;
    QString instruction;
    // TVCouSinLevel::TopLine or BottomLine.
    int singLine = 0;
    // The spelling the hub gives sung notes outside the line's pitch
    // classes.
    bool sharps = false;
    int expectedCount = 0;
    // Quarter notes.
    QList<TMidiPlayNote> expectedNotes;
    int sungCount = 0;
    // Quarter notes in the order sung.
    QList<TMidiPlayNote> sungNotes;

private:
    // Sets the generator up for the level's progression and generates it.
    static bool generateProgression(THar_Generator &generator, const TVCouSinLevel &level);
};

#endif // TOPICS_MELODY_VCOUSINDRILL_H

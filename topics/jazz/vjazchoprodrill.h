#ifndef TOPICS_JAZZ_VJAZCHOPRODRILL_H
#define TOPICS_JAZZ_VJAZCHOPRODRILL_H

#include "data/topics/drill.h"
#include "theory/catalogues/jazzprogression.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TVJazChoProLevel;

// The questions of the jazz chord-progression topic: a question type, one
// of the level's recorded progressions and a key of its key signatures are
// drawn; the progression's backing is prepared (the bass style's tracks,
// the instruments, moved into the key and folded into the bass and piano
// ranges, the key played first) and the student either enters the chord
// symbols or picks the progression among four altered copies. Entered
// chords are marked one by one, the root by the pitch it names.
//
// The drill form writes the answer's chords (question type 0) or chosen,
// the position of the picked choice, -1 when none (type 1).
class TVJazChoProDrill : public TDrill
{
    Q_OBJECT

public:
    enum QuestionType { EnterChords = 0, ChooseProgression = 1 };
    // The altered copies offered beside the progression.
    static constexpr int wrongChoices = 4;
    // How often a question is drawn again before the drill gives up.
    static constexpr int maxAttempts = 1000;
    // The MIDI number of the rhythm line's notes.
    static constexpr int rhythmNote = 60;
    // The bass (channel 2) and piano (channel 3) ranges of the backing.
    static constexpr int bassHighest = 52;
    static constexpr int bassLowest = 27;
    static constexpr int pianoHighest = 80;
    static constexpr int pianoLowest = 51;

    TVJazChoProDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVJazChoProLevel *jazLevel() const;
    // The answer as the question with blank chords, without its MIDI data;
    // with show first its first chord is the question's.
    void resetAnswer();

    // One note of rhythmNote per chord, drawn under the chord frames.
    QList<TMidiPlayNote> rhythm;
    TSMF questionMidi;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    int questionType = EnterChords;
    TJazzProgression question;
    bool showFirst = false;
    int correctChoice = 0;
    TJazzProgressionList choices;
    int chosen = 0;
    TJazzProgression answer;

private:
    // One attempt of the draw: empty when it gave a question, rejected set
    // when it has to be drawn again, else the error that ends the draw.
    QString drawQuestion(const TVJazChoProLevel &level, bool &rejected);
    // The progression's backing, in the question's key, the key first.
    QString prepareBacking(const TVJazChoProLevel &level);
};

#endif // TOPICS_JAZZ_VJAZCHOPRODRILL_H

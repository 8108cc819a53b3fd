#ifndef TOPICS_HARMONY_CHOPRODRILL_H
#define TOPICS_HARMONY_CHOPRODRILL_H

#include "data/topics/drill.h"
#include "theory/generators/harmony/harchordslot.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harlabeloptions.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/midiplayscore.h"

#include <QList>
#include <QString>
#include <QVector>

class TChoProLevel;
class TLevelHarmonyTonality;

// The questions of the chord-progression and part-dictation topics: a
// four-part progression of the level's harmony from the harmony generator,
// heard after the key-setting chords, with each element (the four voices
// and the chord names) entered, shown or left out as the level resolves it
// for the question; the marking of the entered chords and notes element by
// element; and the result page with the correct progression over the
// student's answer.
//
// The drill form stores the answer in chordAnswers, answerScore and
// answerSmf; marking and the result page read them.
class TChoProDrill : public TDrill
{
    Q_OBJECT

public:
    // Element modes, as the answer grid takes them.
    enum Mode { Enter = 0, Show = 1, Hide = 2 };
    // The key-setting chords are half notes, a half-note rest after them.
    static constexpr int keyContextDuration = 2;

    TChoProDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level of this family.
    TChoProLevel *choProLevel() const;
    // Every question and answer field to its state before a question.
    void resetQuestion();
    // The number of generated chords.
    int chordCount() const;
    bool isEntered(int element) const { return modes.value(element) == Enter; }

    bool advanced = false;
    bool partDictation = false;
    bool chordsToEnter = false;
    bool displayFirstChord = false;
    bool displayFirstNote = false;
    QString instructions;
    TKey key = TKey::cMajor();
    bool showKeySignature = false;
    QList<TMidiPlayNote> keyContextNotes;
    bool answerPlayback = false;
    TSMF questionSmf;
    // By element: 0 bass ... 4 chord names.
    QVector<int> modes;
    int voicesToEnter = 0;
    THar_ChordBar chords;
    THar_LabelOptions symbolStyle;
    THar_Generator generator;
    // The level's item of the question's tonality; not owned.
    const TLevelHarmonyTonality *tonality = nullptr;
    // By position; 0 where no chord was entered.
    QList<int> chordAnswers;
    // By voice: 0 bass ... 3 soprano.
    TMidiPlayScore answerScore;
    QVector<int> wrongCounts;
    TSMF answerSmf;

private:
    // The level whose questions the generator's turns count.
    int turnsLevelNum = -1;
    // Resolves each element's mode and writes the instructions; false when
    // nothing is entered.
    bool chooseModes(const TChoProLevel &level);
};

#endif // TOPICS_HARMONY_CHOPRODRILL_H

#ifndef TOPICS_PITCH_VPITCOMDRILL_H
#define TOPICS_PITCH_VPITCOMDRILL_H

#include "data/topics/drill.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TVPitComLevel;

// The questions of pitch comparison: two notes one after the other, or a
// short generated melody whose first and last notes are compared; the
// student says whether the second (last) note is the same as, higher or
// lower than the first. The form plays questionSMF, the first note's
// instrument on channel 1 and the second's on channel 2, and stores the
// checked answer code in userAnswer.
class TVPitComDrill : public TDrill
{
    Q_OBJECT

public:
    // The answer codes, which are also the ids of the form's buttons.
    enum Answer { NoAnswer = -1, Same = 0, Higher = 1, Lower = 2 };
    static constexpr int questionTempo = 90;
    // The chance in percent that a level allowing the same note asks it,
    // on top of the unison pairs its chooser offers.
    static constexpr int extraSamePercent = 33;

    TVPitComDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // The current level as this topic's; null for none.
    TVPitComLevel *pitComLevel() const;

    // 0 for two notes, else the melody's bars: 2, 4 or 8.
    int bars = 0;
    TClefTypeClass::Type clef = TClefTypeClass::ctTreble;
    // General MIDI programs of the first note (channel 1) and the second
    // (channel 2).
    int instrument1 = 0;
    int instrument2 = 0;
    TKeySignature keySignature;
    // With the callback markers that light the form's indicators.
    QList<TMidiPlayNote> questionNotes;
    QString instructions;
    QString answerTitle;
    TSMF questionSMF{false};
    int tempo = questionTempo;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    int correctAnswer = Same;
    QString correctText;
    int userAnswer = Same;

private:
    void resetQuestion();
    void writeTwoNotes(const TVPitComLevel &level, int first, int second, bool useSharps);
    // Empty on success, else the melody generator's error.
    QString writeMelody(int first, int second, bool useSharps);
};

#endif // TOPICS_PITCH_VPITCOMDRILL_H

#ifndef TOPICS_INTERVALS_VINTCOMDRILL_H
#define TOPICS_INTERVALS_VINTCOMDRILL_H

#include "data/topics/drill.h"
#include "drill/kit/choicecomparisonanswer.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TVIntComLevel;
struct TLevelIntervalItem;

// The questions of interval comparison: two intervals drawn from the
// level, each on its own starting note, played one after the other; the
// student says which was the larger (or whether the second was smaller or
// larger). The form reads the question text, the two answer labels and the
// MIDI file and stores the chosen label's index in answer.
class TVIntComDrill : public TDrill
{
    Q_OBJECT

public:
    // Where each interval starts when several may: one of these names, in
    // octave 5, or one of the natural ones where the level asks for them.
    static const std::array<TNoteName, 18> startNoteNames;
    static const std::array<TNoteName, 7> naturalStartNoteNames;
    static constexpr int startOctave = 5;
    static constexpr int questionTempo = 90;

    TVIntComDrill(TRegisteredTopic *topic, QObject *parent);

    void resetQuestion();
    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    TPitch startNote1;
    TPitch endNote1;
    TIntervalNameClass::Type interval1 = TIntervalNameClass::intNone;
    TDirectionClass::Type direction1 = TDirectionClass::dirUp;
    TPitch startNote2;
    TPitch endNote2;
    TIntervalNameClass::Type interval2 = TIntervalNameClass::intNone;
    TDirectionClass::Type direction2 = TDirectionClass::dirUp;
    QList<TMidiPlayNote> notesBoth;
    TSMF questionSMF;
    TSMF questionSMFInt1;
    TSMF questionSMFInt2;
    QStringList choices;
    int correctChoice = 0;
    QString correctMessage;
    QString intMessage1;
    QString intMessage2;
    QList<TMidiPlayNote> notesInt1;
    QList<TMidiPlayNote> notesInt2;
    TChoiceComparisonAnswer answer;

private:
    // Both intervals drawn from the level; empty on success.
    QString drawIntervals(const TVIntComLevel &level, TLevelIntervalItem &first,
                          TLevelIntervalItem &second) const;
    void wordQuestion();
    void spellSecondStart();
    void writeMusic(bool harmonic);
};

#endif // TOPICS_INTERVALS_VINTCOMDRILL_H

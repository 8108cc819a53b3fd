#ifndef TOPICS_RHYTHM_VMETRECDRILL_H
#define TOPICS_RHYTHM_VMETRECDRILL_H

#include "drill/kit/rhythmquestiondrill.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TNotationScore;
class TVMetRecLevel;

// The questions of metre recognition: a few bars of generated rhythm in one
// of the level's time signatures, played on a drum or as a melody, with the
// bar starts and beat groups accented and no metronome; the student names
// the time signature among the level's. A second copy of the question with
// clicks and a count-in bar plays on the result page.
//
// The drill form writes answerTimeSig.
class TVMetRecDrill : public TRhythmQuestionDrill
{
    Q_OBJECT

public:
    TVMetRecDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The question's time signature, as "6/8".
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;
    // The assessor must be a TVMetRecAssessor.
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    // Null without a current level.
    TVMetRecLevel *metRecLevel() const;
    // The answer staff: the score emptied, then one part and one empty bar
    // per time signature, each opening with it behind a double bar line,
    // the last closed by a thick one; a click selects a time signature.
    static void fillChoiceScore(TNotationScore &score, const QList<int> &choices);

    // The notes as drawn: melody pitches, or every drum stroke on MIDI 60.
    // The question as played: the notes with their accents, no clicks.
    // The question with clicks through every bar and one count-in bar.
    TSMF metronomeSmf;
    // Crotchets a minute.
    QString extraInstructions;
    // The level's time signatures by ascending value: the answers offered.
    QList<int> timeSigChoices;
    int answerTimeSig = TTimeSigClass::tsNone;

private:
    void resetQuestion();
};

#endif // TOPICS_RHYTHM_VMETRECDRILL_H

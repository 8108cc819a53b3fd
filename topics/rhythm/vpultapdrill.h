#ifndef TOPICS_RHYTHM_VPULTAPDRILL_H
#define TOPICS_RHYTHM_VPULTAPDRILL_H

#include "drill/kit/rhythmquestiondrill.h"
#include "drill/kit/drilltapping.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/tapenums.h"

#include <QList>
#include <QString>

class TVPulTapLevel;

// The questions of pulse tapping: an extract of the level's bars, played
// on a drum or as a melody, during which the student taps every pulse (the
// beat, or the dotted beat in compound time) from no later than the
// level's start-by bar to the end. The drill form records the taps into
// tapping; the drill judges them.
class TVPulTapDrill : public TRhythmQuestionDrill
{
    Q_OBJECT

public:
    TVPulTapDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // Always empty: the extract is the answer.
    QString answerText() override;
    QString isAnswerCorrect() override;
    // The result page: the extract with the judged taps drawn on it and
    // their counts, playing the extract with a click on every pulse.
    QWidget *createResultWidget(QWidget *parent) override;
    // The question and its marking data; the assessor is filled only when
    // it is a TVPulTapAssessor.
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    // Null without a current level.
    TVPulTapLevel *pulTapLevel() const;
    // The question fields back to their new values; the tapping state's
    // mode and drum numbers stay.
    void resetQuestion();

    // The judgement of one tap at tapTicks while the extract plays, after
    // the previous tap at previousTapTicks (negative: none). checkOnly asks
    // only whether the gap since the previous tap skipped a pulse: Missed
    // if so, else Extra.
    TTapEnums::TTapResult classifyTap(int tapTicks, int previousTapTicks, bool checkOnly) const;
    // Judges the recorded taps of tapping against its pulses. Pulses before
    // the first tap are not held against the student, provided the taps
    // start by startByBar (startByTicks) and go on to the extract's end
    // (extractTicks). message is empty for a right answer.
    static void assessTaps(QString &message, TTappingQuestion &tapping, int &expected,
                           int &incorrect, int &correct, int pulsesBeforeStartBy,
                           int startByTicks, int extractTicks, int startByBar);

    QString extraText;
    int staffLines = 5;
    int startByBar = 0;
    // Pulses a minute.
    // The extract with a click on every pulse.
    TSMF pulseSmf;
    // Taps at a later position are ignored.
    int tapLimitTicks = 0;
    int extractTicks = 0;
    int startByTicks = 0;
    int pulsesPerBar = 0;
    int pulsesBeforeStartBy = 0;
    TDrillTapping tapping;
};

#endif // TOPICS_RHYTHM_VPULTAPDRILL_H

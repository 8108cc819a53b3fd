#ifndef TOPICS_RHYTHM_VRHYIMIDRILL_H
#define TOPICS_RHYTHM_VRHYIMIDRILL_H

#include "drill/kit/rhythmquestiondrill.h"
#include "drill/kit/drilltapping.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TRhythmGenerator;
class TVRhyImiLevel;

// The questions of rhythm imitation: a rhythm of the level's bars in one
// of its time signatures, heard on the drum or as a short melody after a
// count-in bar and with metronome clicks, which the student then taps back.
// The expected taps, the tolerance and the recorded taps live in tapping,
// whose analysis marks the answer; the result page draws the judged taps
// on the rhythm.
class TVRhyImiDrill : public TRhythmQuestionDrill
{
    Q_OBJECT

public:
    // The pitch of every note of a drum question's note list.
    static constexpr int drumDisplayPitch = 60;
    static constexpr int notesTrack = 1;
    static constexpr int countInBars = 1;
    static constexpr int melodicStaffLines = 5;
    static constexpr int drumStaffLines = 1;
    // Added to the longest note for the silence that ends the answer.
    static constexpr int stopDelayExtraTicks = 512;
    // The track of the callback at the end of the question file.
    static constexpr int endCallbackTrack = 1;
    // The width of the rhythm's score for another front end.
    static constexpr int questionViewWidth = 500;

    TVRhyImiDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;
    // The question for another front end; the assessor must be a
    // TVRhyImiAssessor.
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    // Null without a current level of this topic.
    TVRhyImiLevel *rhyImiLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();

    QString extraText;
    // questionSmf holds the count-in, the rhythm, the metronome and an end
    // callback.
    int staffLines = melodicStaffLines;
    TDrillTapping tapping;

};

#endif // TOPICS_RHYTHM_VRHYIMIDRILL_H

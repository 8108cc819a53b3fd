#ifndef TOPICS_RHYTHM_VRHYDICDRILL_H
#define TOPICS_RHYTHM_VRHYDICDRILL_H

#include "drill/kit/rhythmquestiondrill.h"
#include "notation/model/notationpart.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TDrillAssessor;
class TVRhyDicLevel;

// The questions of rhythmic dictation: a rhythm of the level's bars in one
// of its time signatures, heard on the drum or as a short melody after a
// count-in bar, with metronome clicks and accented beats; the marking of
// the notated answer by rhythm alone; the result page with both rhythms
// in notation; and the question as data with its assessor.
//
// The drill form fills answerPart; marking and the result page read it.
class TVRhyDicDrill : public TRhythmQuestionDrill
{
    Q_OBJECT

public:
    // The pitch of every note of a drum question's note list.
    static constexpr int drumDisplayPitch = 60;
    static constexpr int percussionChannel = 10;
    static constexpr int notesTrack = 1;
    static constexpr int melodicStaffLines = 5;
    static constexpr int drumStaffLines = 1;

    TVRhyDicDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    // Null without a current level of this topic.
    TVRhyDicLevel *rhyDicLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();

    // Compares the answer's voice 0 with the question's by rhythm alone,
    // marking the answer's wrong events; expected, incorrect and correct
    // take the event counts. Pitches do not count.
    static bool compareRhythm(TNotationPart &answer, TNotationPart &question, int &expected,
                              int &incorrect, int &correct);

    int pickupTicks = 0;
    TNotationPart questionPart;
    TNotationPart answerPart;
    TSMF answerSmf;
};

#endif // TOPICS_RHYTHM_VRHYDICDRILL_H

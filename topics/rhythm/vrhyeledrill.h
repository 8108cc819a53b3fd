#ifndef TOPICS_RHYTHM_VRHYELEDRILL_H
#define TOPICS_RHYTHM_VRHYELEDRILL_H

#include "data/topics/drill.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TNotation;
class TVRhyEleLevel;

// The questions of the rhythm-elements topic: one of the level's one-beat
// elements struck on the drum after a count-in bar of two beats of the
// element's kind (2/4 or 6/8) at the level's tempo; the marking of the
// element the student picked; the result page with the correct and the
// chosen element as one-beat percussion notation, both playable.
//
// The drill form stores the picked element in answerElement.
class TVRhyEleDrill : public TDrill
{
    Q_OBJECT

public:
    static constexpr int percussionChannel = 10;
    // The pitch of every note of a note list kept for notation.
    static constexpr int displayPitch = 60;
    static constexpr int countInBars = 1;

    TVRhyEleDrill(TRegisteredTopic *topic, QObject *parent);

    // Empty on success; "No elements selected." when the level selects
    // none.
    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level of this topic.
    TVRhyEleLevel *rhyEleLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();
    // The element as a file of one count-in bar and the element on the
    // drum, in the time and tempo of the current question; the notes end
    // up on displayPitch for notation.
    void buildElement(int element, TSMF &smf, QList<TMidiPlayNote> &notes) const;

    bool simpleTime = false;
    int questionElement = 0;
    QList<TMidiPlayNote> questionNotes;
    TSMF questionSmf;
    int tempo = 0;
    int answerElement = -1;
    QList<TMidiPlayNote> answerNotes;
    TSMF answerSmf;
    int playCount = 0;

private:
    void fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes) const;
};

#endif // TOPICS_RHYTHM_VRHYELEDRILL_H

#ifndef TOPICS_INTERVALS_VINTIMIDRILL_H
#define TOPICS_INTERVALS_VINTIMIDRILL_H

#include "data/topics/drill.h"
#include "theory/interval.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

// Interval imitation: plays one interval of the level, melodically or both
// notes together, and marks the two notes the student sang back, telling a
// wrong order, a wrong octave, the opposite direction, another interval or
// the right interval on other notes apart.
class TVIntImiDrill : public TDrill
{
    Q_OBJECT

public:
    TVIntImiDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // Nothing to show a teacher beyond the question itself.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Back to the state before a question.
    void resetQuestion();

    TIntervalNameClass::Type interval = TIntervalNameClass::intNone;
    // Played and sung from the higher note down.
    bool descending = false;
    // One note after the other; false when both sound together.
    bool melodic = false;
    QString captionText;
    QString instructionText;
    TMidiPlayNote givenNote;
    bool displayIntervalName = true;
    int expectedCount = 0;
    // Both notes in the order they are to be sung.
    QList<TMidiPlayNote> expectedNotes;
    // The notes sung, in order; after marking, the answer as shown.
    QList<TMidiPlayNote> answerNotes;
    // How many notes the form has taken, apart from the answers the drill
    // counts (answerCount).
    int sungCount = 0;

private:
    // Rewrites the sung notes so that they spell the interval actually sung.
    void respellAnswer(bool sungDown, TIntervalNameClass::Type sungInterval);
};

#endif // TOPICS_INTERVALS_VINTIMIDRILL_H

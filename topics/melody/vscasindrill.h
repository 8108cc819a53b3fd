#ifndef TOPICS_MELODY_VSCASINDRILL_H
#define TOPICS_MELODY_VSCASINDRILL_H

#include "data/levels/levelscale.h"
#include "data/topics/drill.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TScale;
class TVScaSinLevel;

// The questions of scale singing: a scale of the level named with one of
// its directions, its first note played from a random or fixed starting
// note, to be sung note by note; the marking of the sung notes in order
// against the scale's; and the result page with both in notation and the
// recorded singing. The question text (TDrill::questionText) names the
// scale and the direction. The drill form writes sungCount and sungNotes.
class TVScaSinDrill : public TDrill
{
    Q_OBJECT

public:
    // The most notes a question asks: the form has a light for each.
    static constexpr int maxSungNotes = 25;

    TVScaSinDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The scale's notes as a music string with letter names.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVScaSinLevel *scaSinLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();
    // "ASCENDING", "DESCENDING" or "ASCENDING, then DESCENDING".
    static QString directionText(int direction);

    // Owned by the scale catalogue.
    TScale *scale = nullptr;
    QString scaleDisplayName;
    int direction = TLevelScale::Ascending;
    // The scale's tonality, with the key signature its notes are spelled in.
    TKey questionKey = TKey::cMajor();
    // The first note as a half note: all the singer hears.
    TMidiPlayNote startNote;
    int questionNoteCount = 0;
    // Quarter notes, in singing order.
    QList<TMidiPlayNote> questionNotes;
    // Written by the drill form: whole notes in the order sung.
    int sungCount = 0;
    QList<TMidiPlayNote> sungNotes;
};

#endif // TOPICS_MELODY_VSCASINDRILL_H

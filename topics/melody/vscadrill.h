#ifndef TOPICS_MELODY_VSCADRILL_H
#define TOPICS_MELODY_VSCADRILL_H

#include "data/levels/levelscale.h"
#include "data/topics/drill.h"
#include "drill/kit/nameorplayanswer.h"
#include "theory/catalogues/scalelist.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"
#include "theory/scadeg.h"

#include <QList>
#include <QString>

class TScale;
class TVScaLevel;

// The questions of scale recognition: a scale of the level played in one
// of its directions from a random or fixed starting note, with up to
// sixteen scale names to choose from; the marking of a chosen name or of
// the scale played back, starting note included, on an instrument; and the
// result page with the question's scale and the answer's in notation.
//
// The drill form fills answer (a scale choice, or the notes played);
// marking copies the played notes into answerNotes, or after a wrong
// choice writes the chosen scale's notes from the same starting note.
class TVScaDrill : public TDrill
{
    Q_OBJECT

public:
    // The most scale names offered for one question.
    static constexpr int maxChoices = 16;

    TVScaDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The scale's notes as a music string with letter names.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVScaLevel *scaLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();
    // The shown name of a choice; empty out of range.
    QString choiceName(int index) const;

    int direction = TLevelScale::Ascending;
    // The scale's tonality, with the key signature its notes are spelled in.
    TKey questionKey = TKey::cMajor();
    QString instructionText;
    TMidiPlayNote startNote;
    // Owned by the scale catalogue.
    TScale *scale = nullptr;
    QString scaleDisplayName;
    QString startNoteName;
    // Sorted by stored name; the buttons show the shown names.
    TScaleList choices{false};
    int correctIndex = -1;
    TNameOrPlayAnswer answer;
    int questionNoteCount = 0;
    // Quarter notes, as played.
    QList<TMidiPlayNote> questionNotes;
    TKey answerKey = TKey::cMajor();
    // The answer's notes as marked, which the result page shows.
    QList<TMidiPlayNote> answerNotes;
    // The degree of "do" of the scale asked, of the chosen one after a
    // wrong choice.
    TScaDeg solfegeDegree;

private:
    // The scale's notes in the question's direction from the pitch (spelt
    // otherwise where that reads more easily, with freeSpelling), and the
    // scale's tonality with the key signature that spells them.
    TKey placeScale(const TScale &placed, const TPitch &start, bool freeSpelling,
                    QList<TMidiPlayNote> &notes) const;
    // The signature a placed scale is shown under.
    TKeySignature shownSignature(const TScale *placed, const TKey &key) const;
};

#endif // TOPICS_MELODY_VSCADRILL_H

#ifndef TOPICS_INTERVALS_VINTSINDRILL_H
#define TOPICS_INTERVALS_VINTSINDRILL_H

#include "data/topics/drill.h"
#include "theory/interval.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TVIntSinLevel;

// The drill of interval singing: each question plays one given note and
// names an interval and its direction; the student sings the note that
// completes it. The form collects the sung note into answerNotes (after the
// given note) and the drill marks it by MIDI number, telling a wrong
// interval from the right note in another octave.
class TVIntSinDrill : public TDrill
{
    Q_OBJECT

public:
    // The given note and the note to sing.
    static constexpr int questionNoteCount = 2;

    TVIntSinDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The expected notes as a music string with letter names.
    QString answerText() override;
    // Empty when the sung note is the expected one; otherwise says which
    // interval was asked and which was sung, and rewrites the answer to show
    // it.
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    void resetQuestion();

    bool descending = false;
    TIntervalNameClass::Type interval = TIntervalNameClass::intNone;
    QString intervalText;
    QString instructionText;
    QString captionText;
    TMidiPlayNote givenNote;
    int expectedCount = 0;
    QList<TMidiPlayNote> expectedNotes;
    TIntervalNameClass::Type sungInterval = TIntervalNameClass::intNone;
    QString sungIntervalText;
    QList<TMidiPlayNote> answerNotes;
    // How many notes the form has taken, apart from the answers the drill
    // counts (answerCount).
    int sungCount = 0;
    QString answerCaption;

private:
    TVIntSinLevel *singingLevel() const;
};

#endif // TOPICS_INTERVALS_VINTSINDRILL_H

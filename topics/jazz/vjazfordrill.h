#ifndef TOPICS_JAZZ_VJAZFORDRILL_H
#define TOPICS_JAZZ_VJAZFORDRILL_H

#include "data/topics/drill.h"
#include "theory/midifile/smf.h"

#include <QList>
#include <QString>

class TSongForm;
class TVJazForLevel;

// The questions of the jazz form topic: up to six of the level's forms
// are offered in form order and a recording of one of them is played, its
// bass and piano moved by a random number of semitones, the drums as they
// are. After a wrong choice a recording of the chosen form is read, moved
// alike, for the result page to play.
//
// The drill form writes chosen: the position of the picked form, -1 when
// none.
class TVJazForDrill : public TDrill
{
    Q_OBJECT

public:
    static constexpr int maxChoices = 6;
    static constexpr int lowestTransposition = -6;
    static constexpr int highestTransposition = 12;
    // The bass and the piano, which move; the drums stay.
    static constexpr int bassChannel = 2;
    static constexpr int pianoChannel = 3;
    static constexpr int softening = -32;

    TVJazForDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVJazForLevel *jazLevel() const;

    QString questionMidiName;
    TSMF questionMidi;
    int transposition = 0;
    QString chosenMidiName;
    TSMF chosenMidi;
    QList<const TSongForm *> choices;
    int correct = -1;
    int chosen = -1;

private:
    // A random recording of the choice, read and prepared into the file;
    // empty, or why it could not be read.
    QString loadFormMidi(int choice, TSMF &file, QString &name) const;
    QString formName(int choice) const;

    QString m_message;
};

#endif // TOPICS_JAZZ_VJAZFORDRILL_H

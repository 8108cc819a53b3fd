#ifndef TOPICS_FORM_VFORDRILL_H
#define TOPICS_FORM_VFORDRILL_H

#include "data/topics/drill.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"

#include <QList>

#include <array>

class TSongForm;

// The form topic's questions: an extract of one of the level's forms,
// its sections (channels 1 to 4) on four different instruments or on one,
// moved by up to an octave either way; the student names the form. The
// form shows formChoices and stores the chosen one's index in
// chosenChoice.
class TVForDrill : public TDrill
{
    Q_OBJECT

public:
    static constexpr int sectionChannels = 4;
    static constexpr int mostTransposition = Music::SemitonesPerOctave;
    // An extract without a tempo plays at this one.
    static constexpr int defaultTempo = 90;

    TVForDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    void clearQuestion();
    // A random extract of formChoices[choice] in the question's sounds and
    // key; empty on success, else the error.
    QString loadFormMidi(int choice, TSMF &target);

    // Offered in form order; they point into the catalogue.
    QList<TSongForm *> formChoices;
    int correctChoice = -1;
    int chosenChoice = -1;
    // The General MIDI programs of channels 1 to 4.
    std::array<int, sectionChannels> partInstruments{};
    int transposition = 0;
    TSMF questionSmf{false};
    TSMF answerSmf{false};
};

#endif // TOPICS_FORM_VFORDRILL_H

#ifndef TOPICS_PITCH_VTUNDRILL_H
#define TOPICS_PITCH_VTUNDRILL_H

#include "data/topics/drill.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TVTunLevel;

// The questions of the tuning topic: one of the level's intervals, moved
// up or down by up to an octave, whose second note is bent sharp or flat
// by the level's mistuning. The student says whether it was sharp or flat,
// or moves it back in tune within the level's answer variation.
//
// The question, the interval in tune and the student's answer are MIDI
// files of their own: each sets the question's instrument on both notes'
// channels and bends channel 2, the second note's, by its cents. The
// bend stays after playing; the form and the level editor centre it again.
//
// The drill form writes answerCents, answerSelected and answerSharp.
class TVTunDrill : public TDrill
{
    Q_OBJECT

public:
    // The channels of the interval's lower and upper note.
    static constexpr int lowerChannel = 1;
    static constexpr int upperChannel = 2;
    // How far the question may move the interval, in semitones either way.
    static constexpr int largestShift = 12;
    // The widest mistuning a bend can play: the synthesizers' default bend
    // range of two semitones.
    static constexpr int widestMistuning = 200;

    TVTunDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The question's direction and cents, for a teacher.
    QString answerText() override;
    QString isAnswerCorrect() override;
    // A message page with the marking's text and buttons that play the
    // answer, the question and (after a tune question) the interval in tune.
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVTunLevel *tunLevel() const;
    void clearQuestion();
    // The student's answer: the second note as far from pure as the
    // question's mistuning and the answer together put it.
    void buildAnswerSmf();
    // Fills the file with the notes played on the program, the second
    // note bent by the cents.
    static void buildTuningSmf(TSMF &smf, const QList<TMidiPlayNote> &notes, int program,
                               int cents);
    // What went wrong with a tuned answer outside the allowed variation:
    // sharp is the question's direction, correct and answer are cents.
    static QString feedbackText(bool sharp, int correct, int answer);

    QString instructionText;
    // The second note's detuning: plus the level's mistuning when sharp, a
    // mistuning outside what a bend plays taken to its nearest end.
    int mistuneCents = 0;
    int intervalIndex = 0;
    QList<TMidiPlayNote> questionNotes;
    bool questionSharp = false;
    TSMF questionSMF{false};
    int questionType = 0;
    // What puts the second note back in tune: always -mistuneCents.
    int correctCents = 0;
    TSMF correctSMF{false};
    // The tuned answer's cents, or after a wrong sharp-or-flat choice the
    // mirrored mistuning that the answer file then plays.
    int answerCents = 0;
    bool answerSelected = false;
    TSMF answerSMF{false};
    bool answerSharp = false;
};

#endif // TOPICS_PITCH_VTUNDRILL_H

#ifndef DRILL_KIT_GENERICDRILLRESULT_H
#define DRILL_KIT_GENERICDRILLRESULT_H

#include <QFrame>

#include <memory>

class QLabel;
class QVBoxLayout;
class TGenericTopicResultGroup;
class TNotation;

namespace Ui {
class genericTopicResult;
}

// The result page of a library question, placed in the program's result
// form: the correct answer (every correct choice, the assessment notation,
// the highlight, chord-symbol or tapping result) under a tick and, after a
// wrong answer, the student's answer under a cross. The engine fills the
// sections; the page adds up the room they ask for, which the result form
// is then sized to.
class TGenericDrillResult : public QFrame
{
    Q_OBJECT

public:
    // Room the page needs beside a notation's own width.
    static constexpr int notationMargin = 80;
    // Room for the two section headings.
    static constexpr int headingsHeight = 160;
    // A wrong answer's page is this much wider where choices show notation.
    static constexpr int wrongAnswerExtraWidth = 50;

    explicit TGenericDrillResult(QWidget *parent);
    ~TGenericDrillResult() override;

    // A further section for another correct answer, below the others.
    TGenericTopicResultGroup *addCorrectGroup();
    // The student's answer is not shown: its section goes.
    void hideIncorrect();
    bool incorrectShown() const;
    // Without the student's answer the correct answer needs no heading.
    void hideCorrectHeading();
    // Gives each section its share of the page by the room its groups ask
    // for, and counts the headings into the height request.
    void applyStretches();
    // The view as result pages show a notation: sized to its content,
    // without a frame, playing the selection clicked at the play mode's
    // levels.
    static void prepareNotation(TNotation *notation, int playMode, bool pianoInstead);
    // Grows the width request to the notation's content width plus the
    // margin and the extra width, when that is larger.
    void fitWidthTo(const TNotation *notation, int extra);

    TGenericTopicResultGroup *correct() const;
    TGenericTopicResultGroup *incorrect() const;
    // The groups of the correct-answer section, the first one first.
    QList<TGenericTopicResultGroup *> correctGroups() const;
    QWidget *correctGroup() const;
    QWidget *incorrectGroup() const;
    QLabel *message() const;
    QLabel *correctIcon() const;
    QLabel *correctSection() const;
    QLabel *incorrectIcon() const;
    QLabel *incorrectSection() const;

    // 50 after a wrong answer, else 0.
    int extraWidth = 0;
    // The sum of the heights of what the page shows.
    int heightRequest = 0;
    // The widest notation shown plus the margin.
    int widthRequest = 0;

private:
    std::unique_ptr<Ui::genericTopicResult> ui;
};

#endif // DRILL_KIT_GENERICDRILLRESULT_H

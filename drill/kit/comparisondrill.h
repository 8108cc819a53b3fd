#ifndef DRILL_KIT_COMPARISONDRILL_H
#define DRILL_KIT_COMPARISONDRILL_H

#include "data/topics/drill.h"
#include "drill/kit/comparisonanswer.h"
#include "notation/model/notationpart.h"
#include "theory/midifile/smf.h"

#include <QString>

struct TNotationCompare;

// The drill core of a two-part comparison: a first part, then a second one
// that is a copy of it or an altered one. The student says whether they
// differ, highlights the notes of the first part that changed, or corrects
// a copy of the first part to match the second.
//
// A topic's drill makes both parts (each as notation and as a MIDI file
// with a count-in bar and clicks) and keeps the second one; the core marks
// a highlight and a same-or-different answer, colours the changed notes and
// shows the result page. The drill form fills answer or answerPart.
class TComparisonDrill : public TDrill
{
    Q_OBJECT

public:
    // The kinds of answer, in the order of a level's question types.
    enum AnswerKind { Highlight = 0, SameOrDifferent = 1, Notate = 2, AnswerKindCount = 3 };
    // The parts as the indicators, the replays and the player count them.
    enum ComparedPart { FirstPart = 1, SecondPart = 2 };

    // Empty: the result page tells the answer.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Highlights the notes of the first part that the second changed:
    // those a right highlight answer highlights.
    void highlightChangedNotes();

    // The second part: the altered copy, or the first again.
    virtual TNotationPart &secondNotation() = 0;
    virtual TSMF &secondFile() = 0;
    virtual bool partsDiffer() const = 0;
    // The question's time signature, a TTimeSigClass::Type.
    virtual int questionTimeSig() const = 0;

    int pickupTicks = 0;
    TNotationPart firstPart;
    TSMF firstSmf;
    int tempo = 0;
    int questionType = 0;
    QString beamGrouping;
    QString beatGrouping;
    TComparisonAnswer answer;
    TNotationPart answerPart;
    TSMF answerSmf;
    QString feedbackText;

protected:
    // rhythmOnly: notes compare by their durations and places alone.
    TComparisonDrill(TRegisteredTopic *topic, QObject *parent, bool rhythmOnly);

    // The shared question state back to its new values.
    void resetComparison(int startTempo);
    // Colours the notes of the second part that differ from the first, and
    // returns the tallies.
    TNotationCompare colourChangesOfSecond();

    // "The second … was DIFFERENT to the first." and its SAME sentence.
    virtual QString sameDiffFeedback(bool differ) const = 0;
    // The feedback of a wrong highlight answer; none by default.
    virtual QString highlightMissFeedback(int expected, int missed, int extra) const;
    virtual QString markNotation() = 0;
    // The student's corrected part as a MIDI file, into answerSmf.
    virtual void buildAnswerSmf() = 0;

private:
    QString markHighlights();
    QString markSameOrDifferent();

    const bool rhythmOnly;
};

#endif // DRILL_KIT_COMPARISONDRILL_H

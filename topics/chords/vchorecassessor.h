#ifndef TOPICS_CHORDS_VCHORECASSESSOR_H
#define TOPICS_CHORDS_VCHORECASSESSOR_H

#include "data/topics/drillassessor.h"

#include <QString>
#include <QStringList>

// What a chord-recognition question leaves for marking a chosen chord
// name: the question's chord as music strings (entered, shown and played),
// its play style and direction, whether it came from a voicing, and for
// every choice, in choice order, that chord built on the question's
// starting note. The base's choices and choice (the right index) complete
// it. The feedback shows both chords in notation and plays them.
class TVChoRecAssessor : public TDrillAssessor
{
    Q_OBJECT
    Q_PROPERTY(int questionPlayStyle MEMBER questionPlayStyle)
    Q_PROPERTY(bool questionDirectionUp MEMBER questionDirectionUp)
    Q_PROPERTY(QString correctEnter MEMBER correctEnter)
    Q_PROPERTY(QString correctShow MEMBER correctShow)
    Q_PROPERTY(QString correctPlay MEMBER correctPlay)
    Q_PROPERTY(bool questionUseVoiced MEMBER questionUseVoiced)
    Q_PROPERTY(QStringList answerEnterStrings MEMBER answerEnterStrings)

public:
    TVChoRecAssessor() = default;

    // Fails without choices (InvalidAnswerData's general code) or for a
    // choice outside them (InvalidAnswerData).
    bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                TTaskResult &result) override;

    int questionPlayStyle = 0;
    bool questionDirectionUp = true;
    QString correctEnter;
    QString correctShow;
    QString correctPlay;
    bool questionUseVoiced = false;
    QStringList answerEnterStrings;

private:
    void fillFeedback(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback) const;
};

#endif // TOPICS_CHORDS_VCHORECASSESSOR_H

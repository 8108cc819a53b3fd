#ifndef TOPICS_RHYTHM_VRHYCOMDRILLFORM_H
#define TOPICS_RHYTHM_VRHYCOMDRILLFORM_H

#include "drill/kit/comparisondrillform.h"

class QLabel;
class TVRhyComDrill;
class TVRhyComLevel;

// The window of a rhythm comparison question: the lamps "Rhythm 1" and
// "Rhythm 2"; a notate answer corrects a copy of the first rhythm on a
// one-line staff, and the instructions over the notation say how many bars
// changed when the level shows it.
class TVRhyComDrillForm : public TComparisonDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 618;
    static constexpr int formHeight = 866;

    TVRhyComDrillForm(TDrill *drill, QWidget *parent);

    QLabel *notationInstructions() const { return m_notationInstructions; }
    QLabel *extraInstructions() const { return m_extraInstructions; }
    TVRhyComLevel *currentLevel() const { return m_currentLevel; }

protected:
    void retranslate() override;
    bool prepareQuestion() override;
    void showSameOrDifferentQuestion() override;
    void showNotationQuestion(int kind) override;

private:
    void showHighlightQuestion();
    void showNotateQuestion();
    // The sentence on the altered bars, when the level shows it.
    QString alterationsSentence() const;

    TVRhyComDrill *const m_drill;
    TVRhyComLevel *m_currentLevel = nullptr;
    QLabel *m_notationInstructions = nullptr;
    QLabel *m_extraInstructions = nullptr;
};

#endif // TOPICS_RHYTHM_VRHYCOMDRILLFORM_H

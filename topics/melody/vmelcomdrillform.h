#ifndef TOPICS_MELODY_VMELCOMDRILLFORM_H
#define TOPICS_MELODY_VMELCOMDRILLFORM_H

#include "drill/kit/comparisondrillform.h"

class TVMelComDrill;
class TVMelComLevel;

// The window of a melody comparison question: the lamps "Melody 1" and
// "Melody 2"; a highlight or notate answer is on the first melody's
// pitches, told in the instructions over the notation.
class TVMelComDrillForm : public TComparisonDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 620;
    static constexpr int formHeight = 521;

    TVMelComDrillForm(TDrill *drill, QWidget *parent);

    TVMelComLevel *currentLevel() const { return m_level; }

protected:
    void retranslate() override;
    bool prepareQuestion() override;
    void showSameOrDifferentQuestion() override;
    void showNotationQuestion(int kind) override;

private:
    void showHighlightQuestion();
    void showNotateQuestion();

    TVMelComDrill *const m_drill;
    TVMelComLevel *m_level = nullptr;
};

#endif // TOPICS_MELODY_VMELCOMDRILLFORM_H

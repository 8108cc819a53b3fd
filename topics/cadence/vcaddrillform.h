#ifndef TOPICS_CADENCE_VCADDRILLFORM_H
#define TOPICS_CADENCE_VCADDRILLFORM_H

#include "drill/form/drillform.h"

#include <array>

class QGroupBox;
class QRadioButton;
class TButtonGroup;
class TIntTextList;
class TVCadDrill;

// The window in which the student names the cadence heard: one group of
// up to eight radio buttons, the question's choices in index order, or two
// groups for the inner and the final cadence of a two-cadence melody. A
// button's id is its choice's position in the drill's list.
class TVCadDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int buttonsPerGroup = 8;

    TVCadDrillForm(TDrill *drill, QWidget *parent);

    QGroupBox *firstGroupBox() const { return m_groupBoxes[0]; }
    QGroupBox *secondGroupBox() const { return m_groupBoxes[1]; }
    TButtonGroup *firstButtons() const { return m_groups[0]; }
    TButtonGroup *secondButtons() const { return m_groups[1]; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    // The group box cad1 or cad2 with its eight buttons cad11..cad18 or
    // cad21..cad28, filled into the button group.
    QGroupBox *makeGroupBox(int group);
    // The first buttons show the choices, the rest hide.
    static void showChoices(TButtonGroup *buttons, const TIntTextList &choices);
    // The question's instructions, group titles and choices.
    void showQuestionTexts();

    TVCadDrill *const m_drill;
    std::array<QGroupBox *, 2> m_groupBoxes{};
    std::array<TButtonGroup *, 2> m_groups{};
};

#endif // TOPICS_CADENCE_VCADDRILLFORM_H

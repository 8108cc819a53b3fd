#ifndef DRILL_KIT_GENERICDRILLFORM_H
#define DRILL_KIT_GENERICDRILLFORM_H

#include "drill/runners/drillform.h"

class QLabel;
class TDrillButtonBox;

// The drill form that asks questions from the question library, for every
// drill whose question in hand is a library question (the question runner
// keeps it beside the topic's own form). Each question comes from the
// drill's library-question engine; while the engine can make no question,
// the start fails with the engine's reason and the form stays hidden.
class TGenericDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TGenericDrillForm(TDrill *drill, QWidget *parent);

    bool startQuestion(TTaskResult &result) override;

protected:
    void retranslate() override;
    void showQuestion() override;

    // ---- h-67f: form, question display and choices (protected) ----
    // ---- end h-67f ----
    // ---- h-67p: playback and tapping (protected) ----
    // ---- end h-67p ----

private:
    QLabel *m_question;
    TDrillButtonBox *m_drillButtons;

    // ---- h-67f: form, question display and choices (private) ----
    // ---- end h-67f ----
    // ---- h-67p: playback and tapping (private) ----
    // ---- end h-67p ----
};

#endif // DRILL_KIT_GENERICDRILLFORM_H

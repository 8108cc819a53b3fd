#ifndef STUDENT_RESULTFORM_H
#define STUDENT_RESULTFORM_H

#include "student/resultpagemobile.h"

// The one result page of the whole run: every drill fills it, reset for
// that drill, when asked for its result widget. It is made on first use
// without a parent, so that no form it was first shown over can take it
// along, and lives until the program ends.
class TResultForm : public TResultPageMobile
{
    Q_OBJECT

public:
    explicit TResultForm(QWidget *parent = nullptr);

    // The page, reset for the drill. The parent is not used: the page
    // belongs to no window but the result dialog showing it.
    static TResultForm *instance(TDrill *drill, QWidget *parent);
    // Replaces the page that instance returns; null makes a new one on the
    // next use.
    static void setInstance(TResultForm *form);

    // Places a topic's result page in the form, under the caption.
    void addPage(QWidget *page, const QString &caption);
    // The extract the question play button plays.
    void setPlayExtract(const TContentExtract *extract);
    // Shows the question play button.
    void enableQuestionPlay();
};

#endif // STUDENT_RESULTFORM_H

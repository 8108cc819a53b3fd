#ifndef STUDENT_RETRYFORM_H
#define STUDENT_RETRYFORM_H

#include "core/korvelform.h"

class QDialogButtonBox;
class QLabel;
class TDrill;
class TLabelWidget;

// The modal question after a wrong answer that the drill lets the student
// try again: under the cross and "Incorrect Answer", "Do you wish to try
// again?" with Yes and No; the wrong-answer sound plays meanwhile. While answers are
// tapped on the space bar, Space sent to the buttons is kept from them.
class TRetryForm : public TKorvelForm
{
    Q_OBJECT

public:
    // The dialog's result when the student chose to try again.
    static constexpr int retryChosen = 2;

    TRetryForm(TDrill *drill, int spaceBarReserved, QWidget *parent);

    // Runs the question modally; true when the student chose Yes.
    static bool askRetry(TDrill *drill, int spaceBarReserved, QWidget *parent);

    QDialogButtonBox *buttons() const { return m_buttons; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_buttons_clicked(QAbstractButton *button);

private:
    TDrill *m_drill;
    int m_spaceBarReserved;
    TLabelWidget *m_image;
    QLabel *m_correctText;
    QLabel *m_continueText;
    QDialogButtonBox *m_buttons;
};

#endif // STUDENT_RETRYFORM_H

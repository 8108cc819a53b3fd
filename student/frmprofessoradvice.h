#ifndef STUDENT_FRMPROFESSORADVICE_H
#define STUDENT_FRMPROFESSORADVICE_H

#include "core/korvelform.h"

class QLabel;
class QPushButton;

// The advice to move a level up or down that a practice gives when the
// student's recent score calls for it: the adviser's picture, a heading,
// one sentence and the button that takes the advice, with "No Thanks!"
// beside it only when the class lets students ignore the advice. There is
// no close button and Escape does nothing: the buttons are the way out.
class TfrmProfessorAdvice : public TKorvelForm
{
    Q_OBJECT

public:
    TfrmProfessorAdvice(bool moveUp, bool allowIgnore, QWidget *parent);

    // Runs the advice modally; true when the student takes the level change.
    static bool execute(bool moveUp, bool allowIgnore, QWidget *parent);

    QLabel *heading() const { return m_heading; }
    QLabel *teacher() const { return m_teacher; }
    QPushButton *nextButton() const { return m_btnNextYes; }
    QPushButton *previousButton() const { return m_btnPreviousYes; }
    QPushButton *declineButton() const { return m_btnNo; }

protected:
    void retranslate() override;

private:
    void setupUi();

    const bool m_moveUp;
    QLabel *m_picture = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_teacher = nullptr;
    QPushButton *m_btnPreviousYes = nullptr;
    QPushButton *m_btnNextYes = nullptr;
    QPushButton *m_btnNo = nullptr;
};

#endif // STUDENT_FRMPROFESSORADVICE_H

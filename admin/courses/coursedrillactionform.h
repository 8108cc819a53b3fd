#ifndef ADMIN_COURSES_COURSEDRILLACTIONFORM_H
#define ADMIN_COURSES_COURSEDRILLACTIONFORM_H

#include "core/korvelform.h"

#include <QButtonGroup>

class QLabel;
class QPushButton;

// The choice a student makes after an assessed drill or test of a course:
// continue, repeat the drill or review the lessons. The caller composes
// the heading, the message and the button captions; an empty caption hides
// its button, an empty heading its label.
class TCourseDrillActionForm : public TKorvelForm
{
    Q_OBJECT

public:
    enum Choice { Continue = 0, Repeat = 1, LessonsReview = 2 };

    TCourseDrillActionForm(const QString &heading, const QString &message,
                           const QString &continueText, const QString &repeatText,
                           const QString &lessonsText, QWidget *parent);

    // Runs the form modally and returns the Choice.
    static int ask(const QString &heading, const QString &message, const QString &continueText,
                   const QString &repeatText, const QString &lessonsText, QWidget *parent);

protected:
    void retranslate() override;

private:
    QButtonGroup buttons;
    QLabel *headingLabel = nullptr;
    QLabel *scoreMessage = nullptr;
    QLabel *instruction = nullptr;
    QPushButton *btnLessonsReview = nullptr;
    QPushButton *btnRepeat = nullptr;
    QPushButton *btnContinue = nullptr;
};

#endif // ADMIN_COURSES_COURSEDRILLACTIONFORM_H

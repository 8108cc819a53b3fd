#ifndef STUDENT_PAGES_COURSEINFOHOME_H
#define STUDENT_PAGES_COURSEINFOHOME_H

#include <QFrame>

#include <memory>

class QPushButton;
class TCourse;

namespace Ui {
class CourseInfoHome;
}

// The Home page's panel of one course or test: its name and description,
// entries, questions, time limit, when it is available, the attempts
// allowed and left and how far the latest attempt got, with the buttons
// that start a new attempt or resume the last one. The buttons start
// nothing themselves: the page passes their clicks on, a new attempt only
// once the student agrees to give up a resumable one. The buttons appear
// only where the program's rights let students start that kind.
class TCourseInfoHome : public QFrame
{
    Q_OBJECT

public:
    explicit TCourseInfoHome(QWidget *parent = nullptr);
    ~TCourseInfoHome() override;

    // mayStart false keeps both buttons disabled (a course listed only for
    // its results). A null course shows dashes and disables both buttons.
    // The course is not kept.
    void setCourse(const TCourse *course, bool mayStart);
    // Writes the panel's own labels in the current language and shows
    // nothing: the host gives the course again, since the panel keeps none.
    void retranslate();

    QPushButton *startButton() const;
    QPushButton *resumeButton() const;

signals:
    void startClicked();
    void resumeClicked();

private:
    void showNothing();
    // Shows how far the latest attempt got; hides the bar without attempts
    // or without anything to count.
    void showProgress(const TCourse &course);
    void startPressed();

    std::unique_ptr<Ui::CourseInfoHome> ui;
};

#endif // STUDENT_PAGES_COURSEINFOHOME_H

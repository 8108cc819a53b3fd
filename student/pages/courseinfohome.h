#ifndef STUDENT_PAGES_COURSEINFOHOME_H
#define STUDENT_PAGES_COURSEINFOHOME_H

#include <QFrame>

class QLabel;
class QPushButton;
class TCourse;

// The Home page's panel of one course or test: its name, description,
// availability, attempts and progress, with the buttons that start a new
// attempt or resume the last one. The buttons appear only where the
// program's rights let students start that kind; they are enabled only
// while the course is open and an attempt can be started or resumed.
class TCourseInfoHome : public QFrame
{
    Q_OBJECT

public:
    explicit TCourseInfoHome(QWidget *parent = nullptr);

    // mayStart false keeps both buttons disabled (a course listed only for
    // its results). The course is not kept.
    void setCourse(const TCourse *course, bool mayStart);

    QPushButton *startButton() const { return m_start; }
    QPushButton *resumeButton() const { return m_resume; }

signals:
    void startClicked();
    void resumeClicked();

private:
    QLabel *m_name;
    QLabel *m_description;
    QLabel *m_availability;
    QLabel *m_attempts;
    QLabel *m_progress;
    QPushButton *m_start;
    QPushButton *m_resume;
};

#endif // STUDENT_PAGES_COURSEINFOHOME_H

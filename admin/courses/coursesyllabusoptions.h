#ifndef ADMIN_COURSES_COURSESYLLABUSOPTIONS_H
#define ADMIN_COURSES_COURSESYLLABUSOPTIONS_H

#include "core/korvelform.h"

#include <QString>

#include <memory>

class TCourse;

namespace Ui {
class CourseSyllabusOptions;
}

// The dialog in which a teacher sets a course's or test's own drill
// options: those a syllabus carries (rhythm terminology, metronome, solfege,
// instrument and drum sounds, the chord symbols of each chord) and whether
// they override the syllabus and level settings in level drills as well as
// in library questions. Closing the window accepts it; the page then stores
// the choices into the course, which it saves with its other changes.
class TCourseSyllabusOptions : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TCourseSyllabusOptions(QWidget *parent);
    ~TCourseSyllabusOptions() override;

    void loadCourse(const TCourse *course);
    // False when the chord symbols were not taken (said in a warning);
    // the other choices are stored by then.
    bool storeCourse(TCourse *course);

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();

private:
    int m_courseType = 0;
    QString m_courseName;
    std::unique_ptr<Ui::CourseSyllabusOptions> ui;
};

#endif // ADMIN_COURSES_COURSESYLLABUSOPTIONS_H

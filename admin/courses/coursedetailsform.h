#ifndef ADMIN_COURSES_COURSEDETAILSFORM_H
#define ADMIN_COURSES_COURSEDETAILSFORM_H

#include "data/courses/course.h"

#include <QList>
#include <QObject>

class QCheckBox;
class TAdminPage;
class TAppSession;
class TButtonGroup;

namespace Ui {
class TAdminCoursesPage;
}

// The details panel of the courses page: shows the current course, or with
// several selected what they share, shows and enables its rows for that
// course, and stores the edits into the record. An option, the attempts or
// the score display changed with several selected goes into each of them.
// The page's widgets stay the page's.
class TCourseDetailsForm : public QObject
{
    Q_OBJECT

public:
    // testMode: the page lists tests, whose texts the panel uses.
    TCourseDetailsForm(TAdminPage *page, Ui::TAdminCoursesPage &ui, TAppSession *session,
                       bool testMode);

    // The option boxes in the order of TCourse's options.
    const QList<QCheckBox *> &optionBoxes() const { return m_optionBoxes; }
    TButtonGroup *typeGroup() const { return m_typeGroup; }

    // The course (a blank one when null) with what the other selected
    // courses do not share shown as mixed; hasResults as enable found it.
    void show(const TCourse *course, const QList<int> &selectedNums, bool hasResults);
    // The rows the course shows and the ones it may change; hasResults says
    // whether it has stored results.
    void enable(TCourse *course, const QList<int> &selectedNums, bool &hasResults);
    void showTimeLimit(const TCourse &course);
    void showTimeslots(const TCourse *course);
    void store(TCourse *course) const;

    // The option of the box into every selected course; false when nothing
    // is to be saved.
    bool applyOption(QCheckBox *box, int state, const QList<int> &selectedNums);
    void applyScoreDisplay(const QList<int> &selectedNums);
    // false while the attempts stay "-" for the courses that differ.
    bool applyAttempts(int value, const QList<int> &selectedNums);

private:
    // Asks whether the course has stored results; a failed question is
    // said and counts as results.
    bool hasResults(TCourse *course) const;
    void showEntries(const TCourse *course);
    // The score display of the radios: 1, 2 or 3; 2 when none is checked.
    int checkedScoreDisplay() const;
    void showScoreDisplay(int scoreDisplay, bool mixed);

    TAdminPage *const m_page;
    Ui::TAdminCoursesPage &m_ui;
    TAppSession *const m_session;
    const bool m_testMode;
    const bool m_fullEditing;
    TCourse m_blankCourse;
    QList<QCheckBox *> m_optionBoxes;
    TButtonGroup *m_typeGroup;
};

#endif // ADMIN_COURSES_COURSEDETAILSFORM_H

#ifndef DRILL_RUNNERS_COURSEDRILLACTIONHOOK_H
#define DRILL_RUNNERS_COURSEDRILLACTIONHOOK_H

class QString;
class QWidget;

// After an assessed drill or test of a course the runner asks the student
// what comes next in the drill-action box of the administration, above the
// runners. The administration installs the box when the application starts
// (admin/courses/coursedrillactionform.cpp). While none is installed nothing
// is asked and the course goes on, as when the box is closed.
class TCourseDrillActionHook
{
public:
    // Asks with the heading and the message; an empty caption leaves its
    // choice out, an empty heading is not shown. Returns the choice as a
    // TCourseRunnerEntry::FeedbackAction: ContinueCourse, RepeatEntry or
    // ReviewLessons.
    using Ask = int (*)(const QString &heading, const QString &message,
                        const QString &continueText, const QString &repeatText,
                        const QString &lessonsText, QWidget *parent);

    TCourseDrillActionHook() = delete;

    // Returns the box it replaces.
    static Ask install(Ask routine);
    static int ask(const QString &heading, const QString &message, const QString &continueText,
                   const QString &repeatText, const QString &lessonsText, QWidget *parent);
};

#endif // DRILL_RUNNERS_COURSEDRILLACTIONHOOK_H

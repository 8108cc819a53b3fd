/*
 * Holds one routine pointer, null until the first install, which ask calls with its arguments
 * unchanged.
 */
#include "drill/runners/coursedrillactionhook.h"

#include "drill/runners/courserunnerentry.h"

namespace {

TCourseDrillActionHook::Ask courseDrillActionAsk = nullptr;

} // namespace

TCourseDrillActionHook::Ask TCourseDrillActionHook::install(Ask routine)
{
    // The old pointer goes back to the caller, who can install it again later; installing null
    // brings back the default answer of ask.
    const Ask previous = courseDrillActionAsk;
    courseDrillActionAsk = routine;
    return previous;
}

int TCourseDrillActionHook::ask(const QString &heading, const QString &message,
                                const QString &continueText, const QString &repeatText,
                                const QString &lessonsText, QWidget *parent)
{
    if (!courseDrillActionAsk)
        return TCourseRunnerEntry::ContinueCourse;
    return courseDrillActionAsk(heading, message, continueText, repeatText, lessonsText, parent);
}

/*
 * Words a lesson's name for display, choosing American or British duration terms.
 */
#include "data/content/lesson.h"

#include "theory/duration.h"

QString TLesson::displayName(bool usNames) const
{
    return expandDurationMarkup(name, usNames ? TDuration::American : TDuration::British);
}

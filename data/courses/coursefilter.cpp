/*
 * Decides which courses a list shows and whether a student may start or go on with an attempt.
 */
#include "data/courses/coursefilter.h"

#include "core/base/applicationidentity.h"
#include "core/base/numberhelpers.h"
#include "data/courses/course.h"
#include "data/settings/programsettings.h"

void TCourseFilter::hideHiddenForApp()
{
    const int appNum = TProgramSettings::instance()->appNum();
    hideHidden = appNum != TApplicationIdentity::adminApplication
        && appNum != TApplicationIdentity::allTopicsApplication;
}

bool TCourse::matchesFilter(const TCourseFilter &filter) const
{
    const bool builtIn = isBuiltInNumber(COURSE_NUM);
    if (filter.origin == TCourseFilter::BuiltInOnly && !builtIn)
        return false;
    if (filter.origin == TCourseFilter::OwnOnly && builtIn)
        return false;
    switch (COURSE_TYPE) {
    case LessonsType:
        if (!filter.includeLessons)
            return false;
        break;
    case TestType:
        if (!filter.includeTests)
            return false;
        // The school's own tests show whatever their hidden flag.
        if (!builtIn)
            return true;
        // A test with no countries listed passes for any viewer.
        if (!filter.ignoreCountries && !countries.isEmpty()
            && !countries.contains(filter.country, Qt::CaseInsensitive))
            return false;
        break;
    case CourseType:
        if (!filter.includeCourses)
            return false;
        if (!builtIn)
            return true;
        break;
    default:
        return false;
    }
    // Reached by lessons courses and by built-in courses and tests; the school's own courses and
    // tests have already returned true.
    return !(filter.hideHidden && HIDDEN);
}

bool TCourse::attemptAvailable() const
{
    if (RETAKE <= 0)
        return false;
    if (attempts.size() < RETAKE)
        return true;
    // All attempts are used, so what is left is to resume the last one. With RETAKE 2 and two
    // attempts, the answer is yes while the second has completion 0. RETAKE is at least 1 here, so
    // last() has an element.
    return attempts.last().completion == 0;
}

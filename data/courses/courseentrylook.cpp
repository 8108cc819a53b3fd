/*
 * Keeps one look for the whole program; installing copies over it, and readers share a reference.
 */
#include "data/courses/courseentrylook.h"

namespace {

TCourseEntryLook &installedLook()
{
    static TCourseEntryLook look;
    return look;
}

} // namespace

void installCourseEntryLook(const TCourseEntryLook &look)
{
    installedLook() = look;
}

const TCourseEntryLook &courseEntryLook()
{
    return installedLook();
}

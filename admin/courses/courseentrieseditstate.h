#ifndef ADMIN_COURSES_COURSEENTRIESEDITSTATE_H
#define ADMIN_COURSES_COURSEENTRIESEDITSTATE_H

#include "data/courses/courseentrylist.h"

// What the parts of the course entries page share: the entries, the one
// shown, and whether the page itself is filling the controls, when a
// changed control is no edit to store.
struct TCourseEntriesEditState
{
    TCourseEntryList entries;
    int currentEntryNum = 0;
    bool updating = true;

    // The entry shown; null when there is none.
    TCourseEntry *currentEntry() const
    {
        const int row = entries.indexOfEntry(currentEntryNum);
        return row >= 0 && row < entries.size() ? entries.at(row) : nullptr;
    }
};

#endif // ADMIN_COURSES_COURSEENTRIESEDITSTATE_H

#ifndef DATA_COURSES_COURSEENTRYTYPE_H
#define DATA_COURSES_COURSEENTRYTYPE_H

// What a course entry is (column ENTRY_TYPE). Level and library drills are
// the drill types, which have a drill part.
enum TCourseEntryType : int {
    LevelDrillEntry = 0,
    LessonEntry = 1,
    TestEntry = 2,
    DisplayEntry = 3,
    LibraryDrillEntry = 4
};

inline bool isDrillEntryType(int type)
{
    return type == LevelDrillEntry || type == LibraryDrillEntry;
}

#endif // DATA_COURSES_COURSEENTRYTYPE_H

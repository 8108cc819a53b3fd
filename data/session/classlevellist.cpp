/*
 * Finds class levels by walking the list from its start; the index functions do the search, and
 * the pointer functions pass their result, -1 included, to value.
 */
#include "data/session/classlevellist.h"

TClassLevel *TClassLevelList::find(int classNum, int topicNum, int syllabusNum) const
{
    return value(indexOf(classNum, topicNum, syllabusNum));
}

int TClassLevelList::indexOf(int classNum, int topicNum, int syllabusNum) const
{
    for (int i = 0; i < count(); ++i) {
        const TClassLevel *level = at(i);
        if (level->CLASS_NUM == classNum && level->TOPIC_NUM == topicNum
            && level->SYLLABUS_NUM == syllabusNum)
            return i;
    }
    return -1;
}

TClassLevel *TClassLevelList::findSyllabus(int classNum, int syllabusNum) const
{
    return value(indexOfSyllabus(classNum, syllabusNum));
}

int TClassLevelList::indexOfSyllabus(int classNum, int syllabusNum) const
{
    // The topic is not compared, so of two rows for topics 4 and 9 in the same syllabus the one
    // earlier in the list is found.
    for (int i = 0; i < count(); ++i) {
        const TClassLevel *level = at(i);
        if (level->CLASS_NUM == classNum && level->SYLLABUS_NUM == syllabusNum)
            return i;
    }
    return -1;
}

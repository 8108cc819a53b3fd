#ifndef DATA_SESSION_CLASSLEVELLIST_H
#define DATA_SESSION_CLASSLEVELLIST_H

#include "data/db/datarecordlist.h"
#include "data/session/classlevel.h"

// A class's least levels; deleted rows are found like the others.
class TClassLevelList : public TDataRecordList<TClassLevel>
{
public:
    TClassLevelList() = default;

    TClassLevel *find(int classNum, int topicNum, int syllabusNum) const;
    int indexOf(int classNum, int topicNum, int syllabusNum) const;
    // The first row of the class in the syllabus.
    TClassLevel *findSyllabus(int classNum, int syllabusNum) const;
    int indexOfSyllabus(int classNum, int syllabusNum) const;
};

#endif // DATA_SESSION_CLASSLEVELLIST_H

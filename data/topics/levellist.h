#ifndef DATA_TOPICS_LEVELLIST_H
#define DATA_TOPICS_LEVELLIST_H

#include "core/base/inttext.h"
#include "data/db/datarecordlist.h"
#include "data/topics/level.h"

#include <QList>

// The levels of one topic of one syllabus, in sequence order, or the
// practice sequence taken from them (a list that shares the levels without
// owning them). A copy owns copies of the levels, flags included.
class TLevelList : public TDataRecordList<TLevel>
{
public:
    TLevelList() = default;
    TLevelList(const TLevelList &other);
    TLevelList &operator=(const TLevelList &other);

    // Replaces the list by every G_LEVEL row of the syllabus, ordered by
    // topic and sequence; on failure the list holds what was read so far.
    bool readSyllabus(TTaskResult &result, const QSqlDatabase &database, int syllabusNum,
                      bool translate);

    // Null when no level has the number.
    TLevel *find(int levelDefNum) const;
    // Makes this list share source's levels to practise from
    // fromLevelDefNum's position on (all of them when no level has that
    // number), leaving out test-only levels.
    void copyLevelsFrom(const TLevelList &source, int fromLevelDefNum);
    // Fills out as copyLevelsFrom does; the index in out of
    // selectLevelDefNum, 0 when it is not there.
    int levelsFrom(TLevelList &out, int fromLevelDefNum, int selectLevelDefNum) const;
    // (levelDefNum, levelName) of every level, for choosers.
    QList<TIntText> toIntTextList() const;
    // The largest sequence number, 0 for an empty list.
    int maxSeqNum() const;
    // Marks the level deleted and moves the later ones up one place, in
    // memory only; an index outside the list does nothing.
    void markDeleted(int index);
    // Another level not marked deleted whose name equals that of the level
    // at index, ignoring case; -1 when none.
    int findDuplicateName(int index) const;
    // The first level not marked deleted with that name, ignoring case; -1
    // when none.
    int indexOfName(const QString &name) const;
    // The first level of the topic with that name, ignoring case, deleted or
    // not; -1 when none.
    int findLevelNum(int topicNum, const QString &name) const;
    void translate();

    int syllabusNum = 0;
    int topicNum = 0;

private:
    void copyLevelsOf(const TLevelList &other);
};

#endif // DATA_TOPICS_LEVELLIST_H

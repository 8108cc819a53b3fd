/*
 * Holds levels either as their owner or as a view that shares them with another list, and answers
 * look-ups by key, name and position. Reading and copying make an owning list; copyLevelsFrom
 * makes a sharing one, which is usable only while the source keeps its levels. Each switch empties
 * the list before the ownership flag changes.
 */
#include "data/topics/levellist.h"

#include "data/db/sqlquery.h"
#include "data/topics/levelcolumns.h"

#include <QSqlRecord>

#include <algorithm>

// Ownership is set to true even when the other list only shares its levels, because the copies
// made below belong to this list alone.
TLevelList::TLevelList(const TLevelList &other)
    : TDataRecordList<TLevel>(true),
      syllabusNum(other.syllabusNum),
      topicNum(other.topicNum)
{
    copyLevelsOf(other);
}

TLevelList &TLevelList::operator=(const TLevelList &other)
{
    // Without this test, clear would empty the very list about to be copied.
    if (this == &other)
        return *this;
    // The old entries must go under the ownership they came with. With the flag set first, levels
    // shared from another list would be treated as this list's own.
    clear();
    setOwns(true);
    copyLevelsOf(other);
    syllabusNum = other.syllabusNum;
    topicNum = other.topicNum;
    return *this;
}

void TLevelList::copyLevelsOf(const TLevelList &other)
{
    for (const TLevel *level : other)
        append(new TLevel(*level));
}

bool TLevelList::readSyllabus(TTaskResult &result, const QSqlDatabase &database, int syllabusNum,
                              bool translate)
{
    clear();
    setOwns(true);
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select * from G_LEVEL")
                                   + QStringLiteral(" where SYLLABUS_NUM = :SYLLABUS_NUM")
                                   + QStringLiteral(" order by TOPIC_NUM, LEVEL_SEQ_NUM")))
        return false;
    query.bindInt(QStringLiteral("SYLLABUS_NUM"), syllabusNum);
    if (!query.exec(result))
        return false;
    // One look-up after the query has run serves every row of the loop.
    const TLevelColumns columns(query.record());
    while (query.next()) {
        auto *level = new TLevel;
        level->readRow(query, columns, translate);
        append(level);
    }
    return true;
}

TLevel *TLevelList::find(int levelDefNum) const
{
    const auto found = std::find_if(begin(), end(), [levelDefNum](const TLevel *level) {
        return level->levelDefNum == levelDefNum;
    });
    return found == end() ? nullptr : *found;
}

void TLevelList::copyLevelsFrom(const TLevelList &source, int fromLevelDefNum)
{
    clear();
    setOwns(false);
    const TLevel *from = source.find(fromLevelDefNum);
    // Positions count from 1, so a start of 1 takes in every level. With levels at 1, 2 and 3, of
    // which 2 is test-only, starting from level 2 leaves just the one at 3.
    const int startSeqNum = from ? from->levelSeqNum : 1;
    for (TLevel *level : source) {
        if (level->levelSeqNum >= startSeqNum && !level->testOnly)
            append(level);
    }
}

int TLevelList::levelsFrom(TLevelList &out, int fromLevelDefNum, int selectLevelDefNum) const
{
    out.copyLevelsFrom(*this, fromLevelDefNum);
    TLevel *selected = out.find(selectLevelDefNum);
    // The selected level can be absent because it lies before the start or is test-only; the first
    // entry then stands in for it.
    return selected ? out.indexOf(selected) : 0;
}

QList<TIntText> TLevelList::toIntTextList() const
{
    QList<TIntText> items;
    for (const TLevel *level : *this)
        items.append(TIntText(level->levelDefNum, level->levelName));
    return items;
}

int TLevelList::maxSeqNum() const
{
    int maximum = 0;
    // Levels marked deleted count here too.
    for (const TLevel *level : *this)
        maximum = std::max(maximum, level->levelSeqNum);
    return maximum;
}

void TLevelList::markDeleted(int index)
{
    if (index < 0 || index >= count())
        return;
    at(index)->deleted = true;
    // Marking the first of the positions 1, 2, 3 leaves 1 on the deleted level and gives the
    // others 1 and 2. A second call for the same index would shift them again.
    for (int i = index + 1; i < count(); ++i)
        --at(i)->levelSeqNum;
}

int TLevelList::findDuplicateName(int index) const
{
    const TLevel *level = value(index);
    if (!level)
        return -1;
    for (int i = 0; i < count(); ++i) {
        // The level itself would always match, so its own index is skipped. A level marked deleted
        // frees its name for another.
        if (i != index && !at(i)->deleted
            && at(i)->levelName.compare(level->levelName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TLevelList::indexOfName(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (!at(i)->deleted && at(i)->levelName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TLevelList::findLevelNum(int topicNum, const QString &name) const
{
    // The parameter hides the list's own topicNum; each level's topic is compared, so this also
    // works on a list that spans a whole syllabus.
    for (const TLevel *level : *this) {
        if (level->topicNum == topicNum
            && level->levelName.compare(name, Qt::CaseInsensitive) == 0)
            return level->levelDefNum;
    }
    return -1;
}

void TLevelList::translate()
{
    for (TLevel *level : *this)
        level->translate();
}

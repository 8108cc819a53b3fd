/*
 * Finds groups by scanning in list order and prepares their names for display. The scans report a
 * miss as -1, which findGroup turns into a null pointer.
 */
#include "data/topics/topicgrouplist.h"

TTopicGroup *TTopicGroupList::findGroup(int appNum, int groupNum) const
{
    const int index = indexOfGroup(appNum, groupNum);
    return index < 0 ? nullptr : at(index);
}

int TTopicGroupList::indexOfGroup(int appNum, int groupNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->appNum == appNum && at(i)->groupNum == groupNum)
            return i;
    }
    return -1;
}

QList<TIntText> TTopicGroupList::formattedNameList() const
{
    QList<TIntText> items;
    items.reserve(count());
    for (const TTopicGroup *group : *this) {
        // Works on a copy so that the group keeps its label form; "Rock && Pop" is listed as "Rock
        // & Pop".
        QString name = group->groupNameFormatted;
        name.replace(QLatin1String("&&"), QLatin1String("&"));
        items.append(TIntText(group->groupNum, name));
    }
    return items;
}

int TTopicGroupList::indexOfGroupName(int appNum, int groupNum, const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        const TTopicGroup *group = at(i);
        // Both numbers must match, so a group with the same number in another application still
        // counts as a name clash.
        const bool sameGroup = group->appNum == appNum && group->groupNum == groupNum;
        if (!sameGroup && !group->deleted && group->groupName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

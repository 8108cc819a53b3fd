/*
 * Looks extracts up by number with a linear scan in list order: the first match wins, and an
 * unknown number gives -1 or null.
 */
#include "data/content/contentextractlist.h"

TContentExtract *TContentExtractList::findByNumber(int extractNum) const
{
    return value(indexOfNumber(extractNum));
}

int TContentExtractList::indexOfNumber(int extractNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->EXTRACT_NUM == extractNum)
            return i;
    }
    return -1;
}

QSet<int> TContentExtractList::numbers() const
{
    QSet<int> result;
    for (const TContentExtract *extract : *this)
        result.insert(extract->EXTRACT_NUM);
    return result;
}

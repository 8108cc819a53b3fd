#ifndef DATA_CONTENT_CONTENTEXTRACTLIST_H
#define DATA_CONTENT_CONTENTEXTRACTLIST_H

#include "data/content/contentextract.h"
#include "data/db/datarecordlist.h"

#include <QSet>

// The extracts of one content file, which owns them.
class TContentExtractList : public TDataRecordList<TContentExtract>
{
public:
    using TDataRecordList::TDataRecordList;

    // The extract of that number; null when none.
    TContentExtract *findByNumber(int extractNum) const;
    int indexOfNumber(int extractNum) const;
    QSet<int> numbers() const;
};

#endif // DATA_CONTENT_CONTENTEXTRACTLIST_H

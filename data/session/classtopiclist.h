#ifndef DATA_SESSION_CLASSTOPICLIST_H
#define DATA_SESSION_CLASSTOPICLIST_H

#include "data/db/datarecordlist.h"
#include "data/session/classtopic.h"

// A class's topic rules; deleted rows are found like the others.
class TClassTopicList : public TDataRecordList<TClassTopic>
{
public:
    TClassTopicList() = default;

    TClassTopic *find(int classNum, int topicNum) const;
    int indexOf(int classNum, int topicNum) const;
    // Sets whether the topic is offered; a row is made only to switch it off.
    void setActive(int classNum, int topicNum, bool active);
    // Marks every row that holds only the defaults deleted; the number of
    // rows looked at.
    int removeDefaults();
};

#endif // DATA_SESSION_CLASSTOPICLIST_H

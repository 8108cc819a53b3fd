#ifndef DATA_SESSION_USERMESSAGELIST_H
#define DATA_SESSION_USERMESSAGELIST_H

#include "data/db/datarecordlist.h"
#include "data/session/usermessage.h"

// The recipients' copies of one school message.
class TUserMessageList : public TDataRecordList<TUserMessage>
{
public:
    TUserMessageList() = default;

    TUserMessage *find(int messageNumber, int userNumber) const;
};

#endif // DATA_SESSION_USERMESSAGELIST_H

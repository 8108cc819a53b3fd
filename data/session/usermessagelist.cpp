/*
 * Searches the copies in order for both numbers together, giving null without a match.
 */
#include "data/session/usermessagelist.h"

TUserMessage *TUserMessageList::find(int messageNumber, int userNumber) const
{
    for (TUserMessage *message : *this) {
        if (message->MESSAGE_NUM == messageNumber && message->USER_NUM == userNumber)
            return message;
    }
    return nullptr;
}

#ifndef DATA_SESSION_USERMESSAGE_H
#define DATA_SESSION_USERMESSAGE_H

#include "data/db/datarecord.h"

#include <QDateTime>

class QLocale;

// One recipient's copy of a school message (a row of G_USER_MESSAGE), with
// the time the recipient first viewed it.
class TUserMessage : public TDataRecord
{
public:
    TUserMessage() = default;

    // The viewed time in local time, without seconds, as the locale writes
    // dates.
    QString viewedText(const QLocale &locale) const;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int USER_NUM = 0;
    int MESSAGE_NUM = 0;
    // UTC; null while the message is unread.
    QDateTime MESSAGE_VIEWED_UTC;
};

#endif // DATA_SESSION_USERMESSAGE_H

#ifndef DATA_SESSION_SCHOOLMESSAGELIST_H
#define DATA_SESSION_SCHOOLMESSAGELIST_H

#include "core/base/inttextlist.h"
#include "data/db/datarecordlist.h"
#include "data/session/schoolmessage.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TTaskResult;

// School messages: all of them with every row for the messages page, or
// those to show one user now for the student's message widget.
class TSchoolMessageList : public TDataRecordList<TSchoolMessage>
{
public:
    // The users' copies read a page a time through the service: some
    // 450 KB of answer.
    static constexpr int userMessagePageRows = 5000;

    TSchoolMessageList() = default;

    // Every message, newest first, with its applications and user messages.
    // After a failure the messages read so far stay.
    bool read(TTaskResult &result, const QSqlDatabase &database);
    // The selects that read runs, in its order: the messages, their
    // applications, their users' copies.
    static QStringList readStatements();
    // The messages addressed to the user that are delivered at the time,
    // for the application (any application when it is negative), newest
    // first. Each comes once with the user's copy and the applications of
    // its rows.
    bool readForUser(TTaskResult &result, const QSqlDatabase &database, int userNumber,
                     int applicationNumber, const QDateTime &deliveredAtUtc);
    // The select that readForUser runs.
    static QString forUserStatement(int userNumber, int applicationNumber,
                                    const QDateTime &deliveredAtUtc);

    TSchoolMessage *findMessage(int messageNumber) const;
    // The first message not numbered exceptNumber and not marked deleted
    // whose name equals name without regard to case; -1 when there is none.
    int indexOfName(int exceptNumber, const QString &name) const;
    // (number, name) of every message in list order.
    TIntTextList nameList() const;

private:
    // The message numbered as a row: the previous row's message when the
    // number repeats, else the first in the list with it, else null.
    TSchoolMessage *rowMessage(TSchoolMessage *previous, int messageNumber) const;
};

#endif // DATA_SESSION_SCHOOLMESSAGELIST_H

/*
 * Loads school messages in two ways and finds them by number or name. read runs three selects and
 * joins their rows in memory: the messages fill the list, then application rows and users' copies
 * are attached to the message with their number. readForUser gets everything from one joined
 * select, whose repeated rows it folds into one message each. Both empty the list first, so
 * pointers taken from it earlier must not be used afterwards. Messages come out unmodified as far
 * as their applications are concerned, so loading them does not cause a link rewrite.
 */
#include "data/session/schoolmessagelist.h"

#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

namespace {

// A column that the select lacks (index -1) reads as 0, false, empty or null.
int columnInt(const TSqlQuery &query, int column)
{
    return column < 0 ? 0 : query.valueIntAt(column);
}

bool columnBool(const TSqlQuery &query, int column)
{
    return column >= 0 && query.valueBoolAt(column);
}

QString columnString(const TSqlQuery &query, int column)
{
    return column < 0 ? QString() : query.valueStringAt(column);
}

QDateTime columnUtc(const TSqlQuery &query, int column)
{
    if (column < 0 || query.isNull(column))
        return QDateTime();
    return query.valueUtcDateTimeAt(column);
}

// The caller has to hand the new object to a message's userMessages, as both readers do at once.
TUserMessage *newUserMessage(int userNumber, int messageNumber, const QDateTime &viewed)
{
    auto *message = new TUserMessage;
    message->USER_NUM = userNumber;
    message->MESSAGE_NUM = messageNumber;
    message->MESSAGE_VIEWED_UTC = viewed;
    return message;
}

} // namespace

// read picks these by position, so a change of order here has to be made there too. The second and
// third are sorted by MESSAGE_NUM to keep a message's rows together, which lets rowMessage skip
// most searches.
QStringList TSchoolMessageList::readStatements()
{
    return {QStringLiteral("select * from G_SCHOOL_MESSAGE order by MESSAGE_CREATED_UTC desc"),
            QStringLiteral("select * from G_SCHOOL_MESSAGE_APP order by MESSAGE_NUM, APP_NUM"),
            QStringLiteral("select * from V_USER_MESSAGE order by MESSAGE_NUM, USER_NUM")};
}

bool TSchoolMessageList::read(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    const QStringList statements = readStatements();
    TSqlQuery query(database);
    if (!query.exec(result, statements.at(0)))
        return false;
    // Positions are looked up once for the whole select instead of by name for each row; indexOf
    // gives -1 for a column that is absent, which the column helpers accept.
    const QSqlRecord columns = query.record();
    const int numberColumn = columns.indexOf(QStringLiteral("MESSAGE_NUM"));
    const int nameColumn = columns.indexOf(QStringLiteral("MESSAGE_NAME"));
    const int titleColumn = columns.indexOf(QStringLiteral("MESSAGE_TITLE"));
    const int textColumn = columns.indexOf(QStringLiteral("MESSAGE_TEXT"));
    const int createdColumn = columns.indexOf(QStringLiteral("MESSAGE_CREATED_UTC"));
    const int startColumn = columns.indexOf(QStringLiteral("DELIVER_START_UTC"));
    const int finishColumn = columns.indexOf(QStringLiteral("DELIVER_FINISH_UTC"));
    const int typeColumn = columns.indexOf(QStringLiteral("DELIVER_TYPE"));
    const int popupColumn = columns.indexOf(QStringLiteral("SHOW_POPUP"));
    while (query.next()) {
        auto *message = new TSchoolMessage;
        message->MESSAGE_NUM = columnInt(query, numberColumn);
        message->MESSAGE_NAME = columnString(query, nameColumn);
        message->MESSAGE_TITLE = columnString(query, titleColumn);
        message->MESSAGE_TEXT = columnString(query, textColumn);
        message->MESSAGE_CREATED_UTC = columnUtc(query, createdColumn);
        message->DELIVER_START_UTC = columnUtc(query, startColumn);
        message->DELIVER_FINISH_UTC = columnUtc(query, finishColumn);
        message->DELIVER_TYPE = columnInt(query, typeColumn);
        message->SHOW_POPUP = columnBool(query, popupColumn);
        // A new TSchoolMessage starts with both applications and applicationsModified set. Without
        // the clear, a message stored for application 1 would end up with 1, 2, 1; without the
        // reset below it would count as dirty straight after reading.
        message->applications.clear();
        message->applicationsModified = false;
        append(message);
    }

    if (!query.exec(result, statements.at(1)))
        return false;
    const QSqlRecord appColumns = query.record();
    const int appMessageColumn = appColumns.indexOf(QStringLiteral("MESSAGE_NUM"));
    const int appColumn = appColumns.indexOf(QStringLiteral("APP_NUM"));
    TSchoolMessage *message = nullptr;
    while (query.next()) {
        // The list is ordered by creation time but these rows by number, so each change of number
        // needs a search. Rows for messages 7, 7, 9 search twice, not three times. A row whose
        // message the first select did not return gives null and is skipped.
        message = rowMessage(message, columnInt(query, appMessageColumn));
        if (message)
            message->applications.append(columnInt(query, appColumn));
    }

    // The users' copies grow with the school and its messages: through the
    // service they come a page at a time, each far within an answer's limit.
    std::unique_ptr<THttpIBase::Result> paged =
        THttpIBase::pagedResult(database, userMessagePageRows);
    // release gives up the unique_ptr's hold on the paged result, which from here on belongs to
    // the query. Without a paged result the select runs on the connection as usual.
    TSqlQuery copies = paged ? TSqlQuery(paged.release()) : TSqlQuery(database);
    // Has to be set before exec. The rows are walked once with next, so the driver need not keep
    // those already passed.
    copies.setForwardOnly(true);
    if (!copies.exec(result, statements.at(2)))
        return false;
    const QSqlRecord userColumns = copies.record();
    const int userMessageColumn = userColumns.indexOf(QStringLiteral("MESSAGE_NUM"));
    const int userColumn = userColumns.indexOf(QStringLiteral("USER_NUM"));
    const int viewedColumn = userColumns.indexOf(QStringLiteral("MESSAGE_VIEWED_UTC"));
    message = nullptr;
    while (copies.next()) {
        message = rowMessage(message, columnInt(copies, userMessageColumn));
        if (message)
            message->userMessages.append(newUserMessage(columnInt(copies, userColumn),
                                                        message->MESSAGE_NUM,
                                                        columnUtc(copies, viewedColumn)));
    }
    return true;
}

QString TSchoolMessageList::forUserStatement(int userNumber, int applicationNumber,
                                            const QDateTime &deliveredAtUtc)
{
    // Numbers and the time in the text, not bound: the text alone then
    // names the read, so that it can be read ahead with others. A student
    // reads the messages through their view, which holds only those
    // addressed to it while they are delivered.
    const QString applicationClause =
        applicationNumber >= 0 ? QStringLiteral(" and ma.app_num = %1").arg(applicationNumber)
                               : QString();
    // Each arg call fills the lowest marker left, so the order of the calls matters; the clause
    // goes last with its own number already in place. Both ends of between count: a message
    // delivered from 08:00 to 09:00 is still returned at exactly 09:00. The joins are inner, so a
    // message without a copy for the user or without a matching application row is left out. The
    // time is turned into UTC because the delivery columns hold UTC.
    return QStringLiteral(
               "select sm.message_num, sm.message_title, sm.message_text, sm.show_popup, "
               "um.message_viewed_utc, ma.app_num from V_SCHOOL_MESSAGE sm "
               "inner join V_USER_MESSAGE um on (um.message_num = sm.message_num) "
               "inner join G_SCHOOL_MESSAGE_APP ma on (ma.message_num = sm.message_num) "
               "where um.user_num = %1 and (sm.deliver_type = %2 or "
               "     cast('%3' as timestamp) between sm.deliver_start_utc and "
               "sm.deliver_finish_utc) %4 "
               "order by sm.message_created_utc desc, sm.message_num")
        .arg(userNumber)
        .arg(int(TSchoolMessage::AlwaysDelivered))
        .arg(deliveredAtUtc.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
        .arg(applicationClause);
}

bool TSchoolMessageList::readForUser(TTaskResult &result, const QSqlDatabase &database,
                                     int userNumber, int applicationNumber,
                                     const QDateTime &deliveredAtUtc)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, forUserStatement(userNumber, applicationNumber, deliveredAtUtc)))
        return false;

    TSchoolMessage *message = nullptr;
    while (query.next()) {
        // The positions 0 to 5 used in this loop follow the column order in forUserStatement; a
        // column added there in the middle shifts them.
        const int messageNumber = query.valueIntAt(0);
        // The select gives one row for each application of a message. For message 12 with
        // applications 1 and 2, the first row creates the message and the second finds it again
        // here and adds just its application.
        if (!message || message->MESSAGE_NUM != messageNumber) {
            message = findMessage(messageNumber);
            if (!message) {
                message = new TSchoolMessage;
                message->MESSAGE_NUM = messageNumber;
                message->MESSAGE_TITLE = query.valueStringAt(1);
                message->MESSAGE_TEXT = query.valueStringAt(2);
                message->SHOW_POPUP = query.valueBoolAt(3);
                message->applications.clear();
                message->applicationsModified = false;
                // Taken from the message's first row alone, so the user's copy is not added again
                // for each further application.
                message->userMessages.append(
                    newUserMessage(userNumber, messageNumber, columnUtc(query, 4)));
                append(message);
            }
        }
        // Holds the applications of the rows returned: with applicationNumber 1 the list is {1},
        // even if the message is stored for 2 as well.
        message->applications.append(query.valueIntAt(5));
    }
    return true;
}

TSchoolMessage *TSchoolMessageList::findMessage(int messageNumber) const
{
    for (TSchoolMessage *message : *this) {
        if (message->MESSAGE_NUM == messageNumber)
            return message;
    }
    return nullptr;
}

// exceptNumber lets a message keep its own name while it is edited, and a name is free again once
// its message is marked deleted. With message 5 named "Exam", looking for "exam" finds it unless
// exceptNumber is 5.
int TSchoolMessageList::indexOfName(int exceptNumber, const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        const TSchoolMessage *message = at(i);
        if (message->MESSAGE_NUM != exceptNumber && !message->deleted
            && message->MESSAGE_NAME.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Messages marked deleted are listed too, unlike in indexOfName.
TIntTextList TSchoolMessageList::nameList() const
{
    TIntTextList names(count());
    for (const TSchoolMessage *message : *this)
        names << TIntText(message->MESSAGE_NUM, message->MESSAGE_NAME);
    return names;
}

TSchoolMessage *TSchoolMessageList::rowMessage(TSchoolMessage *previous, int messageNumber) const
{
    if (previous && previous->MESSAGE_NUM == messageNumber)
        return previous;
    return findMessage(messageNumber);
}

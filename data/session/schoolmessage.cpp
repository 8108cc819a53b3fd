/*
 * Checks a school message and stores it together with its application links and the recipients'
 * copies. save runs the three writes in a fixed order and only marks the link rewrite as done; the
 * mark clears applicationsModified at once when no transaction is open, or in transactionEnded
 * when one commits. isDirty looks at the same flag, so a message whose transaction was rolled back
 * still asks to be saved. The column limits are looked up in the schema once and then kept in
 * static variables.
 */
#include "data/session/schoolmessage.h"

#include "core/base/datetimeformats.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const QString messageTable = QStringLiteral("G_SCHOOL_MESSAGE");
const QString applicationTable = QStringLiteral("G_SCHOOL_MESSAGE_APP");
// Key of the message row and, in the application table, the column that ties a link row to its
// message.
const QString messageKeyColumn = QStringLiteral("MESSAGE_NUM");

// The column's limit, looked up until the schema knows one.
int cachedMessageColumnLength(int &cache, const QSqlDatabase &database, const QString &column)
{
    // 0 stands for not known yet. Once a length is found, later calls return it without looking at
    // their database argument.
    if (cache == 0)
        cache = schemaColumnLength(database, messageTable, column);
    return cache;
}

} // namespace

// The messages page shows these texts next to the class texts.
QString TSchoolMessage::check() const
{
    if (MESSAGE_NAME.trimmed().isEmpty() || MESSAGE_TEXT.trimmed().isEmpty())
        return QCoreApplication::translate("TClass", "Each message must have a name and some text!");
    // The two times are compared for DeliveredBetween alone; with AlwaysDelivered whatever they
    // hold is accepted.
    if (DELIVER_TYPE == DeliveredBetween && DELIVER_FINISH_UTC < DELIVER_START_UTC)
        return QCoreApplication::translate("TClass",
                                           "The display finish time must be after the start time.");
    if (applications.isEmpty())
        return QCoreApplication::translate(
            "TClass", "The message must be enabled for at least one application.");
    return QString();
}

QString TSchoolMessage::createdText(const QLocale &locale) const
{
    return locale.toString(MESSAGE_CREATED_UTC.toLocalTime(), dateTimeFormatWithWeekday(locale));
}

int TSchoolMessage::nextMessageNum(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, messageTable);
}

int TSchoolMessage::maxNameLength(const QSqlDatabase &database)
{
    static int length = 0;
    return cachedMessageColumnLength(length, database, QStringLiteral("MESSAGE_NAME"));
}

int TSchoolMessage::maxTitleLength(const QSqlDatabase &database)
{
    static int length = 0;
    return cachedMessageColumnLength(length, database, QStringLiteral("MESSAGE_TITLE"));
}

bool TSchoolMessage::isDirty() const
{
    // applicationsModified starts as true, so a message just created is dirty before any field is
    // set.
    if (applicationsModified || TDataRecord::isDirty())
        return true;
    for (const TUserMessage *message : userMessages) {
        if (message->isDirty())
            return true;
    }
    return false;
}

bool TSchoolMessage::save(TTaskResult &result, TSqlQuery &query)
{
    // Kept from before the base save, so that the steps below go by the state the caller asked to
    // have stored.
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    // Drops a mark left by an earlier save, so that a commit cannot credit this save with a
    // rewrite it did not make.
    m_applicationsWritten = false;
    if (!wasDeleted && applicationsModified) {
        if (!query.replaceLinkRows(result, applicationTable, messageKeyColumn, MESSAGE_NUM,
                                   QStringLiteral("APP_NUM"), applications))
            return false;
        m_applicationsWritten = true;
        // Inside an open transaction the flag stays set until transactionEnded, so a second save
        // before the commit writes the applications again.
        if (!joinOpenTransaction(query.database())) {
            applicationsModified = false;
            m_applicationsWritten = false;
        }
    }
    // Reached for a deleted message as well, unlike the application rewrite.
    return userMessages.save(result, query);
}

void TSchoolMessage::transactionEnded(bool committed)
{
    TDataRecord::transactionEnded(committed);
    // After a rollback applicationsModified stays true and the next save repeats the rewrite; the
    // mark itself is dropped either way.
    if (committed && m_applicationsWritten)
        applicationsModified = false;
    m_applicationsWritten = false;
}

QString TSchoolMessage::keyText() const
{
    return QString::number(MESSAGE_NUM);
}

QString TSchoolMessage::tableName() const
{
    return messageTable;
}

void TSchoolMessage::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(messageKeyColumn, MESSAGE_NUM);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral("MESSAGE_NAME"), MESSAGE_NAME);
    query.bindString(QStringLiteral("MESSAGE_TITLE"), MESSAGE_TITLE);
    query.bindString(QStringLiteral("MESSAGE_TEXT"), MESSAGE_TEXT);
    query.bindDateTime(QStringLiteral("MESSAGE_CREATED_UTC"), MESSAGE_CREATED_UTC);
    query.bindDateTime(QStringLiteral("DELIVER_START_UTC"), DELIVER_START_UTC);
    query.bindDateTime(QStringLiteral("DELIVER_FINISH_UTC"), DELIVER_FINISH_UTC);
    query.bindInt(QStringLiteral("DELIVER_TYPE"), DELIVER_TYPE);
    query.bindBool(QStringLiteral("SHOW_POPUP"), SHOW_POPUP);
}

/*
 * Supplies the key, table name and bound values by which a message copy is stored, and its viewed
 * time as text.
 */
#include "data/session/usermessage.h"

#include "core/base/datetimeformats.h"
#include "data/db/sqlquery.h"

#include <QLocale>

QString TUserMessage::viewedText(const QLocale &locale) const
{
    return locale.toString(MESSAGE_VIEWED_UTC.toLocalTime(), dateTimeFormatWithWeekday(locale));
}

QString TUserMessage::keyText() const
{
    return QStringLiteral("%1,%2").arg(USER_NUM).arg(MESSAGE_NUM);
}

QString TUserMessage::tableName() const
{
    return QStringLiteral("V_USER_MESSAGE");
}

// With keyOnly just the two key numbers are bound, for statements without a parameter for the
// viewed time.
void TUserMessage::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("MESSAGE_NUM"), MESSAGE_NUM);
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    if (keyOnly)
        return;
    query.bindDateTime(QStringLiteral("MESSAGE_VIEWED_UTC"), MESSAGE_VIEWED_UTC);
}

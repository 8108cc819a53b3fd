/*
 * Fills the grid with the user's school messages and records when they were viewed. Loading swaps
 * in a new message list, rebuilds the table in the same order and splits unread messages between
 * bold rows and the pop-up text. Selecting a row only stamps the user's copy in memory, and
 * saveViewed must follow to store it; markPopupsViewed stamps and saves in one go. Saving uses the
 * database handle kept by the last successful load.
 */
#include "student/pages/schoolmessagewidget.h"

#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/user.h"

namespace {

constexpr int messageTitleWidth = 300;
// The row key that carries the message number.
constexpr int messageNumRole = 0;
constexpr Qt::Alignment messageHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Top alignment keeps a one-line title level with the first line of a message that wraps over
// several.
constexpr Qt::Alignment messageCellAlignment = Qt::AlignLeft | Qt::AlignTop;

} // namespace

TSchoolMessageWidget::TSchoolMessageWidget(QWidget *parent) : TReportGrid(parent)
{
    setWrapText(true);
    setColumnCount(ColumnCount);
    summary()->hide();
    setHeaderItem(TitleColumn, tr("Title"), messageTitleWidth, messageHeaderAlignment);
    setHeaderItem(TextColumn, tr("Message"), 0, messageHeaderAlignment);
    connect(this, &TReportGrid::itemSelectionChanged, this,
            &TSchoolMessageWidget::messageSelected);
}

// Null when the message has no copies. Code that writes to the copy checks isUnread first, which
// is false in that case.
TUserMessage *TSchoolMessageWidget::userCopy(const TSchoolMessage *message)
{
    return message->userMessages.isEmpty() ? nullptr : message->userMessages.first();
}

// An invalid viewed time means unread. A message without a copy counts as read, since there is
// nowhere to store a time.
bool TSchoolMessageWidget::isUnread(const TSchoolMessage *message)
{
    const TUserMessage *copy = userCopy(message);
    return copy && !copy->MESSAGE_VIEWED_UTC.isValid();
}

bool TSchoolMessageWidget::hasMessages() const
{
    return body()->rowCount() > 0;
}

bool TSchoolMessageWidget::loadMessages(TTaskResult &result, TAppSession &session, int appNum,
                                        QString &popupText, const QDateTime &deliveredAtUtc)
{
    popupText.clear();
    const QSharedPointer<TUser> user = session.currentUser();
    // The read goes into a local list, so m_messages and the table change only after it has
    // succeeded. popupText is already empty by then, also when the read fails.
    TSchoolMessageList read;
    if (!read.readForUser(result, session.database(), user ? user->USER_NUM : 0, appNum,
                          deliveredAtUtc))
        return false;
    m_database = session.database();
    m_messages.clear();
    // Taking from the front keeps the order, so row i shows m_messages.at(i).
    while (!read.isEmpty())
        m_messages.append(read.takeAt(0));

    setUpdating(true);
    TTableWidget *table = body();
    table->setRowCount(0);
    table->setRowCount(m_messages.count());
    for (int row = 0; row < m_messages.count(); ++row) {
        const TSchoolMessage *message = m_messages.at(row);
        table->setCell(row, TitleColumn, message->MESSAGE_TITLE, message->MESSAGE_NUM)
            ->setTextAlignment(int(messageCellAlignment));
        table->setCell(row, TextColumn, message->MESSAGE_TEXT, message->MESSAGE_NUM)
            ->setTextAlignment(int(messageCellAlignment));
        const bool unread = isUnread(message);
        // An unread pop-up message stays plain here because its text goes into popupText instead.
        table->setRowBold(row, unread && !message->SHOW_POPUP);
        if (!unread || !message->SHOW_POPUP)
            continue;
        if (!popupText.isEmpty())
            popupText += QStringLiteral("<br/>");
        if (!message->MESSAGE_TITLE.isEmpty())
            popupText += QStringLiteral("<h2>") + toHtmlText(message->MESSAGE_TITLE)
                         + QStringLiteral("</h2>");
        popupText += QStringLiteral("<p>") + toHtmlText(message->MESSAGE_TEXT)
                     + QStringLiteral("</p>");
    }
    resizeRowsToContents();
    table->clearSelection();
    setUpdating(false);
    return true;
}

void TSchoolMessageWidget::messageSelected()
{
    // A message viewed earlier keeps its first time, because isUnread is then false. Pop-up
    // messages are stamped here too, and markPopupsViewed later passes over them.
    const TSchoolMessage *message = m_messages.findMessage(currentRowValue(messageNumRole));
    if (!message || !isUnread(message))
        return;
    TUserMessage *copy = userCopy(message);
    copy->MESSAGE_VIEWED_UTC = QDateTime::currentDateTimeUtc();
    copy->modified = true;
    body()->setRowBold(body()->currentRow(), false);
}

bool TSchoolMessageWidget::markPopupsViewed(TTaskResult &result)
{
    // One time is taken before the loop, so the pop-ups shown together get the same viewed time.
    // The stamps stay in memory even if the save fails.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const TSchoolMessage *message : m_messages) {
        if (!message->SHOW_POPUP || !isUnread(message))
            continue;
        TUserMessage *copy = userCopy(message);
        copy->MESSAGE_VIEWED_UTC = now;
        copy->modified = true;
    }
    return saveViewed(result);
}

bool TSchoolMessageWidget::saveViewed(TTaskResult &result)
{
    // Looking for a changed copy first avoids opening a transaction for nothing. With no messages
    // loaded this also returns before m_database is used.
    bool changed = false;
    for (const TSchoolMessage *message : m_messages) {
        for (const TUserMessage *copy : message->userMessages)
            changed = changed || copy->isDirty();
    }
    if (!changed)
        return true;

    // Only the user's own copies are written: the messages themselves
    // belong to the teachers.
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    for (TSchoolMessage *message : m_messages) {
        // A failed write returns before the commit, so the earlier writes of this loop are not
        // committed either.
        if (!message->userMessages.save(result, query))
            return false;
    }
    return transaction.commit(result);
}

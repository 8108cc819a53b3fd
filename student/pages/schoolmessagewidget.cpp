#include "student/pages/schoolmessagewidget.h"

#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/user.h"

#include <QHeaderView>

TSchoolMessageWidget::TSchoolMessageWidget(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(ColumnCount);
    setHorizontalHeaderLabels({tr("Title"), tr("Message")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(TitleColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
}

TUserMessage *TSchoolMessageWidget::userCopy(const TSchoolMessage *message)
{
    return message->userMessages.isEmpty() ? nullptr : message->userMessages.first();
}

bool TSchoolMessageWidget::isPendingPopup(const TSchoolMessage *message) const
{
    const TUserMessage *copy = userCopy(message);
    return message->SHOW_POPUP && copy && !copy->MESSAGE_VIEWED_UTC.isValid();
}

bool TSchoolMessageWidget::readMessages(TTaskResult &result, TAppSession &session, int appNum,
                                        QString &popupText)
{
    setRowCount(0);
    m_database = session.database();
    const QSharedPointer<TUser> user = session.currentUser();
    m_userNum = user ? user->USER_NUM : 0;
    if (!m_messages.readForUser(result, m_database, m_userNum, appNum))
        return false;

    setRowCount(m_messages.count());
    for (int row = 0; row < m_messages.count(); ++row) {
        const TSchoolMessage *message = m_messages.at(row);
        setItem(row, TitleColumn, new QTableWidgetItem(message->MESSAGE_TITLE));
        setItem(row, TextColumn, new QTableWidgetItem(message->MESSAGE_TEXT));
        if (!isPendingPopup(message))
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
    return true;
}

bool TSchoolMessageWidget::markPopupsShown(TTaskResult &result)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const TSchoolMessage *message : m_messages) {
        if (!isPendingPopup(message))
            continue;
        TUserMessage *copy = userCopy(message);
        copy->MESSAGE_VIEWED_UTC = now;
        copy->modified = true;
    }
    return saveMessages(result);
}

bool TSchoolMessageWidget::saveMessages(TTaskResult &result)
{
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
        if (!message->userMessages.save(result, query))
            return false;
    }
    return transaction.commit(result);
}

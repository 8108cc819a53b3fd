#ifndef STUDENT_PAGES_SCHOOLMESSAGEWIDGET_H
#define STUDENT_PAGES_SCHOOLMESSAGEWIDGET_H

#include "data/session/schoolmessagelist.h"
#include "student/pages/reportgrid.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

class TAppSession;
class TTaskResult;

// The grid of the school messages the current user receives now: one row
// per message with its title and text, the message number in the title's
// row key 0, and no totals. A message not yet viewed is bold until its row
// is selected, which takes it as viewed now; messages marked to pop up are
// gathered into one HTML text instead, until they have been shown once.
// Viewed times are kept in the user's copies of the messages and written
// by the saves.
class TSchoolMessageWidget : public TReportGrid
{
    Q_OBJECT

public:
    enum Column { TitleColumn = 0, TextColumn = 1, ColumnCount = 2 };

    explicit TSchoolMessageWidget(QWidget *parent = nullptr);

    // Reads the user's messages for the application delivered at the time
    // from the session's database into the grid; popupText receives those
    // still to pop up. After a failure the previous rows and messages stay.
    bool loadMessages(TTaskResult &result, TAppSession &session, int appNum,
                      QString &popupText,
                      const QDateTime &deliveredAtUtc = QDateTime::currentDateTimeUtc());
    // Marks every pop-up message not yet shown as shown now (UTC) and saves.
    bool markPopupsViewed(TTaskResult &result);
    // Writes what changed, inside one transaction; nothing changed is success.
    bool saveViewed(TTaskResult &result);
    bool hasMessages() const;

    const TSchoolMessageList &messages() const { return m_messages; }

private:
    static TUserMessage *userCopy(const TSchoolMessage *message);
    static bool isUnread(const TSchoolMessage *message);
    // Takes the current row's message as viewed now.
    void messageSelected();

    TSchoolMessageList m_messages;
    QSqlDatabase m_database;
};

#endif // STUDENT_PAGES_SCHOOLMESSAGEWIDGET_H

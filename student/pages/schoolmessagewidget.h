#ifndef STUDENT_PAGES_SCHOOLMESSAGEWIDGET_H
#define STUDENT_PAGES_SCHOOLMESSAGEWIDGET_H

#include "data/session/schoolmessagelist.h"

#include <QSqlDatabase>
#include <QString>
#include <QTableWidget>

class TAppSession;
class TTaskResult;

// The grid of the school messages the current user receives now: one row
// per message with its title and text. Messages marked to pop up are
// gathered into one HTML text until they have been shown once; the time
// they were shown is kept in the user's copy of the message.
class TSchoolMessageWidget : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { TitleColumn = 0, TextColumn = 1, ColumnCount = 2 };

    explicit TSchoolMessageWidget(QWidget *parent = nullptr);

    // Reads the user's messages for the application from the session's
    // database into the grid; popupText receives those still to pop up.
    bool readMessages(TTaskResult &result, TAppSession &session, int appNum,
                      QString &popupText);
    // Marks every pop-up message not yet shown as shown now (UTC) and saves.
    bool markPopupsShown(TTaskResult &result);
    // Writes what changed, inside one transaction; nothing changed is success.
    bool saveMessages(TTaskResult &result);
    bool hasRows() const { return rowCount() > 0; }

    const TSchoolMessageList &messages() const { return m_messages; }

private:
    static TUserMessage *userCopy(const TSchoolMessage *message);
    bool isPendingPopup(const TSchoolMessage *message) const;

    TSchoolMessageList m_messages;
    QSqlDatabase m_database;
    int m_userNum = 0;
};

#endif // STUDENT_PAGES_SCHOOLMESSAGEWIDGET_H

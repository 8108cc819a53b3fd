#ifndef DATA_SESSION_SCHOOLMESSAGE_H
#define DATA_SESSION_SCHOOLMESSAGE_H

#include "data/db/datarecord.h"
#include "data/session/usermessagelist.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class QLocale;

// A message that teachers write to chosen users (a row of G_SCHOOL_MESSAGE)
// with the applications that show it (G_SCHOOL_MESSAGE_APP) and the
// recipients' copies (G_USER_MESSAGE). The application list is rewritten
// by the save when it changed and counts as written only once its
// transaction commits.
class TSchoolMessage : public TDataRecord
{
    Q_DISABLE_COPY(TSchoolMessage)

public:
    enum DeliveryType { AlwaysDelivered = 0, DeliveredBetween = 1 };
    // Numbers of the application identities.
    enum Application { ThisApplication = 1, SiblingApplication = 2 };

    TSchoolMessage() = default;

    // Empty when the message may be stored, else what is wrong.
    QString check() const;
    // The creation time in local time, without seconds, as the locale
    // writes dates.
    QString createdText(const QLocale &locale) const;

    // A fresh key of G_SCHOOL_MESSAGE, or -1 with the reason in result.
    static int nextMessageNum(TTaskResult &result, const QSqlDatabase &database);
    static int maxNameLength(const QSqlDatabase &database);
    static int maxTitleLength(const QSqlDatabase &database);

    // Dirty as well when the applications or a user message changed.
    bool isDirty() const override;
    // The row, then the changed applications, then the user messages.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // The application list must be rewritten by the next save.
    bool applicationsModified = true;
    int MESSAGE_NUM = 0;
    // Unique among the messages without regard to case.
    QString MESSAGE_NAME;
    QString MESSAGE_TITLE;
    QString MESSAGE_TEXT;
    // Times in UTC.
    QDateTime MESSAGE_CREATED_UTC;
    QDateTime DELIVER_START_UTC;
    QDateTime DELIVER_FINISH_UTC;
    int DELIVER_TYPE = AlwaysDelivered;
    bool SHOW_POPUP = false;
    TUserMessageList userMessages;
    QList<int> applications{ThisApplication, SiblingApplication};

protected:
    void transactionEnded(bool committed) override;

private:
    // The application rewrite of the last save, taken as saved at the commit.
    bool m_applicationsWritten = false;
};

#endif // DATA_SESSION_SCHOOLMESSAGE_H

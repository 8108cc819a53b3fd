#ifndef ADMIN_PEOPLE_ADMINMESSAGEPAGE_H
#define ADMIN_PEOPLE_ADMINMESSAGEPAGE_H

#include "admin/adminpage.h"
#include "data/session/schoolmessagelist.h"

#include <memory>

class QMenu;
class TAppSession;

namespace Ui {
class AdminMessagePage;
}

// The school's messages to students: the list of messages with the
// details of the selected one on the left, the classes and the users who
// receive it on the right, with the time each has viewed it. A message is
// validated and saved whenever the teacher leaves it, picks another
// class, creates a message or leaves the page; an invalid message keeps
// the teacher on it.
class TAdminMessagePage : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TAdminMessagePage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminMessagePage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

    void refreshMessages(int selectNum);
    void fillMessageList(int selectNum);
    void showMessage();
    bool storeAndSaveMessage();
    bool saveMessages();
    void showMessageTargets(const TSchoolMessage *message);
    // The message's created time and its users' viewed times, or none.
    void showMessageTimes(const TSchoolMessage *message);
    void storeMessageTargets(TSchoolMessage *message);
    void setAllUsersChecked(bool checked);

protected:
    bool canDiscardChanges() const override;
    void discardChanges() override;

private slots:
    void on_actionSelectAll_triggered();
    void on_actionSelectNone_triggered();
    void on_btnDeleteMessage_clicked();
    void on_btnNewMessage_clicked();
    void on_messageName_textChanged();
    void on_messages_itemSelectionChanged();
    void on_classes_itemSelectionChanged();
    void on_timeRange_stateChanged(int state);
    void reselectMessage();

private:
    TAppSession *session() const;
    void applyDateFormats();
    // Reads the messages from the database and selects the given one.
    void readMessages(int selectNum);
    bool fillClassesAndUsers();
    void enableTimeRange(bool enabled);
    // Copies the edits into the message, marking what changed.
    void storeDetails(TSchoolMessage &message) const;
    // Empty when the message may be saved, else why not.
    QString validationText(const TSchoolMessage &message) const;

    std::unique_ptr<Ui::AdminMessagePage> ui;
    TSchoolMessageList m_messages;
    int m_currentNum = 0;
    bool m_refreshing = false;
    QMenu *m_usersMenu = nullptr;
};

#endif // ADMIN_PEOPLE_ADMINMESSAGEPAGE_H

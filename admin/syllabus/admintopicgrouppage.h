#ifndef ADMIN_SYLLABUS_ADMINTOPICGROUPPAGE_H
#define ADMIN_SYLLABUS_ADMINTOPICGROUPPAGE_H

#include "admin/adminpage.h"

#include <QPointer>

#include <memory>

class TAppSession;
class TTopicGroup;
class TTopicGroupList;

namespace Ui {
class adminTopicGroupPage;
}

// The topic groups: the school's own groups are renamed here and every
// group is moved up or down. The page drives a topics page: whenever it
// shows a group it tells that page which group to list, and while a group's
// name is typed it lets that page rename the group in its group choice.
// Without a topics page (setTopicPage) the list stays empty.
class TAdminTopicGroupPage : public TAdminPage
{
    Q_OBJECT

public:
    static constexpr int adminKeyTopicGroup = 41;

    // owner is the application session.
    TAdminTopicGroupPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminTopicGroupPage() override;

    void retranslate() override;
    // Stores the shown group's name, then the topics page's shown topic;
    // false (after that page's or this page's message) keeps the teacher
    // where they are.
    bool saveBeforeLeaving() override;
    // Links the topics page and fills the list, which shows its first group.
    void setTopicPage(QObject *topicPage);

protected:
    bool canDiscardChanges() const override;
    // Reads the shown group and its topics again as stored and shows them
    // in both pages.
    void discardChanges() override;

signals:
    void groupRenamed(int appNum, int groupNum, const QString &name);
    void groupSelected(int appNum, int groupNum);

private slots:
    void on_btnDown_clicked();
    void on_btnUp_clicked();
    void on_edtName_textEdited(const QString &text);
    void on_list_itemSelectionChanged();
    void refreshList();
    void reselectShown();

private:
    TAppSession *session() const;
    void showDetails();
    void updateSelection();
    TTopicGroup *shownGroup() const;
    bool saveGroup();
    bool saveGroups();
    void moveGroup(int direction);

    const int appNum;
    const TTopicGroupList &groups;
    QList<int> selection;
    int currentGroupNum = 0;
    bool updating = true;
    QPointer<TAdminPage> topicPage;
    std::unique_ptr<Ui::adminTopicGroupPage> ui;
};

#endif // ADMIN_SYLLABUS_ADMINTOPICGROUPPAGE_H

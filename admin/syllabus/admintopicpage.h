#ifndef ADMIN_SYLLABUS_ADMINTOPICPAGE_H
#define ADMIN_SYLLABUS_ADMINTOPICPAGE_H

#include "admin/adminpage.h"
#include "core/base/inttextlist.h"
#include "data/topics/topiclist.h"

#include <memory>

class TAppSession;
class TTopicGroup;

namespace Ui {
class adminTopicPage;
}

// The topics of one topic group in their stored order: the school's own
// topics are created, renamed, moved to another group and deleted here;
// every topic is reordered and given its default marks. The page shows
// nothing until groupSelected names a group; the topic groups page beside
// it drives it and stores it before the group changes. Edits go to the
// topic manager's records and are written through the session.
class TAdminTopicPage : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TAdminTopicPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminTopicPage() override;

    QString helpPath() const override;
    void retranslate() override;
    // Moves the shown topic's name and marks into its record, checks them
    // and writes the group; false (after a warning) keeps the teacher on
    // the topic.
    bool saveBeforeLeaving() override;

public slots:
    // The topic groups page beside this one renamed or chose a group.
    void groupRenamed(int appNum, int groupNum, const QString &name);
    void groupSelected(int appNum, int groupNum);

protected:
    bool canDiscardChanges() const override;
    // Reads the shown group's topics again as stored and shows them.
    void discardChanges() override;

private slots:
    void on_btnNew_clicked();
    void on_btnDelete_clicked();
    void on_btnDown_clicked();
    void on_btnHelp_clicked();
    void on_btnUp_clicked();
    void on_comboGroup_currentIndexChanged(int index);
    void on_edtName_textEdited(const QString &text);
    void on_list_itemSelectionChanged();
    void refreshList();
    void reselectShown();

private:
    // A group takes new topics from this page only below this count.
    static constexpr int maxTopicsForNew = 12;

    TAppSession *session() const;
    void showDetails();
    void updateSelection();
    bool saveTopics();
    TTopicGroup *currentGroup() const;
    // The shown group's topics, looked up each time: a reload of the topic
    // manager replaces its groups.
    TTopicList *groupTopics() const;
    TIntTextList topicItems() const;
    void moveTopic(int direction);

    int appNum = 0;
    int groupNum = 0;
    QList<int> selection;
    int currentTopicNum = 0;
    bool updating = true;
    std::unique_ptr<Ui::adminTopicPage> ui;
};

#endif // ADMIN_SYLLABUS_ADMINTOPICPAGE_H

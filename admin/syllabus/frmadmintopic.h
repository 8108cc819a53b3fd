#ifndef ADMIN_SYLLABUS_FRMADMINTOPIC_H
#define ADMIN_SYLLABUS_FRMADMINTOPIC_H

#include "admin/adminform.h"

class TAdminTopicGroupPage;
class TAdminTopicPage;

// The "Groups and Topics" window: the topic groups page on the left drives
// the topics page on the right. It refuses to close while either page holds
// an edit that fails its check or cannot be stored, unless the teacher
// discards the shown group's edits; closing only hides it, so its opener
// shows the same window again later.
class TfrmAdminTopic : public TAdminForm
{
    Q_OBJECT

public:
    static constexpr int adminKeyTopic = 38;

    // owner is the application session.
    TfrmAdminTopic(int adminKey, QObject *owner, QWidget *parent);

    TAdminTopicGroupPage *groupPage() const { return m_groupPage; }
    TAdminTopicPage *topicPage() const { return m_topicPage; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private:
    TAdminTopicGroupPage *m_groupPage = nullptr;
    TAdminTopicPage *m_topicPage = nullptr;
};

#endif // ADMIN_SYLLABUS_FRMADMINTOPIC_H

/*
 * Builds the window in code: two pages side by side with a note beneath, created on request by a
 * factory object that exists from program start. Both pages get the same owner, and the group page
 * is then handed the topic page, the only link made between them here. A close request goes to the
 * group page alone, and its answer decides whether the event reaches the base class.
 */
#include "admin/syllabus/frmadmintopic.h"

#include "admin/registeredadmin.h"
#include "admin/syllabus/admintopicgrouppage.h"
#include "admin/syllabus/admintopicpage.h"
#include "core/closebuttonbox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int topicFormRegistration = 1;
constexpr int topicFormWidth = 600;
constexpr int topicFormHeight = 72;
// Extra width goes to the groups and the topics as 3 : 4.
constexpr int groupColumnStretch = 3;
// Of 70 extra pixels, 30 go to the groups and 40 to the topics.
constexpr int topicColumnStretch = 4;

class TfrmAdminTopicADMIN_TOPIC : public TRegisteredAdmin
{
public:
    TfrmAdminTopicADMIN_TOPIC()
        : TRegisteredAdmin(TfrmAdminTopic::adminKeyTopic, topicFormRegistration)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmAdminTopic(adminKey, owner, parent);
    }
};

TfrmAdminTopicADMIN_TOPIC topicFormRegistrationObject;

} // namespace

TfrmAdminTopic::TfrmAdminTopic(int adminKey, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent,
                 Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                     | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("frmAdminTopic"));
    resize(topicFormWidth, topicFormHeight);
    // Only the width has a floor; the height is left to the layout.
    setMinimumSize(topicFormWidth, 0);
    auto *mainLayout = new QGridLayout(this);
    mainLayout->setObjectName(QStringLiteral("gridLayoutMain"));
    auto *grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    mainLayout->addLayout(grid, 0, 0);
    retranslate();
    addCloseButtonBox(this);

    m_groupPage =
        new TAdminTopicGroupPage(TAdminTopicGroupPage::adminKeyTopicGroup, owner, this);
    m_topicPage = new TAdminTopicPage(adminKeyTopic, owner, this);
    auto *note = new QLabel(tr("Use ^ to indicate where the label can wrap if needed."), this);
    note->setObjectName(QStringLiteral("labelNote"));
    // Removes each page's own margins, so that only the window's layout sets the spacing.
    for (QWidget *page : {static_cast<QWidget *>(m_groupPage), static_cast<QWidget *>(m_topicPage)})
        page->layout()->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_groupPage, 0, 0);
    grid->addWidget(m_topicPage, 0, 1);
    grid->addWidget(note, 1, 0, 1, 2);
    grid->setColumnStretch(0, groupColumnStretch);
    grid->setColumnStretch(1, topicColumnStretch);

    // Comes last because both pages must exist.
    m_groupPage->setTopicPage(m_topicPage);
}

void TfrmAdminTopic::closeEvent(QCloseEvent *event)
{
    if (!m_groupPage || m_groupPage->leaveOrDiscard()) {
        TAdminForm::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window open.
    event->ignore();
}

void TfrmAdminTopic::retranslate()
{
    // The context is spelled out because tr() would look under the class name, TfrmAdminTopic.
    setWindowTitle(QCoreApplication::translate("frmAdminTopic", "Groups and Topics"));
}

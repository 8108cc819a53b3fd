#include "student/pages/mainpagepractise.h"

#include "admin/adminpagefactory.h"
#include "core/updatesblocker.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "student/pages/topicgrouplabels.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int practisePageKey = 61;

class TMainPagePractiseSTUDENT_PRACTISE_PAGE : public TAdminPageFactory
{
public:
    TMainPagePractiseSTUDENT_PRACTISE_PAGE()
        : TAdminPageFactory(practisePageKey, QStringLiteral("practise"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Practice"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TMainPagePractise(adminKey, owner, parent);
    }
};

TMainPagePractiseSTUDENT_PRACTISE_PAGE mainPagePractiseFactory;

QString practisePageLiteralAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void practisePageRepolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

TMainPagePractise::TMainPagePractise(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent)
{
    setObjectName(QStringLiteral("MainPagePractise"));
    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_mainFrame = new QFrame(this);
    m_mainFrame->setObjectName(QStringLiteral("mainFrame"));
    layout->addWidget(m_mainFrame, 0, 0);
    m_mainGrid = new QGridLayout(m_mainFrame);
    m_mainGrid->setSpacing(0);
    m_mainGrid->setContentsMargins(0, 0, 0, 0);
    m_syllabusButton = new QPushButton(m_mainFrame);
    m_syllabusButton->setObjectName(QStringLiteral("syllabusButton"));
    m_syllabusButton->setFlat(true);
    m_mainGrid->addWidget(m_syllabusButton, 0, 0, 1, columnsPerRow, Qt::AlignTop | Qt::AlignLeft);
    refreshTopics();
    refreshSyllabi(true);
}

TAppSession *TMainPagePractise::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

QString TMainPagePractise::helpPath() const
{
    return QStringLiteral("/main/practise.html");
}

bool TMainPagePractise::saveBeforeLeaving()
{
    return true;
}

void TMainPagePractise::refreshTopics()
{
    const TUpdatesBlocker blocker(this);
    qDeleteAll(m_groupColumns);
    m_groupColumns.clear();
    const TAppSession *appSession = session();
    if (!appSession)
        return;
    const QSharedPointer<TTopicManager> manager = appSession->topicManager();
    for (TTopicGroup *group : manager->groups()) {
        auto *column = new TTopicGroupLabels(group, manager, this);
        connect(column, &TTopicGroupLabels::topicLabelClicked, this,
                &TMainPagePractise::topicLabelClicked);
        const int index = m_groupColumns.size();
        m_mainGrid->addWidget(column, index / columnsPerRow + 1, index % columnsPerRow);
        m_groupColumns.append(column);
    }
    selectSyllabus(m_syllabusNum);
}

void TMainPagePractise::refreshSyllabi(bool resetToClassSyllabus)
{
    const TAppSession *appSession = session();
    if (!appSession)
        return;
    const TIntTextList choices = appSession->syllabusChoices(0);
    if (choices.size() >= 2) {
        QMenu *menu = m_syllabusButton->menu();
        if (menu) {
            menu->clear();
        } else {
            menu = new QMenu(m_syllabusButton);
            m_syllabusButton->setMenu(menu);
            connect(menu, &QMenu::triggered, this, &TMainPagePractise::syllabusAction_triggered);
        }
        menu->addActions(choices.toActions(menu));
    } else if (QMenu *menu = m_syllabusButton->menu()) {
        m_syllabusButton->setMenu(nullptr);
        menu->deleteLater();
    }

    int number = m_syllabusNum;
    if (resetToClassSyllabus || choices.indexOfNumber(number) < 0)
        number = appSession->currentClass()->SYLLABUS_NUM;
    if (choices.indexOfNumber(number) < 0) {
        if (number != defaultSyllabusNum && choices.indexOfNumber(defaultSyllabusNum) >= 0)
            number = defaultSyllabusNum;
        else
            number = choices.isEmpty() ? defaultSyllabusNum : choices.first().value;
    }
    selectSyllabus(number);
}

void TMainPagePractise::selectSyllabus(int syllabusNum)
{
    m_syllabusNum = syllabusNum;
    TAppSession *appSession = session();
    if (!appSession)
        return;
    appSession->setPractiseSyllabus(syllabusNum);
    const QList<int> inactive = appSession->currentClass()->inactiveTopicNumbers();
    const QSharedPointer<TSyllabusList> syllabi = appSession->syllabi();
    QList<int> visible;
    if (const TSyllabus *syllabus = syllabi->findSyllabus(syllabusNum)) {
        visible = syllabus->topicNumbersExcept(inactive);
        setCopyright(syllabus->copyrightMessage);
        m_syllabusButton->setText(tr("%1").arg(practisePageLiteralAmpersands(syllabus->syllabusName)));
    } else {
        m_syllabusButton->setText(QString());
    }
    if (syllabi->isEmpty())
        return;
    for (TTopicGroupLabels *column : qAsConst(m_groupColumns))
        column->showTopics(visible);
}

void TMainPagePractise::retranslate()
{
    const TAppSession *appSession = session();
    if (!appSession)
        return;
    appSession->syllabi()->translate();
    refreshSyllabi(false);
    // A language change may arrive while the session reads its topics
    // again (the cloud driver waits in an event loop), before the columns
    // are rebuilt: a column whose group the manager no longer holds keeps
    // its texts rather than reading a group that is gone.
    const TTopicGroupList &groups = appSession->topicManager()->groups();
    for (TTopicGroupLabels *column : qAsConst(m_groupColumns)) {
        if (groups.contains(column->group()))
            column->retranslate();
    }
}

void TMainPagePractise::repolish()
{
    practisePageRepolish(m_syllabusButton);
    for (TTopicGroupLabels *column : qAsConst(m_groupColumns)) {
        practisePageRepolish(column);
        column->repolish();
    }
}

void TMainPagePractise::syllabusAction_triggered(QAction *action)
{
    selectSyllabus(action->data().toInt());
}

void TMainPagePractise::topicLabelClicked(int topicNum)
{
    emit showAdmin(practiseActionKey, static_cast<qulonglong>(m_syllabusNum), topicNum);
}

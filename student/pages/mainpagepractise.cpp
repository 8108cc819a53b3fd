/*
 * Shows the topics of one syllabus in columns, one for each topic group, and tightens the page's
 * style step by step until they fit. refreshTopics builds the columns, refreshSyllabi fills the
 * syllabus menu and picks a number, and both end in selectSyllabus, which tells the session and
 * shows the topics. Changes of content, language, style or size call scheduleFit, which queues one
 * fitTopics pass; a pass may change the step through setFit, which queues the next. The columns
 * belong to the topic manager's present groups, so refreshTopics has to run again when those
 * change.
 */
#include "student/pages/mainpagepractise.h"

#include "admin/adminpagefactory.h"
#include "core/updatesblocker.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "student/pages/topicgrouplabels.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVector>

namespace {

// The same number as TMainPages::practisePageKey; the two have to change together.
constexpr int practisePageKey = 61;
// A dynamic property that style sheet rules can match, which is why a change of it needs a
// repolish.
const char *const practisePageFitProperty = "fit";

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

// A button takes a single ampersand as the mark of a shortcut key, so "Scales & Modes" becomes
// "Scales && Modes" and shows as written.
QString practisePageLiteralAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void practisePageRepolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    // Polishing sets the font; margins and padding are taken up only on a
    // style change.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
}

} // namespace

TMainPagePractise::TMainPagePractise(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent)
{
    setObjectName(QStringLiteral("MainPagePractise"));
    setProperty(practisePageFitProperty, m_fit);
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
    // The columns have to exist before refreshSyllabi selects the class's syllabus and shows its
    // topics in them.
    refreshTopics();
    refreshSyllabi(true);
}

TAppSession *TMainPagePractise::session() const
{
    // Null when the owner is not a session; the methods that use it check for that.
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
        // Row 0 holds the syllabus button. With three columns per row, for example, index 4 goes
        // to row 2, column 1.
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
    // A menu is offered only where there is a choice. An existing menu is refilled rather than
    // replaced, so its triggered signal is connected just once and one pick selects once.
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

    // The first number found among the choices wins: the current one, unless a reset is asked for,
    // then the class's, then the default, then the first choice. With choices 4 and 9, current 7,
    // class 5 and a default of 1, the result is 4. An empty list gives the default.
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
    // Kept even without a session, so a later refreshTopics can select it again.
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
    // While no syllabi are loaded the columns stay as they are; an empty list passed on would
    // stand for no topics at all.
    if (syllabi->isEmpty())
        return;
    for (TTopicGroupLabels *column : qAsConst(m_groupColumns))
        column->showTopics(visible);
    scheduleFit(true);
}

void TMainPagePractise::retranslate()
{
    const TAppSession *appSession = session();
    if (!appSession)
        return;
    // Translated first, because refreshSyllabi reads the names for the button from this list.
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
    scheduleFit(true);
}

void TMainPagePractise::repolish()
{
    // setFit calls repolishWidgets and not this method: asking for the loosest step from there
    // would set the step back to 0 on each pass, and the fitting would not end.
    repolishWidgets();
    scheduleFit(true);
}

void TMainPagePractise::repolishWidgets()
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

void TMainPagePractise::resizeEvent(QResizeEvent *event)
{
    TAdminPage::resizeEvent(event);
    const QSize size = event->size();
    const QSize before = event->oldSize();
    // More room in either direction may allow a looser step, so 800 by 600 growing to 900 by 500
    // starts again from 0. A pure shrink can only need a tighter one and goes on from the present
    // step.
    scheduleFit(size.width() > before.width() || size.height() > before.height());
}

void TMainPagePractise::showEvent(QShowEvent *event)
{
    TAdminPage::showEvent(event);
    // fitTopics gives up while the page is hidden but leaves m_fitFromLoosest set, so a request
    // made in that time is carried out here.
    scheduleFit(false);
}

void TMainPagePractise::scheduleFit(bool fromLoosest)
{
    // Requests that arrive before the pass runs are merged into one, and a single wish for the
    // loosest step is enough to keep it.
    m_fitFromLoosest = m_fitFromLoosest || fromLoosest;
    if (m_fitPending)
        return;
    m_fitPending = true;
    QMetaObject::invokeMethod(this, &TMainPagePractise::fitTopics, Qt::QueuedConnection);
}

// Makes one pass and leaves the next to the queue. If the page stands at step 2 and step 1 would
// fit, the first pass sets 0, the second finds 0 too loose and sets 1, and the third finds that
// the topics fit and stops.
void TMainPagePractise::fitTopics()
{
    // Cleared before the work, or the scheduleFit inside setFit would be ignored and the fitting
    // would stop halfway.
    m_fitPending = false;
    if (!isVisible())
        return;
    if (m_fitFromLoosest) {
        m_fitFromLoosest = false;
        if (m_fit != 0) {
            setFit(0);
            return;
        }
    }
    shareHeightByTopics();
    // Measured once the page and its columns are laid out at this step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (TTopicGroupLabels *column : qAsConst(m_groupColumns))
        column->measureTopicsAfresh();
    // Delivers layout requests that the new measuring may have posted, so topicsFit judges the
    // present sizes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The step only rises until the loosest is asked for again, and tightestFit ends the search
    // even if topics still do not fit.
    if (m_fit < tightestFit && !topicsFit())
        setFit(m_fit + 1);
}

void TMainPagePractise::setFit(int fit)
{
    m_fit = fit;
    // The property has to change before the repolish, which picks the style rules by its value.
    setProperty(practisePageFitProperty, fit);
    repolishWidgets();
    // Measured again at the new sizes.
    scheduleFit(false);
}

void TMainPagePractise::shareHeightByTopics()
{
    // Rounds up, so seven columns at three per row give (7 + 2) / 3 = 3 rows. Each row needs the
    // height of its tallest column, and the spare height is shared in that proportion.
    QVector<int> rowNeeds((m_groupColumns.size() + columnsPerRow - 1) / columnsPerRow, 0);
    for (int index = 0; index < m_groupColumns.size(); ++index) {
        int &need = rowNeeds[index / columnsPerRow];
        need = qMax(need, m_groupColumns.at(index)->topicsHeight());
    }
    // The syllabus button holds row 0.
    for (int row = 0; row < rowNeeds.size(); ++row) {
        // Setting a stretch invalidates the layout even if the value is the same, so unchanged
        // rows are left alone.
        if (m_mainGrid->rowStretch(row + 1) != rowNeeds.at(row))
            m_mainGrid->setRowStretch(row + 1, rowNeeds.at(row));
    }
}

bool TMainPagePractise::topicsFit() const
{
    for (const TTopicGroupLabels *column : m_groupColumns) {
        if (!column->showsEveryTopic())
            return false;
    }
    return true;
}

/*
 * Runs the band of tool bar buttons and the stack of pages beneath it. A click carries its key
 * from the button's action to showPage, which first asks the page on show whether it may be left,
 * then selects a kept page or has a factory build one inside its own container. Buttons and pages
 * are held in two maps under the same keys, so selectPage can move the check mark and the visible
 * page together. A login drops the pages, rebuilds the buttons for the new user's rights and then
 * shows a first page, in that order. The bar's width in full-size type is measured at each rebuild
 * and compared with the room at each resize.
 */
#include "student/pages/mainpages.h"

#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "cloud/cloudprogramentry.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/runners/activitytoolbar.h"
#include "student/longrunningtask.h"
#include "student/pages/mainpagepractise.h"
#include "student/pages/mainpagesettingsmenu.h"
#include "student/progressform.h"
#include "widgets/labelwidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
Q_LOGGING_CATEGORY(lcMainPages, "main_pages")

constexpr int mainPagesIconWidth = 36;
// Together with the width this is the size given to setIconSize on the page tool bar.
constexpr int mainPagesIconHeight = 32;
constexpr int mainPagesTaskDelayMs = 500;
constexpr int mainPagesCopyrightDelayMs = 10;
// A boxed page is at least this high, and in a tall stack this share of it.
constexpr int mainPagesBoxedMinimumHeight = 540;
constexpr int mainPagesTallStack = 801;
constexpr int mainPagesBoxedPercent = 60;
// These two are stretch factors, not pixels: they split the height left over around a boxed page
// 30 to 70, so that it sits above the middle. With 200 pixels to spare about 60 go above and 140
// below.
constexpr int mainPagesSpaceAbove = 30;
constexpr int mainPagesSpaceBelow = 70;
// Keys of the administration pages on the tool bar.
constexpr int mainPagesMessagesKey = 44;
constexpr int mainPagesSyllabusKey = 15;
constexpr int mainPagesTestsKey = 24;
constexpr int mainPagesCoursesKey = 23;
constexpr int mainPagesReportsKey = 17;
constexpr int mainPagesLibraryKey = 30;
constexpr int mainPagesInternalCoursesKey = 22;
constexpr int mainPagesNotationKey = 39;
constexpr int mainPagesHtmlViewerKey = 40;

// App number 1 has its own picture folder and every other number shares the second one. The logo
// in createToolBarArea is chosen by the same test, so a further product would need both places
// changed.
QString mainPagesProductFolder()
{
    return TProgramSettings::instance()->appNum() == 1 ? QStringLiteral("velmora")
                                                       : QStringLiteral("dravenix");
}

// The state On is drawn while a button's action is checked, which marks the page on show; Active
// is drawn under the pointer. The four files must follow the naming used here, with the id being
// the factory's or the fixed one for Settings and Help.
QIcon mainPagesIcon(const QString &id)
{
    const QString base =
        QStringLiteral(":/images/pageicons/%1/").arg(mainPagesProductFolder()) + id;
    QIcon icon;
    icon.addFile(QStringLiteral("%1_normal%2.png").arg(base, QString()), QSize(), QIcon::Normal,
                 QIcon::Off);
    icon.addFile(QStringLiteral("%1_selected%2.png").arg(base, QString()), QSize(), QIcon::Normal,
                 QIcon::On);
    icon.addFile(QStringLiteral("%1_over%2.png").arg(base, QString()), QSize(), QIcon::Active,
                 QIcon::Off);
    icon.addFile(QStringLiteral("%1_disabled%2.png").arg(base, QString()), QSize(),
                 QIcon::Disabled, QIcon::Off);
    return icon;
}

// A window opened from the Settings menu takes the pointer from the tool bar
// without telling the button it was on: the menu held the pointer when it
// left the button, and the window, or a box it shows, then has it. A button
// the pointer is no longer over is told it has left, so that it is not
// drawn as hovered until the pointer passes over it again.
void mainPagesLetGoOfLeftButtons(const QToolBar *toolBar)
{
    // The pointer is in screen coordinates, so each button maps it to its own before testing it
    // against its rectangle. Only a button that still believes it is hovered, and is not, gets the
    // event.
    const QPoint pointer = QCursor::pos();
    for (QToolButton *button : toolBar->findChildren<QToolButton *>()) {
        if (button->underMouse() && !button->rect().contains(button->mapFromGlobal(pointer))) {
            QEvent leave(QEvent::Leave);
            // Sent rather than posted: the event is handled before the call returns, so it can
            // live on the stack.
            QCoreApplication::sendEvent(button, &leave);
        }
    }
}

} // namespace

// The order matters. The tool bar area must exist before rebuildToolBar fills it, and the settings
// menu before that too, because addPageButton hands the menu to the Settings button.
TMainPages::TMainPages(TAppSession *session, QWidget *parent)
    : QFrame(parent), IMessageRoutines(this), m_session(session)
{
    setObjectName(QStringLiteral("mainPages"));
    setFrameStyle(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    createToolBarArea();
    m_pageFrame = new QFrame(this);
    auto *frameLayout = new QVBoxLayout(m_pageFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pageStack = new QStackedWidget(m_pageFrame);
    m_pageStack->setObjectName(QStringLiteral("mainPagesStack"));
    frameLayout->addWidget(m_pageStack);
    // Windows that administration pages open belong to the page area.
    m_session->dialogParent = m_pageFrame;
    layout->addWidget(m_toolBarArea);
    layout->addWidget(m_pageFrame, 1);
    m_settingsMenu = new TMainPageSettingsMenu(m_session, this);
    m_settingsMenu->setObjectName(QStringLiteral("mainPageSettingsMenu"));
    connect(m_settingsMenu, &TMainPageSettingsMenu::showAdmin, this, &TMainPages::showAdmin);
    connect(m_settingsMenu, &QMenu::triggered, this, &TMainPages::settingsActionTriggered);
    rebuildToolBar();
    connect(m_session, &TAppSession::topicsReloaded, this, &TMainPages::refreshTopics);
    connect(m_session, &TAppSession::syllabiReloaded, this, &TMainPages::refreshSyllabi);
    // Nothing can be used until resetAfterLogin has shown a first page and called
    // setPagesEnabled(true).
    m_pageStack->setEnabled(false);
    m_toolBarStack->currentWidget()->setEnabled(false);
}

TMainPages::~TMainPages() = default;

// The band holds a stack of two tool bars, a spacer that takes the spare width, and the logo,
// which is thereby pushed to the right edge. The page tool bar is added to the stack first and so
// is the current one at the start.
void TMainPages::createToolBarArea()
{
    m_toolBarArea = new QWidget(this);
    m_toolBarArea->setObjectName(QStringLiteral("mainPagesToolBarArea"));
    m_toolBarArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(m_toolBarArea);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBarStack = new QStackedWidget(m_toolBarArea);
    m_toolBarStack->setObjectName(QStringLiteral("mainPagesToolBarStack"));
    m_toolBarStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pageToolBar = new QToolBar(m_toolBarStack);
    m_pageToolBar->setObjectName(QStringLiteral("mainPagesToolBar"));
    m_pageToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pageToolBar->setIconSize(QSize(mainPagesIconWidth, mainPagesIconHeight));
    m_toolBarStack->addWidget(m_pageToolBar);
    layout->addWidget(m_toolBarStack);
    auto *spacer = new QWidget(m_toolBarArea);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(spacer);
    m_logo = new TLabelWidget(m_toolBarArea);
    m_logo->setObjectName(QStringLiteral("mainPagesToolBarLogo"));
    m_logo->setImageName(QStringLiteral(":/images/logo_%1_colour.png")
                             .arg(TProgramSettings::instance()->appNum() == 1
                                      ? QStringLiteral("vlm")
                                      : QStringLiteral("drx")));
    layout->addWidget(m_logo);
    m_activityToolBar = new TActivityToolBar(m_toolBarStack);
    m_toolBarStack->addWidget(m_activityToolBar);
}

// Makes every button anew, both for a new user's rights and for a new language. addPageButton
// restores the check mark from the current page, so a rebuild while a page is on show keeps its
// button marked.
void TMainPages::rebuildToolBar()
{
    // The map is emptied before the actions are deleted, so it never holds a pointer to a dead
    // one. The list is copied before clear(), which takes the actions off the bar but does not
    // delete those owned by this object.
    m_buttons.clear();
    const QList<QAction *> old = m_pageToolBar->actions();
    m_pageToolBar->clear();
    qDeleteAll(old);
    const TProgramSettings *settings = TProgramSettings::instance();
    // This program's rights in the school's cloud login.
    const TCloudProgramEntry &rights = settings->currentCloudProgram;
    const bool adminApp = settings->isAdminApp();
    // The administration program has neither home nor practice button. Elsewhere the home button
    // is visible but disabled until a user is logged in.
    if (!adminApp) {
        addPageButton(homePageKey, m_session->isUserLoggedIn());
        addPageButton(practisePageKey, true);
        m_pageToolBar->addSeparator();
    }
    // A logged-in student does not get this band; it is shown to other users and also while nobody
    // is logged in. The table's order is the order of the buttons.
    if (adminApp || !m_session->isStudentLoggedIn()) {
        const struct
        {
            int key;
            bool shown;
        } pageKeys[] = {{peoplePageKey, true},
                        {mainPagesMessagesKey, rights.show_messages},
                        {mainPagesSyllabusKey, true},
                        {mainPagesTestsKey, rights.show_tests},
                        {mainPagesCoursesKey, rights.show_courses},
                        {mainPagesReportsKey, rights.show_reports},
                        {mainPagesLibraryKey, rights.show_library},
                        {mainPagesInternalCoursesKey, adminApp},
                        {mainPagesNotationKey, rights.show_notation_editor},
                        {mainPagesHtmlViewerKey, adminApp}};
        bool anyPage = false;
        for (const auto &page : pageKeys) {
            // The right is tested first, so no button is made for a page the user may not see. A
            // permitted page still gets none when no factory is registered for its key.
            if (page.shown && addPageButton(page.key, true))
                anyPage = true;
        }
        // No empty group between two separators where no page of this
        // band is part of the build.
        if (anyPage)
            m_pageToolBar->addSeparator();
    }
    addPageButton(settingsKey, true);
    if (rights.show_help)
        addPageButton(helpKey, true);
    // Back to full-size type before measuring: a bar left compact by an earlier fit would
    // otherwise give too small a width, and fitToolBar would then bring back type that does not
    // fit.
    setToolBarCompact(false);
    // Measured in the style sheet's type, which new buttons take only when
    // polished.
    m_pageToolBar->ensurePolished();
    for (QToolButton *button : m_pageToolBar->findChildren<QToolButton *>())
        button->ensurePolished();
    m_fullToolBarWidth = m_pageToolBar->sizeHint().width();
    fitToolBar();
}

void TMainPages::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitToolBar();
}

void TMainPages::fitToolBar()
{
    const int room = m_toolBarArea->contentsRect().width();
    // Without any width yet there is nothing to decide; a later resize calls this again.
    if (room <= 0)
        return;
    // The bar's room: the area but for the gaps to the spacer beside it and
    // to the logo, and the logo while it is shown.
    const int gap = m_toolBarArea->layout()->spacing();
    // With a room of 1000, a gap of 6 and a logo 150 wide, the logo stays up to a full bar width
    // of 1000 - 12 - 150 = 838. From 839 to 994 it is hidden and the type stays full; from 995 the
    // type is compact. The stored full width is compared, not the bar's present one, so going
    // compact cannot make the logo seem to fit and set the two states flickering.
    const bool logoFits = m_fullToolBarWidth <= room - 2 * gap - m_logo->sizeHint().width();
    m_logo->setVisible(logoFits);
    setToolBarCompact(!logoFits && m_fullToolBarWidth > room - gap);
}

void TMainPages::setToolBarCompact(bool compact)
{
    // Most resizes change nothing, and this return spares them the repolishing. A bar that never
    // had the property set counts as not compact.
    if (m_pageToolBar->property("compact").toBool() == compact)
        return;
    // The style sheet picks the type by this property; the buttons take it
    // when polished again.
    m_pageToolBar->setProperty("compact", compact);
    for (QToolButton *button : m_pageToolBar->findChildren<QToolButton *>()) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    // The bar is laid out in the new type now, not at the next turn of the
    // event loop, so that no frame shows the buttons squeezed.
    m_pageToolBar->updateGeometry();
    m_toolBarStack->updateGeometry();
    m_toolBarArea->layout()->activate();
}

// Settings and Help have fixed ids and titles because no factory stands behind them; for other
// keys both come from the registered factory. The id also names the icon files and the button
// object.
bool TMainPages::addPageButton(int key, bool enabled)
{
    QString id;
    QString title;
    if (key == settingsKey) {
        id = QStringLiteral("settings");
        title = tr("Settings");
    } else if (key == helpKey) {
        id = QStringLiteral("help");
        title = tr("Help");
    } else {
        const TAdminPageFactory *factory = TAdminPageFactory::find(key);
        if (!factory)
            return false;
        id = factory->id;
        title = QCoreApplication::translate("TAdminPage", factory->title);
    }
    // The action belongs to this object and not to the tool bar, which is why rebuildToolBar has
    // to delete it itself.
    auto *action = new QAction(mainPagesIcon(id), QString(), this);
    action->setIconText(title.toUpper());
    action->setData(key);
    // Help opens no page in the stack, so its button must not stay pressed after a click.
    action->setCheckable(key != helpKey);
    action->setEnabled(enabled);
    action->setChecked(m_currentPage && m_currentPage->adminKey() == key);
    connect(action, &QAction::triggered, this, &TMainPages::actionTriggered);
    m_buttons.insert(key, action);
    m_pageToolBar->addAction(action);
    // The tool bar creates the button for an action as it is added, so it can be looked up only
    // after addAction.
    if (auto *button = qobject_cast<QToolButton *>(m_pageToolBar->widgetForAction(action))) {
        button->setObjectName(QStringLiteral("toolbtn_") + id);
        button->setProperty("style", QStringLiteral("mainToolbarButton"));
        button->setToolTip(QString());
        if (key == settingsKey) {
            button->setMenu(m_settingsMenu);
            // In this mode a press opens the menu and does not trigger the button's own action;
            // the choice arrives through settingsActionTriggered instead.
            button->setPopupMode(QToolButton::InstantPopup);
        }
    }
    return true;
}

// All buttons share this slot, and the key stored in the action's data tells them apart.
void TMainPages::actionTriggered()
{
    const auto *action = qobject_cast<QAction *>(sender());
    if (action)
        showPage(action->data().toInt());
}

void TMainPages::settingsActionTriggered(QAction *action)
{
    // Done once for the menu that has just closed and again at the end, because the pointer may
    // have moved on while the page was asked or the entry ran.
    mainPagesLetGoOfLeftButtons(m_pageToolBar);
    if (leaveOrDiscard())
        m_settingsMenu->runAction(action);
    mainPagesLetGoOfLeftButtons(m_pageToolBar);
}

// Settings and Help are answered before the page on show is asked to be left, since neither
// replaces it. For any other key leaving comes first, so a refusal costs no page construction.
bool TMainPages::showPage(int adminKey)
{
    if (adminKey == settingsKey)
        return true;
    if (adminKey == helpKey) {
        if (m_currentPage)
            m_currentPage->helpRequested();
        return true;
    }
    if (!leaveOrDiscard()) {
        // The click has already toggled the checkable button, so a refusal must undo that. On page
        // 61 a refused click on 44 is unchecked again, and a refused click on 61 itself is checked
        // again. The current page exists here, as leaveOrDiscard returns true without one.
        if (QAction *button = m_buttons.value(adminKey))
            button->setChecked(m_currentPage->adminKey() == adminKey);
        return false;
    }
    if (m_pages.contains(adminKey)) {
        selectPage(adminKey);
        emit showCopyright();
        return true;
    }
    // A page's first showing is timed, as the start-up's steps are: the
    // practice page is where most users go first.
    QElapsedTimer clock;
    clock.start();
    TAdminPage *page = nullptr;
    QWidget *container = nullptr;
    QString pageId;
    {
        // The inner block ends the long-running task as soon as the page is made, before the page
        // is connected and put on the stack.
        const bool cloud = TProgramSettings::instance()->cloudMode();
        TLongRunningTask task(cloud, m_pageStack, tr("Loading information"), true,
                              TProgressForm::connectionAnimation(cloud), mainPagesTaskDelayMs);
        TAdminPageFactory *factory = TAdminPageFactory::find(adminKey);
        if (!factory) {
            // A page that is not part of this build: nothing for the user.
            qCWarning(lcMainPages, "Page id %d has not been registered.", adminKey);
            return false;
        }
        pageId = factory->id;
        // Made in its container: moved there afterwards, the whole page
        // would take the style sheet again.
        container = new QWidget(m_pageStack);
        page = factory->create(m_session, container);
        if (!page) {
            delete container;
            showWarning(tr("Page id %1 has not been created.").arg(adminKey));
            return false;
        }
    }
    // Pages are stored under the key they report themselves. One that reported another key would
    // not be found under the button's key at the next click, so it is turned away here, and its
    // container is deleted.
    if (page->adminKey() != adminKey) {
        showWarning(tr("Button id %1 does not match page id %2.").arg(adminKey)
                        .arg(page->adminKey()));
        container->deleteLater();
        return false;
    }
    connect(page, &TAdminPage::showCopyright, this, &TMainPages::showCopyright);
    connect(page, &TAdminPage::showAdmin, this, &TMainPages::showAdmin);
    connect(page, &TAdminPage::showAdminForm, this, &TMainPages::showAdminForm);
    addPage(page, container, m_pageStack->height());
    qCDebug(lcMainPages).noquote()
        << QStringLiteral("Time: %1ms - Showing the Page '%2'").arg(clock.elapsed()).arg(pageId);
    // The page may have set its notice while it was built, before the
    // relay above existed.
    QTimer::singleShot(mainPagesCopyrightDelayMs, this, &TMainPages::showCopyright);
    return true;
}

// An expandable page fills the whole container. Any other is drawn as a box of fixed width,
// centred, with stretching space above and below it.
void TMainPages::addPage(TAdminPage *page, QWidget *container, int stackHeight)
{
    // The page may have chosen its focus widget while it was built; it is noted before the page is
    // laid out and focused again once the container is on the stack.
    QWidget *focused = page->focusWidget();
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    if (page->isExpandable()) {
        page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        layout->addWidget(page, 1);
    } else {
        page->setFrameShape(QFrame::Box);
        page->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
        // Negative margins make the layout fall back on the style's own.
        if (page->layout())
            page->layout()->setContentsMargins(-1, -1, -1, -1);
        // A stack 800 high gives 540. At 801 the share is only 480, so 540 still holds, and the
        // share takes over from 902, where 902 * 60 / 100 is 541; a stack of 1000 gives 600. The
        // height is taken once, when the page is added, and does not follow later resizes.
        const int minimum = stackHeight < mainPagesTallStack
            ? mainPagesBoxedMinimumHeight
            : qMax(mainPagesBoxedMinimumHeight, stackHeight * mainPagesBoxedPercent / 100);
        // Only ever raised: a page that already asks for more keeps its own minimum.
        if (page->minimumHeight() < minimum)
            page->setMinimumHeight(minimum);
        const auto addSpace = [container, layout](int stretch) {
            auto *space = new QFrame(container);
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            space->setMinimumSize(1, 1);
            layout->addWidget(space, stretch);
        };
        addSpace(mainPagesSpaceAbove);
        layout->addWidget(page, 0, Qt::AlignHCenter);
        addSpace(mainPagesSpaceBelow);
    }
    m_pageStack->addWidget(container);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    // The map holds the page, while the stack holds its container. selectPage and clearPages rely
    // on page->parentWidget() being that container, so a page must not be given another parent.
    m_pages.insert(page->adminKey(), page);
    if (page->adminKey() == practisePageKey)
        m_practisePage = qobject_cast<TMainPagePractise *>(page);
    selectPage(page->adminKey());
}

// An unknown key returns null and leaves the page on show and its button as they were.
TAdminPage *TMainPages::selectPage(int key)
{
    TAdminPage *page = m_pages.value(key);
    if (!page)
        return nullptr;
    // The old button is unchecked before the new one is checked. For a click on the current page's
    // own button both are the same, and this order leaves it checked.
    if (m_currentPage) {
        if (QAction *button = m_buttons.value(m_currentPage->adminKey()))
            button->setChecked(false);
    }
    if (QAction *button = m_buttons.value(key))
        button->setChecked(true);
    m_pageStack->setCurrentWidget(page->parentWidget());
    m_currentPage = page;
    return page;
}

// Disabling touches only the tool bar now in front. Enabling covers that one too and then switches
// to the page tool bar, so an activity bar that was in front is not left disabled behind it.
void TMainPages::setPagesEnabled(bool enabled)
{
    m_pageStack->setEnabled(enabled);
    m_toolBarStack->currentWidget()->setEnabled(enabled);
    if (enabled) {
        showNormalToolBarEnable(true);
        // The pointer may have left a button while the bar was disabled.
        mainPagesLetGoOfLeftButtons(m_pageToolBar);
    }
}

// Pages go first: with no current page the rebuilt buttons start unchecked, and showPage does not
// ask the previous user's page whether it may be left.
void TMainPages::resetAfterLogin()
{
    clearPages();
    m_settingsMenu->updateVisibility();
    rebuildToolBar();
    const TProgramSettings *settings = TProgramSettings::instance();
    // Practice is the fallback. The administration program, and a teacher in cloud mode, start
    // with the people page; a logged-in student starts with the home page.
    int first = practisePageKey;
    if (settings->isAdminApp()
        || (m_session->isUserLoggedIn() && m_session->currentUserHasAccess(TUser::Teacher)
            && settings->cloudMode()))
        first = peoplePageKey;
    else if (m_session->isStudentLoggedIn())
        first = homePageKey;
    // Without the people page in this build a teacher starts with practice,
    // as outside the cloud.
    if (first == peoplePageKey && !TAdminPageFactory::find(first))
        first = practisePageKey;
    showPage(first);
    setPagesEnabled(true);
}

void TMainPages::clearPages()
{
    // deleteLater takes effect only when control is back in the event loop, and until then these
    // guarded pointers would still point at the old pages. They are cleared by hand so that code
    // running meanwhile sees no page.
    m_currentPage.clear();
    m_practisePage.clear();
    for (TAdminPage *page : qAsConst(m_pages)) {
        // The container goes with its page.
        QWidget *container = page->parentWidget();
        // Taking a widget off the stack does not delete it, so the deletion has to be scheduled
        // separately.
        m_pageStack->removeWidget(container);
        container->deleteLater();
    }
    m_pages.clear();
}

// Button titles are fixed when the buttons are made, so the bar is rebuilt instead of retitled,
// which also measures the new titles' width for fitToolBar.
void TMainPages::retranslate()
{
    rebuildToolBar();
    for (TAdminPage *page : qAsConst(m_pages))
        page->retranslate();
    m_activityToolBar->retranslateUi();
    m_settingsMenu->retranslate();
}

bool TMainPages::saveBeforeLeaving()
{
    return m_currentPage ? m_currentPage->saveBeforeLeaving() : true;
}

bool TMainPages::leaveOrDiscard()
{
    return m_currentPage ? m_currentPage->leaveOrDiscard() : true;
}

QString TMainPages::currentCopyright() const
{
    return m_currentPage ? m_currentPage->copyright() : QString();
}

// Like the two refresh methods below, this does nothing until the practice page has been shown for
// the first time since the last login.
void TMainPages::repolishPractisePage()
{
    if (m_practisePage)
        m_practisePage->repolish();
}

void TMainPages::refreshSyllabi()
{
    if (m_practisePage)
        m_practisePage->refreshSyllabi(true);
}

void TMainPages::refreshTopics()
{
    if (m_practisePage)
        m_practisePage->refreshTopics();
}

// Changes only which bar is in front and leaves its enabled state alone; showNormalToolBarEnable
// sets both.
void TMainPages::showNormalToolBar()
{
    m_toolBarStack->setCurrentWidget(m_pageToolBar);
}

void TMainPages::showNormalToolBarEnable(bool enabled)
{
    showNormalToolBar();
    m_pageToolBar->setEnabled(enabled);
}

void TMainPages::showActivityToolBar()
{
    m_toolBarStack->setCurrentWidget(m_activityToolBar);
    // setPagesEnabled(false) may have disabled this bar while it was in front, so it is enabled
    // each time it is shown.
    m_activityToolBar->setEnabled(true);
}

// Null before the first page is shown and after clearPages, so callers have to test it.
TAdminPage *TMainPages::currentPage() const
{
    return m_currentPage;
}

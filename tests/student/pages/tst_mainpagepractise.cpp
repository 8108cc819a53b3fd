/*
 * Drives the practice page with clicks, session reloads and language changes and compares what it
 * shows with the session's own data. QTest runs init() before each data row, so a case starts from
 * a new seeded session; a case that needs a page calls loadSession() before building it, since the
 * page picks its syllabus and builds its columns on construction. Free helpers read the page back
 * as topic numbers, menu texts and grid cells. The score bar is also tested alone, and the later
 * cases measure real windows and save pictures. cleanup() returns the language to English and
 * demands that no message box came up.
 */
#include "student/pages/mainpagepractise.h"

#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "core/i18nsystem.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/level.h"
#include "data/topics/topicgroup.h"
#include "data/topics/topicmanager.h"
#include "student/pages/mainpages.h"
#include "student/pages/scorebarwidget.h"
#include "student/pages/topicgrouplabels.h"
#include "support/messageboxrecorder.h"
#include "support/outsiderichtext.h"
#include "support/personinput.h"
#include "support/seededsession.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

// The practice page over a fresh copy of the seed: its columns of topic
// groups, the syllabus button with its menu and the choice of syllabus for
// the student's class, the topics a syllabus and a class let through, and
// the request a click on a topic sends; the page stack's hooks from the
// session's reloads. Syllabi beyond the seed's one are copies of it held
// in the session's list, each with the topics a case gives it.
class TestMainPagePractise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void groupsFillRowsOfFourUnderTheButton_data();
    void groupsFillRowsOfFourUnderTheButton();
    void topicsWithoutARunningTopicGetNoLabel();
    void schoolsOwnNamesShowAsTyped_data();
    void schoolsOwnNamesShowAsTyped();
    void topicOrderFollowsTheTopicsPage();
    void buttonOffersAMenuOnlyForSeveralSyllabi_data();
    void buttonOffersAMenuOnlyForSeveralSyllabi();
    void classSyllabusOrItsFallback_data();
    void classSyllabusOrItsFallback();
    void menuChoiceShowsAndHidesLabelsInPlace();
    void levelsLeftForLaterShowAsTheSyllabusIsChosen();
    void topicSwitchedOffForTheClassIsHiddenInEverySyllabus();
    void hiddenGroupKeepsBarAndHeading();
    void clickAsksTheWindowForPractice();
    void languageChangeKeepsTheChosenSyllabus();
    void germanShowsTheSyllabusAndItsTopicsInGerman();
    void scoreBarPercentIsWhole_data();
    void scoreBarPercentIsWhole();
    void scoreBarFillsItsShare_data();
    void scoreBarFillsItsShare();
    void pageStackFollowsTheSession();
    void everyTopicShowsWhereThePageHasRoom();
    void everyTopicShowsInTheFirstWindow_data();
    void everyTopicShowsInTheFirstWindow();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // Usable from the end of init() until cleanup() resets m_seed; a reference kept beyond that
    // would dangle.
    TAppSession &session() { return m_seed->session(); }
    // The seed's topics and syllabi, the default class and a student in it.
    void loadSession();
    // A copy of the seed's syllabus holding the given topics with their
    // levels (every topic when the list is empty).
    TSyllabus *addSyllabus(int syllabusNum, const QString &name, const QList<int> &topicNums,
                           bool offered = true);
    // Topics with levels in the seed's syllabus and a label, per group in
    // page order; groups teaching none are left out.
    QList<QList<int>> taughtTopicsByGroup();

    // Copy of the process-wide settings from before the first case. The cases share one settings
    // object and change it, so cleanupTestCase() puts this copy back.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    TOutsideRichText m_outside;
    // Counts the message boxes raised during a case; cleanup() expects none.
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

namespace {

constexpr int practiseKey = 61;
constexpr int standardSyllabus = 15;
constexpr int defaultClass = 1;
constexpr int studentNum = 3;
// Syllabus numbers of the copies: below a million, so they count as the
// program's own and are offered by country.
constexpr int alphaSyllabus = 101;
constexpr int betaSyllabus = 102;
// No case adds a syllabus of this number, so it stands for a class or a choice that points at
// something not in the list.
constexpr int absentSyllabus = 109;
constexpr int practiseTimeoutMs = 10000;
// A window at the main window's least width and tall enough for every
// registered topic of the longest group.
const QSize roomyPage(1024, 1800);

QGridLayout *mainGrid(TMainPagePractise &page)
{
    // Relies on the page holding a frame named mainFrame whose layout is a grid; renaming that
    // frame breaks the layout cases here.
    return qobject_cast<QGridLayout *>(page.findChild<QFrame *>(QStringLiteral("mainFrame"))->layout());
}

QPoint gridCell(TMainPagePractise &page, QWidget *widget)
{
    QGridLayout *grid = mainGrid(page);
    // A widget that is not in the grid has index -1, for which getItemPosition() writes nothing.
    // The result is then (-1, -1), which matches no expected cell.
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
    // Column first, row second, as x and y: the sixth group (index 5) stands at QPoint(1, 2),
    // below the button's row 0.
    return QPoint(column, row);
}

// The topic numbers whose labels are not hidden, column by column.
QList<int> shownTopics(const TMainPagePractise &page)
{
    QList<int> shown;
    for (TTopicGroupLabels *column : page.groupColumns()) {
        for (const QSharedPointer<TTopic> &topic : qAsConst(column->group()->topics)) {
            if (TLabelWidget *label = column->topicLabel(topic->topicNum)) {
                // isHidden() tells of the label's own state and not of its parents', so the list
                // is also right for a page that has not been shown, as in
                // classSyllabusOrItsFallback(). isVisible() would report nothing there.
                if (!label->isHidden())
                    shown << topic->topicNum;
            }
        }
    }
    return shown;
}

// Finds a hidden label as well, which lets cases ask isHidden() on the result. Null means that no
// column made a label for the topic, for instance because no running topic is registered for it.
TLabelWidget *labelOf(const TMainPagePractise &page, int topicNum)
{
    for (TTopicGroupLabels *column : page.groupColumns()) {
        if (TLabelWidget *label = column->topicLabel(topicNum))
            return label;
    }
    return nullptr;
}

QStringList menuTexts(const QPushButton *button)
{
    // Stays empty for a button without a menu, so an empty expected list also stands for no menu.
    // The texts are raw action texts, with an ampersand still doubled.
    QStringList texts;
    if (button->menu()) {
        for (const QAction *action : button->menu()->actions())
            texts << action->text();
    }
    return texts;
}

// Opens the button's menu with a click and clicks the entry of that text,
// as a person does.
void chooseFromMenu(QPushButton *button, const QString &text)
{
    // The timer has to run before the click: a push button opens its menu in an event loop of its
    // own, so the click at the end of this function returns after the menu has closed. The timer's
    // ticks are what reaches the open menu from inside that loop.
    auto *timer = new QTimer;
    timer->setInterval(20);
    // On the heap like the timer, because the lambda can outlive this function: if no menu opens,
    // the click returns at once while the ticks go on until practiseTimeoutMs has passed.
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const bool late = clock->elapsed() > practiseTimeoutMs;
        if (!menu && !late)
            return;
        // Stopped before the entry is clicked, so no further tick can come in while that click is
        // being handled. Both objects are released on this one path, which every tick that does
        // not return early takes; the time was read into late before the clock goes.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!menu)
            return;
        // The match is on the exact action text, so an entry with an ampersand has to be asked for
        // with the ampersand doubled.
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
                return;
            }
        }
        // Without an entry of that text the menu must still be closed, or the button's loop would
        // go on and the test would hang. The caller then notices that its syllabus was not chosen.
        menu->close();
    });
    timer->start();
    QTest::mouseClick(button, Qt::LeftButton);
}

QString practiseScreenshot(const QString &name)
{
    // The folder lies next to the one holding the program: run from build/bin, the picture x.png
    // goes to build/screenshots/x.png. mkpath() also succeeds when the folder is already there.
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

} // namespace

void TestMainPagePractise::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    // The same number stands in APP_NUM of the group rows that
    // groupsFillRowsOfFourUnderTheButton() inserts.
    TProgramSettings::instance()->setApplication(1);
}

void TestMainPagePractise::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestMainPagePractise::init()
{
    // Created before the seed and kept until after the count in cleanup(), so boxes raised while
    // the database is opened count as well.
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestMainPagePractise::cleanup()
{
    // The translation system is one object for the whole process. Going back to English here, not
    // at the end of the cases that switch, also covers a case that stopped at a failed check, so
    // the next one still finds the English names it compares with.
    Ti18nSystem *i18n = Ti18nSystem::instance();
    if (i18n->currentLanguage() != QLatin1String("en_US"))
        QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, QCoreApplication::applicationName()));
    // The page says nothing to the user in any of these cases.
    QCOMPARE(m_boxes->count(), 0);
    m_boxes.reset();
    m_seed.reset();
}

void TestMainPagePractise::loadSession()
{
    TTaskResult result;
    // Topics, syllabi and classes are read first; the current user is then set and the user's
    // class loaded. Cases that add database rows for these lists must insert them before this call
    // or reload the list themselves.
    QVERIFY2(session().topicManager()->load(result, session().database(), 1, false),
             qPrintable(result.fullText()));
    QVERIFY(session().reloadSyllabi(true));
    QVERIFY(session().reloadClasses(true));
    TProgramSettings::instance()->SECURITY_LEVEL = 2;
    // The student is built by hand with the fields the cases need. CLASS_NUM and classes name the
    // same class, whose syllabus list addSyllabus() later extends.
    TUser student;
    student.USER_NUM = studentNum;
    student.USER_ACCESS = TUser::Student;
    student.CLASS_NUM = defaultClass;
    student.classes = {defaultClass};
    session().setCurrentUser(student, false, false);
    QVERIFY(session().loadCurrentUserAndClass(TAppSession::ClassesForm, false));
    // Many cases expect the page to open on this syllabus without setting it, so a seed whose
    // class uses another one is noticed here and not as a puzzling failure further on.
    QCOMPARE(session().currentClass()->SYLLABUS_NUM, standardSyllabus);
}

TSyllabus *TestMainPagePractise::addSyllabus(int syllabusNum, const QString &name,
                                             const QList<int> &topicNums, bool offered)
{
    const TSyllabus *standard = session().syllabi()->findSyllabus(standardSyllabus);
    // Appended behind the seed's syllabus, which keeps the copies in the order of the calls; the
    // menu and the first-choice fallback are checked against that order. A case that takes a
    // syllabus out of the list again deletes it itself.
    auto *syllabus = new TSyllabus;
    syllabus->syllabusNum = syllabusNum;
    syllabus->syllabusName = name;
    syllabus->copyrightMessage = QStringLiteral("Notice of ") + name;
    // A country no locale names keeps it from being offered.
    syllabus->countries = QStringList{offered ? session().countryCode() : QStringLiteral("ZZ")};
    // Topics are copied one by one into new objects, so the copy does not share topic objects with
    // the seed's syllabus and either can be deleted alone. An empty list lets all topics through:
    // {} gives a full copy, {201} a copy with at most that topic.
    for (const TSyllabusTopic *topic : standard->topics) {
        if (topicNums.isEmpty() || topicNums.contains(topic->topicNum))
            syllabus->topics.append(new TSyllabusTopic(*topic));
    }
    session().syllabi()->append(syllabus);
    // Assigned to the student's class, as the seed's syllabus is.
    if (offered)
        session().classes()->findClass(defaultClass)->syllabi << syllabusNum;
    return syllabus;
}

QList<QList<int>> TestMainPagePractise::taughtTopicsByGroup()
{
    // Nothing is excluded here, so topics switched off for the class are still in the result.
    // Cases that need them gone compare with a list of their own.
    const QList<int> taught =
        session().syllabi()->findSyllabus(standardSyllabus)->topicNumbersExcept({});
    QList<QList<int>> groups;
    for (const TTopicGroup *group : session().topicManager()->groups()) {
        QList<int> topics;
        for (const QSharedPointer<TTopic> &topic : group->topics) {
            // Both conditions are needed: a topic may have levels and yet no running topic, in
            // which case the page makes no label for it.
            if (taught.contains(topic->topicNum)
                && session().topicManager()->registeredTopic(topic->topicNum))
                topics << topic->topicNum;
        }
        // Since empty groups are dropped, an index into the result is not a column index. Cases
        // find the matching column through labelOf() or topicLabel() instead.
        if (!topics.isEmpty())
            groups << topics;
    }
    return groups;
}

void TestMainPagePractise::groupsFillRowsOfFourUnderTheButton_data()
{
    // The rows are the group count divided by four and rounded up: 8 groups give 2, 9 give 3 with
    // one column in the last, and 12 fill 3 exactly.
    QTest::addColumn<int>("extraGroups");
    QTest::addColumn<int>("rows");
    QTest::newRow("the seed's eight groups") << 0 << 2;
    QTest::newRow("nine groups") << 1 << 3;
    QTest::newRow("twelve groups") << 4 << 3;
}

void TestMainPagePractise::groupsFillRowsOfFourUnderTheButton()
{
    QFETCH(int, extraGroups);
    QFETCH(int, rows);
    for (int i = 1; i <= extraGroups; ++i) {
        // The seed's groups take 1 to 8, so the new ones start at 9. The same number is stored as
        // GROUP_INDEX, which puts them behind the seed's, and the rows must be in the database
        // before loadSession() reads it.
        const int groupNum = 8 + i;
        QCOMPARE(m_seed->main().exec(
                     QStringLiteral("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, "
                                    "GROUP_NAME_FORMATTED, RESOURCE_PREFIX, CUSTOM_GROUP, "
                                    "GROUP_INDEX) values (1, %1, 'Extra %1', 'Extra^%1', '', 1, %1)")
                         .arg(groupNum)),
                 QString());
    }
    loadSession();
    TMainPagePractise page(practiseKey, &session(), nullptr);
    const int groupCount = 8 + extraGroups;
    QCOMPARE(page.groupColumns().size(), groupCount);
    QCOMPARE(gridCell(page, page.syllabusButton()), QPoint(0, 0));
    // One more than the rows of groups, for the row of the syllabus button. An empty extra row
    // would fail here though all the columns stood in the right cells.
    QCOMPARE(mainGrid(page)->rowCount(), rows + 1);
    for (int i = 0; i < groupCount; ++i) {
        TTopicGroupLabels *column = page.groupColumns().at(i);
        // With nine groups, index 8 gives 8 % 4 = 0 and 8 / 4 + 1 = 3: the first cell of a third
        // row of groups.
        QCOMPARE(gridCell(page, column), QPoint(i % 4, i / 4 + 1));
        const TTopicGroup *group = session().topicManager()->groups().at(i);
        QCOMPARE(column->group(), group);
        auto *heading = column->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"));
        QCOMPARE(heading->text(), group->labelText());
        auto *bar = column->findChild<TScoreBarWidget *>();
        QCOMPARE(bar->percent(), 100.0);
        QCOMPARE(bar->borderRadius(), 8);
        // The colour group is named outright so that the comparison does not depend on whether the
        // window is active.
        QCOMPARE(bar->palette().color(QPalette::Inactive, QPalette::WindowText), group->colour());
    }
    // The seed's seventh group keeps its ampersand single in the heading.
    QCOMPARE(page.groupColumns().at(6)->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"))->text(),
             QStringLiteral("MELODY & SIGHT SINGING"));
    // Stored as 'Extra 9' and 'Extra^9', the group has to read in capitals and without the caret.
    if (extraGroups > 0) {
        QCOMPARE(page.groupColumns().at(8)->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"))->text(),
                 QStringLiteral("EXTRA 9"));
    }
}

void TestMainPagePractise::topicsWithoutARunningTopicGetNoLabel()
{
    loadSession();
    TMainPagePractise page(practiseKey, &session(), nullptr);
    const QSharedPointer<TTopicManager> manager = session().topicManager();
    int labelled = 0;
    for (TTopicGroupLabels *column : page.groupColumns()) {
        int position = 0;
        // findChildren() lists siblings in the order they were added to the frame, so comparing it
        // with the walk through the group's topics checks the order of the labels too.
        const QList<TLabelWidget *> inOrder =
            column->findChild<QFrame *>(QStringLiteral("topicFrame"))->findChildren<TLabelWidget *>();
        for (const QSharedPointer<TTopic> &topic : qAsConst(column->group()->topics)) {
            const QSharedPointer<TRegisteredTopic> registered = manager->registeredTopic(topic->topicNum);
            TLabelWidget *label = column->topicLabel(topic->topicNum);
            // Checked in both directions: a registered topic must have a label, and one that is
            // not registered must have none.
            QCOMPARE(label != nullptr, !registered.isNull());
            if (!label)
                continue;
            // Counted so that the case cannot pass on a session in which no topic got a label.
            ++labelled;
            // In the group's order, named and numbered.
            QCOMPARE(inOrder.at(position++), label);
            QCOMPARE(label->text(), registered->labelText());
            QCOMPARE(label->intValue(), topic->topicNum);
            QVERIFY(label->hasMouseTracking());
        }
        // Position advanced once per expected label, so equal numbers mean the frame holds no
        // label beyond those of the group's topics.
        QCOMPARE(position, inOrder.size());
    }
    QVERIFY(labelled > 0);
}

// A school's own topic and group named with markup that as rich text would
// read a device, show a file from outside or lay out for minutes.
void TestMainPagePractise::schoolsOwnNamesShowAsTyped_data()
{
    m_outside.addNameRows("name");
}

void TestMainPagePractise::schoolsOwnNamesShowAsTyped()
{
    QFETCH(QString, name);
    loadSession();
    const QSharedPointer<TTopicManager> manager = session().topicManager();
    // Looks for the first group with a registered topic, because a name can be seen on the page
    // only where there is a label. The group is kept along with the topic: its heading gets the
    // same name.
    TTopicGroup *group = nullptr;
    QSharedPointer<TRegisteredTopic> named;
    for (TTopicGroup *candidate : manager->groups()) {
        for (const QSharedPointer<TTopic> &topic : qAsConst(candidate->topics)) {
            if (!named)
                named = manager->registeredTopic(topic->topicNum);
        }
        if (named) {
            group = candidate;
            break;
        }
    }
    QVERIFY(named);
    // Set on the loaded objects before the page is built, since the labels take their texts on
    // construction. The name skips the database and reaches the page exactly as the data row gives
    // it.
    named->topicNameFormatted = name;
    group->groupNameFormatted = name;
    TMainPagePractise page(practiseKey, &session(), nullptr);
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    TTopicGroupLabels *column = nullptr;
    for (TTopicGroupLabels *candidate : page.groupColumns()) {
        if (candidate->group() == group)
            column = candidate;
    }
    QVERIFY(column);
    TLabelWidget *label = column->topicLabel(named->topicNum);
    QVERIFY(label);
    QCOMPARE(label->text(), name);
    // text() returns the same string whether it is drawn as typed or as markup, so the drawn
    // picture has to be looked at as well.
    QVERIFY(!TOutsideRichText::showsRed(label->grab().toImage()));
    auto *heading = column->findChild<QLabel *>(QStringLiteral("topicGroupLabel"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), group->labelText());
    QCOMPARE(heading->textFormat(), Qt::PlainText);
}

void TestMainPagePractise::topicOrderFollowsTheTopicsPage()
{
    loadSession();
    TMainPagePractise page(practiseKey, &session(), nullptr);
    // As the main pages pass the session's signal on.
    connect(&session(), &TAppSession::topicsReloaded, &page, &TMainPagePractise::refreshTopics);
    // Looks the label up anew on each call, because refreshing the topics replaces the columns and
    // a stored label pointer would dangle.
    const auto layoutIndex = [&page](int topicNum) {
        TLabelWidget *label = labelOf(page, topicNum);
        return label ? label->parentWidget()->layout()->indexOf(label) : -1;
    };
    // Both labels must exist first: a missing one gives -1, which would satisfy the comparison
    // below by accident.
    QVERIFY(layoutIndex(201) >= 0 && layoutIndex(202) >= 0);
    QVERIFY(layoutIndex(201) < layoutIndex(202));

    // The teacher moves the second interval topic up on the topics page.
    std::unique_ptr<TAdminPage> topics(
        TAdminPageFactory::find(38)->create(&session(), nullptr));
    // The page under test is not shown in this case; the topics page is, because it has to take a
    // mouse click.
    topics->show();
    QVERIFY(QTest::qWaitForWindowExposed(topics.get()));
    // Calls the slot by its name, which works without the page's own class being known here. A
    // renamed slot would leave the group unselected, and the list would not offer the topic.
    QMetaObject::invokeMethod(topics.get(), "groupSelected", Q_ARG(int, 1), Q_ARG(int, 1));
    auto *list = topics->findChild<TListWidget *>(QStringLiteral("list"));
    // The row is found by the topic's number and not by a fixed position, so the case does not
    // depend on how the list is laid out.
    clickListRow(list, list->rowOfValue(202));
    QTest::mouseClick(topics->findChild<QToolButton *>(QStringLiteral("btnUp")), Qt::LeftButton);
    QCOMPARE(list->currentRow(), 0);
    // The practice page is not refreshed by hand here: the new order arrives through the
    // connection made above, once the move has made the session announce its topics.
    QVERIFY(layoutIndex(202) < layoutIndex(201));
    QCOMPARE(m_boxes->count(), 0);
}

void TestMainPagePractise::buttonOffersAMenuOnlyForSeveralSyllabi_data()
{
    QTest::addColumn<QStringList>("extraNames");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QStringList>("menu");
    QTest::newRow("the seed's single syllabus")
        << QStringList() << QStringLiteral("Standard Syllabus") << QStringList();
    // The menu text doubles the ampersand because Qt takes a single one in an action's text as the
    // mark of a shortcut key and does not draw it. The order is that of the session's list.
    QTest::newRow("three syllabi, one with an ampersand")
        << QStringList{QStringLiteral("Theory & Aural"), QStringLiteral("Jazz")}
        << QStringLiteral("Standard Syllabus")
        << QStringList{QStringLiteral("Standard Syllabus"), QStringLiteral("Theory && Aural"),
                       QStringLiteral("Jazz")};
}

void TestMainPagePractise::buttonOffersAMenuOnlyForSeveralSyllabi()
{
    QFETCH(QStringList, extraNames);
    QFETCH(QString, buttonText);
    QFETCH(QStringList, menu);
    loadSession();
    // The names get the numbers 101, 102 and so on, and the empty topic list makes full copies, so
    // the syllabi differ in number, name and notice alone.
    for (int i = 0; i < extraNames.size(); ++i)
        addSyllabus(alphaSyllabus + i, extraNames.at(i), {});
    TMainPagePractise page(practiseKey, &session(), nullptr);
    QCOMPARE(page.syllabusButton()->text(), buttonText);
    QCOMPARE(page.syllabusButton()->menu() != nullptr, !menu.isEmpty());
    QCOMPARE(menuTexts(page.syllabusButton()), menu);
    QVERIFY(page.syllabusButton()->isFlat());
    // Offering more syllabi must not change the start: the class's own is chosen, and the session
    // is told the same number.
    QCOMPARE(page.syllabusNum(), standardSyllabus);
    QCOMPARE(session().practiseSyllabus(), standardSyllabus);

    // Going down to one syllabus takes the menu away.
    while (session().syllabi()->size() > 1)
        delete session().syllabi()->takeAt(1);
    // The loop above takes out index 1 until one entry is left, so the seed's syllabus at index 0
    // survives. takeAt() hands the object over, hence the delete.
    page.refreshSyllabi(false);
    QVERIFY(!page.syllabusButton()->menu());
}

void TestMainPagePractise::classSyllabusOrItsFallback_data()
{
    // The rows walk down the fallback: the class's syllabus if offered, else 15 if offered, else
    // the first offered one, else 15 after all. An empty linked list sets no limit, while a filled
    // one leaves out the syllabi it does not name.
    QTest::addColumn<int>("classSyllabus");
    QTest::addColumn<QList<int>>("linked");
    QTest::addColumn<bool>("copiesOffered");
    QTest::addColumn<bool>("standardOffered");
    QTest::addColumn<bool>("standardListed");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("topicsShown");
    QTest::newRow("the class's own") << alphaSyllabus << QList<int>() << true << true << true
                                     << alphaSyllabus << QStringLiteral("Alpha") << true;
    QTest::newRow("not offered: 15") << absentSyllabus << QList<int>() << true << true << true
                                     << standardSyllabus << QStringLiteral("Standard Syllabus")
                                     << true;
    // All syllabi pass by country here, and 15 drops out because the class's list names just 101
    // and 102.
    QTest::newRow("not offered, nor 15: the first choice")
        << absentSyllabus << QList<int>{alphaSyllabus, betaSyllabus} << true << true << true
        << alphaSyllabus << QStringLiteral("Alpha") << true;
    // The class's list names Beta first, yet Alpha is chosen: the first choice follows the order
    // of the offered syllabi, not that of the class's list.
    QTest::newRow("15 not offered: the first choice")
        << standardSyllabus << QList<int>{betaSyllabus, alphaSyllabus} << true << true << true
        << alphaSyllabus << QStringLiteral("Alpha") << true;
    QTest::newRow("none offered: 15 by name")
        << alphaSyllabus << QList<int>() << false << false << true << standardSyllabus
        << QStringLiteral("Standard Syllabus") << true;
    // The chosen number is still 15 though no such syllabus is left; an empty button text and no
    // topics are how the page shows that.
    QTest::newRow("none offered, no 15: nothing named, no topics")
        << alphaSyllabus << QList<int>() << false << false << false << standardSyllabus
        << QString() << false;
}

void TestMainPagePractise::classSyllabusOrItsFallback()
{
    QFETCH(int, classSyllabus);
    QFETCH(QList<int>, linked);
    QFETCH(bool, copiesOffered);
    QFETCH(bool, standardOffered);
    QFETCH(bool, standardListed);
    QFETCH(int, chosen);
    QFETCH(QString, buttonText);
    QFETCH(bool, topicsShown);
    loadSession();
    addSyllabus(alphaSyllabus, QStringLiteral("Alpha"), {}, copiesOffered);
    addSyllabus(betaSyllabus, QStringLiteral("Beta"), {}, copiesOffered);
    TSyllabus *standard = session().syllabi()->findSyllabus(standardSyllabus);
    if (!standardOffered)
        standard->countries = QStringList{QStringLiteral("ZZ")};
    // Removal comes after the last use of standard, which points to a deleted object from here on.
    // Later lines look the syllabus up again by number.
    if (!standardListed)
        delete session().syllabi()->takeAt(session().syllabi()->indexOf(standard));
    // Replaces the links that addSyllabus() made for offered copies, so the row alone decides what
    // the class may use. This and the next line must come before the page, which makes its choice
    // on construction.
    session().classes()->findClass(defaultClass)->syllabi = linked;
    session().currentClass()->SYLLABUS_NUM = classSyllabus;

    TMainPagePractise page(practiseKey, &session(), nullptr);
    QCOMPARE(page.syllabusNum(), chosen);
    QCOMPARE(session().practiseSyllabus(), chosen);
    QCOMPARE(page.syllabusButton()->text(), buttonText);
    const TSyllabus *syllabus = session().syllabi()->findSyllabus(chosen);
    // Without a syllabus the notice is empty too, as this page has not shown another one before.
    // menuChoiceShowsAndHidesLabelsInPlace() covers the page that has.
    QCOMPARE(page.copyright(), syllabus ? syllabus->copyrightMessage : QString());
    QCOMPARE(shownTopics(page).isEmpty(), !topicsShown);
    // Every case offering the copies offers at least two syllabi.
    QCOMPARE(page.syllabusButton()->menu() != nullptr, copiesOffered);
}

void TestMainPagePractise::menuChoiceShowsAndHidesLabelsInPlace()
{
    loadSession();
    const QList<QList<int>> taught = taughtTopicsByGroup();
    // With fewer than two topics in the group, Alpha would teach all of it and the case could not
    // show a label being hidden beside one that stays.
    QVERIFY(!taught.isEmpty() && taught.at(0).size() >= 2);
    // Alpha teaches the first topic of the first group only.
    const QList<int> alphaTopics{taught.at(0).first()};
    addSyllabus(alphaSyllabus, QStringLiteral("Alpha"), alphaTopics);

    TMainPagePractise page(practiseKey, &session(), nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A QPointer turns null when its column is deleted. A rebuilt column is thus noticed even if
    // it happened to be given the old address.
    QList<QPointer<TTopicGroupLabels>> columns;
    for (TTopicGroupLabels *column : page.groupColumns())
        columns << column;
    QList<int> allTaught;
    for (const QList<int> &group : taught)
        allTaught += group;
    QCOMPARE(shownTopics(page), allTaught);

    // Set up after the page is shown, so the notice of the opening syllabus is not counted and the
    // choice below has to send exactly one.
    QSignalSpy notices(&page, &TAdminPage::showCopyright);
    chooseFromMenu(page.syllabusButton(), QStringLiteral("Alpha"));
    // Waits for the number, since the choice is made by a timer inside the menu's event loop and
    // may take effect after the click has returned.
    QTRY_COMPARE(page.syllabusNum(), alphaSyllabus);
    QCOMPARE(shownTopics(page), alphaTopics);
    QCOMPARE(page.syllabusButton()->text(), QStringLiteral("Alpha"));
    QCOMPARE(session().practiseSyllabus(), alphaSyllabus);
    QCOMPARE(page.copyright(), QStringLiteral("Notice of Alpha"));
    QCOMPARE(notices.count(), 1);
    // The same columns, not rebuilt.
    QCOMPARE(page.groupColumns().size(), columns.size());
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(page.groupColumns().at(i), columns.at(i).data());

    chooseFromMenu(page.syllabusButton(), QStringLiteral("Standard Syllabus"));
    QTRY_COMPARE(page.syllabusNum(), standardSyllabus);
    // Going back must bring all the labels into view again, which shows that choosing Alpha hid
    // them and did not remove them.
    QCOMPARE(shownTopics(page), allTaught);

    // Gone from the list: nothing to name, no topics, the notice kept.
    page.selectSyllabus(absentSyllabus);
    // An absent number is accepted and not replaced by a fallback, unlike the choice made when a
    // page is built. The texts follow the empty lookup, while the notice stays that of the
    // syllabus shown last.
    QCOMPARE(page.syllabusButton()->text(), QString());
    QCOMPARE(shownTopics(page), QList<int>());
    QCOMPARE(page.copyright(), session().syllabi()->findSyllabus(standardSyllabus)->copyrightMessage);
}

// After a start-up's read, which leaves every syllabus's levels for later,
// the page shows the topics of the class's syllabus, reading its levels
// alone, and those of another syllabus, stored with one level, once the
// student chooses it.
void TestMainPagePractise::levelsLeftForLaterShowAsTheSyllabusIsChosen()
{
    loadSession();
    const QList<QList<int>> taught = taughtTopicsByGroup();
    QVERIFY(!taught.isEmpty());
    QList<int> allTaught;
    for (const QList<int> &group : taught)
        allTaught += group;
    const int alphaTopic = taught.at(0).first();
    const QString alpha = QString::number(alphaSyllabus);
    // The rows go in one after the other: drill options first, since the syllabus row names them
    // by number, then the country that lets the syllabus be offered, then a single level for one
    // topic. In the last statement the first arg() fills both places of %1 with 101 and the second
    // puts the topic in %2.
    for (const QString &sql :
         {QStringLiteral("insert into G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) values (%1)").arg(alpha),
          QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY, "
                         "DRILL_OPTIONS_NUM) values (%1, 'Alpha', 'A', %1)")
              .arg(alpha),
          QStringLiteral("insert into G_SYLLABUS_COUNTRY values (%1, '%2')")
              .arg(alpha, session().countryCode()),
          QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                         "LEVEL_SEQ_NUM, LEVEL_NAME) values (990001, %1, %2, 1, 'One')")
              .arg(alpha)
              .arg(alphaTopic)}) {
        // Where the session reads the program's own syllabi from.
        QSqlQuery query(TProgramSettings::instance()->useLocalStockData()
                            ? session().localDatabase()
                            : session().database());
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }
    // Read again because loadSession() ran before the rows existed, and this time without levels.
    // The syllabus pointers are looked up after this call, as the objects of the earlier read need
    // not survive it.
    QVERIFY(session().reloadSyllabi(true, TSyllabusList::LevelsWhenNeeded));
    session().classes()->findClass(defaultClass)->syllabi = {standardSyllabus, alphaSyllabus};
    const TSyllabus *standard = session().syllabi()->findSyllabus(standardSyllabus);
    const TSyllabus *alphaCopy = session().syllabi()->findSyllabus(alphaSyllabus);
    QVERIFY(standard && alphaCopy);
    // The starting point for the checks further down: if the levels were already read here,
    // finding them read later would prove nothing.
    QVERIFY(standard->levelsPending() && alphaCopy->levelsPending());

    TMainPagePractise page(practiseKey, &session(), nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.syllabusNum(), standardSyllabus);
    QCOMPARE(shownTopics(page), allTaught);
    // Offering Alpha in the menu must not read its levels; that they are still pending after the
    // page is shown tells the two reads apart.
    QVERIFY(!standard->levelsPending());
    QVERIFY(alphaCopy->levelsPending());

    chooseFromMenu(page.syllabusButton(), QStringLiteral("Alpha"));
    QTRY_COMPARE(page.syllabusNum(), alphaSyllabus);
    QCOMPARE(shownTopics(page), QList<int>{alphaTopic});
    QVERIFY(!alphaCopy->levelsPending());
    // The one inserted level comes back by its name, so the late read took its data from the
    // stored rows.
    QCOMPARE(alphaCopy->findTopic(alphaTopic)->at(0)->levelName, QStringLiteral("One"));
}

void TestMainPagePractise::topicSwitchedOffForTheClassIsHiddenInEverySyllabus()
{
    loadSession();
    const QList<QList<int>> taught = taughtTopicsByGroup();
    // Both topics come from one group, so one label is hidden while its neighbour in the same
    // column stays.
    const int switchedOff = taught.at(0).first();
    const int kept = taught.at(0).last();
    QVERIFY(switchedOff != kept);
    QCOMPARE(m_seed->main().exec(QStringLiteral("insert into G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, "
                                                "TOPIC_ACTIVE) values (%1, %2, 0)")
                                     .arg(defaultClass)
                                     .arg(switchedOff)),
             QString());
    // loadSession() has already read the class, so it is loaded again to pick up the new row. The
    // next line makes sure that it did.
    QVERIFY(session().loadCurrentUserAndClass(TAppSession::ClassesForm, false));
    QCOMPARE(session().currentClass()->inactiveTopicNumbers(), QList<int>{switchedOff});
    addSyllabus(alphaSyllabus, QStringLiteral("Alpha"), {switchedOff, kept});

    TMainPagePractise page(practiseKey, &session(), nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The label exists and is merely hidden: switching a topic off for a class does not keep its
    // label from being made.
    QVERIFY(labelOf(page, switchedOff)->isHidden());
    QVERIFY(!labelOf(page, kept)->isHidden());
    chooseFromMenu(page.syllabusButton(), QStringLiteral("Alpha"));
    QTRY_COMPARE(page.syllabusNum(), alphaSyllabus);
    // Alpha teaches both topics, so the one missing from the view is held back by the class and
    // not by the syllabus.
    QCOMPARE(shownTopics(page), QList<int>{kept});
}

void TestMainPagePractise::hiddenGroupKeepsBarAndHeading()
{
    loadSession();
    const QList<QList<int>> taught = taughtTopicsByGroup();
    QVERIFY(!taught.isEmpty());
    // Alpha gets all the topics of one group and none of the others, which leaves the remaining
    // groups with nothing to show.
    addSyllabus(alphaSyllabus, QStringLiteral("Alpha"), taught.at(0));
    session().currentClass()->SYLLABUS_NUM = alphaSyllabus;

    TMainPagePractise page(practiseKey, &session(), nullptr);
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.syllabusNum(), alphaSyllabus);
    int hiddenGroups = 0;
    for (TTopicGroupLabels *column : page.groupColumns()) {
        // Picks out the group that Alpha teaches by its first topic. The rest of the loop is for
        // the groups left without topics.
        if (column->topicLabel(taught.at(0).first()))
            continue;
        ++hiddenGroups;
        // isVisible() is right here because the page is on screen: it also demands that the
        // parents are shown, which isHidden() would not tell.
        QVERIFY(column->isVisible());
        QVERIFY(column->findChild<TScoreBarWidget *>()->isVisible());
        QVERIFY(column->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"))->isVisible());
        for (TLabelWidget *label :
             column->findChild<QFrame *>(QStringLiteral("topicFrame"))->findChildren<TLabelWidget *>())
            QVERIFY(!label->isVisible());
    }
    // Without this the case would pass if the seed had a single group and the loop checked
    // nothing.
    QVERIFY(hiddenGroups > 0);
    // Shown now: the columns scroll when they must.
    const auto *scroll = page.groupColumns().first()->findChild<QScrollArea *>(QStringLiteral("topicScroll"));
    QCOMPARE(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestMainPagePractise::clickAsksTheWindowForPractice()
{
    loadSession();
    const QList<QList<int>> taught = taughtTopicsByGroup();
    addSyllabus(alphaSyllabus, QStringLiteral("Alpha"), {});
    // Alpha and not the seed's syllabus, so that the number in the request has to come from the
    // page's choice and cannot be a standing default.
    session().currentClass()->SYLLABUS_NUM = alphaSyllabus;
    TMainPagePractise page(practiseKey, &session(), nullptr);
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int topicNum = taught.at(0).last();
    TLabelWidget *label = labelOf(page, topicNum);
    // A click is sent to the label's middle, so the label has to be on screen for the case to mean
    // what a person does.
    QVERIFY(label->isVisible());
    const QList<int> shownBefore = shownTopics(page);
    QSignalSpy requests(&page, &TAdminPage::showAdmin);
    QTest::mouseClick(label, Qt::LeftButton);
    // One click makes one request. Its second argument is the syllabus, compared as a wide
    // unsigned number, and its third the topic.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().at(0).toInt(), 77);
    QCOMPARE(requests.first().at(1).toULongLong(), qulonglong(alphaSyllabus));
    QCOMPARE(requests.first().at(2).toInt(), topicNum);
    QCOMPARE(page.syllabusNum(), alphaSyllabus);
    // The click asks for another page and leaves this one as it was, with the same syllabus and
    // the same labels in view.
    QCOMPARE(shownTopics(page), shownBefore);
}

void TestMainPagePractise::languageChangeKeepsTheChosenSyllabus()
{
    loadSession();
    addSyllabus(alphaSyllabus, QStringLiteral("Alpha"), {});
    TMainPagePractise page(practiseKey, &session(), nullptr);
    // Chosen by call and not by the menu, so the page need not be shown. The class still has 15,
    // which makes a lost choice visible after the language change.
    page.selectSyllabus(alphaSyllabus);
    page.retranslate();
    QCOMPARE(page.syllabusNum(), alphaSyllabus);
    // Rebuilt from the translated list.
    QCOMPARE(menuTexts(page.syllabusButton()).size(), 2);
    // Once no longer offered, the class's syllabus returns.
    delete session().syllabi()->takeAt(session().syllabi()->indexOf(
        session().syllabi()->findSyllabus(alphaSyllabus)));
    // The second run finds Alpha gone from the list, so keeping the choice is no longer possible
    // and the page goes through the class's syllabus again.
    page.retranslate();
    QCOMPARE(page.syllabusNum(), standardSyllabus);
    QVERIFY(!page.syllabusButton()->menu());
    QCOMPARE(page.helpPath(), QStringLiteral("/main/practise.html"));
    QVERIFY(page.saveBeforeLeaving());
    QVERIFY(page.isExpandable());
    QCOMPARE(page.objectName(), QStringLiteral("MainPagePractise"));
}

// The build's German translation on a live page: the seed's syllabus, its
// group headings, topics and every level name and description follow the
// language, only the names that read the same in German staying English.
void TestMainPagePractise::germanShowsTheSyllabusAndItsTopicsInGerman()
{
    loadSession();
    TMainPagePractise page(practiseKey, &session(), nullptr);
    page.resize(roomyPage);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.syllabusButton()->text(), QStringLiteral("Standard Syllabus"));

    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("de_DE"), false,
                                                 QCoreApplication::applicationName()));
    // What the main window does on the language change.
    session().retranslateLists();
    // After the session's lists, because the page takes its names from them; the other way round
    // it would show the old language again.
    page.retranslate();
    QCOMPARE(page.syllabusButton()->text(), QStringLiteral("Standard-Lehrplan"));
    QStringList headings;
    for (TTopicGroupLabels *column : page.groupColumns())
        headings << column->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"))->text();
    // Headings are compared in capitals, as the page shows them. On failure the list of those
    // found is printed.
    QVERIFY2(headings.contains(QStringLiteral("INTERVALLE")), qPrintable(headings.join(", ")));
    QVERIFY2(headings.contains(QStringLiteral("MELODIE & VOM-BLATT-SINGEN")),
             qPrintable(headings.join(", ")));
    QCOMPARE(labelOf(page, 202)->text(), QStringLiteral("Intervalle erkennen"));
    QCOMPARE(labelOf(page, 218)->text(), QStringLiteral("Kadenzen"));

    const QStringList sameInGerman{QStringLiteral("Do, Re, Mi"), QStringLiteral("Rhythm Changes"),
                                   QStringLiteral("Rhythm Changes (A)"),
                                   QStringLiteral("Turnarounds")};
    // Maps the stored English name to the one shown. A name used by several levels counts once, so
    // the size below is the number of different names.
    QMap<QString, QString> names;
    QStringList untranslated;
    const TSyllabus *standard = session().syllabi()->findSyllabus(standardSyllabus);
    for (const TSyllabusTopic *topic : standard->topics) {
        for (const TLevel *level : *topic) {
            names.insert(level->levelNameStored, level->levelName);
            // A name equal to its stored form counts as untranslated unless it is on the short
            // list above. All misses are collected first, so that one run names them together.
            if (level->levelName == level->levelNameStored
                && !sameInGerman.contains(level->levelName))
                untranslated << level->levelName;
            // Levels without a description are left out, since two empty texts are equal and would
            // be taken for a missing translation.
            if (!level->levelDescStored.isEmpty() && level->levelDesc == level->levelDescStored)
                untranslated << level->levelDesc;
        }
    }
    // Guards the check that follows: with no levels loaded the list of untranslated names would be
    // empty as well.
    QVERIFY(names.size() > 200);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QCOMPARE(names.value(QStringLiteral("Crotchets and Minims")),
             QStringLiteral("Viertelnoten und halbe Noten"));
    QCOMPARE(names.value(QStringLiteral("Major Third and Perfect Fifth, Up")),
             QStringLiteral("Große Terz und reine Quinte, aufwärts"));
}

void TestMainPagePractise::scoreBarPercentIsWhole_data()
{
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("read");
    // The fraction is cut off towards zero, not rounded: 99.9 reads 99, and -3.7 reads -3 where
    // rounding down would give -4. The negative row also shows that the value is not pulled up to
    // 0.
    QTest::newRow("99.9") << 99.9 << 99.0;
    QTest::newRow("-3.7") << -3.7 << -3.0;
    QTest::newRow("100") << 100.0 << 100.0;
}

void TestMainPagePractise::scoreBarPercentIsWhole()
{
    QFETCH(double, written);
    QFETCH(double, read);
    TScoreBarWidget bar;
    // The values of a new bar. The group columns set their own, as
    // groupsFillRowsOfFourUnderTheButton() finds 100 percent and a radius of 8.
    QCOMPARE(bar.percent(), 50.0);
    QCOMPARE(bar.borderRadius(), 15);
    QCOMPARE(bar.borderWidth(), 0);
    QVERIFY(bar.antiAlias());
    // Written and read through the property system by name, so the property's registration is
    // tested and not just the setter.
    QVERIFY(bar.setProperty("percent", written));
    QCOMPARE(bar.property("percent").toDouble(), read);
}

void TestMainPagePractise::scoreBarFillsItsShare_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("barEnd");
    // The first pixel that is no longer green: 25 percent of 200 pixels is 50, so x = 49 is green
    // and x = 50 is not.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("a quarter") << 25 << 50;
    QTest::newRow("all") << 100 << 200;
}

// A bar 200 x 20 without rounding on a white background in green: the
// green runs from the left to the share of the width, white after it.
void TestMainPagePractise::scoreBarFillsItsShare()
{
    QFETCH(int, percent);
    QFETCH(int, barEnd);
    TScoreBarWidget bar;
    // A plain subclass of QWidget draws a style sheet's background only with this attribute;
    // without it the pixels after the bar would not be sure to be white.
    bar.setAttribute(Qt::WA_StyledBackground);
    bar.setStyleSheet(QStringLiteral("TScoreBarWidget { background: white; color: #00ff00; }"));
    bar.setBorderRadius(0);
    // Smoothing could mix green and white at the bar's end, and the exact comparison of colours
    // would fail there.
    bar.setAntiAlias(false);
    bar.setPercent(percent);
    bar.resize(200, 20);
    const QImage image = bar.grab().toImage();
    const int y = 10;
    const QColor green(0, 255, 0);
    // Runs over the whole width, so a gap inside the bar or stray green after it fails too, not
    // just a wrong end.
    for (int x = 0; x < 200; ++x)
        QCOMPARE(image.pixelColor(x, y) == green, x < barEnd);
}

void TestMainPagePractise::pageStackFollowsTheSession()
{
    loadSession();
    addSyllabus(alphaSyllabus, QStringLiteral("Alpha"), {});
    TMainPages pages(&session(), nullptr);
    QVERIFY(pages.showPage(TMainPages::practisePageKey));
    auto *page = qobject_cast<TMainPagePractise *>(pages.currentPage());
    QVERIFY(page);
    QSignalSpy requests(&pages, &TMainPages::showAdmin);
    page->selectSyllabus(alphaSyllabus);

    // New topics: new columns, the chosen syllabus kept.
    const QPointer<TTopicGroupLabels> before = page->groupColumns().first();
    // Sent by hand with nothing changed in the topics, since what matters here is that the stack
    // passes the signal on to the page.
    session().notifyTopicsReloaded();
    // The old columns are gone by the time the call returns, without the event loop having run, so
    // a pointer to a column must not be kept across a reload.
    QVERIFY(before.isNull());
    QCOMPARE(page->groupColumns().size(), session().topicManager()->groups().size());
    QCOMPARE(page->syllabusNum(), alphaSyllabus);

    // Reloaded syllabi: back to the class's.
    QVERIFY(session().reloadSyllabi(true));
    // Alpha was held in memory alone and the reload takes the list from the database, so the
    // choice cannot be kept. The class's syllabus returns, and with one syllabus left the menu
    // goes.
    QCOMPARE(page->syllabusNum(), standardSyllabus);
    QVERIFY(!page->syllabusButton()->menu());

    // A click reaches the main window through the stack, once a login
    // enabled its pages.
    const int topicNum = taughtTopicsByGroup().at(0).first();
    pages.setPagesEnabled(true);
    page->resize(1200, 800);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QTest::mouseClick(labelOf(*page, topicNum), Qt::LeftButton);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().at(2).toInt(), topicNum);

    // Rules keyed on the window's squash reach the page's labels only when
    // the page is restyled: Qt does not look again by itself.
    pages.setStyleSheet(QStringLiteral("#topicGroupLabel { font-size: 20px; } "
                                       "*[vsquash=\"true\"] #topicGroupLabel { font-size: 10px; }"));
    TLabelWidget *heading = page->groupColumns().first()->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"));
    // Applies the style sheet to the label now. Otherwise the font read next could still be the
    // one from before the sheet was set.
    heading->ensurePolished();
    const int tall = heading->font().pixelSize();
    pages.setProperty("vsquash", true);
    // The property alone changes nothing on screen; this call makes the labels match the selector
    // with the new value.
    pages.repolishPractisePage();
    const int squashed = heading->font().pixelSize();
    // Greater than zero matters because pixelSize() gives -1 for a font set in points, which would
    // pass as smaller than 20.
    QVERIFY2(squashed > 0 && squashed < tall,
             qPrintable(QStringLiteral("%1 -> %2").arg(tall).arg(squashed)));
}

// In a window as wide as the least width of the main window and tall
// enough for the longest group, each group lists all its topics with no
// scroll bar of its own; in a shorter window the page keeps to the
// window's size and the longest group scrolls instead.
void TestMainPagePractise::everyTopicShowsWhereThePageHasRoom()
{
    loadSession();
    // Declared before the pages, so it is there when they are first laid out and, as locals go in
    // reverse order, outlives them.
    const StyleSheetInForce sheet;
    TMainPages pages(&session(), nullptr);
    pages.setPagesEnabled(true);
    QVERIFY(pages.showPage(TMainPages::practisePageKey));
    pages.resize(roomyPage);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    auto *page = qobject_cast<TMainPagePractise *>(pages.currentPage());
    QVERIFY(page);
    int labels = 0;
    for (TTopicGroupLabels *column : page->groupColumns()) {
        auto *scroll = column->findChild<QScrollArea *>(QStringLiteral("topicScroll"));
        QVERIFY(scroll);
        // Waits, since the layout settles over several events after the window is shown and a bar
        // may come up for a moment on the way.
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        const QRect viewport = scroll->viewport()->rect();
        for (const QSharedPointer<TTopic> &topic : qAsConst(column->group()->topics)) {
            TLabelWidget *label = column->topicLabel(topic->topicNum);
            if (!label || label->isHidden())
                continue;
            ++labels;
            // The label's place in the viewport's coordinates. Containment there means that the
            // whole name is in view, not just a part of it.
            const QRect shown(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(viewport.contains(shown), qPrintable(label->text()));
        }
    }
    QVERIFY(labels > 0);
    // The page fits the window it is shown in: no page widens the window.
    QCOMPARE(pages.size(), roomyPage);

    pages.resize(1024, 768);
    // Reaching the smaller size shows that the page's least height does not hold the window open.
    QTRY_COMPARE(pages.size(), QSize(1024, 768));
    // A group either shows all its topics or lets them scroll: none is cut
    // off out of reach.
    for (TTopicGroupLabels *column : page->groupColumns()) {
        auto *scroll = column->findChild<QScrollArea *>(QStringLiteral("topicScroll"));
        // The content inside the scroll area. Its full height against the viewport's tells whether
        // some of it would be out of reach without a bar.
        const QWidget *topics = scroll->widget();
        QTRY_VERIFY2(scroll->verticalScrollBar()->isVisible()
                         || topics->height() <= scroll->viewport()->height(),
                     qPrintable(column->group()->labelText()));
    }
}

void TestMainPagePractise::everyTopicShowsInTheFirstWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("language");
    // The main window's first size on a 1600x1000 screen and its least
    // size, both lower than 1000 pixels and so compact. At the least size
    // the page takes tighter steps until no group scrolls.
    QTest::newRow("1280x800") << QSize(1280, 800) << true << QString();
    QTest::newRow("1024x700") << QSize(1024, 700) << true << QString();
    QTest::newRow("1024x700 full layout") << QSize(1024, 700) << false << QString();
    // Switched to the language once shown: the longer names wrap to more
    // lines in a window that keeps its size.
    QTest::newRow("1024x700 French") << QSize(1024, 700) << true << "fr_FR";
}

// In a main window with its status bar, a column scrolls only when its
// topics are higher than its room, and every name gets the height its
// lines need; at the first and the least window, once the page has taken
// its step, every topic of the Standard Syllabus shows whole.
void TestMainPagePractise::everyTopicShowsInTheFirstWindow()
{
    QFETCH(QSize, window);
    QFETCH(bool, compact);
    QFETCH(QString, language);
    loadSession();
    const StyleSheetInForce sheet;
    QMainWindow main;
    // Set before the pages are created, so rules keyed on it match when the labels are first
    // styled and no restyling is needed.
    main.setProperty("vsquash", compact);
    // The window owns the pages; it is declared after the style sheet and so is destroyed before
    // it.
    auto *pages = new TMainPages(&session(), &main);
    main.setCentralWidget(pages);
    // The status bar takes its height from the pages, so they are measured in the room a real
    // window leaves them.
    main.statusBar()->addPermanentWidget(new QLabel(QStringLiteral(" User: Student "), &main));
    pages->setPagesEnabled(true);
    QVERIFY(pages->showPage(TMainPages::practisePageKey));
    main.resize(window);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(main.size(), window);
    if (!language.isEmpty()) {
        QVERIFY(Ti18nSystem::instance()->setLanguage(language, false,
                                                     QCoreApplication::applicationName()));
        // What the main window does on the language change.
        session().retranslateLists();
        pages->retranslate();
        // Delivers the layout requests that the longer texts have queued, so the size check that
        // follows would see a window that had grown.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(main.size(), window);
    }
    auto *page = qobject_cast<TMainPagePractise *>(pages->currentPage());
    QVERIFY(page);
    // The page takes its tighter steps over several events; heights measured before it has settled
    // would belong to a layout that is about to change.
    QTRY_VERIFY(page->fitSettled());
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    // Saved before the columns are checked, so a failing row still leaves its picture. The tag
    // becomes part of the name: '1024x700 French' gives practise-window-1024x700-French.png.
    QVERIFY(main.grab().toImage().save(
        practiseScreenshot(QStringLiteral("practise-window-%1.png").arg(tag))));
    int scrolled = 0;
    for (TTopicGroupLabels *column : page->groupColumns()) {
        auto *scroll = column->findChild<QScrollArea *>(QStringLiteral("topicScroll"));
        const QWidget *topics = scroll->widget();
        // Names wrap, so the height they need depends on the width. Content lower than this would
        // squeeze its labels while no scroll bar showed it.
        QTRY_VERIFY(topics->height() >= topics->heightForWidth(topics->width()));
        const bool scrolls = topics->height() > scroll->viewport()->height();
        // Holds both ways: a bar must be there when the topics are too high and must be absent
        // when they fit.
        QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
        if (scrolls)
            ++scrolled;
        // Shown whole, or where the topics scroll, below the view: no name
        // is cut through.
        const QRect viewport = scroll->viewport()->rect();
        int whole = 0;
        for (const QSharedPointer<TTopic> &topic : qAsConst(column->group()->topics)) {
            const TLabelWidget *label = column->topicLabel(topic->topicNum);
            if (!label || label->isHidden())
                continue;
            QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
            const QRect shown(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            // A label may be below the view only as a whole. bottom() is the last row inside the
            // rectangle, so in a viewport 400 high it is 399: a label starting at 400 passes, one
            // starting at 390 that reaches past the end fails.
            QTRY_VERIFY2(viewport.contains(shown) || (scrolls && shown.top() > viewport.bottom()),
                         qPrintable(label->text()));
            whole += viewport.contains(shown) ? 1 : 0;
        }
        // Each column must show at least one complete name; a column with everything below its
        // view would satisfy the check above.
        QVERIFY(whole > 0);
    }
    // Which columns need to scroll depends on the type's measures.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCOMPARE(scrolled, 0);
}

void TestMainPagePractise::pictureOnScreen_data()
{
    QTest::addColumn<QString>("language");
    // The expected name is checked on the button first, so a picture is not saved under a language
    // that did not take effect.
    QTest::addColumn<QString>("syllabusName");
    QTest::addColumn<QString>("picture");
    QTest::newRow("English") << "en_US" << "Standard Syllabus" << "practise-page.png";
    // The longer German names must fit as well.
    QTest::newRow("German") << "de_DE" << "Standard-Lehrplan" << "practise-page-de_DE.png";
    QTest::newRow("French") << "fr_FR" << "Programme standard" << "practise-page-fr_FR.png";
}

void TestMainPagePractise::pictureOnScreen()
{
    QFETCH(QString, language);
    QFETCH(QString, syllabusName);
    QFETCH(QString, picture);
    // Skipped before the session is loaded, as other platforms would do that work for nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The picture is taken on a real X screen (the Xvfb run).");
    loadSession();
    QVERIFY(Ti18nSystem::instance()->setLanguage(language, false,
                                                 QCoreApplication::applicationName()));
    // The lists were loaded in English, so they are renamed here. The pages are built afterwards
    // and take the new names at once, without a retranslate() of their own.
    session().retranslateLists();
    const StyleSheetInForce sheet;
    TMainPages pages(&session(), nullptr);
    pages.setPagesEnabled(true);
    QVERIFY(pages.showPage(TMainPages::practisePageKey));
    pages.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    auto *page = qobject_cast<TMainPagePractise *>(pages.currentPage());
    QVERIFY(page);
    QCOMPARE(page->syllabusButton()->text(), syllabusName);
    QVERIFY(page->syllabusButton()->isVisible());
    // Every column in view, each with its heading whole, on one line or
    // wrapped.
    for (TTopicGroupLabels *column : page->groupColumns()) {
        QVERIFY(column->isVisible());
        // The corner is mapped into the page, so a column pushed past the right or lower edge
        // fails although isVisible() would still be true for it.
        QVERIFY(page->rect().contains(column->mapTo(page, column->rect().bottomRight())));
        auto *heading = column->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"));
        QVERIFY(heading->height() >= heading->heightForWidth(heading->width()));
        // And every topic's name whole.
        for (const QSharedPointer<TTopic> &topic : qAsConst(column->group()->topics)) {
            const TLabelWidget *label = column->topicLabel(topic->topicNum);
            if (label && label->isVisible()) {
                // The width is checked against the least the label asks for, and the height
                // against the lines that the name takes at the width it really has.
                QVERIFY2(label->width() >= label->minimumSizeHint().width()
                             && label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
            }
        }
    }
    // Gives painting that is still under way time to finish before the picture is taken.
    QTest::qWait(200);
    QVERIFY(pages.grab().toImage().save(practiseScreenshot(picture)));
}

KORVEL_TEST_MAIN(TestMainPagePractise)
#include "tst_mainpagepractise.moc"

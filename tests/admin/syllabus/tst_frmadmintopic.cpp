// The "Groups and Topics" window over a seed copy with a school group: the
// groups page renames and reorders groups and keeps the topics page on the
// group it shows, and the window closes only once both pages have stored
// their edits. Real clicks and typing, offscreen; its picture under Xvfb.

#include "admin/adminpagefactory.h"
#include "admin/registeredadmin.h"
#include "admin/syllabus/admintopicgrouppage.h"
#include "admin/syllabus/admintopicpage.h"
#include "admin/syllabus/frmadmintopic.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Given to createAdminForm(), which opens the whole window with both pages. groupKey below is
// looked up in the page factories and yields the groups page alone.
constexpr int topicKey = 38;
constexpr int groupKey = 41;
constexpr int intervalsGroup = 1;
constexpr int scalesGroup = 2;
constexpr int chordsGroup = 3;
// The school's group comes ninth, behind eight built-in ones, so it is the last row and its Down
// button is disabled.
constexpr int songsGroup = 9;
// Both topics belong to the school's group here, so the intervals group keeps its four built-in
// topics.
constexpr int hymnTopic = 1000010;
constexpr int folkTopic = 1000011;

template <class T>
T *child(QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

} // namespace

// Each test opens the window over its own seeded database and works on both pages at once. A click
// on a group first has to pass the groups page, which may refuse its name, and then the topics
// page, which may refuse to leave its topic; after either refusal the old group is selected again.
// Closing runs both pages' checks too, so several tests follow a refusal with close().
class TestFrmAdminTopic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnTheFirstGroupWithItsTopics();
    void schoolGroupIsRenamedInBothPages();
    void groupsSwapOnlyTheirTwoIndexes();
    void groupNameRefusals_data();
    void groupNameRefusals();
    void refusedTopicKeepsTheGroupAndTheWindow();
    void refusedEditsCanBeDiscarded_data();
    void refusedEditsCanBeDiscarded();
    void pageFromTheRegistryStaysEmpty();
    void pictureOnScreen();

private:
    void exec(const QString &sql) const;
    std::unique_ptr<TfrmAdminTopic> makeForm();
    // Clicks the group without checking that it became the current one, because some tests use it
    // for a change that is meant to be refused.
    void selectGroup(TfrmAdminTopic &form, int groupNum);
    QVariant value(const QString &sql) const { return m_seed->value(sql); }
    // Both pages have children called "list" and "edtName". Lookups therefore start from one page,
    // not from the window, where either could be found.
    QWidget &groups(TfrmAdminTopic &form) { return *form.groupPage(); }
    QWidget &topics(TfrmAdminTopic &form) { return *form.topicPage(); }

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

void TestFrmAdminTopic::initTestCase()
{
    // Kept as a copy, since init() writes to the shared instance; cleanupTestCase() puts it back
    // for whatever uses the settings next.
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmAdminTopic::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestFrmAdminTopic::init()
{
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The plain name has a blank where the formatted one has a caret. Index 9 puts the group
    // behind the built-in ones, whose indexes run from 1 to 8.
    exec(QStringLiteral("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, "
                        "GROUP_NAME_FORMATTED, RESOURCE_PREFIX, CUSTOM_GROUP, GROUP_INDEX) "
                        "values (1, %1, 'Our Songs', 'Our^Songs', '', 1, 9)")
             .arg(songsGroup));
    // Gives Hymn Tunes index 10 and Folk Songs index 20, so Hymn Tunes is the topic shown when the
    // group is opened.
    int index = 10;
    for (const auto &topic : {qMakePair(hymnTopic, QStringLiteral("Hymn Tunes")),
                              qMakePair(folkTopic, QStringLiteral("Folk Songs"))}) {
        exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, TOPIC_NAME_FORMATTED, "
                            "CUSTOM_TOPIC) values (%1, '%2', '%2', 1)")
                 .arg(topic.first)
                 .arg(topic.second));
        exec(QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, "
                            "TOPIC_INDEX) values (1, %1, %2, %3)")
                 .arg(songsGroup)
                 .arg(topic.first)
                 .arg(index));
        index += 10;
    }
    TTaskResult result;
    // Reads the rows just inserted; the manager's groups must be complete before a window is made
    // from them.
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false),
             qPrintable(result.fullText()));
    m_seed->session().topicManager()->refreshNames();
    m_seed->setCurrentAccess(TUser::Teacher);
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestFrmAdminTopic::cleanup()
{
    // The recorder goes before the session, in the reverse of the order in which init() made them.
    m_boxes.reset();
    m_seed.reset();
}

void TestFrmAdminTopic::exec(const QString &sql) const
{
    QSqlQuery query(m_seed->main().database());
    // On failure this returns from the helper alone; the test counts as failed while its caller
    // goes on.
    QVERIFY2(query.exec(sql), qPrintable(sql));
}

std::unique_ptr<TfrmAdminTopic> TestFrmAdminTopic::makeForm()
{
    // A form of another type turns into null here, which the callers check with QVERIFY.
    std::unique_ptr<TfrmAdminTopic> form(qobject_cast<TfrmAdminTopic *>(
        createAdminForm(topicKey, 0, 0, &m_seed->session(), nullptr)));
    if (!form)
        return nullptr;
    // The unique_ptr owns the window. If the window also deleted itself on finishing, it would be
    // destroyed twice, and tests could not look at its fields after close().
    form->deleteWhenFinished = false;
    form->resize(700, 620);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestFrmAdminTopic::selectGroup(TfrmAdminTopic &form, int groupNum)
{
    auto *list = child<TListWidget>(groups(form), "list");
    const int row = list->rowOfValue(groupNum);
    // A missing group gives row -1 and stops here, before a click on a row that does not exist.
    QVERIFY2(row >= 0, qPrintable(QString::number(groupNum)));
    clickListRow(list, row);
}

void TestFrmAdminTopic::opensOnTheFirstGroupWithItsTopics()
{
    const auto form = makeForm();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Groups and Topics"));
    auto *groupList = child<TListWidget>(groups(*form), "list");
    // Eight built-in groups and the school's own.
    QCOMPARE(groupList->count(), 9);
    QCOMPARE(groupList->currentValue(0), intervalsGroup);
    // The formatted names show "&&" as "&".
    QCOMPARE(groupList->item(groupList->rowOfValue(7))->text(),
             QStringLiteral("Melody^& Sight Singing"));
    // A built-in group can move but not be renamed.
    QVERIFY(!child<QWidget>(groups(*form), "edtName")->isEnabled());
    // The first group has nothing above it to swap with, so Up is off and Down is on.
    QVERIFY(!child<QWidget>(groups(*form), "btnUp")->isEnabled());
    QVERIFY(child<QWidget>(groups(*form), "btnDown")->isEnabled());
    auto *topicList = child<TListWidget>(topics(*form), "list");
    QCOMPARE(topicList->count(), 4);
    QCOMPARE(child<TComboBox>(topics(*form), "comboGroup")->currentValue(0), intervalsGroup);

    selectGroup(*form, songsGroup);
    // The topics page follows the clicked group: four topics for intervals, two for the school's
    // group.
    QCOMPARE(topicList->count(), 2);
    QCOMPARE(topicList->currentValue(0), hymnTopic);
    QVERIFY(child<QWidget>(groups(*form), "edtName")->isEnabled());
    QVERIFY(!child<QWidget>(groups(*form), "btnDown")->isEnabled());

    // A language change renews the title.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the title can be checked straight away.
    QCoreApplication::sendEvent(form.get(), &change);
    QCOMPARE(form->windowTitle(), QStringLiteral("Groups and Topics"));
    QCOMPARE(m_boxes->count(), 0);
}

void TestFrmAdminTopic::schoolGroupIsRenamedInBothPages()
{
    const auto form = makeForm();
    QVERIFY(form);
    selectGroup(*form, songsGroup);
    // Created after the group was selected, so it counts just the one reload that storing the new
    // name causes.
    QSignalSpy reloaded(&m_seed->session(), &TAppSession::topicsReloaded);
    auto *name = child<QLineEdit>(groups(*form), "edtName");
    QCOMPARE(name->text(), QStringLiteral("Our^Songs"));
    typeIntoLineEdit(name, QStringLiteral("Songs & Hymns"));
    auto *groupList = child<TListWidget>(groups(*form), "list");
    auto *choice = child<TComboBox>(topics(*form), "comboGroup");
    // Both the list and the combo box on the other page follow the typing, before anything has
    // been stored.
    QCOMPARE(groupList->currentText(), QStringLiteral("Songs & Hymns"));
    QCOMPARE(choice->itemText(choice->indexOfValue(songsGroup)), QStringLiteral("Songs & Hymns"));

    // Leaving the group stores its name.
    selectGroup(*form, chordsGroup);
    const QString stored =
        QStringLiteral("select %1 from G_GROUPS where APP_NUM = 1 and GROUP_NUM = %2");
    // An ampersand is doubled for storage, in the plain name as well as the formatted one: "Songs
    // & Hymns" becomes "Songs && Hymns".
    QCOMPARE(value(stored.arg("GROUP_NAME_FORMATTED").arg(songsGroup)).toString(),
             QStringLiteral("Songs && Hymns"));
    QCOMPARE(value(stored.arg("GROUP_NAME").arg(songsGroup)).toString(),
             QStringLiteral("Songs && Hymns"));
    QCOMPARE(reloaded.count(), 1);
    // The expected number comes from the manager, so the check does not depend on how many topics
    // the chords group has.
    QCOMPARE(child<TListWidget>(topics(*form), "list")->count(),
             m_seed->session().topicManager()->groups().findGroup(1, chordsGroup)->topics.size());
    // Refilled, the list shows a single "&" again.
    QMetaObject::invokeMethod(form->groupPage(), "refreshList");
    // The list is now filled from the stored name, so the doubled ampersand has to be turned back
    // into one, as it was while typing.
    QCOMPARE(groupList->item(groupList->rowOfValue(songsGroup))->text(),
             QStringLiteral("Songs & Hymns"));
    QCOMPARE(m_boxes->count(), 0);
}

void TestFrmAdminTopic::groupsSwapOnlyTheirTwoIndexes()
{
    const auto form = makeForm();
    QVERIFY(form);
    // Joins all groups into one string of number:index pairs, so a single comparison also shows
    // that no other group was touched. The inner query puts the pairs in order of group number.
    const QString indexes = QStringLiteral("select list(GROUP_NUM || ':' || GROUP_INDEX, ' ') "
                                           "from (select GROUP_NUM, GROUP_INDEX from G_GROUPS "
                                           "where APP_NUM = 1 order by GROUP_NUM)");
    QCOMPARE(value(indexes).toString(), QStringLiteral("1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9"));
    selectGroup(*form, scalesGroup);
    // Groups 2 and 3 exchange their indexes, giving 2:3 and 3:2; the rest keep theirs.
    QTest::mouseClick(child<QToolButton>(groups(*form), "btnDown"), Qt::LeftButton);
    QCOMPARE(value(indexes).toString(), QStringLiteral("1:1 2:3 3:2 4:4 5:5 6:6 7:7 8:8 9:9"));
    auto *groupList = child<TListWidget>(groups(*form), "list");
    QCOMPARE(groupList->currentValue(0), scalesGroup);
    // Rows count from 0, so index 3 is row 2. The selection stays on the moved group, and the
    // topics page still shows it.
    QCOMPARE(groupList->currentRow(), 2);
    QCOMPARE(child<TComboBox>(topics(*form), "comboGroup")->currentValue(0), scalesGroup);
    // Moving back up restores each pair, which shows that the swap works both ways without
    // renumbering the others.
    QTest::mouseClick(child<QToolButton>(groups(*form), "btnUp"), Qt::LeftButton);
    QCOMPARE(value(indexes).toString(), QStringLiteral("1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9"));
    QCOMPARE(groupList->currentRow(), 1);
    QCOMPARE(m_boxes->count(), 0);
}

void TestFrmAdminTopic::groupNameRefusals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Two spaces count as no name.
    QTest::newRow("blank") << "  " << "Each group must have a name!";
    // Group names are compared without regard to case, and a school group may not take the name of
    // a built-in one.
    QTest::newRow("built-in name in other case")
        << "INTERVALS" << "You cannot have two or more groups with the same Name";
    QTest::newRow("another built-in name")
        << "rhythm" << "You cannot have two or more groups with the same Name";
}

void TestFrmAdminTopic::groupNameRefusals()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const auto form = makeForm();
    QVERIFY(form);
    selectGroup(*form, songsGroup);
    typeIntoLineEdit(child<QLineEdit>(groups(*form), "edtName"), typed);
    // An attempt to leave; the refused name has to stop the move to the chords group.
    selectGroup(*form, chordsGroup);
    QCOMPARE(m_boxes->texts(), QStringList({message}));
    auto *groupList = child<TListWidget>(groups(*form), "list");
    // Waits while events are handled, as the old row need not be selected again by the time the
    // click returns.
    QTRY_COMPARE(groupList->currentValue(0), songsGroup);
    QCOMPARE(child<QLineEdit>(groups(*form), "edtName")->text(), typed);
    QCOMPARE(form->focusWidget(), child<QWidget>(groups(*form), "edtName"));
    // The topics page never left the group.
    QCOMPARE(child<TListWidget>(topics(*form), "list")->count(), 2);
    // The refused text stays in the field but never reaches the table.
    QCOMPARE(value(QStringLiteral("select GROUP_NAME from G_GROUPS where GROUP_NUM = %1")
                       .arg(songsGroup))
                 .toString(),
             QStringLiteral("Our Songs"));
    // Nor does the window close.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
}

void TestFrmAdminTopic::refusedTopicKeepsTheGroupAndTheWindow()
{
    const auto form = makeForm();
    QVERIFY(form);
    selectGroup(*form, songsGroup);
    auto *topicName = child<QLineEdit>(topics(*form), "edtName");
    // The first topic, Hymn Tunes, is given the name of the second in other case.
    typeIntoLineEdit(topicName, QStringLiteral("folk SONGS"));
    // Should stay at zero through the refused close and reach one with the successful one.
    QSignalSpy finished(form.get(), &TKorvelShowForm::finished);

    // Another group: the topics page refuses and the groups go back.
    selectGroup(*form, chordsGroup);
    // The click was on the groups page but the refusal is about a topic: the group can change only
    // if the topics page lets go of the one it shows.
    QCOMPARE(m_boxes->texts(),
             QStringList({"You cannot have two or more topics with the same Name"}));
    auto *groupList = child<TListWidget>(groups(*form), "list");
    QTRY_COMPARE(groupList->currentValue(0), songsGroup);
    QCOMPARE(child<TListWidget>(topics(*form), "list")->count(), 2);

    // Closing is refused the same way, the offer to discard the name
    // answered Keep Editing (its default); corrected, it closes and stores.
    QVERIFY(!form->close());
    // One box from the group change and two from closing: the refusal again, then the offer to
    // discard.
    QCOMPARE(m_boxes->count(), 3);
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    // The groups page stored its group on the way: the refused name did
    // not go with it.
    QCOMPARE(value(QStringLiteral("select TOPIC_NAME from G_TOPICS where TOPIC_NUM = %1")
                       .arg(hymnTopic))
                 .toString(),
             QStringLiteral("Hymn Tunes"));
    QCOMPARE(finished.count(), 0);
    // A free name clears the refusal. The caret is stored as a blank in the plain name, giving
    // "Hymns Old and New".
    typeIntoLineEdit(topicName, QStringLiteral("Hymns^Old and New"));
    auto *marks = child<QSpinBox>(topics(*form), "default_marks");
    marks->setFocus();
    QTest::keyClick(marks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(marks, QStringLiteral("20"));
    // Closing stores the topic still being edited, name and marks together, without another row
    // being clicked first.
    QVERIFY(form->close());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(value(QStringLiteral("select TOPIC_NAME || '/' || DEFAULT_MARKS from G_TOPICS "
                                  "where TOPIC_NUM = %1")
                       .arg(hymnTopic))
                 .toString(),
             QStringLiteral("Hymns Old and New/20"));
    // Still three: the successful close asked nothing.
    QCOMPARE(m_boxes->count(), 3);
}

void TestFrmAdminTopic::refusedEditsCanBeDiscarded_data()
{
    // True puts the typed text into the group's name, false into that of the group's first topic.
    QTest::addColumn<bool>("groupName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("topicsLocked");
    QTest::addColumn<QString>("message");
    QTest::newRow("group name refused")
        << true << "INTERVALS" << false << "You cannot have two or more groups with the same Name";
    QTest::newRow("topic name refused")
        << false << "folk SONGS" << false
        << "You cannot have two or more topics with the same Name";
    // The name itself is acceptable here; the update fails in the database, so this row covers an
    // error in storing and not a refused name.
    QTest::newRow("topic not stored")
        << false << "Hymns" << true << "We couldn't save topic details.";
}

// Closing past a refused or unsaved group or topic name offers to discard
// it: Keep Editing keeps the window; Discard Changes closes it with the
// shown group and its topics read back as stored, in place, into the topic
// lists the program shares.
void TestFrmAdminTopic::refusedEditsCanBeDiscarded()
{
    QFETCH(bool, groupName);
    QFETCH(QString, typed);
    QFETCH(bool, topicsLocked);
    QFETCH(QString, message);
    if (topicsLocked) {
        // The exception has to exist before the trigger that names it. From then on every update
        // of G_TOPICS fails, while reading still works, which the discard needs.
        exec("create exception E_NO_TOPIC_CHANGE 'Topics are locked.'");
        exec("create trigger G_TOPICS_LOCKED for G_TOPICS before update as "
             "begin exception E_NO_TOPIC_CHANGE; end");
    }
    const TTopicGroupList &shared = m_seed->session().topicManager()->groups();
    // Taken before the window opens, to be compared with the group found after the discard.
    const TTopicGroup *songs = shared.findGroup(1, songsGroup);
    QVERIFY(songs);
    const auto form = makeForm();
    QVERIFY(form);
    selectGroup(*form, songsGroup);
    auto *edit = child<QLineEdit>(groupName ? groups(*form) : topics(*form), "edtName");
    typeIntoLineEdit(edit, typed);
    // Two answers for each close: Ok to the message, then No to keep editing the first time and
    // Yes to discard the second time.
    m_boxes->setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!form->close());
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->texts().first(), message);
    QVERIFY(m_boxes->last().buttonTexts.contains(QStringLiteral("Discard Changes")));
    QVERIFY(form->isVisible());
    // Keep Editing leaves the typed text as it was.
    QCOMPARE(edit->text(), typed);

    // The same message comes up again before the offer, now answered Yes, which makes four boxes
    // in all.
    QVERIFY(form->close());
    QCOMPARE(m_boxes->count(), 4);
    QVERIFY(!form->isVisible());
    // The same address shows that the group was read back into the existing object, so pointers
    // held elsewhere in the program stay valid.
    QCOMPARE(shared.findGroup(1, songsGroup), songs);
    QCOMPARE(songs->groupName, QStringLiteral("Our Songs"));
    QCOMPARE(songs->groupNameFormatted, QStringLiteral("Our^Songs"));
    // A group still marked as changed would carry the discarded edit into a later save.
    QVERIFY(!songs->isDirty());
    QStringList names;
    for (const QSharedPointer<TTopic> &topic : songs->topics)
        names << topic->topicName + QLatin1Char('/') + topic->topicNameFormatted;
    // Each entry is the plain and the formatted name joined by a slash. The outer parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(names, (QStringList{"Hymn Tunes/Hymn Tunes", "Folk Songs/Folk Songs"}));
    // The field can still be read because the window was closed and not deleted. It shows the
    // stored name again, the formatted one for a group.
    QCOMPARE(edit->text(), groupName ? QStringLiteral("Our^Songs") : QStringLiteral("Hymn Tunes"));
    QCOMPARE(value(QStringLiteral("select GROUP_NAME from G_GROUPS where GROUP_NUM = %1")
                       .arg(songsGroup))
                 .toString(),
             QStringLiteral("Our Songs"));
    QCOMPARE(value(QStringLiteral("select TOPIC_NAME from G_TOPICS where TOPIC_NUM = %1")
                       .arg(hymnTopic))
                 .toString(),
             QStringLiteral("Hymn Tunes"));
}

void TestFrmAdminTopic::pageFromTheRegistryStaysEmpty()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(groupKey);
    QVERIFY(factory);
    QCOMPARE(factory->id, QStringLiteral("topic_group"));
    std::unique_ptr<TAdminPage> page(factory->create(&m_seed->session(), nullptr));
    QVERIFY(qobject_cast<TAdminTopicGroupPage *>(page.get()));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(child<TListWidget>(*page, "list")->count(), 0);
    // With no group shown there is nothing to store, so leaving is allowed and no box appears.
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(m_boxes->count(), 0);
}

void TestFrmAdminTopic::pictureOnScreen()
{
    // Text widths depend on the fonts, so on any other platform the test is skipped before a
    // window is made.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form and so destroyed after it, which keeps it alive for as long as the
    // window exists.
    const StyleSheetInForce style;
    const auto form = makeForm();
    QVERIFY(form);
    selectGroup(*form, songsGroup);
    // Replaces the 700 by 620 from makeForm() with the size the layout asks for; handling the
    // pending events lets that take effect before the widgets are measured.
    form->adjustSize();
    QCoreApplication::processEvents();
    // An empty string means that no text widget was found cut off.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form.get())), QString());
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("frmadmintopic")));
    QCOMPARE(m_boxes->count(), 0);
}

// The class is declared in this source file, so its moc output has to be included here as well.
KORVEL_TEST_MAIN(TestFrmAdminTopic)
#include "tst_frmadmintopic.moc"

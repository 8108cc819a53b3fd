// The topics page over a seed copy with two school topics in the intervals
// group: a school topic created, named, marked, reordered, regrouped and
// deleted; built-in topics reordered and marked but refused the rest; and
// the checks a name goes through. Real clicks and typing, offscreen.

#include "admin/adminpagefactory.h"
#include "admin/syllabus/admintopicpage.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/seededsession.h"
#include "support/testregistry.h"
#include "support/writtensyllabus.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Passed to TAdminPageFactory::find() in makePage(), which also checks the factory's id, so a key
// handed to another page fails there and not in the middle of a test.
constexpr int topicKey = 38;
// Both school topics start in this group, behind its four built-in ones (201, 202, 203 and 208),
// so its list begins with six rows.
constexpr int intervalsGroup = 1;
constexpr int scalesGroup = 2;
constexpr int intervalComparison = 201;
constexpr int intervalRecognition = 202;
// School topics are numbered from 1000000 up. The number alone does not make a topic the school's
// own: CUSTOM_TOPIC has to be set as well, which one row of refusals() relies on.
constexpr int hymnTopic = 1000010;
constexpr int folkTopic = 1000011;
constexpr int schoolSyllabus = 2000001;

template <class T>
T *child(QWidget &widget, const char *name)
{
    // The search goes through all descendants and matches object name and type together; it gives
    // null when either differs. The names used in the tests must therefore stay equal to the
    // object names set in the page.
    return widget.findChild<T *>(QLatin1String(name));
}

QToolButton *button(QWidget &page, const char *name)
{
    return child<QToolButton>(page, name);
}

} // namespace

// Each test, and each data row of refusals(), gets its own seeded database and session from
// init(), so stored changes never reach the next one. The tests drive the page through its widgets
// and then compare three things: what the list shows, what the tables hold, and which message
// boxes the recorder caught.
class TestAdminTopicPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void staysEmptyWithoutAGroup();
    void schoolTopicFromNewToDeleted();
    void builtInTopicIsReorderedAndMarkedOnly();
    // Qt Test pairs this with refusals() by the _data suffix and runs that test once for each row.
    void refusals_data();
    void refusals();
    void newTopicLeftUnnamedKeepsItsPlaceholder();
    void twelveTopicsTakeNoMore();
    void keepsWorkingAfterTheTopicsAreReadAgain();

private:
    void exec(const QString &sql) const;
    void addSchoolTopic(int topicNum, const QString &name, int index) const;
    // A group number of 0 or less shows the page without choosing a group. The result is null when
    // a step fails, so callers check it before use.
    std::unique_ptr<TAdminTopicPage> makePage(int groupNum);
    void selectTopic(TAdminTopicPage &page, int topicNum);
    // The topic numbers of the group in stored order.
    QList<int> storedMembers(int groupNum) const;
    // Needs the seed, so it can be used only between init() and cleanup().
    QVariant value(const QString &sql) const { return m_seed->value(sql); }

    // A copy by value, because init() changes the shared settings instance in place.
    TProgramSettings m_savedSettings;
    // Declared before the recorder, so that if cleanup() did not run the recorder would still be
    // destroyed first, the order cleanup() keeps too.
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

void TestAdminTopicPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminTopicPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminTopicPage::init()
{
    // Application 1 is the one the inserts, the topic load and the groupSelected calls below all
    // use; with another one the page and the stored rows would not match.
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The indexes 50 and 60 sort behind those of the built-in topics, which puts Hymn Tunes in row
    // 4 and Folk Songs in row 5, counted from 0.
    addSchoolTopic(hymnTopic, QStringLiteral("Hymn Tunes"), 50);
    addSchoolTopic(folkTopic, QStringLiteral("Folk Songs"), 60);
    TTaskResult result;
    // The two topics were written straight to the tables, so the manager has to read them before a
    // page is made from its lists.
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false),
             qPrintable(result.fullText()));
    m_seed->session().topicManager()->refreshNames();
    m_seed->setCurrentAccess(TUser::Teacher);
    // A new recorder for each test starts with no boxes, which lets the tests compare plain totals
    // such as count() == 0.
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestAdminTopicPage::cleanup()
{
    m_boxes.reset();
    m_seed.reset();
}

void TestAdminTopicPage::exec(const QString &sql) const
{
    QSqlQuery query(m_seed->main().database());
    // QVERIFY2 returns from this helper alone. The test is marked as failed, but the calling
    // function carries on with its next statement.
    QVERIFY2(query.exec(sql), qPrintable(sql));
}

void TestAdminTopicPage::addSchoolTopic(int topicNum, const QString &name, int index) const
{
    // Both %2 markers are filled by the one arg(name), so plain and formatted name start out
    // equal. The name is put between the quotes as it is and must not contain an apostrophe.
    exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, TOPIC_NAME_FORMATTED, "
                        "CUSTOM_TOPIC) values (%1, '%2', '%2', 1)")
             .arg(topicNum)
             .arg(name));
    // A topic belongs to a group through this second row, and TOPIC_INDEX gives its place there.
    // The group is fixed to intervals; a test that wants another one changes the row afterwards.
    exec(QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) "
                        "values (1, %1, %2, %3)")
             .arg(intervalsGroup)
             .arg(topicNum)
             .arg(index));
}

std::unique_ptr<TAdminTopicPage> TestAdminTopicPage::makePage(int groupNum)
{
    TAdminPageFactory *factory = TAdminPageFactory::find(topicKey);
    // QVERIFY cannot be used in a function that returns a value, because it expands to a bare
    // return. Failures are reported as null instead.
    if (!factory || factory->id != QLatin1String("topic"))
        return nullptr;
    // Created without a parent, so the unique_ptr is the page's owner.
    std::unique_ptr<TAdminTopicPage> page(
        qobject_cast<TAdminTopicPage *>(factory->create(&m_seed->session(), nullptr)));
    if (!page)
        return nullptr;
    page->resize(320, 560);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    // The method is called by name through the meta-object system, application first and then
    // group. Its name and its two int parameters have to stay as they are, since the compiler does
    // not check this call.
    if (groupNum > 0)
        QMetaObject::invokeMethod(page.get(), "groupSelected", Q_ARG(int, 1), Q_ARG(int, groupNum));
    return page;
}

void TestAdminTopicPage::selectTopic(TAdminTopicPage &page, int topicNum)
{
    auto *list = child<TListWidget>(page, "list");
    // Rows shift as topics are moved, so the row is looked up by topic number each time. A number
    // that is not in the list gives -1.
    const int row = list->rowOfValue(topicNum);
    QVERIFY2(row >= 0, qPrintable(QString::number(topicNum)));
    // A real click makes the page leave the topic it was on, and that is what stores a pending
    // edit. The tests use this helper as their way of saving.
    clickListRow(list, row);
    // Fails when the page refused to leave the earlier topic, so this helper suits only changes
    // that should succeed.
    QCOMPARE(list->currentValue(0), topicNum);
}

QList<int> TestAdminTopicPage::storedMembers(int groupNum) const
{
    QSqlQuery query(m_seed->main().database());
    // Topics with equal indexes are put in order by number, so the result is the same on each run.
    // A query that fails gives an empty list, just like a group without topics.
    query.exec(QStringLiteral("select TOPIC_NUM from G_TOPIC_GROUPS where APP_NUM = 1 and "
                              "GROUP_NUM = %1 order by TOPIC_INDEX, TOPIC_NUM")
                   .arg(groupNum));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();
    return numbers;
}

void TestAdminTopicPage::staysEmptyWithoutAGroup()
{
    // With 0 the page is shown but groupSelected is not called.
    const auto page = makePage(0);
    QVERIFY(page);
    QCOMPARE(page->helpPath(), QStringLiteral("/admin/topics_groups.html"));
    QCOMPARE(child<TListWidget>(*page, "list")->count(), 0);
    // Looked up as QWidget because the names cover a line edit, a combo box and tool buttons. The
    // name doubles as the failure message, which tells which one was enabled.
    for (const char *name : {"edtName", "comboGroup", "btnNew", "btnDelete", "btnUp", "btnDown"})
        QVERIFY2(!child<QWidget>(*page, name)->isEnabled(), name);
    // Unlike the fields above, the marks box stays enabled without a topic and shows 5.
    auto *marks = child<QSpinBox>(*page, "default_marks");
    QVERIFY(marks->isEnabled());
    QCOMPARE(marks->value(), 5);
    // A group that does not exist shows nothing either.
    QMetaObject::invokeMethod(page.get(), "groupSelected", Q_ARG(int, 1), Q_ARG(int, 99));
    QCOMPARE(child<TListWidget>(*page, "list")->count(), 0);
    QVERIFY(!button(*page, "btnNew")->isEnabled());
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminTopicPage::schoolTopicFromNewToDeleted()
{
    const auto page = makePage(intervalsGroup);
    QVERIFY(page);
    auto *list = child<TListWidget>(*page, "list");
    auto *name = child<QLineEdit>(*page, "edtName");
    QCOMPARE(list->count(), 6);
    QCOMPARE(child<TComboBox>(*page, "comboGroup")->currentValue(0), intervalsGroup);
    // Set up before the first click so that it counts from creation: 1 after New, 2 once the typed
    // name and marks have been stored together.
    QSignalSpy reloaded(&m_seed->session(), &TAppSession::topicsReloaded);

    // A new topic starts as an empty row at the end, its name field focused.
    QTest::mouseClick(button(*page, "btnNew"), Qt::LeftButton);
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->currentRow(), 6);
    QCOMPARE(list->currentText(), QString());
    QVERIFY(name->hasFocus());
    // The number is taken from the current row and identifies the topic for the rest of the test,
    // while its row, group and name change.
    const int newTopic = list->currentValue(0);
    QVERIFY(newTopic >= 1000000);
    // The topic is in the table as soon as New is clicked, before a name has been typed.
    QCOMPARE(storedMembers(intervalsGroup).last(), newTopic);
    QCOMPARE(reloaded.count(), 1);

    // Its name shows in the list while typed; a caret stays in the
    // formatted name and is a blank in the plain one.
    typeIntoLineEdit(name, QStringLiteral("Chorale^Intervals"));
    QCOMPARE(list->currentText(), QStringLiteral("Chorale^Intervals"));
    auto *marks = child<QSpinBox>(*page, "default_marks");
    marks->setFocus();
    // Ctrl+A selects the old value, so the typed 12 replaces it; otherwise the digits would be
    // added to those already in the box.
    QTest::keyClick(marks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(marks, QStringLiteral("12"));
    // Leaving the topic stores it, so the values can be read from the table from here on.
    selectTopic(*page, hymnTopic);
    // The first arg() fills in the column and the second the topic number. The deletion check
    // below passes count(*) as the column.
    const QString stored = QStringLiteral("select %1 from G_TOPICS where TOPIC_NUM = %2");
    QCOMPARE(value(stored.arg("TOPIC_NAME").arg(newTopic)).toString(),
             QStringLiteral("Chorale Intervals"));
    QCOMPARE(value(stored.arg("TOPIC_NAME_FORMATTED").arg(newTopic)).toString(),
             QStringLiteral("Chorale^Intervals"));
    QCOMPARE(value(stored.arg("DEFAULT_MARKS").arg(newTopic)).toInt(), 12);
    QCOMPARE(reloaded.count(), 2);

    // Moved up above the folk songs, in the list and in the stored order.
    selectTopic(*page, newTopic);
    // The new topic swaps with the one above it: Hymn, Folk, New becomes Hymn, New, Folk, and the
    // selection follows the topic from row 6 to row 5.
    QTest::mouseClick(button(*page, "btnUp"), Qt::LeftButton);
    QCOMPARE(storedMembers(intervalsGroup),
             QList<int>({201, 202, 203, 208, hymnTopic, newTopic, folkTopic}));
    QCOMPARE(list->currentValue(0), newTopic);
    QCOMPARE(list->currentRow(), 5);

    // Down again, then into the scales group at its end: it leaves the list
    // and the first remaining topic is shown.
    QTest::mouseClick(button(*page, "btnDown"), Qt::LeftButton);
    QCOMPARE(storedMembers(intervalsGroup).mid(4),
             QList<int>({hymnTopic, folkTopic, newTopic}));
    auto *groups = child<TComboBox>(*page, "comboGroup");
    // Choosing a group moves the topic at once; the stored members are checked next without
    // leaving the topic first.
    QVERIFY(chooseComboValue(groups, scalesGroup));
    QCOMPARE(storedMembers(scalesGroup).last(), newTopic);
    QVERIFY(!storedMembers(intervalsGroup).contains(newTopic));
    QCOMPARE(list->rowOfValue(newTopic), -1);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(groups->currentValue(0), scalesGroup);

    // Shown in its new group and deleted there after a Yes.
    QMetaObject::invokeMethod(page.get(), "groupSelected", Q_ARG(int, 1), Q_ARG(int, scalesGroup));
    selectTopic(*page, newTopic);
    // Must be set before the click, because the question is asked and answered while the click is
    // being handled. The default button is No, so Yes has to be given.
    m_boxes->setAnswers({QMessageBox::Yes});
    QTest::mouseClick(button(*page, "btnDelete"), Qt::LeftButton);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("Are you sure you wish to delete the 'Chorale^Intervals' topic?"));
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    QCOMPARE(value(stored.arg("count(*)").arg(newTopic)).toInt(), 0);
    // Deleting takes the membership row away along with the topic itself.
    QVERIFY(!storedMembers(scalesGroup).contains(newTopic));
    // The row above the deleted last row is shown.
    QCOMPARE(list->currentValue(0), 207);
}

void TestAdminTopicPage::builtInTopicIsReorderedAndMarkedOnly()
{
    const auto page = makePage(intervalsGroup);
    QVERIFY(page);
    // This topic is in the second row, so Up is enabled and any disabled control is due to its
    // being built in, not to its place.
    selectTopic(*page, intervalRecognition);
    QVERIFY(!child<QWidget>(*page, "edtName")->isEnabled());
    QVERIFY(!child<QWidget>(*page, "comboGroup")->isEnabled());
    QVERIFY(!button(*page, "btnDelete")->isEnabled());
    QVERIFY(button(*page, "btnUp")->isEnabled());

    auto *marks = child<QSpinBox>(*page, "default_marks");
    marks->setFocus();
    QTest::keyClick(marks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(marks, QStringLiteral("8"));
    // Created after the typing, so both counted signals come from the single click on Up, which
    // stores the pending marks as well as the new order.
    QSignalSpy reloaded(&m_seed->session(), &TAppSession::topicsReloaded);
    QTest::mouseClick(button(*page, "btnUp"), Qt::LeftButton);
    QCOMPARE(value(QStringLiteral("select DEFAULT_MARKS from G_TOPICS where TOPIC_NUM = %1")
                       .arg(intervalRecognition))
                 .toInt(),
             8);
    // The built-in names are stored as they were.
    QCOMPARE(value(QStringLiteral("select TOPIC_NAME_FORMATTED from G_TOPICS where TOPIC_NUM = %1")
                       .arg(intervalRecognition))
                 .toString()
                 .isEmpty(),
             false);
    // The first two change places: 201, 202 becomes 202, 201.
    QCOMPARE(storedMembers(intervalsGroup).mid(0, 2),
             QList<int>({intervalRecognition, intervalComparison}));
    QCOMPARE(reloaded.count(), 2);
    // The first row cannot go further up.
    QVERIFY(!button(*page, "btnUp")->isEnabled());
    QVERIFY(button(*page, "btnDown")->isEnabled());
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminTopicPage::refusals_data()
{
    // The action column says how the topic is left: "row" clicks the first list row, "up" clicks
    // the Up button, and "delete" clicks Delete without typing anything.
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    // Three spaces are refused like no name at all, but the text is not empty, so the checks on
    // the kept edit still run for this row.
    QTest::newRow("blank name") << hymnTopic << "   " << "row"
                                << "Each topic must have a name!";
    // Names are compared without regard to case: "FOLK songs" clashes with "Folk Songs".
    QTest::newRow("same name in other case")
        << hymnTopic << "FOLK songs" << "row"
        << "You cannot have two or more topics with the same Name";
    // The caret counts as a blank in the comparison, so this reads as "interval recognition".
    // Leaving through Up shows that the move is held back by the same check.
    QTest::newRow("same as a built-in name after the caret")
        << hymnTopic << "interval^recognition" << "up"
        << "You cannot have two or more topics with the same Name";
    QTest::newRow("school number, not a school topic")
        << hymnTopic << "" << "delete" << "You cannot delete predefined topic 'Hymn Tunes'.";
    QTest::newRow("used by a syllabus") << folkTopic << "" << "delete"
                                       << "You cannot delete topic 'Folk Songs' as it is used "
                                          "by syllabus 'Brass'.";
}

void TestAdminTopicPage::refusals()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, message);
    TTaskResult result;
    // Each row gets the Brass syllabus with a level that uses Folk Songs, though just the last row
    // depends on it.
    QVERIFY(WrittenSyllabus::write(result, m_seed->main().database(), schoolSyllabus,
                                   QStringLiteral("Brass")));
    QVERIFY(WrittenSyllabus::writeLevel(result, m_seed->main().database(), 9000001,
                                        schoolSyllabus, folkTopic, 1, QStringLiteral("Intro")));
    // The syllabus was written directly to the database, so the session has to read it before it
    // can name it in a refusal.
    QVERIFY(m_seed->session().reloadSyllabi(true));
    if (message.startsWith(QLatin1String("You cannot delete predefined"))) {
        // A topic numbered as the school's own but not marked as one.
        findTopic(m_seed->session().topicManager()->topics(), topic)->customTopic = false;
    }
    const auto page = makePage(intervalsGroup);
    QVERIFY(page);
    selectTopic(*page, topic);
    // Taken after the selection and before the refused action, so a difference later on can only
    // come from that action.
    const QList<int> before = storedMembers(intervalsGroup);
    if (action == QLatin1String("delete")) {
        QTest::mouseClick(button(*page, "btnDelete"), Qt::LeftButton);
    } else {
        typeIntoLineEdit(child<QLineEdit>(*page, "edtName"), typed);
        if (action == QLatin1String("row"))
            clickListRow(child<TListWidget>(*page, "list"), 0);
        else
            QTest::mouseClick(button(*page, "btnUp"), Qt::LeftButton);
    }
    // Comparing the whole list also proves that there was exactly one box.
    QCOMPARE(m_boxes->texts(), QStringList({message}));
    QCOMPARE(storedMembers(intervalsGroup), before);
    auto *list = child<TListWidget>(*page, "list");
    // After a refused leave the page comes back to the topic with the edit.
    QTRY_COMPARE(list->currentValue(0), topic);
    // The delete rows type nothing and so have no edit to be kept.
    if (!typed.isEmpty()) {
        QCOMPARE(child<QLineEdit>(*page, "edtName")->text(), typed);
        // The window's focus goes to the name (offscreen, no window is
        // active once the warning has closed).
        QCOMPARE(page->focusWidget(), child<QWidget>(*page, "edtName"));
    }
    QCOMPARE(value(QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM = %1").arg(topic))
                 .toInt(),
             1);
}

void TestAdminTopicPage::newTopicLeftUnnamedKeepsItsPlaceholder()
{
    const auto page = makePage(intervalsGroup);
    QVERIFY(page);
    QTest::mouseClick(button(*page, "btnNew"), Qt::LeftButton);
    // New selects the row it adds, so the current value is the number of the new topic.
    const int newTopic = child<TListWidget>(*page, "list")->currentValue(0);
    selectTopic(*page, hymnTopic);
    // A new topic never given a name may be left without a warning, unlike an existing one whose
    // name was blanked out, which refusals() covers.
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(value(QStringLiteral("select TOPIC_NAME from G_TOPICS where TOPIC_NUM = %1")
                       .arg(newTopic))
                 .toString(),
             QStringLiteral("< New Topic >"));
    // The placeholder is stored in the plain name alone. The formatted name stays empty, and
    // coalesce makes null count as empty.
    QCOMPARE(value(QStringLiteral("select coalesce(TOPIC_NAME_FORMATTED, '') from G_TOPICS "
                                  "where TOPIC_NUM = %1")
                       .arg(newTopic))
                 .toString(),
             QString());
    // A second unnamed topic would share the placeholder name: refused.
    QTest::mouseClick(button(*page, "btnNew"), Qt::LeftButton);
    // The first of these two clicks adds a second unnamed topic. The second click has to leave
    // that topic first, and there its placeholder clashes with the stored one.
    QTest::mouseClick(button(*page, "btnNew"), Qt::LeftButton);
    QCOMPARE(m_boxes->texts(),
             QStringList({"You cannot have two or more topics with the same Name"}));
    // Six topics at the start and two from New; the refused third click added no row.
    QCOMPARE(child<TListWidget>(*page, "list")->count(), 8);
}

void TestAdminTopicPage::twelveTopicsTakeNoMore()
{
    // Adds numbers 1000012 to 1000016 at indexes 70 to 74. With four built-in topics and the two
    // from init() the group then holds 11, one below the limit.
    for (int i = 0; i < 5; ++i)
        addSchoolTopic(folkTopic + 1 + i, QStringLiteral("Round %1").arg(i + 1), 70 + i);
    addSchoolTopic(folkTopic + 10, QStringLiteral("Canon"), 10);
    // addSchoolTopic() writes into the intervals group, so Canon is moved to scales here;
    // otherwise intervals would already be full with 12.
    exec(QStringLiteral("update G_TOPIC_GROUPS set GROUP_NUM = %1 where TOPIC_NUM = %2")
             .arg(scalesGroup)
             .arg(folkTopic + 10));
    TTaskResult result;
    // Must follow the direct inserts and come before makePage(), or the page would be filled
    // without them.
    QVERIFY(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false));
    const auto page = makePage(intervalsGroup);
    QVERIFY(page);
    auto *list = child<TListWidget>(*page, "list");
    QCOMPARE(list->count(), 11);
    QVERIFY(button(*page, "btnNew")->isEnabled());
    QTest::mouseClick(button(*page, "btnNew"), Qt::LeftButton);
    QCOMPARE(list->count(), 12);
    // The button goes off at exactly 12; at 11 it was still on.
    QVERIFY(!button(*page, "btnNew")->isEnabled());
    // Moving a topic into the full group is still allowed.
    QMetaObject::invokeMethod(page.get(), "groupSelected", Q_ARG(int, 1), Q_ARG(int, scalesGroup));
    selectTopic(*page, folkTopic + 10);
    QVERIFY(chooseComboValue(child<TComboBox>(*page, "comboGroup"), intervalsGroup));
    // The limit holds for New and not for moves: the full group of 12 takes Canon as its 13th
    // topic.
    QCOMPARE(storedMembers(intervalsGroup).size(), 13);
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminTopicPage::keepsWorkingAfterTheTopicsAreReadAgain()
{
    const auto page = makePage(intervalsGroup);
    QVERIFY(page);
    // A new read replaces the manager's groups and topics.
    TTaskResult result;
    // The page was filled from the earlier read, so from here on it has to work with the new
    // groups and topics and not with objects it met before.
    QVERIFY(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false));
    selectTopic(*page, folkTopic);
    QTest::mouseClick(button(*page, "btnUp"), Qt::LeftButton);
    // mid(4) skips the four built-in topics; the two school topics have changed places, in the
    // table as well.
    QCOMPARE(storedMembers(intervalsGroup).mid(4), QList<int>({folkTopic, hymnTopic}));
    QCOMPARE(m_boxes->count(), 0);
}

// The moc include below is needed because the class with Q_OBJECT is declared in this source file
// and not in a header.
KORVEL_TEST_MAIN(TestAdminTopicPage)
#include "tst_admintopicpage.moc"

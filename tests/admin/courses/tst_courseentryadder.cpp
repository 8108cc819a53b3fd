/*
 * Drives the entry adder without the real courses page: a bare page, drill parameters, a title
 * edit and a seeded session are all it is given. A test first fills the shared edit state with
 * planEntries(), then calls add(), which starts an insert or a copy from the state's current
 * entry. The outcome is read from three places that must agree: the state's entry list, the
 * course's entry count and the entryAppended signal. The state and the course live as long as the
 * test object, so init() and cleanup() have to bring them back to a known start around each data
 * row.
 */
#include "admin/adminpage.h"
#include "admin/courses/courseentryadder.h"
#include "admin/courses/courseentrieseditstate.h"
#include "admin/courses/courseentrydrillparams.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The adder only needs a page to show its error on.
class TBarePage : public TAdminPage
{
public:
    explicit TBarePage(QObject *owner) : TAdminPage(0, owner, nullptr) {}
    void retranslate() override {}
    bool saveBeforeLeaving() override { return true; }
};

} // namespace

// Inserting and copying an entry at the end of a lessons course's list: the
// added entry takes the next number, and a number already in the list is
// refused with nothing added.
class TestCourseEntryAdder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void addedEntryTakesTheNextNumber_data();
    void addedEntryTakesTheNextNumber();
    void takenNumberIsRefused_data();
    void takenNumberIsRefused();

private:
    void planEntries(const QList<int> &numbers);
    bool add(const QString &how);

    // The settings are one shared instance that initTestCase() changes, so a full copy is taken
    // first and put back at the end.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TBarePage> m_page;
    TCourseEntryDrillParams *m_params = nullptr;
    // A child of m_page, which deletes it. The pointer is stale from cleanup() until the next
    // init().
    QLineEdit *m_title = nullptr;
    TCourse m_course;
    TCourseEntriesEditState m_state;
    TCourseEntryAdder *m_adder = nullptr;
};

void TestCourseEntryAdder::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestCourseEntryAdder::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseEntryAdder::init()
{
    m_seed = std::make_unique<SeededSession>();
    // Qt Test does not run the test function when init() fails, so the tests need no check of
    // their own for the seed.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_page = std::make_unique<TBarePage>(&m_seed->session());
    m_params = new TCourseEntryDrillParams(m_page.get());
    m_params->setup(false);
    m_title = new QLineEdit(m_page.get());
    m_course.COURSE_NUM = 7;
    m_course.COURSE_TYPE = TCourse::LessonsType;
    m_course.initialEntryCount = 0;
    m_adder = new TCourseEntryAdder(m_page.get(), &m_seed->session(), m_state, m_params, m_title);
}

void TestCourseEntryAdder::cleanup()
{
    // The page goes while the session it was built on still exists.
    m_page.reset();
    // The state is a plain member and outlives the page, so entries left here would be added to
    // those the next row plans.
    m_state.entries.clear();
    m_seed.reset();
}

// Needs at least one number, since the first one becomes the current entry. With {1, 3, 2} the
// list holds "Entry 1", "Entry 3" and "Entry 2" in that order, and "Entry 1" is the source of an
// insert or a copy.
void TestCourseEntryAdder::planEntries(const QList<int> &numbers)
{
    for (const int number : numbers) {
        auto *entry = new TCourseEntry;
        entry->COURSE_NUM = m_course.COURSE_NUM;
        entry->ENTRY_NUM = number;
        entry->ENTRY_TITLE = QStringLiteral("Entry %1").arg(number);
        entry->setEntryType(DisplayEntry);
        m_state.entries.append(entry);
    }
    m_state.currentEntryNum = numbers.first();
    // Kept in step with the list, so that a test sees the count rise with an added entry or stay
    // with a refused one.
    m_course.initialEntryCount = numbers.size();
}

// Only copy() reports a result. For an insert this returns true even when the entry was refused,
// so a refusal has to be read from the message box and the list.
bool TestCourseEntryAdder::add(const QString &how)
{
    if (how == QLatin1String("copy"))
        return m_adder->copy(&m_course, *m_state.currentEntry());
    m_adder->insert(m_course, m_state.currentEntry());
    return true;
}

void TestCourseEntryAdder::addedEntryTakesTheNextNumber_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    // The current entry is a display entry, yet the inserted one is expected to be a lesson with
    // the default title: an insert takes neither from it.
    QTest::newRow("insert") << QStringLiteral("insert") << int(LessonEntry)
                            << TCourseEntry::newEntryTitle();
    // The title is that of the current entry, not "Entry 2" of the last one, after which the copy
    // is placed.
    QTest::newRow("copy") << QStringLiteral("copy") << int(DisplayEntry)
                          << QStringLiteral("Entry 1");
}

void TestCourseEntryAdder::addedEntryTakesTheNextNumber()
{
    QFETCH(QString, how);
    QFETCH(int, type);
    QFETCH(QString, title);
    planEntries({1, 2});
    QSignalSpy appended(m_adder, &TCourseEntryAdder::entryAppended);
    // The page adds the row when the entry is already in the list.
    int sizeWhenAppended = 0;
    connect(m_adder, &TCourseEntryAdder::entryAppended, this,
            [&] { sizeWhenAppended = m_state.entries.size(); });
    QVERIFY(add(how));
    QCOMPARE(appended.count(), 1);
    // The size was read while the signal was being sent. A 2 here would mean that listeners are
    // told before the entry is in the list.
    QCOMPARE(sizeWhenAppended, 3);
    QCOMPARE(m_course.initialEntryCount, 3);
    const TCourseEntry *added = m_state.entries.last();
    QCOMPARE(added->ENTRY_NUM, 3);
    QCOMPARE(added->COURSE_NUM, m_course.COURSE_NUM);
    QCOMPARE(int(added->entryType()), type);
    QCOMPARE(added->ENTRY_TITLE, title);
    QVERIFY(added->isNew);
}

void TestCourseEntryAdder::takenNumberIsRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("insert") << QStringLiteral("insert");
    QTest::newRow("copy") << QStringLiteral("copy");
}

void TestCourseEntryAdder::takenNumberIsRefused()
{
    QFETCH(QString, how);
    // Out of order, the last entry's number + 1 is taken by the second.
    planEntries({1, 3, 2});
    // Has to exist before add() is called, so that the box is recorded.
    TMessageBoxRecorder boxes;
    QSignalSpy appended(m_adder, &TCourseEntryAdder::entryAppended);
    // A refused copy returns false; the insert row only gets the constant true of add().
    QCOMPARE(add(how), how != QLatin1String("copy"));
    QCOMPARE(boxes.count(), 1);
    // The last entry is number 2, so the new one would be 3. That number sits in the second place
    // of {1, 3, 2}, which the message gives counted from zero as index 1.
    QVERIFY2(boxes.last().text.contains(QStringLiteral("number 3")) &&
                 boxes.last().text.contains(QStringLiteral("index 1")),
             qPrintable(boxes.last().text));
    QCOMPARE(appended.count(), 0);
    QCOMPARE(m_state.entries.size(), 3);
    QCOMPARE(m_course.initialEntryCount, 3);
}

KORVEL_TEST_MAIN(TestCourseEntryAdder)
#include "tst_courseentryadder.moc"

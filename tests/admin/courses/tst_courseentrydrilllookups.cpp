/*
 * Runs the lookups object on real drill parameter widgets, a seeded session and an edit state
 * holding one level drill entry. The state's updating flag decides what a call does: while it is
 * raised, the change handlers leave the drill alone and send no signal, and while it is lowered
 * each call ends in a single edited signal. init() shows the entry once with the flag raised, so
 * every test starts from filled combos and a lowered flag. The tests call the handlers directly,
 * and where the topic has to change they set the combo first.
 */
#include "admin/courses/courseentrydrilllookups.h"
#include "admin/courses/courseentrieseditstate.h"
#include "admin/courses/courseentrydrillparams.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseentrydrill.h"
#include "data/settings/programsettings.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "support/seededsession.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// The level drill's lookups on a seeded school: what the page fills is shown
// and never stored, and each change the teacher makes is stored once, however
// many lookups it refills.
class TestCourseEntryDrillLookups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fillingStoresNothing();
    void aChangeIsStoredOnce_data();
    void aChangeIsStoredOnce();

private:
    TCourseEntry *entry() const { return m_state->currentEntry(); }

    TProgramSettings m_savedSettings;
    // Declared in the order they are built, so that even without cleanup() the lookups go first
    // and the session last.
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TCourseEntryDrillParams> m_params;
    std::unique_ptr<TCourseEntriesEditState> m_state;
    std::unique_ptr<TCourseEntryDrillLookups> m_lookups;
};

void TestCourseEntryDrillLookups::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestCourseEntryDrillLookups::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseEntryDrillLookups::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Loaded before the first fill below, which must find topics and a level to show.
    QVERIFY(m_seed->session().reloadSyllabi(true));
    m_params = std::make_unique<TCourseEntryDrillParams>(nullptr);
    m_params->setup(false);
    m_state = std::make_unique<TCourseEntriesEditState>();
    auto *entry = new TCourseEntry;
    entry->ENTRY_NUM = 1;
    entry->setEntryType(LevelDrillEntry);
    // The drill carries an entry number of its own, set to match its entry.
    entry->drill()->ENTRY_NUM = 1;
    m_state->entries.append(entry);
    // entry() resolves the current entry through this number, so it has to match the one appended
    // above.
    m_state->currentEntryNum = 1;
    m_lookups = std::make_unique<TCourseEntryDrillLookups>(&m_seed->session(), m_params.get(),
                                                           *m_state, nullptr);
    m_lookups->setPlatform({}, true);
    // As the page shows an entry: the drill names no syllabus yet.
    m_state->updating = true;
    m_lookups->showLevelLookups(*entry->drill());
    // Whoever raises the flag lowers it: showLevelLookups() leaves it raised, which
    // fillingStoresNothing() checks.
    m_state->updating = false;
    // The tests switch between the rows 0 and 1 of this combo, so one topic would not do.
    QVERIFY(m_params->topicLookup->count() > 1);
    // aChangeIsStoredOnce() hands this index on to levelChanged().
    QVERIFY(m_params->levelLookup->currentIndex() >= 0);
}

void TestCourseEntryDrillLookups::cleanup()
{
    // The lookups were given plain pointers and references to the other three, so they are
    // destroyed first and the session last.
    m_lookups.reset();
    m_state.reset();
    m_params.reset();
    m_seed.reset();
}

void TestCourseEntryDrillLookups::fillingStoresNothing()
{
    QSignalSpy edited(m_lookups.get(), &TCourseEntryDrillLookups::edited);
    QSignalSpy topicEdited(m_lookups.get(), &TCourseEntryDrillLookups::topicEdited);
    const int marks = entry()->drill()->MARKS_PER_QUESTION;
    m_state->updating = true;
    m_lookups->showLevelLookups(*entry()->drill());
    // Picks a row other than the current one, 1 from row 0 and 0 from any other, so that the topic
    // shown really changes.
    m_params->topicLookup->setCurrentIndex(m_params->topicLookup->currentIndex() == 0 ? 1 : 0);
    m_lookups->syllabusChanged();
    m_lookups->topicChanged();
    m_lookups->levelChanged(0);
    m_lookups->timeLimitChanged();
    QCOMPARE(edited.count(), 0);
    QCOMPARE(topicEdited.count(), 0);
    // None of the handlers may lower a flag that its caller raised, or the rest of the caller's
    // fill would count as edits.
    QVERIFY(m_state->updating);
    // A topic shown is no choice of its default marks.
    QCOMPARE(entry()->drill()->MARKS_PER_QUESTION, marks);
    QVERIFY(!entry()->drill()->modified);
}

void TestCourseEntryDrillLookups::aChangeIsStoredOnce_data()
{
    QTest::addColumn<QString>("change");
    // How often topicEdited is expected beside the one edited signal: only a change of topic sends
    // it.
    QTest::addColumn<int>("topicEdits");
    QTest::newRow("syllabus") << QStringLiteral("syllabus") << 0;
    QTest::newRow("topic") << QStringLiteral("topic") << 1;
    QTest::newRow("level") << QStringLiteral("level") << 0;
    QTest::newRow("time limit") << QStringLiteral("time limit") << 0;
}

void TestCourseEntryDrillLookups::aChangeIsStoredOnce()
{
    QFETCH(QString, change);
    QFETCH(int, topicEdits);
    QSignalSpy edited(m_lookups.get(), &TCourseEntryDrillLookups::edited);
    QSignalSpy topicEdited(m_lookups.get(), &TCourseEntryDrillLookups::topicEdited);
    // Each store finds the lookups filled, not half way.
    int levelRowsWhenStored = -1;
    connect(m_lookups.get(), &TCourseEntryDrillLookups::edited, this,
            [&] { levelRowsWhenStored = m_params->levelLookup->count(); });
    if (change == QLatin1String("syllabus")) {
        // The selection itself stays as it is. The call alone counts as the teacher's change, as
        // it does for the level and the time limit below.
        m_lookups->syllabusChanged();
    } else if (change == QLatin1String("topic")) {
        m_params->topicLookup->setCurrentIndex(m_params->topicLookup->currentIndex() == 0 ? 1 : 0);
        m_lookups->topicChanged();
        // Looked up by the value the combo now holds, so the expected marks and replays come from
        // the seeded topic and not from fixed numbers.
        const auto topic = findTopic(m_seed->session().topicManager()->topics(),
                                     m_params->topicLookup->currentValue(0));
        QVERIFY(topic);
        // The default marks must reach both the stored drill and the spin box that shows them.
        QCOMPARE(entry()->drill()->MARKS_PER_QUESTION, topic->defaultMarks);
        QCOMPARE(m_params->marksPerQuestion->value(), topic->defaultMarks);
        QCOMPARE(m_lookups->playsAllowed(), topic->replays);
        QCOMPARE(m_lookups->secondaryPlaysAllowed(), topic->replays2);
        // Levels belong to a topic, so a new topic starts again at the first level.
        QCOMPARE(m_params->levelLookup->currentIndex(), 0);
    } else if (change == QLatin1String("level")) {
        m_lookups->levelChanged(m_params->levelLookup->currentIndex());
    } else {
        m_lookups->timeLimitChanged();
    }
    // Refilling the dependent combos must not send the signal again for each of them.
    QCOMPARE(edited.count(), 1);
    QCOMPARE(topicEdited.count(), topicEdits);
    QVERIFY(levelRowsWhenStored > 0);
    // After a change the flag has to be down again, or the next one would be taken for filling and
    // not stored.
    QVERIFY(!m_state->updating);
}

KORVEL_TEST_MAIN(TestCourseEntryDrillLookups)
#include "tst_courseentrydrilllookups.moc"

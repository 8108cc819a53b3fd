// The levels page inside the syllabus page over a seed copy with a school
// syllabus whose levels are written through the level records: the topics
// and their levels in order, new, copy, move and delete kept in sequence
// order in memory and on file, the name checks that keep the teacher on a
// level with nothing refused reaching the database, a description's markup
// kept while unchanged, and read-only syllabi. Real clicks and typing,
// offscreen.

#include "admin/adminpagefactory.h"
#include "admin/syllabus/adminsyllabuspage.h"
#include "admin/syllabus/syllabusentriespage.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/listwidgetrows.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/writtensyllabus.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

constexpr int syllabusKey = 15;
// This syllabus comes with the seed database, while the next two are written by init before each
// test.
constexpr int standardSyllabus = 15;
constexpr int ownSyllabus = 2000001;
constexpr int lockedSyllabus = 2000002;
// Above the level numbers the key generator hands out during a test.
constexpr int firstLevelNum = 9000001;

template <class T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

// Checks the button first, because a mouse click on a disabled widget has no effect and the test
// would fail later at a less telling place. The message is the button's name.
void click(QWidget &page, const char *button)
{
    auto *widget = child<QToolButton>(page, button);
    QVERIFY2(widget && widget->isEnabled(), button);
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace

// Each test starts from a new seed copy with the same two added syllabi, so the tests may change
// levels freely and do not depend on their order.
class TestSyllabusEntriesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheTopicsAndTheirLevelsInOrder();
    void levelOperationsKeepTheSequence();
    void refusedDetailsKeepTheLevel_data();
    void refusedDetailsKeepTheLevel();
    void unchangedDescriptionKeepsItsMarkup();
    void anotherSyllabusWritesTheLevelsLeft();
    void readOnlySyllabusShowsItsLevels_data();
    void readOnlySyllabusShowsItsLevels();
    void unregisteredTopicIsReadOnly();
    void pictureOnScreen();

private:
    void writeSyllabus(int number, const QString &name, bool locked);
    void writeLevel(int syllabusNum, int topicNum, int seqNum, const QString &name,
                    const QString &description = QString());
    // Gives the page with the asked syllabus already selected, or null when any step on the way
    // fails.
    std::unique_ptr<TAdminSyllabusPage> makePage(int syllabusNum);
    void selectTopic(QWidget &page, int topicNum);
    // The stored names of the syllabus's levels of the topic in sequence
    // order; empty when the sequence numbers are not 1, 2, 3...
    QStringList storedNames(int syllabusNum, int topicNum) const;
    // Reads from the seed's database and not from the page, so it shows what has really been
    // written.
    QVariant value(const QString &sql) const { return m_seed->value(sql); }

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    int m_topic = 0;
    int m_otherTopic = 0;
    // Counts up with each written level. Since init starts it again at firstLevelNum, the first
    // level written there, Intro, can be found by that constant.
    int m_nextLevelNum = firstLevelNum;
};

void TestSyllabusEntriesPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestSyllabusEntriesPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestSyllabusEntriesPage::init()
{
    // Set before each test and not once for the class, because the description test switches to
    // application 1 and does not switch back.
    TProgramSettings::instance()->setApplication(3);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The topic list names the topics the session's manager holds.
    TTaskResult result;
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 3, false),
             qPrintable(result.fullText()));
    m_seed->session().topicManager()->refreshNames();
    // The topics are taken from the standard syllabus instead of being fixed numbers: the lowest
    // topic that has levels there, then the next higher one. Both therefore exist in the seed.
    m_topic = value(QStringLiteral("select min(TOPIC_NUM) from G_LEVEL where SYLLABUS_NUM = %1")
                        .arg(standardSyllabus))
                  .toInt();
    m_otherTopic = value(QStringLiteral("select min(TOPIC_NUM) from G_LEVEL where SYLLABUS_NUM = "
                                        "%1 and TOPIC_NUM > %2")
                             .arg(standardSyllabus)
                             .arg(m_topic))
                       .toInt();
    // A query without a result reads as 0, so this stops the test when the seed has fewer than two
    // such topics.
    QVERIFY(m_topic > 0 && m_otherTopic > 0);
    m_nextLevelNum = firstLevelNum;
    writeSyllabus(ownSyllabus, QStringLiteral("Brass"), false);
    writeSyllabus(lockedSyllabus, QStringLiteral("Imported strings"), true);
    // The order fixes the level numbers: Intro gets 9000001, Middle 9000002, Final 9000003, Only
    // 9000004 and Fixed 9000005. Tests look Intro up as firstLevelNum, so it has to stay the first
    // one written.
    writeLevel(ownSyllabus, m_topic, 1, QStringLiteral("Intro"));
    writeLevel(ownSyllabus, m_topic, 2, QStringLiteral("Middle"));
    writeLevel(ownSyllabus, m_topic, 3, QStringLiteral("Final"));
    writeLevel(ownSyllabus, m_otherTopic, 1, QStringLiteral("Only"));
    writeLevel(lockedSyllabus, m_topic, 1, QStringLiteral("Fixed"));
    // Set before any page exists, so the pages are built for a teacher.
    m_seed->setCurrentAccess(TUser::Teacher);
    // Comes last, so the box counts in the tests start at 0 and hold nothing from the preparation.
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestSyllabusEntriesPage::cleanup()
{
    // Released in the reverse order of init: the recorder first, then the session and database it
    // was created after.
    m_boxes.reset();
    m_seed.reset();
}

void TestSyllabusEntriesPage::writeSyllabus(int number, const QString &name, bool locked)
{
    TTaskResult result;
    QVERIFY2(WrittenSyllabus::write(result, m_seed->main().database(), number, name,
                                    [locked](TSyllabus &syllabus) {
                                        // One flag drives both fields: the locked syllabus is
                                        // imported and locked by its import, the school's own is
                                        // neither.
                                        syllabus.imported = locked;
                                        syllabus.lockWhenImported = locked;
                                    }),
             qPrintable(result.fullText()));
}

void TestSyllabusEntriesPage::writeLevel(int syllabusNum, int topicNum, int seqNum,
                                         const QString &name, const QString &description)
{
    TTaskResult result;
    // The number is used before it is raised, so the first call writes firstLevelNum itself.
    QVERIFY2(WrittenSyllabus::writeLevel(result, m_seed->main().database(), m_nextLevelNum++,
                                         syllabusNum, topicNum, seqNum, name, description),
             qPrintable(result.fullText()));
}

// Failures are returned as null, because QVERIFY leaves a function with a plain return and does
// not fit one that has a result. The caller's QVERIFY turns the null into a test failure.
std::unique_ptr<TAdminSyllabusPage> TestSyllabusEntriesPage::makePage(int syllabusNum)
{
    TAdminPageFactory *factory = TAdminPageFactory::find(syllabusKey);
    if (!factory)
        return nullptr;
    std::unique_ptr<TAdminSyllabusPage> page(
        qobject_cast<TAdminSyllabusPage *>(factory->create(&m_seed->session(), nullptr)));
    page->resize(1400, 800);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    auto *list = child<TListWidget>(*page, "syllabusList");
    // Looked up by number; -1 means the syllabus is not listed, which would leave nothing to
    // click.
    const int row = list->rowOfValue(syllabusNum);
    if (row < 0)
        return nullptr;
    clickListRow(list, row);
    // Guards against a click that did not change the selection, so no test runs on another
    // syllabus unnoticed.
    if (list->currentValue(0) != syllabusNum)
        return nullptr;
    return page;
}

// Picks the topic by number with a real click, which makes the page leave the current level as it
// would for a user. A failed check ends this helper, not the calling test.
void TestSyllabusEntriesPage::selectTopic(QWidget &page, int topicNum)
{
    auto *topics = child<TListWidget>(page, "topicList");
    const int row = topics->rowOfValue(topicNum);
    QVERIFY2(row >= 0, qPrintable(QString::number(topicNum)));
    clickListRow(topics, row);
    QCOMPARE(topics->currentValue(0), topicNum);
}

QStringList TestSyllabusEntriesPage::storedNames(int syllabusNum, int topicNum) const
{
    QSqlQuery query(m_seed->main().database());
    query.exec(QStringLiteral("select LEVEL_NAME, LEVEL_SEQ_NUM from G_LEVEL where SYLLABUS_NUM = "
                              "%1 and TOPIC_NUM = %2 order by LEVEL_SEQ_NUM")
                   .arg(syllabusNum)
                   .arg(topicNum));
    QStringList names;
    while (query.next()) {
        // The next row must carry the number of names read so far plus one. With positions 1, 2, 4
        // the third row has 4 where 3 is due, and the empty result makes the caller's comparison
        // fail. A duplicate position fails in the same way.
        if (query.value(1).toInt() != names.count() + 1)
            return {};
        names << query.value(0).toString();
    }
    return names;
}

void TestSyllabusEntriesPage::showsTheTopicsAndTheirLevelsInOrder()
{
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    TSyllabusEntriesPage *levelsPage = page->entriesPage();
    QVERIFY(levelsPage);
    QVERIFY(levelsPage->isVisibleTo(page.get()));
    auto *topics = child<TListWidget>(*page, "topicList");
    // More topics than the syllabus uses must be listed at first, or the filter below would have
    // nothing to take away.
    QVERIFY(topics->count() > 2);

    // With the filter on, only the syllabus's two topics are listed.
    child<QAction>(*page, "actionFilterTopics")->trigger();
    QCOMPARE(listedValues(topics).count(), 2);
    QVERIFY(listedValues(topics).contains(m_topic));
    QVERIFY(listedValues(topics).contains(m_otherTopic));

    selectTopic(*page, m_topic);
    auto *levels = child<TListWidget>(*page, "levelList");
    // Sorted by name the list would read Final, Intro, Middle, so this order shows that it is not
    // alphabetical.
    QCOMPARE(listedTexts(levels),
             (QStringList{QStringLiteral("Intro"), QStringLiteral("Middle"),
                          QStringLiteral("Final")}));
    QCOMPARE(levels->currentRow(), 0);
    QCOMPARE(child<QLineEdit>(*page, "edtLevelName")->text(), QStringLiteral("Intro"));
    QVERIFY(child<QLineEdit>(*page, "edtLevelName")->isEnabled());
    // The first of three levels can go down but not up.
    QVERIFY(!child<QToolButton>(*page, "btnMoveUpLevel")->isEnabled());
    QVERIFY(child<QToolButton>(*page, "btnMoveDownLevel")->isEnabled());
    QCOMPARE(child<QLabel>(*page, "useContentValueLabel")->text(),
             QStringLiteral("Generated questions only"));

    selectTopic(*page, m_otherTopic);
    QCOMPARE(listedTexts(levels), QStringList{QStringLiteral("Only")});
    // A single level is first and last at once, so both move buttons are off.
    QVERIFY(!child<QToolButton>(*page, "btnMoveUpLevel")->isEnabled());
    QVERIFY(!child<QToolButton>(*page, "btnMoveDownLevel")->isEnabled());
    QCOMPARE(m_boxes->count(), 0);
}

// One run through the operations, each starting from the order the one before left. The level on
// which an operation ends matters, because the next click leaves it and has it checked and
// written.
void TestSyllabusEntriesPage::levelOperationsKeepTheSequence()
{
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    selectTopic(*page, m_topic);
    auto *levels = child<TListWidget>(*page, "levelList");
    auto *name = child<QLineEdit>(*page, "edtLevelName");
    // Compares the list on the page and the rows on file with the same expected order. As
    // storedNames gives nothing for broken numbering, this checks the sequence numbers as well.
    const auto inStep = [&](const QStringList &expected) {
        QCOMPARE(listedTexts(levels), expected);
        QCOMPARE(storedNames(ownSyllabus, m_topic), expected);
    };

    // A new level is numbered after the highest position and is written by
    // the next leave.
    click(*page, "btnInsertLevel");
    // The highest position is 3, so the new level is called Level 4.
    QCOMPARE(levels->currentText(), QStringLiteral("Level 4"));
    QVERIFY(name->hasFocus());
    // The proposed name is focused and fully selected, so the typing below replaces it without
    // clearing it first.
    QCOMPARE(name->selectedText(), QStringLiteral("Level 4"));
    // The new level so far exists in memory alone; the table still has three.
    QCOMPARE(storedNames(ownSyllabus, m_topic).count(), 3);
    QTest::keyClicks(name, QStringLiteral("Coda"));
    QCOMPARE(levels->currentText(), QStringLiteral("Coda"));

    // Coda stands at position 4 and changes places with Final at 3. The move also writes the level
    // that was not yet on file.
    click(*page, "btnMoveUpLevel");
    inStep({QStringLiteral("Intro"), QStringLiteral("Middle"), QStringLiteral("Coda"),
            QStringLiteral("Final")});
    QCOMPARE(levels->currentText(), QStringLiteral("Coda"));

    click(*page, "btnCopyLevel");
    QCOMPARE(levels->count(), 5);
    // The copy goes to the end, row 4 of five, and not beside its source in row 2.
    QCOMPARE(levels->currentRow(), 4);
    // The copy keeps the name, which the teacher changes before leaving.
    QCOMPARE(levels->currentText(), QStringLiteral("Coda"));
    // The copy is written at once, even with a name that occurs twice. The name check comes when
    // the level is left.
    QCOMPARE(storedNames(ownSyllabus, m_topic).value(4), QStringLiteral("Coda"));
    // Has to happen before the next click: leaving the copy while it is still called Coda would be
    // refused as a duplicate.
    typeIntoLineEdit(name, QStringLiteral("Coda again"));
    const QString copyName = QStringLiteral("Coda again");

    clickListRow(levels, 0);
    // The click on row 0 has left the renamed copy, so it is on file when Intro moves from
    // position 1 to 2.
    click(*page, "btnMoveDownLevel");
    inStep({QStringLiteral("Middle"), QStringLiteral("Intro"), QStringLiteral("Coda"),
            QStringLiteral("Final"), copyName});
    QCOMPARE(levels->currentText(), QStringLiteral("Intro"));

    // Deleting asks with No as the default and selects the row below.
    m_boxes->setAnswers({QMessageBox::Yes});
    click(*page, "btnDeleteLevel");
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    QVERIFY(m_boxes->last().text.startsWith(
        QStringLiteral("Are you sure you wish to delete this level?\n\nIntro\n\n")));
    // Deleting position 2 leaves 1, 3, 4 and 5, so the levels behind it must be renumbered to 1 to
    // 4 for this check to pass.
    inStep({QStringLiteral("Middle"), QStringLiteral("Coda"), QStringLiteral("Final"), copyName});
    QCOMPARE(levels->currentText(), QStringLiteral("Coda"));

    // The last one down and the first one up do nothing.
    clickListRow(levels, 3);
    QVERIFY(!child<QToolButton>(*page, "btnMoveDownLevel")->isEnabled());
    // Calls the slot directly, past the disabled button, to show that the slot itself also stops
    // at the ends. The true result merely says that the slot was found and called.
    QVERIFY(QMetaObject::invokeMethod(page->entriesPage(), "on_btnMoveDownLevel_clicked"));
    clickListRow(levels, 0);
    QVERIFY(QMetaObject::invokeMethod(page->entriesPage(), "on_btnMoveUpLevel_clicked"));
    inStep({QStringLiteral("Middle"), QStringLiteral("Coda"), QStringLiteral("Final"), copyName});
    QCOMPARE(m_boxes->count(), 1);
}

// The rows vary what is typed into the level Intro and how it is left; the other names in the
// topic are Middle and Final.
void TestSyllabusEntriesPage::refusedDetailsKeepTheLevel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveByTopic");
    QTest::addColumn<QString>("message");
    const QString duplicate = QStringLiteral(
        "You cannot have two levels with the same Name in the same topic of a syllabus");
    // Names are compared without regard to case, so middle collides with Middle.
    QTest::newRow("other case") << QStringLiteral("middle") << false << duplicate;
    // Blanks around a name do not count, so this equals Final; three blanks in the next row leave
    // no name at all.
    QTest::newRow("blanks around") << QStringLiteral("  Final ") << false << duplicate;
    QTest::newRow("blank") << QStringLiteral("   ") << false
                           << QStringLiteral("Each level must have a name!");
    // The same refusal on the other way out, through the topic list, where two lists have to go
    // back to where they were.
    QTest::newRow("other case, by topic") << QStringLiteral("MIDDLE") << true << duplicate;
}

void TestSyllabusEntriesPage::refusedDetailsKeepTheLevel()
{
    QFETCH(QString, typed);
    QFETCH(bool, leaveByTopic);
    QFETCH(QString, message);
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    selectTopic(*page, m_topic);
    auto *levels = child<TListWidget>(*page, "levelList");
    auto *topics = child<TListWidget>(*page, "topicList");
    auto *name = child<QLineEdit>(*page, "edtLevelName");
    typeIntoLineEdit(name, typed);
    // A second change beside the name shows that a refusal holds back all details of the level and
    // not the name alone.
    clickIndicator(child<QCheckBox>(*page, "cbLevelTestOnly"));

    if (leaveByTopic)
        clickListRow(topics, topics->rowOfValue(m_otherTopic));
    else
        clickListRow(levels, 2);
    // Comparing the whole list also proves that the teacher is told once and not again when the
    // selection goes back.
    QCOMPARE(m_boxes->texts(), QStringList{message});
    // The teacher is back on the level with what they typed, and the record
    // holds none of it.
    QTRY_COMPARE(topics->currentValue(0), m_topic);
    QTRY_COMPARE(levels->currentRow(), 0);
    QCOMPARE(name->text(), typed);
    QVERIFY(child<QCheckBox>(*page, "cbLevelTestOnly")->isChecked());
    // Reads the session's own record and not the form: the name is still Intro and the level is
    // not marked as modified, so a later save would have nothing to write for it.
    const TLevel *level = m_seed->session().syllabi()->findSyllabus(ownSyllabus)
                              ->findTopic(m_topic)
                              ->at(0);
    QCOMPARE(level->levelName, QStringLiteral("Intro"));
    QVERIFY(!level->testOnly);
    QVERIFY(!level->modified);

    // Put right, the level is stored and written with the next leave.
    typeIntoLineEdit(name, QStringLiteral("Prelude"));
    clickListRow(levels, 1);
    // Still the one box from the refusal, so the corrected level went through without a question.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(levels->currentRow(), 1);
    QCOMPARE(storedNames(ownSyllabus, m_topic),
             (QStringList{QStringLiteral("Prelude"), QStringLiteral("Middle"),
                          QStringLiteral("Final")}));
    // firstLevelNum is Intro, now Prelude. The mark set before the refusal was kept in the form
    // and reaches the table here.
    QCOMPARE(value(QStringLiteral("select TEST_ONLY from G_LEVEL where LEVEL_DEF_NUM = %1")
                       .arg(firstLevelNum))
                 .toInt(),
             1);
}

void TestSyllabusEntriesPage::unchangedDescriptionKeepsItsMarkup()
{
    const QString markup = QStringLiteral("Clap each [[duration=4]] you hear.");
    // Puts the markup into the table before the page is built. An empty text from exec is what
    // counts as success.
    QCOMPARE(m_seed->main().exec(QStringLiteral("update G_LEVEL set LEVEL_DESC = '%1' where "
                                                "LEVEL_DEF_NUM = %2")
                                     .arg(markup)
                                     .arg(firstLevelNum)),
             QString());
    // The applications of one topic family show durations by name.
    TProgramSettings::instance()->setApplication(1);
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    selectTopic(*page, m_topic);
    auto *levels = child<TListWidget>(*page, "levelList");
    auto *memo = child<TTextEdit>(*page, "levelMemo");
    // The memo shows the duration in words, so its text differs from the stored one. Writing the
    // memo back unasked would lose the markup.
    QVERIFY(!memo->toPlainText().contains(QStringLiteral("[[")));
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Clap each ")));
    const QString descriptionOf =
        QStringLiteral("select LEVEL_DESC from G_LEVEL where LEVEL_DEF_NUM = %1").arg(firstLevelNum);

    // Another change of the level is written; the description keeps its
    // markup.
    clickIndicator(child<QCheckBox>(*page, "cbLevelTestOnly"));
    clickListRow(levels, 1);
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(value(descriptionOf).toString(), markup);
    QCOMPARE(value(QStringLiteral("select TEST_ONLY from G_LEVEL where LEVEL_DEF_NUM = %1")
                       .arg(firstLevelNum))
                 .toInt(),
             1);

    // Edited, the description is stored as shown.
    clickListRow(levels, 0);
    memo->setFocus();
    // Moves the cursor to the end, so the typed text is added behind the shown description and
    // replaces none of it.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral(" Twice."));
    // Read before the level is left. This text has the duration in words, and after an edit that
    // is what the table must hold in place of the markup.
    const QString edited = memo->toPlainText();
    clickListRow(levels, 1);
    QCOMPARE(value(descriptionOf).toString(), edited);
    QCOMPARE(m_boxes->count(), 0);
}

void TestSyllabusEntriesPage::anotherSyllabusWritesTheLevelsLeft()
{
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    selectTopic(*page, m_topic);
    typeIntoLineEdit(child<QLineEdit>(*page, "edtLevelName"), QStringLiteral("Prelude"));
    auto *syllabi = child<TListWidget>(*page, "syllabusList");
    // Set up before the click, though the signal is expected after it.
    QSignalSpy saved(&m_seed->session(), &TAppSession::syllabiReloaded);
    clickListRow(syllabi, syllabi->rowOfValue(standardSyllabus));
    QCOMPARE(syllabi->currentValue(0), standardSyllabus);
    // The typed name was written by the change of syllabus alone, with no save asked for.
    QCOMPARE(storedNames(ownSyllabus, m_topic).value(0), QStringLiteral("Prelude"));
    // The pages that list syllabi hear of the save once the click is done.
    QVERIFY(saved.wait());

    // A refused name keeps the syllabus and the level.
    clickListRow(syllabi, syllabi->rowOfValue(ownSyllabus));
    selectTopic(*page, m_topic);
    // Collides with Final, which differs in case alone, so leaving for another syllabus must be
    // refused.
    typeIntoLineEdit(child<QLineEdit>(*page, "edtLevelName"), QStringLiteral("FINAL"));
    clickListRow(syllabi, syllabi->rowOfValue(standardSyllabus));
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("You cannot have two levels with the same Name in the "
                                        "same topic of a syllabus")});
    // The selection may come back through the event loop, so the check waits for it. The form must
    // then still show the refused name.
    QTRY_COMPARE(syllabi->currentValue(0), ownSyllabus);
    QCOMPARE(child<QLineEdit>(*page, "edtLevelName")->text(), QStringLiteral("FINAL"));
    // The table keeps the name from the first half of the test; nothing of FINAL has reached it.
    QCOMPARE(storedNames(ownSyllabus, m_topic).value(0), QStringLiteral("Prelude"));
}

// Two different reasons for being read-only, the built-in syllabus and the locked import, must
// lead to the same state of the page.
void TestSyllabusEntriesPage::readOnlySyllabusShowsItsLevels_data()
{
    QTest::addColumn<int>("syllabusNum");
    QTest::newRow("built-in") << standardSyllabus;
    QTest::newRow("locked import") << lockedSyllabus;
}

void TestSyllabusEntriesPage::readOnlySyllabusShowsItsLevels()
{
    QFETCH(int, syllabusNum);
    const auto page = makePage(syllabusNum);
    QVERIFY(page);
    selectTopic(*page, m_topic);
    auto *levels = child<TListWidget>(*page, "levelList");
    QVERIFY(levels->count() > 0);
    for (const char *name : {"edtLevelName", "levelMemo", "cbLevelTestOnly", "btnInsertLevel",
                             "btnDeleteLevel", "btnCopyLevel", "btnMoveUpLevel",
                             "btnMoveDownLevel"})
        QVERIFY2(!child<QWidget>(*page, name)->isEnabled(), name);
    // Looking at a level stays possible, and the action below is worded as viewing instead of
    // editing.
    QVERIFY(child<QToolButton>(*page, "btnEditLevel")->isEnabled());
    QCOMPARE(child<QAction>(*page, "actionEditLibraryQuestions")->text(),
             QStringLiteral("View selected questions..."));

    const QString count =
        QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1").arg(syllabusNum);
    // The number of levels in the built-in syllabus depends on the seed, so it is counted before
    // the slots are called instead of being written here.
    const int before = value(count).toInt();
    // The buttons are disabled, so the slots are called directly to show that they refuse by
    // themselves. No box may appear either, which means the delete slot returns before it asks.
    for (const char *slot : {"on_btnInsertLevel_clicked", "on_btnCopyLevel_clicked",
                             "on_btnDeleteLevel_clicked"})
        QVERIFY(QMetaObject::invokeMethod(page->entriesPage(), slot));
    QCOMPARE(value(count).toInt(), before);
    QCOMPARE(m_boxes->count(), 0);
}

void TestSyllabusEntriesPage::unregisteredTopicIsReadOnly()
{
    // A topic row that no topic class of the program runs.
    constexpr int oldTopic = 9901;
    // The row goes straight into the table; an empty text from exec stands for success.
    QCOMPARE(m_seed->main().exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, "
                                                "CUSTOM_TOPIC) values (%1, 'Old topic', 0)")
                                     .arg(oldTopic)),
             QString());
    // Listed in a group of the administration, as every topic is.
    const int group =
        value(QStringLiteral("select min(GROUP_NUM) from G_GROUPS where APP_NUM = 0")).toInt();
    // Uses the lowest group of application 0, whichever that is in the seed, so that the topic
    // gets a place in the page's topic list.
    QCOMPARE(m_seed->main().exec(QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, "
                                                "TOPIC_NUM, TOPIC_INDEX) values (0, %1, %2, 999)")
                                     .arg(group)
                                     .arg(oldTopic)),
             QString());
    // Gives the topic a level, so there is something to show and something that must survive.
    writeLevel(ownSyllabus, oldTopic, 1, QStringLiteral("Kept"));
    TTaskResult result;
    // Loaded a second time, because init loaded the topics before this row existed.
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 3, false),
             qPrintable(result.fullText()));
    // Makes sure the test means what it says: if a topic class were registered under this number,
    // it would stop here.
    QVERIFY(!m_seed->session().topicManager()->registeredTopic(oldTopic));
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    selectTopic(*page, oldTopic);
    QCOMPARE(child<TListWidget>(*page, "levelList")->currentText(), QStringLiteral("Kept"));
    QCOMPARE(child<QLabel>(*page, "useContentValueLabel")->text(),
             QStringLiteral("Topic has not been registered - cannot edit it."));
    for (const char *name : {"edtLevelName", "levelMemo", "btnInsertLevel", "btnDeleteLevel",
                             "btnCopyLevel"})
        QVERIFY2(!child<QWidget>(*page, name)->isEnabled(), name);
    // The disabled button is passed by; the slot must leave the single level Kept as it is.
    QVERIFY(QMetaObject::invokeMethod(page->entriesPage(), "on_btnInsertLevel_clicked"));
    QCOMPARE(storedNames(ownSyllabus, oldTopic), QStringList{QStringLiteral("Kept")});

    // The registered topics stay editable.
    selectTopic(*page, m_topic);
    QVERIFY(child<QWidget>(*page, "btnInsertLevel")->isEnabled());
    QCOMPARE(child<QLabel>(*page, "useContentValueLabel")->text(),
             QStringLiteral("Generated questions only"));
    QCOMPARE(m_boxes->count(), 0);
}

void TestSyllabusEntriesPage::pictureOnScreen()
{
    // QSKIP ends the function here on other platforms, so nothing below runs offscreen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the page, so the style is in force when the widgets are made and outlives
    // them.
    const StyleSheetInForce style;
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    // Smaller than the 1400 by 800 of makePage, so less room is left for the texts that are
    // measured.
    page->resize(1280, 760);
    selectTopic(*page, m_topic);
    clickListRow(child<TListWidget>(*page, "levelList"), 1);
    child<TTextEdit>(*page, "levelMemo")
        ->setPlainText(QStringLiteral("Intervals within the octave, heard melodically."));
    // Lets the pending resize, layout and paint events be handled before sizes are measured and
    // the picture is taken.
    QCoreApplication::processEvents();
    QList<const QWidget *> shownParts{child<QWidget>(*page, "labelSyllabusTopics"),
                                      child<QWidget>(*page, "labelSyllabusLevels"),
                                      child<QWidget>(*page, "labelLevelDetails"),
                                      child<QWidget>(*page, "useContentPercentage")};
    // Adds the text widgets found on the page to the four named ones, so that new labels are
    // measured without being listed here.
    shownParts << shownTextWidgets(page.get());
    // The result names a widget that is cut off; an empty text means that none of them is.
    QCOMPARE(widgetNotShownWhole(shownParts), QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("syllabusentriespage")));
    QCOMPARE(m_boxes->count(), 0);
}

KORVEL_TEST_MAIN(TestSyllabusEntriesPage)
#include "tst_syllabusentriespage.moc"

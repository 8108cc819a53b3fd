#include "admin/adminformgeneric.h"
#include "admin/courses/courseentriespage.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "student/lessonviewer.h"
#include "support/messageboxrecorder.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// The course entries page in the window the main window shows it in: the
// course's name in the caption and the entry buttons in the title row.
class TestCourseEntriesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowIsTitledWithTheCourse_data();
    void windowIsTitledWithTheCourse();
    void unknownCourseGetsABareWindow();
    void sequenceKeepsNumbersWithoutGaps();
    void testShowsMarkSharesAndTotals_data();
    void testShowsMarkSharesAndTotals();
    void storedResultsRefuseSequenceChanges();
    void builtInCourseOpensReadOnly();
    void libraryChangesRereadEntriesWithQuestions();
    void insertTakesTheCurrentDrillsTopic();
    void copyIsSavedAtOnceWithItsDrill();
    void runPreviewsOrStartsTheEntry();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    QString exec(const QString &sql) const { return m_seed->main().exec(sql); }
    void addCourse(int courseNum, int type, const QString &name, bool canDelete = true);
    void addEntry(int courseNum, int entryNum, int type, const QString &title);
    void addDrill(int courseNum, int entryNum, int questions, int marksPerQuestion);
    QStringList storedTitles(int courseNum) const;

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

namespace {

constexpr int schoolCourseNum = 1000001;
constexpr int schoolTestNum = 1000002;
constexpr int builtInCourseNum = 5001;

QStringList rowTexts(const QTreeWidget &tree, int column)
{
    QStringList texts;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        texts << tree.topLevelItem(row)->text(column);
    return texts;
}

template <typename T>
T *child(const QObject &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no child %s", name);
    return found;
}

void clickRow(QTreeWidget *tree, int row)
{
    const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

QStringList titleRowNames(const TAdminFormGeneric &form)
{
    const auto *label = form.findChild<QLabel *>(QStringLiteral("windowCaption"));
    QLayout *row = label->parentWidget()->layout()->itemAt(0)->layout();
    QStringList names;
    for (int i = 0; i < row->count(); ++i) {
        QWidget *widget = row->itemAt(i)->widget();
        names << (widget ? widget->objectName() : QStringLiteral("spacer"));
    }
    return names;
}

} // namespace

void TestCourseEntriesPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestCourseEntriesPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseEntriesPage::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QVERIFY(m_seed->main()
                .exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                     "COURSE_NAME) values (%1, 0, 1, 'Our course')")
                          .arg(schoolCourseNum))
                .isEmpty());
    QVERIFY(m_seed->session().reloadCourses(true));
    QVERIFY(m_seed->session().reloadSyllabi(true));
    // The seed leaves the built-in topics' names to the translations.
    for (const QSharedPointer<TTopic> &topic : m_seed->session().topicManager()->topics()) {
        if (topic->topicName.isEmpty())
            topic->topicName = QStringLiteral("Topic %1").arg(topic->topicNum);
    }
    QVERIFY(m_seed->session().courses()->findCourse(schoolCourseNum) != nullptr);
}

void TestCourseEntriesPage::cleanup()
{
    m_seed.reset();
}

void TestCourseEntriesPage::windowIsTitledWithTheCourse_data()
{
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<QString>("helpPath");
    QTest::newRow("internal courses") << 22 << QString();
    QTest::newRow("courses") << 23 << QStringLiteral("/admin/course_entries.html");
    QTest::newRow("tests") << 24 << QStringLiteral("/admin/test_entries.html");
}

void TestCourseEntriesPage::windowIsTitledWithTheCourse()
{
    QFETCH(int, adminKey);
    QFETCH(QString, helpPath);
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        adminKey, &m_seed->session(), &parent, schoolCourseNum));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QVERIFY(page != nullptr);
    QCOMPARE(page->courseNum(), schoolCourseNum);
    QCOMPARE(page->course()->COURSE_NAME, QStringLiteral("Our course"));
    QCOMPARE(page->helpPath(), helpPath);
    QCOMPARE(form->adminKey(), adminKey);
    QCOMPARE(form->owner(), &m_seed->session());
    QCOMPARE(form->parentWidget(), &parent);
    QVERIFY(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->caption(), QStringLiteral("Entries - Our course"));
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    QCOMPARE(titleRowNames(*form),
             (QStringList{QStringLiteral("windowCaption"), QStringLiteral("spacer"),
                          QStringLiteral("btnInsertEntry"), QStringLiteral("btnDeleteEntry"),
                          QStringLiteral("btnUpEntry"), QStringLiteral("btnDownEntry"),
                          QStringLiteral("btnCopyEntry"), QStringLiteral("btnRunEntry"),
                          QStringLiteral("btnHelp")}));
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(form->preferredSize(), QSize(qMax(1000, screenWidth / 3), 10000));
}

void TestCourseEntriesPage::unknownCourseGetsABareWindow()
{
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(
        TCourseEntriesPage::createEntriesForm(23, &m_seed->session(), &parent, 999));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QVERIFY(page->course() == nullptr);
    QVERIFY(form->caption().isEmpty());
    QCOMPARE(titleRowNames(*form),
             (QStringList{QStringLiteral("windowCaption"), QStringLiteral("spacer"),
                          QStringLiteral("btnHelp")}));
    QCOMPARE(form->preferredSize(), QSize(-1, -1));
    QVERIFY(form->close());
}

void TestCourseEntriesPage::addCourse(int courseNum, int type, const QString &name,
                                      bool canDelete)
{
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                 "COURSE_NAME, CAN_DELETE) values (%1, %2, 1, '%3', %4)")
                      .arg(courseNum)
                      .arg(type)
                      .arg(name)
                      .arg(canDelete ? 1 : 0)),
             QString());
}

void TestCourseEntriesPage::addEntry(int courseNum, int entryNum, int type, const QString &title)
{
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                                 "ENTRY_TITLE, ENTRY_TITLE_IS_AUTO) values (%1, %2, %3, '%4', 0)")
                      .arg(courseNum)
                      .arg(entryNum)
                      .arg(type)
                      .arg(title)),
             QString());
}

void TestCourseEntriesPage::addDrill(int courseNum, int entryNum, int questions,
                                     int marksPerQuestion)
{
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                                 "QUESTIONS, MARKS_PER_QUESTION) values (%1, %2, %3, %4)")
                      .arg(courseNum)
                      .arg(entryNum)
                      .arg(questions)
                      .arg(marksPerQuestion)),
             QString());
}

QStringList TestCourseEntriesPage::storedTitles(int courseNum) const
{
    // The titles in entry-number order, each numbered as stored, so that a
    // gap or a doubled number shows.
    QStringList titles;
    const int count = m_seed->value(QStringLiteral("select count(*) from G_COURSE_ENTRY where "
                                                   "COURSE_NUM = %1")
                                        .arg(courseNum))
                          .toInt();
    for (int num = 1; num <= count; ++num)
        titles << m_seed
                      ->value(QStringLiteral("select ENTRY_TITLE from G_COURSE_ENTRY where "
                                             "COURSE_NUM = %1 and ENTRY_NUM = %2")
                                  .arg(courseNum)
                                  .arg(num))
                      .toString();
    return titles;
}

void TestCourseEntriesPage::sequenceKeepsNumbersWithoutGaps()
{
    for (int num = 1; num <= 3; ++num)
        addEntry(schoolCourseNum, num, 3, QStringLiteral("Text %1").arg(num));
    QSignalSpy changed(&m_seed->session(), &TAppSession::courseEntriesChanged);
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    form->show();
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    QCOMPARE(rowTexts(*tree, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(rowTexts(*tree, 1), (QStringList{"Text 1", "Text 2", "Text 3"}));
    QVERIFY(!child<QWidget>(*form, "entrySummary")->isVisible());
    QVERIFY(!child<QToolButton>(*form, "btnUpEntry")->isEnabled());

    QTest::mouseClick(child<QToolButton>(*form, "btnInsertEntry"), Qt::LeftButton);
    QCOMPARE(rowTexts(*tree, 0), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("< NEW ENTRY >"));
    // The inserted entry is written when the user leaves it.
    clickRow(tree, 1);
    QCOMPARE(storedTitles(schoolCourseNum),
             (QStringList{"Text 1", "Text 2", "Text 3", "< NEW ENTRY >"}));
    QVERIFY(!changed.isEmpty());

    QVERIFY(child<QToolButton>(*form, "btnUpEntry")->isEnabled());
    QTest::mouseClick(child<QToolButton>(*form, "btnUpEntry"), Qt::LeftButton);
    QCOMPARE(storedTitles(schoolCourseNum),
             (QStringList{"Text 2", "Text 1", "Text 3", "< NEW ENTRY >"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 2"));
    QVERIFY(!child<QToolButton>(*form, "btnUpEntry")->isEnabled());
    QTest::mouseClick(child<QToolButton>(*form, "btnDownEntry"), Qt::LeftButton);
    QCOMPARE(rowTexts(*tree, 1), (QStringList{"Text 1", "Text 2", "Text 3", "< NEW ENTRY >"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 2"));

    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No, QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(*form, "btnDeleteEntry"), Qt::LeftButton);
    QCOMPARE(storedTitles(schoolCourseNum).size(), 4);
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QTest::mouseClick(child<QToolButton>(*form, "btnDeleteEntry"), Qt::LeftButton);
    const QString deleteQuestion = QStringLiteral(
        "Are you sure you wish to delete entry #2?\n\nAll results that exist for this entry "
        "will be lost if you proceed!");
    QCOMPARE(boxes.texts(), (QStringList{deleteQuestion, deleteQuestion}));
    QCOMPARE(storedTitles(schoolCourseNum), (QStringList{"Text 1", "Text 3", "< NEW ENTRY >"}));
    QCOMPARE(rowTexts(*tree, 0), (QStringList{"1", "2", "3"}));
    // The following entry took the deleted one's number.
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 3"));

    // Deleting the last entry selects the one before it.
    clickRow(tree, 2);
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(*form, "btnDeleteEntry"), Qt::LeftButton);
    QCOMPARE(rowTexts(*tree, 1), (QStringList{"Text 1", "Text 3"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 3"));
    QVERIFY(form->close());
}

void TestCourseEntriesPage::testShowsMarkSharesAndTotals_data()
{
    QTest::addColumn<int>("firstMarks");
    QTest::addColumn<int>("secondMarks");
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QString>("totalMarks");
    QTest::newRow("10 and 30 marks") << 1 << 3 << QStringList{"25.00", "75.00"}
                                     << QStringLiteral("40");
    QTest::newRow("one without marks") << 1 << 0 << QStringList{"100.00", "0.00"}
                                       << QStringLiteral("10");
    // Stored zero marks leave nothing to divide by.
    QTest::newRow("no marks at all") << 0 << 0 << QStringList{"-", "-"} << QStringLiteral("0");
}

void TestCourseEntriesPage::testShowsMarkSharesAndTotals()
{
    QFETCH(int, firstMarks);
    QFETCH(int, secondMarks);
    QFETCH(QStringList, shares);
    QFETCH(QString, totalMarks);
    addCourse(schoolTestNum, 1, QStringLiteral("Our test"));
    addEntry(schoolTestNum, 1, 0, QStringLiteral("Intervals"));
    addDrill(schoolTestNum, 1, 10, firstMarks);
    addEntry(schoolTestNum, 2, 4, QStringLiteral("Listening"));
    addDrill(schoolTestNum, 2, 10, secondMarks);
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 300 where "
                                 "COURSE_NUM = %1 and ENTRY_NUM = 2")
                      .arg(schoolTestNum)),
             QString());
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        24, &m_seed->session(), &parent, schoolTestNum));
    form->show();
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    QCOMPARE(tree->columnCount(), 8);
    QCOMPARE(tree->headerItem()->text(5), QStringLiteral("%"));
    QCOMPARE(rowTexts(*tree, 5), shares);
    QCOMPARE(rowTexts(*tree, 0),
             (QStringList{"< NEW ENTRY >", "Library - Listening"}));
    QCOMPARE(rowTexts(*tree, 7), (QStringList{"", "5"}));
    auto *summary = child<QTreeWidget>(*form, "entrySummary");
    QVERIFY(summary->isVisible());
    QCOMPARE(summary->headerItem()->text(0), QStringLiteral("Totals"));
    QCOMPARE(summary->headerItem()->text(3), QStringLiteral("20"));
    QCOMPARE(summary->headerItem()->text(4), totalMarks);
    QCOMPARE(summary->headerItem()->text(7), QStringLiteral("5"));
    QCOMPARE(m_seed->session().courses()->findCourse(schoolTestNum)->totalEntryTime, 300);
}

void TestCourseEntriesPage::storedResultsRefuseSequenceChanges()
{
    addEntry(schoolCourseNum, 1, 3, QStringLiteral("Welcome"));
    // Only drill and test entries keep results.
    addEntry(schoolCourseNum, 2, 0, QStringLiteral("Goodbye"));
    addDrill(schoolCourseNum, 2, 5, 1);
    for (const QString &sql :
         {QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000010, 'ANNA')"),
          QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                         "values (1, 1000010, %1)")
              .arg(schoolCourseNum),
          QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                         "ENTRY_NUM, ENTRY_ATTEMPT_NUM) values (1, 1, 2, 1)")})
        QCOMPARE(exec(sql), QString());
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    form->show();
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    for (const char *name : {"btnInsertEntry", "btnDeleteEntry", "btnUpEntry", "btnDownEntry",
                             "btnCopyEntry"})
        QVERIFY2(!child<QToolButton>(*form, name)->isEnabled(), name);
    QVERIFY(child<QToolButton>(*form, "btnRunEntry")->isEnabled());
    QVERIFY(!child<QLabel>(*form, "entryHasResults")->isVisible());
    clickRow(tree, 1);
    QVERIFY(child<QLabel>(*form, "entryHasResults")->isVisible());

    // A move asked for anyway is refused with the reason.
    TMessageBoxRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(form->page(), "on_btnUpEntry_clicked"));
    QCOMPARE(boxes.texts(),
             QStringList{"This course already has results stored against it!\n\nYou will need "
                         "to clear the results before you can change the sequence of entries."});
    QCOMPARE(storedTitles(schoolCourseNum), (QStringList{"Welcome", "Goodbye"}));

    // Once the results are cleared elsewhere the sequence is free again,
    // with the same entry selected.
    QCOMPARE(exec(QStringLiteral("delete from G_COURSE_RESULT")), QString());
    emit m_seed->session().someResultsCleared();
    QVERIFY(child<QToolButton>(*form, "btnUpEntry")->isEnabled());
    QVERIFY(!child<QLabel>(*form, "entryHasResults")->isVisible());
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Goodbye"));
    QTest::mouseClick(child<QToolButton>(*form, "btnUpEntry"), Qt::LeftButton);
    QCOMPARE(storedTitles(schoolCourseNum), (QStringList{"Goodbye", "Welcome"}));
}

void TestCourseEntriesPage::libraryChangesRereadEntriesWithQuestions()
{
    addEntry(schoolCourseNum, 1, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 1, 5, 1);
    // Entries keep only the questions the library holds.
    TContentQuestionList::library()->append(new TContentQuestion(101));
    const auto emptyLibrary = qScopeGuard([] { TContentQuestionList::library()->clear(); });
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    const QString retitle = QStringLiteral("update G_COURSE_ENTRY set ENTRY_TITLE = '%2' where "
                                           "COURSE_NUM = %1")
                                .arg(schoolCourseNum);

    // Without library questions chosen a change of the library reads nothing.
    QCOMPARE(exec(retitle.arg(QStringLiteral("Changed"))), QString());
    emit m_seed->session().questionsChanged(101);
    QCOMPARE(rowTexts(*tree, 1), QStringList{"Listening"});

    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (%1, 1, 1, 101)")
                      .arg(schoolCourseNum)),
             QString());
    emit m_seed->session().someResultsCleared();
    QCOMPARE(exec(retitle.arg(QStringLiteral("Changed again"))), QString());
    emit m_seed->session().questionsChanged(101);
    QCOMPARE(rowTexts(*tree, 1), QStringList{"Changed again"});
}

void TestCourseEntriesPage::insertTakesTheCurrentDrillsTopic()
{
    const QVariant level = m_seed->value(
        QStringLiteral("select first 1 LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 202"));
    QVERIFY(level.isValid());
    addEntry(schoolCourseNum, 1, 0, QStringLiteral("Intervals"));
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                                 "LEVEL_DEF_NUM) values (%1, 1, %2)")
                      .arg(schoolCourseNum)
                      .arg(level.toInt())),
             QString());
    const auto topic = findTopic(m_seed->session().topicManager()->topics(), 202);
    QVERIFY(topic);
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QTest::mouseClick(child<QToolButton>(*form, "btnInsertEntry"), Qt::LeftButton);
    QCOMPARE(page->entryList().size(), 2);
    const TCourseEntry *inserted = page->entryList().at(1);
    QCOMPARE(inserted->ENTRY_NUM, 2);
    QCOMPARE(inserted->entryType(), int(LevelDrillEntry));
    QCOMPARE(inserted->ENTRY_TITLE, topic->topicName);
    QCOMPARE(inserted->drill()->topicNum, 202);
    QVERIFY(inserted->drill()->syllabusNum > 0);
    QCOMPARE(inserted->drill()->syllabusNum, page->entryList().at(0)->drill()->syllabusNum);
    QCOMPARE(inserted->drill()->MARKS_PER_QUESTION, topic->defaultMarks);
}

void TestCourseEntriesPage::builtInCourseOpensReadOnly()
{
    addCourse(builtInCourseNum, 0, QStringLiteral("Built in"), false);
    addEntry(builtInCourseNum, 1, 3, QStringLiteral("Welcome"));
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, builtInCourseNum));
    QCOMPARE(rowTexts(*child<QTreeWidget>(*form, "entryTree"), 1), QStringList{"Welcome"});
    QVERIFY(!child<QToolButton>(*form, "btnInsertEntry")->isEnabled());
    QVERIFY(!child<QToolButton>(*form, "btnDeleteEntry")->isEnabled());
    QVERIFY(child<QToolButton>(*form, "btnRunEntry")->isEnabled());
}

void TestCourseEntriesPage::copyIsSavedAtOnceWithItsDrill()
{
    addCourse(schoolTestNum, 1, QStringLiteral("Our test"));
    addEntry(schoolTestNum, 1, 0, QStringLiteral("Intervals"));
    addDrill(schoolTestNum, 1, 7, 2);
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        24, &m_seed->session(), &parent, schoolTestNum));
    form->show();
    QTest::mouseClick(child<QToolButton>(*form, "btnCopyEntry"), Qt::LeftButton);
    QCOMPARE(storedTitles(schoolTestNum), (QStringList{"Intervals", "Intervals"}));
    QCOMPARE(m_seed->value(QStringLiteral("select QUESTIONS * 10 + MARKS_PER_QUESTION from "
                                          "G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 and "
                                          "ENTRY_NUM = 2")
                               .arg(schoolTestNum))
                 .toInt(),
             72);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    QCOMPARE(tree->indexOfTopLevelItem(tree->currentItem()), 1);
    QCOMPARE(rowTexts(*tree, 5), (QStringList{"50.00", "50.00"}));
}

void TestCourseEntriesPage::runPreviewsOrStartsTheEntry()
{
    addEntry(schoolCourseNum, 1, 3, QStringLiteral("Welcome"));
    addEntry(schoolCourseNum, 2, 0, QStringLiteral("Intervals"));
    addDrill(schoolCourseNum, 2, 5, 1);
    addEntry(schoolCourseNum, 3, 1, QStringLiteral("Gone"));
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set LESSON_NUM = 987654 where "
                                 "COURSE_NUM = %1 and ENTRY_NUM = 3")
                      .arg(schoolCourseNum)),
             QString());
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    form->show();
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    auto *run = child<QToolButton>(*form, "btnRunEntry");

    // A display text is previewed; a second preview replaces the first.
    QTest::mouseClick(run, Qt::LeftButton);
    QTest::mouseClick(run, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TLessonViewer *> viewers = page->findChildren<TLessonViewer *>();
    QCOMPARE(viewers.size(), 1);
    QVERIFY(viewers.first()->isVisible());
    viewers.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page->findChildren<TLessonViewer *>().isEmpty());

    // A drill is run by the main window.
    QSignalSpy asked(page, &TAdminPage::showAdmin);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    clickRow(tree, 1);
    QTest::mouseClick(run, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().at(0).toInt(), 48);
    QCOMPARE(asked.first().at(1).toULongLong(),
             reinterpret_cast<qulonglong>(page->entryList().at(1)));
    QCOMPARE(asked.first().at(2).toInt(), 0);

    // A lesson the catalogue lacks is reported.
    TMessageBoxRecorder boxes;
    clickRow(tree, 2);
    QTest::mouseClick(run, Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{"Unable to view lesson"});
    QVERIFY(boxes.last().detail.contains("Unable to find lesson with number 987654."));
    QVERIFY(page->findChildren<TLessonViewer *>().isEmpty());
}

void TestCourseEntriesPage::pictureOnScreen_data()
{
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<int>("courseType");
    QTest::addColumn<QString>("name");
    QTest::newRow("course") << 23 << 0 << QStringLiteral("courseentriespage-course");
    QTest::newRow("test") << 24 << 1 << QStringLiteral("courseentriespage-test");
}

void TestCourseEntriesPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, adminKey);
    QFETCH(int, courseType);
    QFETCH(QString, name);
    const StyleSheetInForce style;
    addCourse(schoolTestNum, courseType, QStringLiteral("Ear training, first term"));
    if (courseType == 0)
        addEntry(schoolTestNum, 1, 3, QStringLiteral("Welcome to the course"));
    addEntry(schoolTestNum, 2 - courseType, 0, QStringLiteral("Intervals"));
    addDrill(schoolTestNum, 2 - courseType, 10, 2);
    addEntry(schoolTestNum, 3 - courseType, 4, QStringLiteral("Listening to cadences"));
    addDrill(schoolTestNum, 3 - courseType, 5, 4);
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        adminKey, &m_seed->session(), &parent, schoolTestNum));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(1000, 480);
    QCoreApplication::processEvents();
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form.get())), QString());
    // The totals stay under the columns they add up.
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    auto *summary = child<QTreeWidget>(*form, "entrySummary");
    if (courseType == 1) {
        for (int column = 0; column < tree->columnCount(); ++column)
            QCOMPARE(summary->header()->sectionSize(column), tree->header()->sectionSize(column));
    }
    QVERIFY(saveScreenshot(form.get(), name));
}

KORVEL_TEST_MAIN(TestCourseEntriesPage)
#include "tst_courseentriespage.moc"

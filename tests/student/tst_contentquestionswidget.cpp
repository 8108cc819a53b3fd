/*
 * Checks the tree that lists content questions by type icon, lock, text and ratings. initTestCase
 * writes the fixture questions into a seed database by SQL, ties one of them to a course result,
 * and reads questions and usage into the library list shared by the process. The tests leave that
 * library unchanged, and each fills a tree of its own with pairs of number and text. The tree
 * takes the text from the pair and the other cells from the library by number, so a number the
 * library lacks still gets a row. cleanupTestCase empties the library and puts the settings back.
 */
#include "core/base/inttext.h"
#include "core/base/taskresult.h"
#include "core/buttonimages.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentquestionlist.h"
#include "data/settings/programsettings.h"
#include "student/contentquestionswidget.h"
#include "support/seeddatabase.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "support/widgetpicture.h"
#include "widgets/itemviewsupport.h"

#include <QEvent>
#include <QHeaderView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

class TestContentQuestionsWidget : public QObject
{
    Q_OBJECT

private slots:
    // The library is built once here and not before each test, so a test that changed it would
    // affect those after it.
    void initTestCase();
    void cleanupTestCase();
    void rowsShowTheLibraryQuestions_data();
    void rowsShowTheLibraryQuestions();
    void hiddenLockColumnSetsNoLocks();
    void headersAndViewSettings_data();
    void headersAndViewSettings();
    void refillKeepsTheCurrentQuestionAndNoStaleCells();
    void controlAndShiftClicksSelectSeveralRows();
    void narrowingRewrapsTheQuestionTexts();
    void languageChangeTranslatesTheHeaders();
    void pictureOnScreen();

private:
    std::unique_ptr<SeedDatabase> m_seed;
    // A full copy by value, taken before databaseCloud is changed and handed back in
    // cleanupTestCase.
    TProgramSettings m_savedSettings;
};

namespace {

using Column = TContentQuestionsWidget::Column;

// Library questions of the fixture, by number.
const int multipleChoiceNum = 1000001;
// Locked by its own EDITABLE value of 0.
const int lockedTextNum = 1000002;
const int jazzChordsNum = 1000003;
const int figuredChordsNum = 1000004;
const int tappingNum = 1000005;
// Its type 5 leads to no icon; the row is listed all the same.
const int unknownTypeNum = 1000006;
// Has EDITABLE 1 and is locked only by the course result that initTestCase inserts.
const int answeredNum = 1000007;
const int highlightNum = 1000008;
// Must stay out of fixtureQuestions: the refill test needs a number that findQuestion does not
// know.
const int missingNum = 1999999;

// Has to be long enough to take several lines in a narrow column, as two tests measure its row
// height against that of a short text. The tag at its start puts markup into the text too.
const QString longText = QStringLiteral(
    "<b>Listen</b> to the four bars and write down the chords that you hear, one "
    "chord symbol for every bar, then play your answer back to compare it with "
    "the recording before you submit it.");

// Number, type, chord symbol type, editable, text, ratings.
struct FixtureQuestion
{
    int number;
    int type;
    // Tells the two ChordSymbols questions apart: 1 leads to the jazz chords icon, 0 to the
    // figured chords icon.
    int chordSymbolType;
    // Goes into the SQL as it is: 0 locks the question, 1 leaves it editable.
    int editable;
    QString text;
    // One row of C_QUESTION_RATING for each number; an empty list inserts none and leaves the
    // level cell empty.
    QList<int> ratings;
};

// Covers each case the tree treats differently: the question types with their icons, an unknown
// type, both kinds of lock, and from none to five ratings. The order given here is also the row
// order of a tree filled with allNumbers.
QList<FixtureQuestion> fixtureQuestions()
{
    return {
        {multipleChoiceNum, TContentQuestion::MultipleChoice, 0, 1,
         QStringLiteral("Which <i>interval</i>?"), {1, 2}},
        {lockedTextNum, TContentQuestion::TextEntry, 0, 0, QStringLiteral("Name the key"),
         {1, 2, 3}},
        {jazzChordsNum, TContentQuestion::ChordSymbols, 1, 1, longText, {1, 2, 3, 4}},
        {figuredChordsNum, TContentQuestion::ChordSymbols, 0, 1, QStringLiteral("Figure it"), {}},
        {tappingNum, TContentQuestion::Tapping, 0, 1, QStringLiteral("Tap the rhythm"), {5}},
        {unknownTypeNum, 5, 0, 1, QStringLiteral("Of no known type"), {2}},
        {answeredNum, TContentQuestion::EnterNotation, 0, 1, QStringLiteral("Notate it"), {3}},
        {highlightNum, TContentQuestion::Highlight, 0, 1, QStringLiteral("Mark the notes"),
         {1, 2, 3, 4, 5}},
    };
}

// The (number, text) pairs the owners fill the tree with.
QList<TIntText> pairs(const QList<int> &numbers)
{
    // Needs the library that initTestCase reads. A number not found there gets the text "gone", so
    // the tests can see that the question cell shows the pair's text.
    QList<TIntText> list;
    for (int number : numbers) {
        const TContentQuestion *question = TContentQuestionList::library()->findQuestion(number);
        list << TIntText(number, question ? question->questionText : QStringLiteral("gone"));
    }
    return list;
}

QList<int> allNumbers()
{
    QList<int> numbers;
    for (const FixtureQuestion &question : fixtureQuestions())
        numbers << question.number;
    return numbers;
}

// Returns null if no row has the number. A refill reuses rows for other questions, so a pointer
// from here is good only until the next setQuestions.
QTreeWidgetItem *rowOf(const TContentQuestionsWidget &tree, int number)
{
    for (int row = 0; row < tree.topLevelItemCount(); ++row) {
        if (tree.itemValue(tree.topLevelItem(row)) == number)
            return tree.topLevelItem(row);
    }
    return nullptr;
}

// QIcon has no equality operator, so icons are compared as images drawn at one fixed size. A
// missing icon becomes a null image, which equals QImage().
QImage iconImage(const QIcon &icon)
{
    return icon.isNull() ? QImage() : icon.pixmap(20, 20).toImage();
}

// An empty name stands for no icon and gives the same null image as iconImage does for a null
// icon.
QImage buttonImage(const QString &name)
{
    return name.isEmpty() ? QImage() : iconImage(TButtonImages::instance()->icon(name));
}

// The same tip is expected for both reasons for a lock, the question's own value and the course
// result.
const QString lockedTip = QStringLiteral("This question cannot be edited.");

// The context name and source texts have to match those the widget translates, or the English
// stays. The translations for Type and Level are much longer than the English, so that the fixed
// columns have to widen.
const QByteArray germanHeaders = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TContentQuestionsWidget</name>
    <message><source>Type</source><translation>Fragetyp der Aufgabe</translation></message>
    <message><source>Locked</source><translation>Gesperrt</translation></message>
    <message><source>Question</source><translation>Frage</translation></message>
    <message><source>Level</source><translation>Schwierigkeitsstufe</translation></message>
</context>
</TS>
)";

} // namespace

void TestContentQuestionsWidget::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // An empty text means success. Without the clearing, rows already in the library would upset
    // the exact count checked at the end.
    QCOMPARE(m_seed->clearStarterLibrary(), QString());
    // The seed ships no library questions of its own.
    for (const FixtureQuestion &question : fixtureQuestions()) {
        // The first arg fills both places of %1. Quotes in the text are doubled for SQL. A fixture
        // text must not contain a marker such as %3, because the later arg calls would replace it
        // as well.
        QString error = m_seed->exec(
            QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, "
                           "QUESTION_TEXT, QUESTION_TYPE, ENTER_CHORD_SYMBOL_TYPE, EDITABLE) "
                           "values (%1, 'Question %1', '%2', %3, %4, %5)")
                .arg(question.number)
                .arg(QString(question.text).replace(QLatin1Char('\''), QStringLiteral("''")))
                .arg(question.type)
                .arg(question.chordSymbolType)
                .arg(question.editable));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Ratings live in a table of their own, so they are inserted after their question, one row
        // each.
        for (int rating : question.ratings) {
            error = m_seed->exec(QStringLiteral("insert into C_QUESTION_RATING (QUESTION_NUM, "
                                              "RATING_NUM) values (%1, %2)")
                                   .arg(question.number)
                                   .arg(rating));
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
    // The catalogue reads the local file, not through the cloud service.
    m_savedSettings = *TProgramSettings::instance();
    // Changed only after the copy above is taken, so that the copy holds the former value.
    TProgramSettings::instance()->databaseCloud = false;
    // Editable in its own right, but a student's course result holds it.
    for (const QString &sql :
         {QStringLiteral("insert into G_USER (USER_NUM) values (5000)"),
          QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM) values (900, 5000)"),
          QStringLiteral("insert into G_COURSE_RESULT_QUESTION (COURSE_USER_NUM, "
                         "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_QUESTION_NUM, "
                         "QUESTION_NUM) values (900, 1, 1, 1, 1, %1)")
              .arg(answeredNum)}) {
        // The order matters to the data: user 5000 first, then course user 900 who belongs to it,
        // then the result that names both 900 and the question.
        const QString error = m_seed->exec(sql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    TTaskResult result;
    TContentQuestionData *data = TContentQuestionData::instance();
    // Fills the shared library list that every tree and the pairs helper look questions up in.
    QVERIFY2(data->read(result, m_seed->database(), 0, 0), qPrintable(result.fullText()));
    QVERIFY2(data->readUsage(result, m_seed->database(), 0, 0), qPrintable(result.fullText()));
    QCOMPARE(TContentQuestionList::library()->count(), fixtureQuestions().count());
    // The question was inserted with EDITABLE 1, so a false here shows that the course result was
    // taken into account. The locked rows of later tests depend on it.
    QVERIFY(!TContentQuestionList::library()->findQuestion(answeredNum)->isEditable());
}

void TestContentQuestionsWidget::cleanupTestCase()
{
    // The list outlives this test object, so it is emptied before the database and the settings
    // are put back.
    TContentQuestionList::library()->clear();
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

void TestContentQuestionsWidget::rowsShowTheLibraryQuestions_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typeImage");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("ratings");
    // Expected only from four ratings on: "1,2,3" has no tip, while "1,2,3,4" repeats its text as
    // one.
    QTest::addColumn<QString>("ratingsTip");

    QTest::newRow("multiple choice, editable")
        << multipleChoiceNum << "btnMultChoice" << false << "1,2" << QString();
    QTest::newRow("text entry, not editable")
        << lockedTextNum << "btnText" << true << "1,2,3" << QString();
    QTest::newRow("jazz chord symbols, four ratings")
        << jazzChordsNum << "btnJazzChords" << false << "1,2,3,4" << "1,2,3,4";
    QTest::newRow("figured chords, no ratings")
        << figuredChordsNum << "btnFigureChords" << false << QString() << QString();
    QTest::newRow("tapping") << tappingNum << "btnTap" << false << "5" << QString();
    // The empty image name makes the test expect a null icon, not some default picture.
    QTest::newRow("unknown type has no icon")
        << unknownTypeNum << QString() << false << "2" << QString();
    QTest::newRow("held by a course result")
        << answeredNum << "btnNotation" << true << "3" << QString();
    QTest::newRow("highlight, five ratings")
        << highlightNum << "btnHighlight" << false << "1,2,3,4,5" << "1,2,3,4,5";
}

void TestContentQuestionsWidget::rowsShowTheLibraryQuestions()
{
    QFETCH(int, number);
    QFETCH(QString, typeImage);
    QFETCH(bool, locked);
    QFETCH(QString, ratings);
    QFETCH(QString, ratingsTip);

    TContentQuestionsWidget tree;
    tree.setupColumns(true);
    // Every run fills the tree with all the questions and checks a single row, so values that
    // slipped from one row to another would show.
    tree.setQuestions(pairs(allNumbers()));
    QCOMPARE(tree.topLevelItemCount(), fixtureQuestions().count());
    QTreeWidgetItem *item = rowOf(tree, number);
    QVERIFY(item);
    QCOMPARE(item->text(Column::QuestionColumn),
             TContentQuestionList::library()->findQuestion(number)->questionText);
    QCOMPARE(iconImage(item->icon(Column::TypeColumn)), buttonImage(typeImage));
    // An unlocked question must have no icon at all, which iconImage turns into the null image
    // expected here.
    QCOMPARE(iconImage(item->icon(Column::LockColumn)),
             locked ? buttonImage(QStringLiteral("btnLock")) : QImage());
    QCOMPARE(item->toolTip(Column::LockColumn), locked ? lockedTip : QString());
    QCOMPARE(item->text(Column::LevelColumn), ratings);
    QCOMPARE(item->textAlignment(Column::LevelColumn), int(Qt::AlignCenter));
    QCOMPARE(item->toolTip(Column::LevelColumn), ratingsTip);
}

void TestContentQuestionsWidget::hiddenLockColumnSetsNoLocks()
{
    TContentQuestionsWidget tree;
    // With false the lock column is hidden, and the fill leaves its cells without icon and tip.
    tree.setupColumns(false);
    tree.setQuestions(pairs(allNumbers()));
    QVERIFY(tree.isColumnHidden(Column::LockColumn));
    // One question for each reason for a lock: its own value and the course result.
    for (int number : {lockedTextNum, answeredNum}) {
        QTreeWidgetItem *item = rowOf(tree, number);
        QVERIFY(item);
        QVERIFY(item->icon(Column::LockColumn).isNull());
        QVERIFY(item->toolTip(Column::LockColumn).isEmpty());
        // The type icon is set all the same, so the missing lock icon does not come from an
        // unfilled row.
        QVERIFY(!item->icon(Column::TypeColumn).isNull());
    }

    // The owner shows the column later: the next fill sets the locks.
    tree.setupColumns(true);
    // setupColumns can be called again on a filled tree. It shows the column, but the locks are
    // checked only after another fill.
    QVERIFY(!tree.isColumnHidden(Column::LockColumn));
    tree.setQuestions(pairs(allNumbers()));
    QCOMPARE(rowOf(tree, lockedTextNum)->toolTip(Column::LockColumn), lockedTip);
}

void TestContentQuestionsWidget::headersAndViewSettings_data()
{
    QTest::addColumn<bool>("showLock");
    QTest::newRow("question list page") << true;
    QTest::newRow("picker") << false;
}

void TestContentQuestionsWidget::headersAndViewSettings()
{
    QFETCH(bool, showLock);
    TContentQuestionsWidget tree;
    tree.setupColumns(showLock);
    QCOMPARE(tree.columnCount(), 4);
    QCOMPARE(tree.isColumnHidden(Column::LockColumn), !showLock);

    const QTreeWidgetItem *headings = tree.headerItem();
    // The lock column has no heading text; its name appears only in the tool tip.
    const QStringList texts{"Type", QString(), "Question", "Level"};
    const QStringList tips{"Type", "Locked", "Question", "Level"};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(headings->text(column), texts.at(column));
        QCOMPARE(headings->toolTip(column), tips.at(column));
    }
    QCOMPARE(headings->textAlignment(Column::TypeColumn), int(Qt::AlignCenter));
    QCOMPARE(headings->textAlignment(Column::LevelColumn), int(Qt::AlignCenter));

    const QHeaderView *header = tree.header();
    // Were this on, the last column, Level, would take up spare width and not keep its fixed size.
    QVERIFY(!header->stretchLastSection());
    // The -1 holds the place of the question column, which stretches and has no width of its own;
    // the loop passes over index 2.
    const QList<int> widths{40, 28, -1, 50};
    for (int column : {0, 1, 3}) {
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::Fixed);
        // A hidden section reports a size of 0, so the 28 of the lock column can be checked only
        // when it is shown.
        if (!tree.isColumnHidden(column))
            QCOMPARE(header->sectionSize(column), widths.at(column));
    }
    QCOMPARE(header->sectionResizeMode(Column::QuestionColumn), QHeaderView::Stretch);

    QCOMPARE(tree.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
    // Without indentation or branch decoration the tree looks like a flat table, and the type
    // icons start at the left edge.
    QCOMPARE(tree.indentation(), 0);
    QVERIFY(!tree.rootIsDecorated());
    QVERIFY(!tree.itemsExpandable());
    QVERIFY(tree.wordWrap());
}

void TestContentQuestionsWidget::refillKeepsTheCurrentQuestionAndNoStaleCells()
{
    TContentQuestionsWidget tree;
    tree.setupColumns(true);
    // The first two rows get content that the refill has to remove: a lock with its tip, and five
    // ratings with theirs.
    tree.setQuestions(pairs({lockedTextNum, highlightNum, tappingNum}));
    tree.setCurrentItem(rowOf(tree, tappingNum));

    // The first row is reused for an editable question without ratings, a
    // number the library lacks takes the second.
    tree.setQuestions(pairs({figuredChordsNum, missingNum, tappingNum, multipleChoiceNum}));
    QCOMPARE(tree.topLevelItemCount(), 4);
    // The selection follows the question number: tapping was made current before the refill and is
    // still listed, so it stays current.
    QCOMPARE(tree.currentValue(), tappingNum);

    QTreeWidgetItem *first = tree.topLevelItem(0);
    QCOMPARE(tree.itemValue(first), figuredChordsNum);
    // This row held the locked question with the ratings 1,2,3. Each of its cells has to be
    // emptied, as the new question fills none of them.
    QVERIFY(first->icon(Column::LockColumn).isNull());
    QVERIFY(first->toolTip(Column::LockColumn).isEmpty());
    QVERIFY(first->text(Column::LevelColumn).isEmpty());

    QTreeWidgetItem *missing = tree.topLevelItem(1);
    QCOMPARE(tree.itemValue(missing), missingNum);
    // The text comes from the pair, so it is shown although the library does not know the number.
    QCOMPARE(missing->text(Column::QuestionColumn), QStringLiteral("gone"));
    QVERIFY(missing->icon(Column::TypeColumn).isNull());
    QVERIFY(missing->icon(Column::LockColumn).isNull());
    QVERIFY(missing->text(Column::LevelColumn).isEmpty());
    // This row held the highlight question, whose five ratings had a tool tip; it must not stay
    // behind.
    QVERIFY(missing->toolTip(Column::LevelColumn).isEmpty());

    // The current question gone: the first row becomes current.
    tree.setQuestions(pairs({lockedTextNum, multipleChoiceNum}));
    QCOMPARE(tree.currentValue(), lockedTextNum);
    // An empty list is a valid fill and removes all rows.
    tree.setQuestions({});
    QCOMPARE(tree.topLevelItemCount(), 0);
}

void TestContentQuestionsWidget::controlAndShiftClicksSelectSeveralRows()
{
    TContentQuestionsWidget tree;
    tree.setupColumns(false);
    // Large enough for all four rows to lie in view, since the clicks go to their positions on
    // screen.
    tree.resize(600, 500);
    tree.setQuestions(pairs({multipleChoiceNum, lockedTextNum, tappingNum, answeredNum}));
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    // visualItemRect is given in viewport coordinates, so the click has to be sent to the viewport
    // and not to the tree itself.
    auto click = [&tree](int number, Qt::KeyboardModifiers modifiers) {
        const QRect cell = tree.visualItemRect(rowOf(tree, number));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    // Sorted so that the order in which rows were selected does not matter; the expected lists are
    // in ascending order for that reason.
    auto selected = [&tree] {
        QList<int> values = tree.selectedValues();
        std::sort(values.begin(), values.end());
        return values;
    };
    click(multipleChoiceNum, Qt::NoModifier);
    click(tappingNum, Qt::ControlModifier);
    QCOMPARE(selected(), (QList<int>{multipleChoiceNum, tappingNum}));
    // Shift extends from the row clicked last and keeps the earlier rows.
    click(answeredNum, Qt::ShiftModifier);
    // The range runs from the third row, tapping, to the fourth. The second row lies outside it
    // and stays unselected, while the first keeps its selection.
    QCOMPARE(selected(), (QList<int>{multipleChoiceNum, tappingNum, answeredNum}));
    QCOMPARE(tree.currentValue(), answeredNum);
    click(lockedTextNum, Qt::NoModifier);
    // A click without a modifier drops the whole earlier selection.
    QCOMPARE(selected(), QList<int>{lockedTextNum});
}

void TestContentQuestionsWidget::narrowingRewrapsTheQuestionTexts()
{
    QWidget host;
    // The layout and the tree are children of host, which deletes them when it goes out of scope.
    auto *layout = new QVBoxLayout(&host);
    auto *tree = new TContentQuestionsWidget(&host);
    layout->addWidget(tree);
    tree->setupColumns(true);
    tree->setQuestions(pairs({jazzChordsNum, tappingNum}));
    host.resize(900, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTreeWidgetItem *longRow = rowOf(*tree, jazzChordsNum);
    QTreeWidgetItem *shortRow = rowOf(*tree, tappingNum);
    // The rows have no height until the first layout is done, so the test waits before it takes
    // the measures to compare with.
    QTRY_VERIFY(tree->visualItemRect(longRow).height() > 0);
    const int wideHeight = tree->visualItemRect(longRow).height();
    const int shortHeight = tree->visualItemRect(shortRow).height();
    const int levelWidth = tree->header()->sectionSize(Column::LevelColumn);

    // The question column alone stretches; the fixed ones keep their width.
    tree->resize(420, tree->height());
    QCOMPARE(tree->header()->sectionSize(Column::LevelColumn), levelWidth);
    // No event loop runs between the resize and this call, so the new row height has to be right
    // as soon as it is asked for.
    const int narrowHeight = tree->visualItemRect(longRow).height();
    QVERIFY2(narrowHeight > wideHeight, qPrintable(QStringLiteral("%1 -> %2")
                                                       .arg(wideHeight)
                                                       .arg(narrowHeight)));
    // The short text needs no further line in the narrow column, so only the long row grows.
    QCOMPARE(tree->visualItemRect(shortRow).height(), shortHeight);
    // The rows follow each other: the short row starts where the long one ends.
    QCOMPARE(tree->visualItemRect(shortRow).top(), tree->visualItemRect(longRow).bottom() + 1);

    // Widening has to shrink the row again; a height that only ever grew would fail here.
    tree->resize(900, tree->height());
    QCOMPARE(tree->visualItemRect(longRow).height(), wideHeight);
}

void TestContentQuestionsWidget::languageChangeTranslatesTheHeaders()
{
    TContentQuestionsWidget tree;
    tree.setupColumns(false);
    tree.setQuestions(pairs({lockedTextNum}));
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Taken before the translation is installed, as the measure for the widening below.
    const int englishLevelWidth = tree.header()->sectionSize(Column::LevelColumn);
    {
        // In force until the end of this block. The headers do not depend on its timing, as
        // retranslateHeaders is called explicitly after it appears and after it is gone.
        InstalledTranslation german(germanHeaders);
        QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
        tree.retranslateHeaders();
        const QTreeWidgetItem *headings = tree.headerItem();
        QCOMPARE(headings->text(Column::TypeColumn), QStringLiteral("Fragetyp der Aufgabe"));
        QCOMPARE(headings->toolTip(Column::LockColumn), QStringLiteral("Gesperrt"));
        QCOMPARE(headings->text(Column::QuestionColumn), QStringLiteral("Frage"));
        QCOMPARE(headings->text(Column::LevelColumn), QStringLiteral("Schwierigkeitsstufe"));
        // Translating the headers must not undo setupColumns(false): the column stays hidden and
        // its cells stay without locks.
        QVERIFY(tree.isColumnHidden(Column::LockColumn));
        QVERIFY(rowOf(tree, lockedTextNum)->icon(Column::LockColumn).isNull());

        // Shown again, the fixed columns widen to their translated headers.
        tree.hide();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const QFont font = tree.header()->font();
        for (int column : {int(Column::TypeColumn), int(Column::LevelColumn)}) {
            // Measured with the header's own font, since the width a text needs depends on it.
            QVERIFY(tree.header()->sectionSize(column)
                    >= headerTextWidth(font, headings->text(column)));
        }
        // Shows that the column really grew, which the check against the text width alone would
        // not prove if it had been wide enough from the start.
        QVERIFY(tree.header()->sectionSize(Column::LevelColumn) > englishLevelWidth);
    }
    // With the translation gone the headers return to the English source texts.
    tree.retranslateHeaders();
    QCOMPARE(tree.headerItem()->text(Column::LevelColumn), QStringLiteral("Level"));
    QVERIFY(tree.isColumnHidden(Column::LockColumn));
}

void TestContentQuestionsWidget::pictureOnScreen()
{
    // Comes before the tree, so the style sheet is in force when the tree is built and until it is
    // destroyed.
    StyleSheetInForce style;
    TContentQuestionsWidget tree;
    tree.setupColumns(true);
    tree.setQuestions(pairs(allNumbers()));
    tree.resize(520, 640);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // A selected row is painted in another colour, which would count as ink against the plain
    // background. The selection therefore has to go before the picture is taken.
    tree.clearSelection();
    const WidgetPicture picture(&tree, QStringLiteral("contentquestionswidget"));
    // The empty view below the last row.
    const QPoint below(2, tree.viewport()->height() - 2);
    // Makes sure that the point lies below the last row, so that the colour read there is the
    // empty background against which ink is measured.
    QVERIFY(!tree.itemAt(below));
    const QColor base = picture.colourAt(tree.viewport(), below);

    // Type and lock icons sit at the top of their cells, centred; an
    // editable question's lock cell stays empty.
    for (int number : {lockedTextNum, multipleChoiceNum}) {
        // One locked and one editable question: the first must have ink in its lock cell, the
        // second none, while both have a type icon.
        const QRect row = tree.visualItemRect(rowOf(tree, number));
        const int lockLeft = tree.header()->sectionViewportPosition(Column::LockColumn);
        // The cell is put together from the column's place in the header and the top and height of
        // the row, all in viewport coordinates.
        const QRect lockCell(lockLeft, row.top(), tree.header()->sectionSize(Column::LockColumn),
                             row.height());
        const QRect lockInk =
            WidgetPicture::inkBounds(picture.part(tree.viewport(), lockCell), base);
        QCOMPARE(lockInk.isNull(), number != lockedTextNum);
        const QRect typeCell(tree.header()->sectionViewportPosition(Column::TypeColumn),
                             row.top(), tree.header()->sectionSize(Column::TypeColumn),
                             row.height());
        const QRect typeInk =
            WidgetPicture::inkBounds(picture.part(tree.viewport(), typeCell), base);
        QVERIFY(!typeInk.isNull());
        // Measured from the top of the cell: an icon 20 pixels high that starts 6 pixels down
        // fills rows 6 to 25, however tall the row is.
        QVERIFY(typeInk.top() >= 6);
        QVERIFY(typeInk.bottom() < 6 + 20);
    }
    // The long question wraps onto several lines inside its own row.
    const QRect longRow = tree.visualItemRect(rowOf(tree, jazzChordsNum));
    // More than twice the height of a short row means that the text was broken into lines and not
    // cut off at the column's edge.
    QVERIFY(longRow.height() > 2 * tree.visualItemRect(rowOf(tree, tappingNum)).height());
}

KORVEL_TEST_MAIN(TestContentQuestionsWidget)
#include "tst_contentquestionswidget.moc"

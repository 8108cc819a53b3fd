/*
 * Saves, reads, copies, swaps and deletes content questions against a seeded database and checks
 * the outcome in memory and in the tables. For each test, init() builds a new database. Rows reach
 * it either through a question's own save or as plain SQL, and come back through
 * TContentQuestionData::read() or direct queries. describe() turns a question into text lines, so
 * whole questions can be compared at once. The tests share one result object and one set of
 * program settings, so the first is cleared before each test and the second is put back at the
 * end.
 */
#include "core/base/taskresult.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/timelimits.h"
#include "support/translationfile.h"
#include "theory/timesigdata.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

using namespace TMediaUsage;

// Qt Test finds the private slots by name. initTestCase() and cleanupTestCase() run once around
// the whole class, while init() and cleanup() run around each test and around each data row of a
// data-driven one. No test can therefore count on rows another has left.
class TestContentQuestionData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newQuestionStoresItsDefaults();
    void savedQuestionReadsBackEqual();
    void linksRolledBackAreWrittenByTheRetry();
    void builtInQuestionBindsItsUntranslatedTexts();
    void deletingAQuestionIssuesOneDelete();
    void copySwapAndDeleteMatchMemory();
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // per row. Renaming one means renaming the other.
    void rangeErrorsRunNoStatement_data();
    void rangeErrorsRunNoStatement();
    void choiceNumberGapEndsTheRead();
    void linkOfAMissingChoiceIsDropped();
    void usageFlagsFollowTheApplication();
    void usageLeftForLaterIsReadAtTheFirstNeed();
    void singleReadRefreshesInPlace();
    void wholeReadOfALargeLibrary();

private:
    // Copies of a QSqlDatabase share one connection, so returning it by value is cheap. It needs
    // m_seed, which is set only between init() and cleanup().
    QSqlDatabase database() const { return m_seed->database(); }
    void addRows(const QStringList &statements);
    // A new multiple-choice question with four image choices, own media
    // links, categories and ratings, saved and committed.
    TContentQuestion *saveSampleQuestion(TContentQuestionData &data);
    bool saveCommitted(TContentQuestion &question);
    bool readAll(TContentQuestionData &data, int appNum = 0);

    // Owns the current test's database: made in init(), dropped in cleanup().
    std::unique_ptr<SeedDatabase> m_seed;
    // Collects the error of a failed call, for the failure texts and for the tests that expect a
    // certain code and message.
    TTaskResult m_result;
    // The settings as they were before initTestCase() changed them.
    TProgramSettings m_savedSettings;
};

namespace {

// Every stored value of a question with its choices and links, one line
// each, to compare a question in memory with one read back.
QStringList describe(const TContentQuestion &q)
{
    QStringList lines;
    // The name comes first, right after "texts ", and copySwapAndDeleteMatchMemory() relies on
    // that when it renames the expected copy.
    lines << QStringLiteral("texts %1|%2|%3|%4|%5")
                 .arg(q.questionName, q.questionText, q.drillTitle, q.instructions, q.tags);
    // A column missing from this list is not compared, so a new column of the question has to be
    // added here for a lost value to show. The order is free, as both sides of a comparison pass
    // through this function.
    const QList<int> values{q.APP_NUM,
                            q.hideKeySig,
                            q.DISPLAY_FIRST_NOTE,
                            q.SHOW_PLAY_ANSWER,
                            q.CHOICE_EXTRACT_TYPE,
                            q.CHOICE_POSITION_RANDOM,
                            q.CHOICE_NOTATION_OPTION,
                            q.CHOICE_NOTATION_SHOW_PART_NAMES,
                            q.QUESTION_TYPE,
                            q.ASSESS_TYPE,
                            q.TAP_ACCURACY,
                            q.TAP_COUNTIN_BARS,
                            q.TAP_DRILL_TYPE,
                            q.PROMPT_PLAY_TYPE,
                            q.PROMPT_SHOW_TYPE,
                            q.STARTING_TYPE,
                            q.STARTING_TONALITY,
                            q.STARTING_TONIC,
                            q.STARTING_INSTRUMENT,
                            q.COUNTIN_BARS,
                            q.COUNTIN_TIME_SIG,
                            q.COUNTIN_TEMPO,
                            q.PLAY_METRONOME,
                            q.ENTER_CHORD_SYMBOL_TYPE,
                            q.ENTER_HIGHLIGHT_TYPE,
                            q.CHOICE_COLUMNS,
                            q.ALLOW_ENHARMONIC_NOTES,
                            q.DRILL_SHOW_LABELS,
                            q.MIN_IMAGE_HEIGHT,
                            q.RESULT_SHOW_LABELS,
                            q.EDITABLE,
                            q.EDIT_MODE_DURATIONS,
                            q.EDIT_MODE_PITCHES,
                            q.EDIT_ALLOWED_VOICES,
                            q.PLAY_PIANO_INSTEAD,
                            q.ALLOW_DIFFERENT_OCTAVES,
                            q.tapMetronomeMode};
    QStringList numbers;
    for (int value : values)
        numbers << QString::number(value);
    lines << QStringLiteral("columns ") + numbers.join(QLatin1Char(','));
    // Used for the question's own links and for those of its choices. The number of the owning
    // choice is part of the text, so a link filed under the right choice but carrying another
    // number still shows as a difference.
    auto linkText = [](const TQuestionExtract *link) {
        return QStringLiteral("  link %1,%2,%3,%4,%5")
            .arg(link->QUESTION_NUM)
            .arg(link->EXTRACT_USAGE)
            .arg(link->CHOICE_SEQ_NUM)
            .arg(link->EXTRACT_NUM)
            .arg(link->OPTIONS);
    };
    // Links are listed in their order in memory, not sorted, so equal descriptions also mean that
    // a read returns the links in the order the saved question holds them.
    for (const TQuestionExtract *link : q.extracts)
        lines << linkText(link);
    for (const TQuestionChoice *choice : q.choices) {
        lines << QStringLiteral("choice %1,%2,%3,%4,%5,%6,%7")
                     .arg(choice->QUESTION_NUM)
                     .arg(choice->CHOICE_SEQ_NUM)
                     .arg(choice->choiceText)
                     .arg(choice->IS_CORRECT_ANSWER)
                     .arg(choice->CONTENT_NUM)
                     .arg(choice->RESULT_PLAY_TYPE)
                     .arg(choice->RESULT_SHOW_TYPE);
        for (const TQuestionExtract *link : choice->extracts)
            lines << linkText(link);
    }
    // Keeps the order of the list too: {3, 1} and {1, 3} give different lines.
    auto numberList = [](const QList<int> &list) {
        QStringList texts;
        for (int value : list)
            texts << QString::number(value);
        return texts.join(QLatin1Char(','));
    };
    lines << QStringLiteral("categories ") + numberList(q.categories)
          << QStringLiteral("ratings ") + numberList(q.ratings);
    return lines;
}

// Takes the choice number before the extract number, whereas setExtract() wants them the other way
// round. The options text is built from the extract number, 11 giving "parts=11", so each link has
// a text of its own to compare.
void addLink(TQuestionExtractList &list, int questionNum, int usage, int choiceNumber,
             int extractNum)
{
    list.setExtract(questionNum, usage, extractNum, choiceNumber,
                    QStringLiteral("parts=%1").arg(extractNum));
}

// Counts the rows that hang on a question across its four child tables, so 0 means that nothing is
// left of it there. Table names can't be bound as SQL values and are therefore put into the text.
int childRows(const QSqlDatabase &database, int questionNum)
{
    int rows = 0;
    for (const char *table : {"C_QUESTION_CHOICE", "C_QUESTION_EXTRACT", "C_QUESTION_CATEGORY",
                              "C_QUESTION_RATING"})
        rows += queryColumn(database, QStringLiteral("select count(*) from %1 where "
                                                     "QUESTION_NUM = %2")
                                          .arg(QLatin1String(table))
                                          .arg(questionNum))
                    .value(0)
                    .toInt();
    return rows;
}

} // namespace

void TestContentQuestionData::initTestCase()
{
    // This database serves only to load the time signatures and goes away at the end of the
    // function. The tests work on those that init() makes.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    // Must come before the next line, or cleanupTestCase() would put back the changed flag instead
    // of the original one.
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->databaseCloud = false;
}

void TestContentQuestionData::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestContentQuestionData::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The tests count questions in the whole table and in the whole list, so any starter question
    // left here would make counts such as 1, 3 or 2000 wrong. An empty string means success, here
    // and for exec().
    QCOMPARE(m_seed->clearStarterLibrary(), QString());
    // The questions here name their extracts by number alone: the items
    // that hold them are not this data's.
    QCOMPARE(m_seed->exec(QStringLiteral("ALTER TABLE C_QUESTION_EXTRACT DROP CONSTRAINT "
                                         "FK_C_QUESTION_EXTRACT_EXTRACT")),
             QString());
    // The level whose library questions mark them used.
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES "
                                         "(5, 201)")),
             QString());
    // One test object runs all the tests, so an error left by an earlier one would otherwise still
    // be in the result.
    m_result.clear();
}

void TestContentQuestionData::cleanup()
{
    // Drops the old database before the next init() makes its successor. Without this, the
    // assignment there would build the new one while the old one still existed.
    m_seed.reset();
}

// Runs the statements in order and stops at the first that fails. The check macro returns from
// this function alone: the test is marked as failed, but its code after the call still runs.
void TestContentQuestionData::addRows(const QStringList &statements)
{
    for (const QString &sql : statements) {
        const QString error = m_seed->exec(sql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

// A failed save skips the commit, and the transaction then ends uncommitted when it goes out of
// scope. The query is declared after the transaction so that it is destroyed first.
bool TestContentQuestionData::saveCommitted(TContentQuestion &question)
{
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    return question.save(m_result, query) && transaction.commit(m_result);
}

// The last argument, 0, asks for all questions, while a question number there reads just that one.
// appNum limits whose usage is read, not which questions are: with 2, the questions of application
// 1 still load.
bool TestContentQuestionData::readAll(TContentQuestionData &data, int appNum)
{
    return data.read(m_result, database(), appNum, 0);
}

// Returns the same object that is in data.questions, so the pointer is of use only while that list
// holds it. Gives nullptr when no number could be had or the save failed, with the reason, if one
// was reported, in m_result. After a failed save the question is still in the list.
TContentQuestion *TestContentQuestionData::saveSampleQuestion(TContentQuestionData &data)
{
    const int number = TContentQuestion::newQuestionNumber(m_result, database());
    // Questions made here are expected to be numbered from 1000000 up. A lower number counts as a
    // failure, before anything is created.
    if (number < 1000000)
        return nullptr;
    auto *question = new TContentQuestion(number);
    question->isNew = true;
    question->questionName = QStringLiteral("Which chord?");
    question->questionText = QStringLiteral("Name the chord");
    question->drillTitle = QStringLiteral("Chords");
    question->instructions = QStringLiteral("Pick the chord you see.");
    question->tags = QStringLiteral("triads, chart");
    question->APP_NUM = 2;
    question->hideKeySig = false;
    question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    question->CHOICE_EXTRACT_TYPE = Image;
    question->PROMPT_PLAY_TYPE = PromptAudio;
    question->STARTING_TYPE = TContentQuestion::StartingAudio;
    question->COUNTIN_TIME_SIG = TTimeSigClass::ts34;
    question->TAP_DRILL_TYPE = TContentQuestion::TapDuringPlayback;
    // Has to follow the setting of the tap type. describe() includes tapMetronomeMode, so the
    // value in memory must already match the one a read arrives at.
    question->updateTapMetronomeMode();
    question->EDIT_ALLOWED_VOICES = 4;
    // A new question stores 1 in this column, as newQuestionStoresItsDefaults() shows, so a value
    // lost in the save would come back as true and be noticed.
    question->CHOICE_POSITION_RANDOM = false;
    // Out of order on purpose of the checks: the tests expect the list to be {1, 3} after the
    // save.
    question->categories = {3, 1};
    question->ratings = {2};
    // Choice number 0 marks a link of the question itself. The links of choices carry numbers from
    // 1.
    addLink(question->extracts, number, PromptAudio, 0, 11);
    addLink(question->extracts, number, StartingAudio, 0, 12);
    // Choice numbers start at 1 and list positions at 0, hence at(n - 1). For n = 3 this gives the
    // wrong answer "Chord 3" with image 103 and result audio 203, so text and links show which
    // choice they came from after a swap.
    for (int n = 1; n <= 4; ++n) {
        question->setChoice(n, QStringLiteral("Chord %1").arg(n), n == 1);
        TQuestionChoice *choice = question->choices.at(n - 1);
        choice->RESULT_PLAY_TYPE = ResultAudio;
        question->setExtract(ChoiceImage, 100 + n, n, QString());
        question->setExtract(ResultAudio, 200 + n, n, QString());
    }
    data.questions.append(question);
    return saveCommitted(*question) ? question : nullptr;
}

void TestContentQuestionData::newQuestionStoresItsDefaults()
{
    // Nothing but the number and the new flag is set, so the row below holds what the constructor
    // put into the members.
    TContentQuestion question(1000001);
    question.isNew = true;
    QVERIFY2(saveCommitted(question), qPrintable(m_result.fullText()));
    // The columns are joined by "|" in the order of the select: type 3, assessment 1, tap accuracy
    // 2, tempo 90 and so on. The empty place before the last 1 is the question name.
    QCOMPARE(queryRows(database(),
                       "select QUESTION_TYPE, ASSESS_TYPE, TAP_ACCURACY, COUNTIN_TEMPO, "
                       "CHOICE_COLUMNS, MIN_IMAGE_HEIGHT, EDITABLE, SHOW_KEY_SIG, "
                       "COUNTIN_TIME_SIG, QUESTION_NAME, CHOICE_POSITION_RANDOM "
                       "from C_CONTENT_QUESTION"),
             QStringList{"3|1|2|90|2|100|1|0|8||1"});
}

void TestContentQuestionData::savedQuestionReadsBackEqual()
{
    TContentQuestionData data;
    TContentQuestion *saved = saveSampleQuestion(data);
    QVERIFY2(saved, qPrintable(m_result.fullText()));
    QVERIFY(!saved->isDirty());

    // A second, empty object, so that what is compared comes from the database and not from the
    // question just saved.
    TContentQuestionData read;
    QVERIFY2(readAll(read), qPrintable(m_result.fullText()));
    QCOMPARE(read.questions.count(), 1);
    const TContentQuestion *question = read.questions.first();
    // This holds only if the save also sorted the lists of the saved question in memory: it was
    // given the categories {3, 1}, the read returns {1, 3}, and describe() keeps the order.
    QCOMPARE(describe(*question), describe(*saved));
    QCOMPARE(question->categories, QList<int>({1, 3}));
    QCOMPARE(question->savedCategories, question->categories);
    QVERIFY(!question->isDirty());
    // Categories and ratings to choose from are filled by the same read. They belong to the seeded
    // database and are still there after the starter library is cleared.
    QCOMPARE(read.categories.count(), 10);
    QCOMPARE(read.ratings.count(), 5);
    QCOMPARE(read.typeName(TContentQuestion::Tapping), QStringLiteral("Tapping"));

    // The same links in another order are a change only until the save.
    TContentQuestion *again = read.questions.first();
    again->categories = {3, 1};
    QVERIFY(again->isDirty());
    // A query that has run nothing has an empty lastQuery(), so the check after the save shows
    // that no statement went through it. The save compares the links without regard to order, and
    // still has to clear the dirty state.
    TSqlQuery query(database());
    QVERIFY(again->save(m_result, query));
    QCOMPARE(query.lastQuery(), QString());
    QVERIFY(!again->isDirty());
}

void TestContentQuestionData::linksRolledBackAreWrittenByTheRetry()
{
    TContentQuestionData data;
    TContentQuestion *question = saveSampleQuestion(data);
    QVERIFY2(question, qPrintable(m_result.fullText()));
    // Sorted by the database, so the expected lists don't depend on the order in which the rows
    // were written.
    const QString linkRows = QStringLiteral("select CATEGORY_NUM from C_QUESTION_CATEGORY where "
                                            "QUESTION_NUM = %1 order by 1")
                                 .arg(question->QUESTION_NUM);

    // Both lists are replaced completely: categories 1 and 3 have to go and 2 and 7 to come, so
    // the retry must delete as well as insert.
    question->categories = {7, 2};
    question->ratings = {4, 5};
    {
        TDbTransaction transaction(database());
        TSqlQuery query(database());
        QVERIFY2(question->save(m_result, query), qPrintable(m_result.fullText()));
        // Rolled back: the editor's save failed further on.
    }
    QCOMPARE(queryColumn(database(), linkRows), QStringList({"1", "3"}));
    // A save that returned true counts only once its transaction commits. If the question took {2,
    // 7} as stored already at the save, the retry would find no difference, write nothing and lose
    // the change.
    QVERIFY(question->isDirty());
    QCOMPARE(question->savedCategories, QList<int>({1, 3}));

    QVERIFY2(saveCommitted(*question), qPrintable(m_result.fullText()));
    QCOMPARE(queryColumn(database(), linkRows), QStringList({"2", "7"}));
    QCOMPARE(queryColumn(database(), QStringLiteral("select RATING_NUM from C_QUESTION_RATING "
                                                    "where QUESTION_NUM = %1 order by 1")
                                         .arg(question->QUESTION_NUM)),
             QStringList({"4", "5"}));
    // After the commit, the stored state moves on to the new links, sorted, which is what ends the
    // dirty state.
    QCOMPARE(question->savedCategories, QList<int>({2, 7}));
    QVERIFY(!question->isDirty());
}

void TestContentQuestionData::builtInQuestionBindsItsUntranslatedTexts()
{
    // EDITABLE 0 marks the question as built in. The texts in the row are the source texts under
    // which the translations are looked up.
    addRows({"insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, INSTRUCTIONS, "
             "QUESTION_TYPE, EDITABLE) values (42, 'Name the cadence', 'Listen first', 0, 0)",
             "insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT, "
             "IS_CORRECT_ANSWER) values (42, 1, 'Perfect', 1)"});
    // Each context is named after table and column in lower case, and the source must equal the
    // stored text exactly. It has to be installed before the read, since that is when the texts
    // are translated.
    InstalledTranslation german(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_content_question.question_name</name>
    <message><source>Name the cadence</source><translation>Nenne die Kadenz</translation></message>
</context>
<context>
    <name>c_content_question.instructions</name>
    <message><source>Listen first</source><translation>Erst zuhören</translation></message>
</context>
<context>
    <name>c_question_choice.choice_text</name>
    <message><source>Perfect</source><translation>Ganzschluss</translation></message>
</context>
</TS>
)");
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));

    TContentQuestionData data;
    QVERIFY2(readAll(data), qPrintable(m_result.fullText()));
    TContentQuestion *question = data.questions.findQuestion(42);
    QVERIFY(question);
    QCOMPARE(question->questionName, QStringLiteral("Nenne die Kadenz"));
    QCOMPARE(question->instructions, QStringLiteral("Erst zuhören"));
    TQuestionChoice *choice = question->choices.first();
    QCOMPARE(choice->choiceText, QStringLiteral("Ganzschluss"));

    // No text was changed, so the flags are set by hand to make the save write both rows.
    question->modified = true;
    choice->modified = true;
    QVERIFY2(saveCommitted(*question), qPrintable(m_result.fullText()));
    // The members hold German now, but the row must keep the source text. Were "Nenne die Kadenz"
    // stored, the next lookup would find no such source, and other languages would show the German
    // text.
    QCOMPARE(queryRows(database(), "select QUESTION_NAME, INSTRUCTIONS from C_CONTENT_QUESTION "
                                   "where QUESTION_NUM = 42"),
             QStringList{"Name the cadence|Listen first"});
    QCOMPARE(queryColumn(database(), "select CHOICE_TEXT from C_QUESTION_CHOICE where "
                                     "QUESTION_NUM = 42"),
             QStringList{"Perfect"});
}

void TestContentQuestionData::deletingAQuestionIssuesOneDelete()
{
    TContentQuestionData data;
    TContentQuestion *question = saveSampleQuestion(data);
    QVERIFY2(question, qPrintable(m_result.fullText()));
    const int number = question->QUESTION_NUM;
    // 4 choices, 8 links of choices (two each), 2 links of the question, 2 categories and 1
    // rating, 17 rows in all. This makes sure there is something to remove before the 0 is checked
    // below.
    QCOMPARE(childRows(database(), number), 4 + 8 + 2 + 2 + 1);

    // Changes below the question must not be written once it is deleted.
    question->deleted = true;
    question->choices.first()->modified = true;
    question->extracts.first()->modified = true;
    question->categories = {5};
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    QVERIFY2(question->save(m_result, query), qPrintable(m_result.fullText()));
    // lastQuery() holds just the latest statement, so a write of the changed choice, link or
    // category after the delete would show up here in its place.
    QCOMPARE(query.lastQuery(),
             QStringLiteral("delete from C_CONTENT_QUESTION where QUESTION_NUM = :QUESTION_NUM"));
    QVERIFY(transaction.commit(m_result));
    // The save sent no delete for the child tables after that of the question. The database itself
    // has to remove their rows along with it.
    QCOMPARE(childRows(database(), number), 0);
    QCOMPARE(queryColumn(database(), "select count(*) from C_CONTENT_QUESTION"),
             QStringList{"0"});
}

void TestContentQuestionData::copySwapAndDeleteMatchMemory()
{
    TContentQuestionData data;
    TContentQuestion *source = saveSampleQuestion(data);
    QVERIFY2(source, qPrintable(m_result.fullText()));

    // Works on the stored rows by number and returns the number of the copy. The copy is not in
    // data yet: the single read that follows adds it to the list beside the source.
    const int copyNum = TContentQuestion::copyQuestion(source->QUESTION_NUM, m_result, database());
    QVERIFY2(copyNum > source->QUESTION_NUM, qPrintable(m_result.fullText()));
    QVERIFY2(data.read(m_result, database(), 0, copyNum), qPrintable(m_result.fullText()));
    TContentQuestion *copy = data.questions.findQuestion(copyNum);
    QVERIFY(copy);
    // The copy is the source under its new number, named "Copy of" it.
    QStringList expected = describe(*source);
    // Changes the number wherever it appears, in the lines of choices and links alike. It has
    // seven digits, so it can't be mistaken for part of an extract number such as 203.
    expected.replaceInStrings(QString::number(source->QUESTION_NUM), QString::number(copyNum));
    expected.replaceInStrings(QStringLiteral("texts ") + source->questionName,
                              QStringLiteral("texts Copy of ") + source->questionName);
    QCOMPARE(describe(*copy), expected);

    // Swap and delete write to the database themselves, with no save() from here, and must leave
    // the list in memory the same. Swapping 1 and 3 turns the order 1, 2, 3, 4 into 3, 2, 1, 4,
    // and image 103 has to move along with "Chord 3".
    QVERIFY2(copy->swapChoices(1, 3, m_result, database()), qPrintable(m_result.fullText()));
    QCOMPARE(copy->choices.first()->choiceText, QStringLiteral("Chord 3"));
    QCOMPARE(copy->choices.first()->extractNumber(ChoiceImage), 103);
    // Swapping a choice with itself is valid and succeeds.
    QVERIFY(copy->swapChoices(2, 2, m_result, database()));
    QVERIFY2(copy->deleteChoice(2, m_result, database()), qPrintable(m_result.fullText()));

    QCOMPARE(copy->choices.count(), 3);
    QStringList texts;
    // Deleting the second choice leaves "Chord 3", "Chord 1", "Chord 4", which must be numbered 1
    // to 3 again, links included. A gap would make the next read fail, as
    // choiceNumberGapEndsTheRead() shows, and a link with an old number would end up at another
    // choice or at none.
    for (int i = 0; i < copy->choices.count(); ++i) {
        const TQuestionChoice *choice = copy->choices.at(i);
        texts << choice->choiceText;
        QCOMPARE(choice->CHOICE_SEQ_NUM, i + 1);
        for (const TQuestionExtract *link : choice->extracts)
            QCOMPARE(link->CHOICE_SEQ_NUM, choice->CHOICE_SEQ_NUM);
    }
    QCOMPARE(texts, QStringList({"Chord 3", "Chord 1", "Chord 4"}));

    // Reads everything anew to show that the stored rows went through the same changes as the copy
    // in memory, and that the source was not touched.
    TContentQuestionData read;
    QVERIFY2(readAll(read), qPrintable(m_result.fullText()));
    QCOMPARE(read.questions.count(), 2);
    QCOMPARE(describe(*read.questions.findQuestion(copyNum)), describe(*copy));
    QCOMPARE(describe(*read.questions.findQuestion(source->QUESTION_NUM)), describe(*source));
}

void TestContentQuestionData::rangeErrorsRunNoStatement_data()
{
    // "second" matters only to the swap rows. The delete rows pass 0, which is not used.
    QTest::addColumn<bool>("swap");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("message");

    // The question under test has two choices, so 1 and 2 are valid, and 0 and 3 are the nearest
    // numbers outside. The message tells which of the two arguments was wrong.
    QTest::newRow("swap 0") << true << 0 << 1
                            << "ContentQuestion.swapChoices: Invalid choice 1 = 0";
    QTest::newRow("swap past the end")
        << true << 1 << 3 << "ContentQuestion.swapChoices: Invalid choice 2 = 3";
    QTest::newRow("delete past the end")
        << false << 3 << 0 << "ContentQuestion.deleteChoice: Invalid choice = 3";
    QTest::newRow("delete 0") << false << 0 << 0
                              << "ContentQuestion.deleteChoice: Invalid choice = 0";
}

void TestContentQuestionData::rangeErrorsRunNoStatement()
{
    QFETCH(bool, swap);
    QFETCH(int, first);
    QFETCH(int, second);

    TContentQuestion question(1000001);
    // Setting choice 2 on an empty question creates choice 1 as well, which gives the count of 2
    // checked at the end.
    question.setChoice(2, QStringLiteral("B"), false);
    // A statement on a connection that is not open would be a database
    // error.
    const QSqlDatabase closed;
    const bool done = swap ? question.swapChoices(first, second, m_result, closed)
                           : question.deleteChoice(first, m_result, closed);
    QVERIFY(!done);
    QCOMPARE(m_result.code(), 16);
    QTEST(m_result.message(), "message");
    // The detail stays empty because the range is checked before the database is used.
    QCOMPARE(m_result.detail(), QString());
    QCOMPARE(question.choices.count(), 2);
}

void TestContentQuestionData::choiceNumberGapEndsTheRead()
{
    // Choices must be numbered 1, 2, 3 and so on without a gap. When number 4 arrives, two choices
    // have been read and 3 is due, hence the "count is 2" in the message.
    addRows({"insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) values (1000007, 'Q')",
             "insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM) values (1000007, 1)",
             "insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM) values (1000007, 2)",
             "insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM) values (1000007, 4)"});
    TContentQuestionData data;
    QVERIFY(!readAll(data));
    QCOMPARE(m_result.code(), 16);
    QCOMPARE(m_result.message(), QStringLiteral("QuestionChoice for question number 1000007 has "
                                                "invalid choice number 4, count is 2."));
    // What was read stays.
    QCOMPARE(data.questions.count(), 1);
    QCOMPARE(data.questions.first()->choices.count(), 2);
}

void TestContentQuestionData::linkOfAMissingChoiceIsDropped()
{
    // One link fits choice 1, one names choice 3, which doesn't exist, and one names -1. Usage 2
    // is ChoiceImage, as the last check reads extract 5 back under that name.
    addRows({"insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) values (1000007, 'Q')",
             "insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM) values (1000007, 1)",
             "insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
             "EXTRACT_NUM) values (1000007, 2, 1, 5)",
             "insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
             "EXTRACT_NUM) values (1000007, 2, 3, 6)",
             "insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
             "EXTRACT_NUM) values (1000007, 20, -1, 7)"});
    TContentQuestionData data;
    // Must be set up before the read. Each line also demands its warning: Qt Test fails the test
    // if the message doesn't come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names choice 3, which it lacks"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names choice -1, which it lacks"));
    // Unlike a gap in the choice numbers, a link without its choice doesn't fail the read.
    QVERIFY2(readAll(data), qPrintable(m_result.fullText()));
    const TContentQuestion *question = data.questions.first();
    // The link with -1 must not be taken for one of the question's own, which have choice number
    // 0.
    QVERIFY(question->extracts.isEmpty());
    QCOMPARE(question->choices.first()->extracts.count(), 1);
    QCOMPARE(question->choices.first()->extractNumber(ChoiceImage), 5);
}

void TestContentQuestionData::usageFlagsFollowTheApplication()
{
    // Both questions are used by the same level and the same course entry and differ only in their
    // application, so any difference in the flags comes from the number passed to the read.
    addRows({"insert into C_CONTENT_QUESTION (QUESTION_NUM, APP_NUM) values (1000001, 1)",
             "insert into C_CONTENT_QUESTION (QUESTION_NUM, APP_NUM) values (1000002, 2)",
             "insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
             "values (5, 1, 1000001)",
             "insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
             "values (5, 2, 1000002)",
             "insert into G_COURSE (COURSE_NUM, COURSE_NAME) values (1, 'Warm-up')",
             "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values (1, 1, 4)",
             "insert into G_COURSE_ENTRY_QUESTION (COURSE_NUM, ENTRY_NUM, QUESTION_SEQ_NUM, "
             "QUESTION_NUM) values (1, 1, 1, 1000001)",
             "insert into G_COURSE_ENTRY_QUESTION (COURSE_NUM, ENTRY_NUM, QUESTION_SEQ_NUM, "
             "QUESTION_NUM) values (1, 1, 2, 1000002)"});
    TContentQuestionData data;
    QVERIFY2(readAll(data, 2), qPrintable(m_result.fullText()));
    const TContentQuestion *first = data.questions.findQuestion(1000001);
    const TContentQuestion *second = data.questions.findQuestion(1000002);
    // Question 1000001 is loaded and in use, yet its flags stay off, because usage was read for
    // application 2 alone.
    QVERIFY(!first->usedByLevels && !first->usedByCourseEntries);
    QVERIFY(second->usedByLevels && second->usedByCourseEntries);
    QVERIFY(!second->usedByStats && !second->usedByCourseResults);
    // Being deletable follows from the usage flags that were read, so this holds for application
    // 2's view only. Being used blocks deletion but not editing.
    QVERIFY(first->isDeletable());
    QVERIFY(!second->isDeletable());
    QVERIFY(second->isEditable());

    // Application 0 reads the usage of all applications. The question is looked up again after the
    // read instead of using the earlier pointer.
    QVERIFY2(readAll(data, 0), qPrintable(m_result.fullText()));
    QVERIFY(data.questions.findQuestion(1000001)->usedByLevels);
}

// The start-up's read leaves the usage, which grows with the school's
// results, to the first question that needs it.
void TestContentQuestionData::usageLeftForLaterIsReadAtTheFirstNeed()
{
    addRows({"insert into C_CONTENT_QUESTION (QUESTION_NUM, APP_NUM) values (1000001, 1)",
             "insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
             "values (5, 1, 1000001)"});
    // The shared instance, not a local object as in the other tests. It outlives the test, so its
    // lists are emptied at the end.
    TContentQuestionData *data = TContentQuestionData::instance();
    // Serves as a marker: the first usage statement must be among those of a normal read and
    // absent when usage is left for later.
    const QString usageRead = TContentQuestionData::usageStatements(0, 0).first();
    QVERIFY(data->readStatements(0).contains(usageRead));
    QVERIFY(!data->readStatements(0, TContentQuestionData::UsageWhenNeeded).contains(usageRead));
    QVERIFY2(data->read(m_result, database(), 0, 0, TContentQuestionData::UsageWhenNeeded),
             qPrintable(m_result.fullText()));
    const TContentQuestion *question = data->questions.findQuestion(1000001);
    // The level's row exists, but the flag is still off. Whoever reads the flag directly before
    // anything has asked for the usage gets false.
    QVERIFY(question && !question->usedByLevels);
    // This call is the first need: it fetches the usage and sets the flags, even though the
    // question is const here.
    QVERIFY(!question->isDeletable());
    QVERIFY(question->usedByLevels);
    // Read once: a level's link removed afterwards is not seen until the
    // next read.
    QCOMPARE(m_seed->exec(QStringLiteral("DELETE FROM L_CONTENT_QUESTION")), QString());
    QVERIFY(!question->isDeletable());
    // Without the last argument, the usage is read at once and replaces what was kept, so the
    // removed link now counts.
    QVERIFY2(data->read(m_result, database(), 0, 0), qPrintable(m_result.fullText()));
    QVERIFY(data->questions.findQuestion(1000001)->isDeletable());
    data->questions.clear();
    data->categories.clear();
}

void TestContentQuestionData::singleReadRefreshesInPlace()
{
    addRows({"insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) values (1000004, 'A')",
             "insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) values (1000005, 'B')",
             "insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) values (1000006, 'C')",
             "insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT) values "
             "(1000005, 1, 'old')",
             "insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
             "values (5, 1, 1000005)"});
    TContentQuestionData data;
    QVERIFY2(readAll(data), qPrintable(m_result.fullText()));
    // Kept across the single read below, which must update this very object, since other code may
    // hold pointers to it.
    TContentQuestion *entry = data.questions.findQuestion(1000005);
    QVERIFY(entry->usedByLevels);

    addRows({"update C_CONTENT_QUESTION set QUESTION_NAME = 'Bb' where QUESTION_NUM = 1000005",
             "update C_QUESTION_CHOICE set CHOICE_TEXT = 'new' where QUESTION_NUM = 1000005",
             "delete from L_CONTENT_QUESTION"});
    // Reads question 1000005 alone. The other two stay in the list, and the entry keeps its place
    // at index 1.
    QVERIFY2(data.read(m_result, database(), 0, 1000005), qPrintable(m_result.fullText()));
    QCOMPARE(data.questions.count(), 3);
    QCOMPARE(data.questions.findQuestion(1000005), entry);
    QCOMPARE(data.questions.indexOfQuestion(1000005), 1);
    QCOMPARE(entry->questionName, QStringLiteral("Bb"));
    // The choice is replaced, not added to the old one.
    QCOMPARE(entry->choices.count(), 1);
    QCOMPARE(entry->choices.first()->choiceText, QStringLiteral("new"));
    // The level's row was deleted above, yet the flag stays: a single read leaves the usage as the
    // last whole read found it.
    QVERIFY(entry->usedByLevels);
}

void TestContentQuestionData::wholeReadOfALargeLibrary()
{
    // 2,000 questions, each with four choices with two links each, two own
    // links, two categories and a rating.
    addRows({R"(execute block as
declare q integer = 1000000;
declare c integer;
begin
  while (q < 1002000) do begin
    insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, INSTRUCTIONS, TAGS,
      QUESTION_TYPE, CHOICE_EXTRACT_TYPE, PROMPT_PLAY_TYPE)
      values (:q, 'Question ' || :q, 'Listen and choose', 'library,bench', 0, 2, 20);
    insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM)
      values (:q, 20, 0, :q);
    insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM)
      values (:q, 28, 0, :q + 1);
    c = 1;
    while (c <= 4) do begin
      insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT, IS_CORRECT_ANSWER)
        values (:q, :c, 'Choice ' || :c, iif(:c = 1, 1, 0));
      insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM)
        values (:q, 2, :c, :q + :c);
      insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM)
        values (:q, 10, :c, :q + :c + 10);
      c = c + 1;
    end
    insert into C_QUESTION_CATEGORY (QUESTION_NUM, CATEGORY_NUM) values (:q, 1 + mod(:q, 10));
    insert into C_QUESTION_CATEGORY (QUESTION_NUM, CATEGORY_NUM) values (:q, 1 + mod(:q + 3, 10));
    insert into C_QUESTION_RATING (QUESTION_NUM, RATING_NUM) values (:q, 1 + mod(:q, 5));
    q = q + 1;
  end
end)"});

    TContentQuestionData data;
    // The best of five reads, as the machine may be busy with others.
    qint64 best = std::numeric_limits<qint64>::max();
    // The macro may repeat its body, and best lies outside it, so the figure covers all the
    // repeats. Each run reads into the same object, and the count of 2000 below shows that a whole
    // read replaces the list instead of adding to it.
    QBENCHMARK {
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            QVERIFY2(readAll(data), qPrintable(m_result.fullText()));
            best = std::min(best, timer.elapsed());
        }
    }
    // Printed whether or not the limit is checked, so the time can be followed on machines where
    // it doesn't apply.
    qInfo("whole read of 2000 questions: %lld ms", best);
    QCOMPARE(data.questions.count(), 2000);
    // The highest number made by the loop, which stops before 1002000.
    const TContentQuestion *last = data.questions.findQuestion(1001999);
    QCOMPARE(last->choices.count(), 4);
    QCOMPARE(last->choices.last()->extracts.count(), 2);
    QCOMPARE(last->extracts.count(), 2);
    QCOMPARE(last->categories.count(), 2);
    // The limit of 1000 ms counts only where timeLimitsHold says so. The checks on the content
    // above apply everywhere.
    if (timeLimitsHold)
        QVERIFY2(best <= 1000, qPrintable(QString::number(best)));
}

// Supplies main() without a GUI application. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header, and the generated code needs
// the full class.
KORVEL_TEST_GUILESS_MAIN(TestContentQuestionData)
#include "tst_contentquestiondata.moc"

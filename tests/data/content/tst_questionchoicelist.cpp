/*
 * Exercises the rules for a question's answer choices and media links, and the category and rating
 * lists offered beside them. Rows of plain ChoiceRow values pass through addChoices into a real
 * TContentQuestion, whose own methods are then called and compared with exact messages, flags and
 * counts. Media links are driven both through the question and directly on a TQuestionExtractList.
 * No test depends on another, since each slot builds its own objects, and the shared question
 * number is the one constant that expected texts repeat.
 */
#include "data/content/contentcategorylist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "data/content/questionchoicelist.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

using namespace TMediaUsage;

// One choice of a test question: its number, text, correctness and the
// usages of its media links.
struct ChoiceRow
{
    // The number is given separately from the row's place in the list, so that a row can break the
    // numbering on purpose.
    int number;
    QString text;
    bool correct;
    // An empty list gives a choice without media; several usages give it one link each.
    QList<int> usages;
};
// Qt Test stores column values as variants, so the list type has to be known to the meta-type
// system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(QList<ChoiceRow>)

class TestQuestionChoiceList : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void deletedLinkDoesNotCount();
    void setExtract_data();
    void setExtract();
    void copyChoice_data();
    void copyChoice();
    void setChoiceAddsBlankChoices();
    void categoryNamesIgnoreTheEditedAndDeleted();
    void ratingChoices_data();
    void ratingChoices();
};

namespace {

// The message expected in the row "numbers skip one" spells this number out, so the two have to
// change together.
const int questionNum = 1000042;

// Fills the question directly instead of through setChoice, so that rows can hold states an
// editing call might not produce, such as a gap in the numbers. The choices and links are left
// with isNew unset by this helper, which copyChoice relies on to tell a copied link from its
// source.
void addChoices(TContentQuestion &question, const QList<ChoiceRow> &rows)
{
    for (const ChoiceRow &row : rows) {
        auto *choice = new TQuestionChoice;
        // The back pointer is set by hand here; setChoiceAddsBlankChoices verifies that setChoice
        // sets it for the choices it adds itself.
        choice->question = &question;
        choice->QUESTION_NUM = questionNum;
        choice->CHOICE_SEQ_NUM = row.number;
        choice->choiceText = row.text;
        choice->IS_CORRECT_ANSWER = row.correct;
        for (int usage : row.usages) {
            auto *link = new TQuestionExtract;
            link->QUESTION_NUM = questionNum;
            link->EXTRACT_USAGE = usage;
            link->CHOICE_SEQ_NUM = row.number;
            link->EXTRACT_NUM = 500;
            choice->extracts.append(link);
        }
        question.choices.append(choice);
    }
}

} // namespace

// The first column selects what a choice must carry: 0 text, 1 audio, 2 image, 3 notation, 4 MIDI.
// An expected message of QString() means the choices pass. The texts are compared whole, down to
// the two spaces inside the numbering message.
void TestQuestionChoiceList::check_data()
{
    QTest::addColumn<int>("choiceExtractType");
    QTest::addColumn<QList<ChoiceRow>>("choices");
    QTest::addColumn<QString>("message");

    const QString tooFew = QStringLiteral("You have selected question type 'Multiple choice', you "
                                          "must specify at least 2 choices, with at least one "
                                          "correct choice.");
    QTest::newRow("no choices") << 0 << QList<ChoiceRow>() << tooFew;
    // One correct choice satisfies the rule about correctness but still fails on the count, with
    // the same message as an empty list.
    QTest::newRow("one correct choice")
        << 0 << QList<ChoiceRow>{{1, "C major", true, {}}} << tooFew;
    QTest::newRow("every choice correct")
        << 0 << QList<ChoiceRow>{{1, "C major", true, {}}, {2, "G major", true, {}}}
        << QStringLiteral("You have selected question type 'Multiple choice', you cannot have "
                          "all choices marked as correct.");
    QTest::newRow("none correct")
        << 0 << QList<ChoiceRow>{{1, "C major", false, {}}, {2, "G major", false, {}}}
        << QStringLiteral("You have selected question type 'Multiple choice', you must specify "
                          "at least one correct choice.");
    // The second entry has number 3 at index 1, so the message reports Sequence 3 against Index+1
    // of 2. Numbers must run from 1 without a gap.
    QTest::newRow("numbers skip one")
        << 0 << QList<ChoiceRow>{{1, "C major", true, {}}, {3, "G major", false, {}}}
        << QStringLiteral("Multiple Choice: Internal error.  Question 1000042, Sequence 3, "
                          "Index+1 2.");
    QTest::newRow("text choice without text")
        << 0 << QList<ChoiceRow>{{1, "C major", true, {}}, {2, QString(), false, {}}}
        << QStringLiteral("Please enter some text for choice number 2.");
    // The link's usage has to match the kind asked for: choice 2 does have a link, but an audio
    // one does not count as its image.
    QTest::newRow("image choices with an audio link")
        << 2 << QList<ChoiceRow>{{1, QString(), true, {ChoiceImage}},
                                  {2, QString(), false, {ChoiceAudio}}}
        << QStringLiteral("Please choose an image for choice number 2.");
    // There is just one choice here, yet the missing audio is reported and not the minimum of two
    // choices, so the check of a single choice's content comes before the count.
    QTest::newRow("audio choice with a result link")
        << 1 << QList<ChoiceRow>{{1, QString(), true, {ResultAudio}}}
        << QStringLiteral("Please choose an audio extract for choice number 1.");
    QTest::newRow("notation choice")
        << 3 << QList<ChoiceRow>{{1, QString(), true, {ChoiceNotation}},
                                  {2, QString(), false, {}}}
        << QStringLiteral("Please choose a notation piece for choice number 2.");
    QTest::newRow("MIDI choice")
        << 4 << QList<ChoiceRow>{{1, QString(), true, {ChoiceMidi}}, {2, QString(), false, {}}}
        << QStringLiteral("Please choose a MIDI extract for choice number 2.");
    // An additional link of another usage, here ResultAudio on choice 2, does not disturb a choice
    // that has its image.
    QTest::newRow("valid image choices")
        << 2 << QList<ChoiceRow>{{1, QString(), true, {ChoiceImage}},
                                  {2, QString(), false, {ChoiceImage, ResultAudio}}}
        << QString();
    // With kind 7 neither text nor media is demanded, while the choices still satisfy the rules on
    // count, numbering and correctness.
    QTest::newRow("unknown kind needs nothing")
        << 7 << QList<ChoiceRow>{{1, QString(), true, {}}, {2, QString(), false, {}}}
        << QString();
}

void TestQuestionChoiceList::check()
{
    QFETCH(int, choiceExtractType);
    QFETCH(QList<ChoiceRow>, choices);
    QFETCH(QString, message);

    TContentQuestion question(questionNum);
    // checkChoices takes no arguments, so the question type and the kind of choice have to be on
    // the question before it is called.
    question.QUESTION_TYPE = TContentQuestion::MultipleChoice;
    question.CHOICE_EXTRACT_TYPE = choiceExtractType;
    addChoices(question, choices);
    // The list is told the kind of choice, the question reads its own; both ways must end in the
    // same message.
    QCOMPARE(question.choices.check(choiceExtractType), message);
    QCOMPARE(question.checkChoices(), message);
}

void TestQuestionChoiceList::deletedLinkDoesNotCount()
{
    TContentQuestion question(questionNum);
    addChoices(question, {{1, QString(), true, {ChoiceImage}}});
    TQuestionChoice *choice = question.choices.first();
    QCOMPARE(choice->check(Image), QString());
    // Extract number 0 asks for removal of the image link of choice 1.
    question.setExtract(ChoiceImage, 0, 1, QString());
    // Removal marks the link and leaves it in the list, so code that goes through extracts has to
    // look at the flag. The check below fails for that reason although the list is not empty.
    QVERIFY(choice->extracts.first()->deleted);
    QCOMPARE(choice->check(Image), QStringLiteral("Please choose an image for choice number 1."));
}

// Rows make two calls for the same usage and describe the entry that is left. Extract 0 normally
// means no link, but EntryDetails keeps an entry without an extract, as its options alone carry
// meaning. An entry created by the first call stays isNew whatever the second one changes.
void TestQuestionChoiceList::setExtract_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("firstExtract");
    QTest::addColumn<int>("secondExtract");
    QTest::addColumn<QString>("secondOptions");
    // The state after the second call.
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("extractNum");
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("options");

    QTest::newRow("details notation without extract")
        << int(EntryDetails) << 0 << 0 << QString() << 1 << 0 << true << false << false
        << "first";
    // The removed entry still holds extract 7 and its options; the deleted flag is what changed,
    // and modified stays false.
    QTest::newRow("display notation removed")
        << int(DisplayNotation) << 7 << 0 << QString() << 1 << 7 << true << false << true
        << "first";
    // Empty options on the second call leave "first" in place and do not count as a change.
    QTest::newRow("same extract without options")
        << int(DisplayNotation) << 7 << 7 << QString() << 1 << 7 << true << false << false
        << "first";
    QTest::newRow("other extract takes the options")
        << int(DisplayNotation) << 7 << 8 << "parts=1" << 1 << 8 << true << true << false
        << "parts=1";
    QTest::newRow("new options on the same extract")
        << int(DisplayNotation) << 7 << 7 << "parts=2" << 1 << 7 << true << true << false
        << "parts=2";
    // Asking for no prompt audio where there is none creates no entry. The columns after the count
    // are placeholders that the test does not reach.
    QTest::newRow("nothing to remove")
        << int(PromptAudio) << 0 << 0 << QString() << 0 << 0 << false << false << false
        << QString();
}

void TestQuestionChoiceList::setExtract()
{
    QFETCH(int, usage);
    QFETCH(int, firstExtract);
    QFETCH(int, secondExtract);
    QFETCH(QString, secondOptions);

    TQuestionExtractList list;
    list.setExtract(questionNum, usage, firstExtract, 0, QStringLiteral("first"));
    list.setExtract(questionNum, usage, secondExtract, 0, secondOptions);

    QTEST(list.count(), "entries");
    // The count has been compared already, so an unexpectedly empty list fails above and this
    // return serves the row that expects no entry.
    if (list.isEmpty())
        return;
    // The entry must be found in the removal row too, so find also returns entries marked deleted.
    const TQuestionExtract *entry = list.find(usage, 0);
    QVERIFY(entry);
    QTEST(entry->EXTRACT_NUM, "extractNum");
    QTEST(entry->isNew, "isNew");
    QTEST(entry->modified, "modified");
    QTEST(entry->deleted, "deleted");
    QTEST(entry->OPTIONS, "options");
}

// The prefix is added once and recognised in either case, so copying a copy does not pile it up.
// Empty text stays empty, which suits a choice that consists of media.
void TestQuestionChoiceList::copyChoice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copyText");

    QTest::newRow("plain") << "C major" << "Copy of C major";
    QTest::newRow("already a copy") << "Copy of C major" << "Copy of C major";
    QTest::newRow("prefix in other case") << "COPY OF C major" << "COPY OF C major";
    QTest::newRow("empty") << QString() << QString();
}

void TestQuestionChoiceList::copyChoice()
{
    QFETCH(QString, text);

    TContentQuestion question(questionNum);
    addChoices(question, {{1, text, true, {ChoiceImage, ResultAudio}}, {2, "B", false, {}}});
    // Set so that the two texts can be told apart in the copy: for "C major" the shown text
    // becomes "Copy of C major" while the stored one stays "C major".
    question.choices.first()->storedChoiceText = text;
    // The argument is an index, not a choice number: 0 is choice 1. The copy goes to the end and
    // takes the next number, 3 after two choices.
    TQuestionChoice *copy = question.copyChoice(0);

    QCOMPARE(question.choices.count(), 3);
    QCOMPARE(question.choices.last(), copy);
    QTEST(copy->choiceText, "copyText");
    QCOMPARE(copy->storedChoiceText, text);
    // The source is correct, but the copy starts as a wrong answer.
    QVERIFY(!copy->IS_CORRECT_ANSWER);
    QVERIFY(copy->isNew);
    QCOMPARE(copy->CHOICE_SEQ_NUM, 3);
    QCOMPARE(copy->extracts.count(), 2);
    // The links are copied as objects of their own and renumbered from 1 to 3; if they kept number
    // 1 they would belong to the source choice.
    for (const TQuestionExtract *link : copy->extracts) {
        QCOMPARE(link->CHOICE_SEQ_NUM, 3);
        QVERIFY(link->isNew);
    }
    // The source keeps its own links.
    const TQuestionChoice *source = question.choices.first();
    QVERIFY(source->IS_CORRECT_ANSWER);
    QCOMPARE(source->extracts.first()->CHOICE_SEQ_NUM, 1);
    QVERIFY(!source->extracts.first()->isNew);
    QVERIFY(source->extracts.first() != copy->extracts.first());
}

void TestQuestionChoiceList::setChoiceAddsBlankChoices()
{
    TContentQuestion question(questionNum);
    addChoices(question, {{1, "A", true, {}}});
    question.choices.first()->deleted = true;

    // setChoice takes the choice number. With one choice present, number 3 needs a blank choice 2
    // in between so that the numbers stay without a gap.
    question.setChoice(3, QStringLiteral("C"), true);
    QCOMPARE(question.choices.count(), 3);
    const TQuestionChoice *blank = question.choices.at(1);
    QVERIFY(blank->isNew);
    QCOMPARE(blank->CHOICE_SEQ_NUM, 2);
    QCOMPARE(blank->QUESTION_NUM, questionNum);
    QCOMPARE(blank->question, &question);
    QCOMPARE(question.choices.at(2)->choiceText, QStringLiteral("C"));

    // Setting a deleted choice brings it back. Text and correctness equal what it already has, so
    // it must not be marked modified.
    question.setChoice(1, QStringLiteral("A"), true);
    const TQuestionChoice *first = question.choices.first();
    QVERIFY(!first->deleted);
    QVERIFY(!first->modified);
    // A change of correctness alone is enough to mark the choice modified. The pointer from above
    // is still valid for the check, as the choice is updated in place.
    question.setChoice(1, QStringLiteral("A"), false);
    QVERIFY(first->modified);
}

void TestQuestionChoiceList::categoryNamesIgnoreTheEditedAndDeleted()
{
    TContentCategoryList list;
    const QList<QPair<int, QString>> rows{{1, "Intervals"}, {2, "Chords"}, {3, "Scales"}};
    for (const auto &row : rows) {
        auto *category = new TContentCategory;
        category->CATEGORY_NUM = row.first;
        category->CATEGORY_NAME = row.second;
        list.append(category);
    }
    // The first argument is the number of the category being edited, which is skipped in the
    // search. With 0 no category is skipped, and "chords" matches "Chords" at index 1 regardless
    // of case.
    QCOMPARE(list.indexOfName(0, QStringLiteral("chords")), 1);
    // Category 2 may keep its own name, so the same search that leaves it out finds nothing.
    QCOMPARE(list.indexOfName(2, QStringLiteral("CHORDS")), -1);
    list.at(2)->deleted = true;
    QCOMPARE(list.indexOfName(0, QStringLiteral("scales")), -1);
    list.sortByName();
    // The deleted "Scales" still appears among the choices, so the flag affects the search for a
    // name but not this list.
    QCOMPARE(list.categoryChoices().names(),
             QStringList({"Chords", "Intervals", "Scales"}));
}

void TestQuestionChoiceList::ratingChoices_data()
{
    QTest::addColumn<int>("nameKind");
    QTest::addColumn<QStringList>("texts");

    // The kind selects the name put after the number: 1 general, 2 UK, 3 US. Another kind, such as
    // 4, leaves the bare number.
    QTest::newRow("general") << 1 << QStringList{"1 - Beginner", "2"};
    QTest::newRow("UK") << 2 << QStringList{"1 - Key Stage 2", "2"};
    QTest::newRow("US") << 3 << QStringList{"1 - Elementary School", "2"};
    QTest::newRow("other kind") << 4 << QStringList{"1", "2"};
}

void TestQuestionChoiceList::ratingChoices()
{
    QFETCH(int, nameKind);

    TContentQuestionData data;
    auto *named = new TContentRating;
    named->RATING_NUM = 1;
    named->name = QStringLiteral("Beginner");
    named->nameUk = QStringLiteral("Key Stage 2");
    named->nameUs = QStringLiteral("Elementary School");
    data.ratings.append(named);
    // Without a general name only the number shows, whatever the others.
    auto *unnamed = new TContentRating;
    unnamed->RATING_NUM = 2;
    unnamed->nameUk = QStringLiteral("GCSE");
    data.ratings.append(unnamed);

    const TIntTextList choices = data.ratingChoices(nameKind);
    QCOMPARE(choices.numbers(), QList<int>({1, 2}));
    QTEST(choices.names(), "texts");
    // findRating goes by rating number and returns the stored object; a number that is not in the
    // list gives index -1.
    QCOMPARE(data.findRating(2), unnamed);
    QCOMPARE(data.indexOfRating(3), -1);
}

KORVEL_TEST_GUILESS_MAIN(TestQuestionChoiceList)
#include "tst_questionchoicelist.moc"

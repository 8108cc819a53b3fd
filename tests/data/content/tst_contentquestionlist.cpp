/*
 * Fills a list with five known questions and checks how it finds them by number, category, name
 * text and duplicate name. Qt Test runs init() before each test function and each data row, so a
 * test may mark or reorder questions without touching the next one. The expected values all follow
 * from the rows in init().
 */
#include "data/content/contentquestionlist.h"
#include "support/testregistry.h"

#include <QTest>

#include <tuple>

class TestContentQuestionList : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void questionChoicesKeepTheAskedOrder();
    void questionsInCategories_data();
    void questionsInCategories();
    void questionsMatchingAreSortedByName();
    void duplicateNames();

private:
    TContentQuestionList m_list;
};

void TestContentQuestionList::init()
{
    // The list is a member and outlives a test, so without this the five rows would be appended
    // again each time.
    m_list.clear();
    // (number, name, application, categories)
    const QList<std::tuple<int, QString, int, QList<int>>> rows{
        {3, "scales b", 1, {2}},   {7, "Intervals", 1, {}}, {9, "Scales A", 2, {1}},
        {11, "scales a", 0, {1, 4}}, {13, "Chords", 1, {5}}};
    for (const auto &row : rows) {
        auto *question = new TContentQuestion(std::get<0>(row));
        question->questionName = std::get<1>(row);
        question->APP_NUM = std::get<2>(row);
        question->categories = std::get<3>(row);
        m_list.append(question);
    }
}

void TestContentQuestionList::questionChoicesKeepTheAskedOrder()
{
    // 99 is not in the list and 9 belongs to application 2, so both drop out without leaving a
    // gap.
    const TIntTextList choices = m_list.questionChoices({7, 3, 99, 9}, 1, false);
    QCOMPARE(choices.numbers(), QList<int>({7, 3}));
    QCOMPARE(choices.names(), QStringList({"Intervals", "scales b"}));
}

void TestContentQuestionList::questionsInCategories_data()
{
    QTest::addColumn<QList<int>>("categories");
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QList<int>>("found");

    // Question 7 has no categories and is found whatever is asked; 3 needs category 2.
    QTest::newRow("no categories asked") << QList<int>() << 1 << QList<int>{7};
    QTest::newRow("one category") << QList<int>{2} << 1 << QList<int>{3, 7};
    // Application 0 lifts the restriction, so 9 from application 2 joins 7 and 11.
    QTest::newRow("every application") << QList<int>{1} << 0 << QList<int>{7, 9, 11};
}

void TestContentQuestionList::questionsInCategories()
{
    QFETCH(QList<int>, categories);
    QFETCH(int, appNum);
    QTEST(m_list.questionsInCategories(categories, appNum).numbers(), "found");
}

void TestContentQuestionList::questionsMatchingAreSortedByName()
{
    // Question 3, "scales b", contains the text too but is left out because its number is in the
    // second argument.
    const TIntTextList found = m_list.questionsMatching(QStringLiteral("SCALES"), {3}, 0);
    // Equal names without regard to case go by number.
    QCOMPARE(found.numbers(), QList<int>({9, 11}));
}

void TestContentQuestionList::duplicateNames()
{
    // A question is not a duplicate of itself.
    QCOMPARE(m_list.findDuplicateName(3, QStringLiteral("SCALES B")), -1);
    // The result is a position, not a question number: index 3 holds question 11, "scales a".
    QCOMPARE(m_list.findDuplicateName(9, QStringLiteral("scales A")), 3);
    // Deleted questions no longer count as duplicates.
    m_list.at(3)->deleted = true;
    QCOMPARE(m_list.findDuplicateName(9, QStringLiteral("scales A")), -1);
    m_list.sortByName();
    QCOMPARE(m_list.first()->questionName, QStringLiteral("Chords"));
}

KORVEL_TEST_GUILESS_MAIN(TestContentQuestionList)
#include "tst_contentquestionlist.moc"

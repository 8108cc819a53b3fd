/*
 * Checks the seed's terms and concepts, the rules in check(), and what goes back to the database
 * when a translated question is saved. One seed database and two lists are loaded in initTestCase
 * and shared by the tests. Qt Test runs the slots in the order they are declared, and this matters
 * here: the tests of the seed's contents come before the one that retranslates, edits and saves
 * shared questions. The rule tests work on questions of their own.
 */
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/termlist.h"

#include <QSet>
#include <QSqlRecord>
#include <QTest>

#include <memory>

// The term and concept banks: the built-in questions of the seed, the
// rules every question must pass, the answers' language, and what a save
// writes back for a built-in question shown in another language.
class TestTermBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seedTermsAreValid_data();
    void seedTermsAreValid();
    void seedConceptsAreValid_data();
    void seedConceptsAreValid();
    void termsCoverTheCategoriesAndLanguages();
    void ratingRules_data();
    void ratingRules();
    void termNeedsLanguageAndCategory();
    void answersByRating();
    void germanInterfaceLeavesOutGermanTerms();
    void builtInSavedInGermanKeepsItsStoredTexts();
    void listLookUps();

private:
    // Kept open for the whole run, because later tests save into it and ask it for new numbers.
    // Being declared before the lists, it is destroyed after them.
    std::unique_ptr<SeedDatabase> m_seed;
    // Not constant through the run: builtInSavedInGermanKeepsItsStoredTexts edits a term here and
    // writes it to the database. A test that needs untouched seed terms belongs before that one.
    TTermList m_terms;
    TConceptList m_concepts;
};

namespace {

// Each context is named after a table and column. Texts without an entry, such as the question
// "Allegro", stay as stored while the translation is installed.
const char *germanBanks = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_term.answer_1</name>
    <message><source>Fast and lively</source><translation>Schnell und lebhaft</translation></message>
    <message><source>Very fast</source><translation>Sehr schnell</translation></message>
</context>
<context>
    <name>c_concept.question</name>
    <message><source>What does a natural sign do?</source><translation>Was bewirkt ein Auflösungszeichen?</translation></message>
</context>
<context>
    <name>c_concept.answer_1</name>
    <message><source>It cancels a sharp or flat</source><translation>Es hebt ein Kreuz oder ein B auf</translation></message>
</context>
</TS>
)";

// A term that passes check(), which the tests then spoil in one respect at a time. The category is
// left at its default, which counts as chosen.
TTerm validTerm()
{
    TTerm term;
    term.question = QStringLiteral("Allegro");
    term.questionLanguage = 16;
    // The texts run from "Answer 1" to "Answer 8", so an answer at index i is recognised by the
    // number i + 1.
    for (int i = 0; i < TRatedAnswers::AnswerCount; ++i)
        term.answers[size_t(i)] = QStringLiteral("Answer %1").arg(i + 1);
    // Exactly one answer at rating 1 and at least one at each of 2, 3 and 4, as check() demands.
    term.ratings = {1, 2, 2, 3, 3, 4, 4, 4};
    return term;
}

// Reads the first row of a query as strings. On failure the list holds the error text instead, so
// the caller's QCOMPARE fails and prints the reason.
QStringList storedRow(const QSqlDatabase &database, const QString &sql)
{
    TSqlQuery query(database);
    TTaskResult result;
    if (!query.exec(result, sql) || !query.next())
        return {result.fullText()};
    QStringList values;
    for (int i = 0; i < query.record().count(); ++i)
        values << query.valueStringAt(i);
    return values;
}

} // namespace

void TestTermBank::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(m_terms.load(result, m_seed->database()), qPrintable(result.fullText()));
    QVERIFY2(m_concepts.load(result, m_seed->database()), qPrintable(result.fullText()));
}

void TestTermBank::seedTermsAreValid_data()
{
    QTest::addColumn<int>("number");
    // The question serves as the row's name, so a failure shows which term is wrong; the number is
    // what finds it again.
    for (const TTerm *term : m_terms)
        QTest::newRow(qPrintable(term->question)) << term->number;
}

void TestTermBank::seedTermsAreValid()
{
    QFETCH(int, number);
    const TTerm *term = m_terms.findTerm(number);
    // check() returns the message for the user, and an empty string means that every rule is met.
    QCOMPARE(term->check(), QString());
    QVERIFY(isBuiltInNumber(term->number));
    QVERIFY(!term->editable);
    QCOMPARE(QSet<QString>(term->answers.cbegin(), term->answers.cend()).size(),
             TRatedAnswers::AnswerCount);
}

void TestTermBank::seedConceptsAreValid_data()
{
    QTest::addColumn<int>("number");
    for (const TConcept *item : m_concepts)
        QTest::newRow(qPrintable(item->question)) << item->number;
}

void TestTermBank::seedConceptsAreValid()
{
    QFETCH(int, number);
    const TConcept *item = m_concepts.findConcept(number);
    QCOMPARE(item->check(), QString());
    // No translation is installed at this point, so the shown and the untranslated question must
    // be equal.
    QCOMPARE(item->untranslatedQuestion, item->question);
    QCOMPARE(QSet<QString>(item->answers.cbegin(), item->answers.cend()).size(),
             TRatedAnswers::AnswerCount);
}

void TestTermBank::termsCoverTheCategoriesAndLanguages()
{
    // Lower bounds only, so the seed can grow without a change here.
    QVERIFY(m_terms.count() >= 30);
    QVERIFY(m_concepts.count() >= 10);
    QSet<int> categories;
    QSet<int> languages;
    for (const TTerm *term : m_terms) {
        categories.insert(term->category);
        languages.insert(term->questionLanguage);
    }
    // Both sets are compared exactly: a seed term with a further category or language fails until
    // it is added here.
    QCOMPARE(categories, QSet<int>({0, 1, 2, 3}));
    QCOMPARE(languages, QSet<int>({16, 7, 12, 9}));
    QCOMPARE(TTerm::categoryNames(), QStringList({"Tempo", "Dynamics", "Style", "Other"}));
    for (int i = 1; i < m_terms.count(); ++i)
        QVERIFY(m_terms.at(i - 1)->question.compare(m_terms.at(i)->question, Qt::CaseInsensitive) <= 0);
}

void TestTermBank::ratingRules_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("blankAnswer");
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<QString>("termMessage");
    QTest::addColumn<QString>("conceptMessage");
    // The expected messages are compared character by character, including the space before the
    // line breaks.
    const QString term = QStringLiteral(" for the following term: \n\n");
    const QString concept = QStringLiteral(" for the following concept: \n\n");
    QTest::newRow("valid") << "Q" << QString() << QList<int>{1, 2, 2, 3, 3, 4, 4, 4} << QString()
                           << QString();
    // Only rating 1 has a fixed count. The others may be shared out freely as long as each occurs.
    QTest::newRow("three of rating 2") << "Q" << QString() << QList<int>{1, 2, 2, 2, 3, 3, 4, 4}
                                       << QString() << QString();
    // Every level from 1 to 4 occurs, so nothing but the rule of a single right answer can reject
    // this row.
    QTest::newRow("two right answers, every rating used")
        << "Q" << QString() << QList<int>{1, 1, 2, 2, 3, 3, 4, 4}
        << "You must have one, and only one, answer at rating 1" + term + "Q"
        << "You must have one, and only one, answer at rating 1" + concept + "Q";
    // There is one right answer and only rating 4 is missing, which singles out the rule that
    // every level is used.
    QTest::newRow("four of rating 2, no rating 4")
        << "Q" << QString() << QList<int>{1, 2, 2, 2, 2, 3, 3, 3}
        << "You must ensure that there is at least one answer for each rating level" + term + "Q"
        << "You must ensure that there is at least one answer for each rating level" + concept
               + "Q";
    // Spaces and tabs alone count as blank. With no question to quote, the message ends without
    // one.
    QTest::newRow("blank question") << " \t " << QString() << QList<int>{1, 2, 2, 3, 3, 4, 4, 4}
                                    << "You must fill in the term question text!"
                                    << "You must fill in the concept question text!";
    QTest::newRow("blank answer") << "Q" << "   " << QList<int>{1, 2, 2, 3, 3, 4, 4, 4}
                                  << "You must fill in all the answer fields" + term + "Q"
                                  << "You must fill in all the answer fields" + concept + "Q";
    QTest::newRow("two right answers")
        << "Q" << QString() << QList<int>{1, 1, 2, 3, 4, 4, 4, 4}
        << "You must have one, and only one, answer at rating 1" + term + "Q"
        << "You must have one, and only one, answer at rating 1" + concept + "Q";
    QTest::newRow("no rating 4")
        << "Q" << QString() << QList<int>{1, 2, 2, 2, 3, 3, 3, 3}
        << "You must ensure that there is at least one answer for each rating level" + term + "Q"
        << "You must ensure that there is at least one answer for each rating level" + concept
               + "Q";
    // This row breaks several rules: it has two answers at rating 1, none at 2 or 4, and a 0. The
    // expected message fixes the order, with the range of the ratings checked first.
    QTest::newRow("a 0 before the other rules")
        << "Q" << QString() << QList<int>{1, 1, 0, 3, 3, 3, 3, 3}
        << "You must fill in all the rating fields" + term + "Q"
        << "You must fill in all the rating fields" + concept + "Q";
    // One right answer and all four levels are present, so only the 5 itself is at fault.
    QTest::newRow("a 5") << "Q" << QString() << QList<int>{1, 2, 3, 4, 4, 4, 4, 5}
                         << "You must fill in all the rating fields" + term + "Q"
                         << "You must fill in all the rating fields" + concept + "Q";
    // The blanks around the question are ignored when testing for blankness but kept when the
    // message quotes it.
    QTest::newRow("untrimmed question in the message")
        << " Q " << QString() << QList<int>{1, 2, 3, 4, 4, 4, 4, 5}
        << "You must fill in all the rating fields" + term + " Q "
        << "You must fill in all the rating fields" + concept + " Q ";
}

void TestTermBank::ratingRules()
{
    QFETCH(QString, question);
    QFETCH(QString, blankAnswer);
    QFETCH(QList<int>, ratings);
    QFETCH(QString, termMessage);
    QFETCH(QString, conceptMessage);
    TTerm term = validTerm();
    term.question = question;
    // A null cell leaves the valid answers alone. The cell of three spaces is not null, so it
    // replaces the sixth answer.
    if (!blankAnswer.isNull())
        term.answers[5] = blankAnswer;
    for (int i = 0; i < TRatedAnswers::AnswerCount; ++i)
        term.ratings[size_t(i)] = ratings.at(i);
    QCOMPARE(term.check(), termMessage);

    // The concept gets the very same texts and ratings, so both kinds of question are held to the
    // same rules and differ only in the wording of the message.
    TConcept item;
    item.question = term.question;
    item.answers = term.answers;
    item.ratings = term.ratings;
    QCOMPARE(item.check(), conceptMessage);
}

void TestTermBank::termNeedsLanguageAndCategory()
{
    TTerm term = validTerm();
    // Language 0 stands for none chosen.
    term.questionLanguage = 0;
    QCOMPARE(term.check(),
             QStringLiteral("You must select the original language for the following term: \n\nAllegro"));
    // The language must be valid again before the category is spoiled, or the language message
    // would come first.
    term.questionLanguage = 7;
    term.category = -1;
    QCOMPARE(term.check(),
             QStringLiteral("You must select a category for the following term: \n\nAllegro"));
    // A new term's category 0 counts as chosen.
    term.category = 0;
    QCOMPARE(term.check(), QString());
}

void TestTermBank::answersByRating()
{
    TTerm term = validTerm();
    // The single 1 stands at index 2, hence "Answer 3". Rating 3 stands at indexes 1 and 4, the
    // only results the random choice may give.
    term.ratings = {2, 3, 1, 4, 3, 4, 2, 4};
    QCOMPARE(term.correctAnswer(), QStringLiteral("Answer 3"));
    // The choice is random, so it is repeated to give a wrong index a chance to show.
    for (int i = 0; i < 50; ++i)
        QVERIFY(QList<int>({1, 4}).contains(term.randomAnswerWithRating(3)));
    // A rating that no answer has gives -1, which callers must test before using it as an index.
    QCOMPARE(term.randomAnswerWithRating(5), -1);
    // Without a rating 1 there is no right answer: the text is empty and the index is -1.
    term.ratings = {2, 2, 2, 3, 3, 4, 4, 4};
    QCOMPARE(term.correctAnswer(), QString());
    QCOMPARE(term.randomAnswerWithRating(1), -1);
}

void TestTermBank::germanInterfaceLeavesOutGermanTerms()
{
    TProgramSettings settings;
    settings.LANG_CURRENT = QStringLiteral("de_DE");
    TProgramSettings::setInstance(settings);
    // The result is the language number to leave out, 7 for a German interface. For French it is
    // 0, which is no term's language, so nothing is left out.
    QCOMPARE(TTerm::excludedQuestionLanguage(), 7);
    settings.LANG_CURRENT = QStringLiteral("fr_FR");
    // The French settings stay in place for the tests that follow.
    TProgramSettings::setInstance(settings);
    QCOMPARE(TTerm::excludedQuestionLanguage(), 0);
}

void TestTermBank::builtInSavedInGermanKeepsItsStoredTexts()
{
    // Held by pointer so that the translation can be removed in the middle of the test.
    auto german = std::make_unique<InstalledTranslation>(germanBanks);
    QVERIFY2(german->errorText().isEmpty(), qPrintable(german->errorText()));
    m_terms.retranslate();
    m_concepts.retranslate();

    // Going through indexOf() and at() gives the list's own term through a pointer that can be
    // written to.
    TTerm *allegro = m_terms.at(m_terms.indexOf(m_terms.findTerm(1)));
    QCOMPARE(allegro->question, QStringLiteral("Allegro"));
    QCOMPARE(allegro->answers.at(0), QStringLiteral("Schnell und lebhaft"));
    TConcept *natural = nullptr;
    for (TConcept *item : m_concepts) {
        // The shown question is already German here, so the search has to use the untranslated
        // one.
        if (item->untranslatedQuestion == QLatin1String("What does a natural sign do?"))
            natural = item;
    }
    QVERIFY(natural);
    QCOMPARE(natural->question, QStringLiteral("Was bewirkt ein Auflösungszeichen?"));

    // One answer edited by the user: that one is written as edited.
    allegro->answers[7] = QStringLiteral("Neu geschrieben");
    allegro->modified = true;
    // The concept is marked as modified without any edit, so its save meets nothing but translated
    // texts.
    natural->modified = true;
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    QVERIFY2(allegro->save(result, query), qPrintable(result.fullText()));
    QVERIFY2(natural->save(result, query), qPrintable(result.fullText()));

    const QStringList term = storedRow(m_seed->database(),
                                       "SELECT ANSWER_1, ANSWER_8 FROM C_TERM WHERE TERM_NUM = 1");
    // The first answer was shown as "Schnell und lebhaft" but is stored in English, since the user
    // had not touched it. The eighth was changed and is stored as typed.
    QCOMPARE(term, QStringList({"Fast and lively", "Neu geschrieben"}));
    const QStringList concept = storedRow(m_seed->database(),
                                          "SELECT QUESTION, ANSWER_1 FROM C_CONCEPT WHERE "
                                          "CONCEPT_NUM = "
                                              + QString::number(natural->number));
    QCOMPARE(concept, QStringList({"What does a natural sign do?", "It cancels a sharp or flat"}));

    // The translation must go before retranslate(), or the German texts would be found again. Only
    // the terms are brought back; the concepts keep their German texts, and the test after this
    // one asks them only for a new number.
    german.reset();
    m_terms.retranslate();
    QCOMPARE(allegro->answers.at(0), QStringLiteral("Fast and lively"));
}

void TestTermBank::listLookUps()
{
    TTermList terms;
    for (const char *text : {"Forte", "piano", "FORTE"}) {
        auto *term = new TTerm;
        term->question = QString::fromLatin1(text);
        // The number is taken before the append, so the terms get 1, 2 and 3 at indexes 0, 1 and
        // 2.
        term->number = terms.count() + 1;
        terms.append(term);
    }
    // The comparison ignores case: "Forte" at index 0 finds "FORTE" at index 2, while "piano" has
    // no partner and gives -1.
    QCOMPARE(terms.findDuplicateQuestion(0), 2);
    QCOMPARE(terms.findDuplicateQuestion(1), -1);
    // A term marked as deleted stays in the list but no longer counts as a duplicate.
    terms.at(2)->deleted = true;
    QCOMPARE(terms.findDuplicateQuestion(0), -1);

    TTermList chosen;
    // Number 9 is skipped and the order asked for is kept. Term 3 is chosen although it is marked
    // as deleted.
    terms.termsByNumbers(chosen, {3, 9, 1});
    QVERIFY(!chosen.owns());
    QCOMPARE(chosen.termNumbers(), QList<int>({3, 1}));
    // The selection holds the same objects as the full list, not copies. It must not own them, or
    // they would be deleted twice.
    QCOMPARE(chosen.at(0), terms.at(2));

    TTaskResult result;
    const int first = terms.newTermNumber(result, m_seed->database());
    // New numbers start at 1000000 or above, even though the highest in this list is 3.
    QVERIFY2(first >= 1000000, qPrintable(result.fullText()));
    QVERIFY(m_concepts.newConceptNumber(result, m_seed->database()) >= 1000000);
}

KORVEL_TEST_GUILESS_MAIN(TestTermBank)
#include "tst_termbank.moc"

/*
 * Runs text queries against a small sample library and checks both how a query is split into terms
 * and which files, extracts and questions it marks. Time signatures are loaded once; the library
 * is built anew for each test, while questions go into a list shared by the whole process that
 * cleanup() empties. A filter call leaves its result as flags and question numbers on the content
 * objects, so each check must come before the next filter call. The last test measures the filter
 * on a large library.
 */
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentsearch.h"
#include "data/content/mediausage.h"
#include "support/samplecontentlibrary.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/timelimits.h"
#include "theory/timesigdata.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

using namespace TMediaUsage;

class TestContentSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void timeSignatureMatchesCommonTimeButNoImage();
    void playbackWordsMatchOnlyThroughQuestionMedia();
    void emptyQueryMatchesEverything();
    void questionsMatchByTypeAndText();
    void findQuestions_data();
    void findQuestions();
    void libraryFilterTakesUnder50Milliseconds();

private:
    TContentQuestion *addQuestion(int number, const QString &name, int type);

    // The pointers below come from this library and are set anew by init(). A test that replaces
    // the library, as the speed test does, must not use them afterwards.
    std::unique_ptr<SampleContentLibrary> m_library;
    TContentFile *m_minuet = nullptr;
    TContentFile *m_waltz = nullptr;
    TContentFile *m_chart = nullptr;
    TContentFile *m_etude = nullptr;
    TContentExtract *m_trio = nullptr;
};

namespace {

// This is the process-wide list, not a copy, so what a test appends here is what the search sees.
TContentQuestionList &questions()
{
    return TContentQuestionData::instance()->questions;
}

// Keeps the order of the terms, which the parse rows check as well as their texts.
QStringList termTexts(const TContentSearch &search)
{
    QStringList lines;
    for (const TContentSearchTerm &term : search.terms())
        lines << term.text;
    return lines;
}

} // namespace

void TestContentSearch::initTestCase()
{
    // The seed database is closed to the tests once this function returns, so they rely on what
    // load() has taken from it.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestContentSearch::init()
{
    // The call is static, so the vocabulary belongs to no single search object and would otherwise
    // carry over between tests.
    TContentSearch::resetVocabulary();
    m_library = std::make_unique<SampleContentLibrary>();
    // The last argument is the number of the file's default extract. Question links use these
    // extract numbers, not file numbers: 40 leads to the etude and 11 to the trio.
    m_minuet = m_library->addFile(1, TContentFile::KindNotation, QStringLiteral("Minuet"), 10);
    m_trio = m_library->addExtract(m_minuet, 11, QStringLiteral("Trio"), 5, 8);
    // Common time rather than ts44, so that a search for "4/4" has to treat the two as equal to
    // find the trio.
    m_trio->timeSig = TTimeSigClass::tsC;
    m_trio->START_TEMPO = 120;
    m_waltz = m_library->addFile(2, TContentFile::KindNotation, QStringLiteral("Waltz"), 20);
    m_waltz->defaultExtract()->timeSig = TTimeSigClass::ts34;
    m_chart = m_library->addFile(3, TContentFile::KindImage, QStringLiteral("Chart"), 30);
    m_etude = m_library->addFile(4, TContentFile::KindAudio, QStringLiteral("Etude"), 40);
    m_etude->defaultExtract()->timeSig = TTimeSigClass::ts34;
}

void TestContentSearch::cleanup()
{
    // The list outlives the test, so questions left here would turn up in the results of the next
    // one.
    questions().clear();
    m_library.reset();
}

TContentQuestion *TestContentSearch::addQuestion(int number, const QString &name, int type)
{
    auto *question = new TContentQuestion(number);
    question->questionName = name;
    question->QUESTION_TYPE = type;
    // Application 1 is the default here; tests that need a question of another application change
    // it on the returned pointer.
    question->APP_NUM = 1;
    questions().append(question);
    return question;
}

void TestContentSearch::parse_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("terms");
    // Criteria that the first and the last term must hold, "kind:number".
    QTest::addColumn<QStringList>("firstCriteria");
    // With a single term, first and last are the same term and both lists apply to it. An empty
    // list checks nothing.
    QTest::addColumn<QStringList>("lastCriteria");
    // The first term holds exactly its listed criteria.
    QTest::addColumn<bool>("exact");

    // The number after the colon depends on the kind: for kinds 12 and 6 it is the bar count or
    // tempo itself, while 3:1 stands for major and 3:6 for dorian.
    QTest::newRow("time signature") << "4/4" << QStringList{"4/4"} << QStringList{"8:8"}
                                    << QStringList{"8:8"} << true;
    // The space does not split this query, because the whole of it is a known expression.
    QTest::newRow("bars as a whole") << "4 bars" << QStringList{"4 bars"} << QStringList{"12:4"}
                                     << QStringList{"12:4"} << true;
    // As a whole this is not known, so it falls apart at the space, and "4bars" still counts as
    // four bars.
    QTest::newRow("bars token") << "4bars minuet" << QStringList{"4bars", "minuet"}
                                << QStringList{"12:4"} << QStringList() << true;
    // A comma separates terms, so "4 bars" stays together although the query goes on.
    QTest::newRow("comma splits") << "4 bars, major" << QStringList{"4 bars", "major"}
                                  << QStringList{"12:4"} << QStringList{"3:1"} << true;
    QTest::newRow("tempo") << "120" << QStringList{"120"} << QStringList{"6:120"}
                           << QStringList{"6:120"} << true;
    // Tempi run from 41 to 399, both included. The rows for 40 and 400 show that a number just
    // outside stays a term but gets no criterion and can match only as text.
    QTest::newRow("lowest tempo") << "41" << QStringList{"41"} << QStringList{"6:41"}
                                  << QStringList{"6:41"} << true;
    QTest::newRow("highest tempo") << "399" << QStringList{"399"} << QStringList{"6:399"}
                                   << QStringList{"6:399"} << true;
    QTest::newRow("below the tempi") << "40" << QStringList{"40"} << QStringList()
                                     << QStringList() << true;
    QTest::newRow("above the tempi") << "400" << QStringList{"400"} << QStringList()
                                     << QStringList() << true;
    // Quoted phrases are placed before the loose words, even when typed after them.
    QTest::newRow("quoted phrase first")
        << "waltz \"slow trio\"" << QStringList{"slow trio", "waltz"} << QStringList()
        << QStringList() << true;
    // Without a closing quote there is no phrase; the quote mark stays part of the word.
    QTest::newRow("quote left open") << "waltz \"trio" << QStringList{"waltz", "\"trio"}
                                     << QStringList() << QStringList() << true;
    // Blanks alone give no term at all, which parse() has to handle before it asks for the first
    // one.
    QTest::newRow("blank query") << "   " << QStringList() << QStringList() << QStringList()
                                 << true;
    QTest::newRow("question kind") << "chord symbols" << QStringList{"chord symbols"}
                                   << QStringList{"13:7"} << QStringList{"13:7"} << true;
    QTest::newRow("playback") << "audio playback" << QStringList{"audio playback"}
                              << QStringList{"14:1"} << QStringList{"14:1"} << true;
    QTest::newRow("tonality") << "dorian" << QStringList{"dorian"} << QStringList{"3:6"}
                              << QStringList{"3:6"} << true;
    // The start of a key name is enough. It may fit more than the listed criterion, so the count
    // is not checked.
    QTest::newRow("key from its start") << "D maj" << QStringList{"D maj"}
                                        << QStringList{"5:265"} << QStringList() << false;
    QTest::newRow("common time") << "common" << QStringList{"common"} << QStringList{"8:33"}
                                 << QStringList() << false;
    // A word outside the vocabulary is kept as plain text rather than dropped.
    QTest::newRow("unknown word") << "zzyzx" << QStringList{"zzyzx"} << QStringList()
                                  << QStringList() << true;
}

void TestContentSearch::parse()
{
    QFETCH(QString, query);
    QFETCH(QStringList, firstCriteria);
    QFETCH(QStringList, lastCriteria);
    QFETCH(bool, exact);

    TContentSearch search;
    search.setQuery(query);
    // The query is returned as typed, including the blanks of the blank row.
    QCOMPARE(search.query(), query);
    QTEST(termTexts(search), "terms");
    // first() and last() must not be called on an empty list.
    if (search.terms().isEmpty())
        return;
    // Splits a text such as "8:33" into kind 8 and number 33. An empty list of criteria holds for
    // any term.
    auto holds = [](const TContentSearchTerm &term, const QStringList &criteria) {
        for (const QString &criterion : criteria) {
            if (!term.hasCriterion(criterion.section(QLatin1Char(':'), 0, 0).toInt(),
                                   criterion.section(QLatin1Char(':'), 1).toInt()))
                return false;
        }
        return true;
    };
    QVERIFY(holds(search.terms().first(), firstCriteria));
    QVERIFY(holds(search.terms().last(), lastCriteria));
    // All listed criteria were found above, so an equal count means that the term has no others.
    if (exact)
        QCOMPARE(search.terms().first().criteria.count(), firstCriteria.count());
}

void TestContentSearch::timeSignatureMatchesCommonTimeButNoImage()
{
    TContentSearch search;
    // Only files of the given kind can match. The file and its extracts carry separate marks.
    search.filterContent(QStringLiteral("4/4"), TContentFile::KindNotation);
    QVERIFY(m_minuet->searchMatched);
    QVERIFY(m_minuet->defaultExtract()->searchMatched);
    QVERIFY(m_trio->searchMatched);
    QVERIFY(!m_waltz->searchMatched);

    // The chart is of the right kind this time, but an image does not match by time signature.
    search.filterContent(QStringLiteral("4/4"), TContentFile::KindImage);
    QVERIFY(!m_chart->searchMatched);
    // The other kinds lose their marks.
    QVERIFY(!m_minuet->searchMatched);

    // Only the trio was given this tempo, so the minuet's default extract must stay unmarked
    // although it belongs to the same file.
    search.filterContent(QStringLiteral("120"), TContentFile::KindNotation);
    QVERIFY(m_trio->searchMatched);
    QVERIFY(!m_minuet->defaultExtract()->searchMatched);
}

void TestContentSearch::playbackWordsMatchOnlyThroughQuestionMedia()
{
    TContentQuestion *listening = addQuestion(1000001, QStringLiteral("Listening"), 1);
    // The play type puts the audio link into use. The second question has the same link but leaves
    // this unset, so it neither matches nor reaches the etude.
    listening->PROMPT_PLAY_TYPE = PromptAudio;
    listening->setExtract(PromptAudio, 40, 0, QString());
    // A link the settings do not use reaches nothing.
    TContentQuestion *inactive = addQuestion(1000002, QStringLiteral("Silent"), 1);
    inactive->setExtract(PromptAudio, 40, 0, QString());

    TContentSearch search;
    // filterContent() looks at the files alone, and nothing in the etude itself says that it is
    // played back.
    search.filterContent(QStringLiteral("audio playback"), TContentFile::KindAudio);
    QVERIFY(!m_etude->searchMatched);

    // The same words match now because filterLibrary() also goes through the questions.
    // Application 0 means questions of all applications.
    QVERIFY(search.filterLibrary(QStringLiteral("audio playback"), 0));
    QVERIFY(listening->searchMatched);
    QVERIFY(listening->searchReachedMedia);
    QVERIFY(!inactive->searchMatched);
    QVERIFY(!inactive->searchReachedMedia);
    QVERIFY(m_etude->searchReached);
    QVERIFY(m_etude->searchMatched);
    // The number of the question is recorded on both the file and the linked extract.
    QCOMPARE(m_etude->searchQuestions, QList<int>{1000001});
    QCOMPARE(m_etude->defaultExtract()->searchQuestions, QList<int>{1000001});
    QVERIFY(!m_minuet->searchMatched);
    // The question was matched by its playback, not by its own text, so it is not listed here.
    QVERIFY(search.textQuestions().isEmpty());
}

void TestContentSearch::emptyQueryMatchesEverything()
{
    addQuestion(1000001, QStringLiteral("Intervals quiz"), 1);
    TContentQuestion *app2 = addQuestion(1000002, QStringLiteral("Other app"), 1);
    app2->APP_NUM = 2;

    TContentSearch search;
    // The result false says that there was nothing to search for, not that nothing matched: all
    // files are still marked.
    QVERIFY(!search.filterLibrary(QString(), 1));
    QVERIFY(search.terms().isEmpty());
    for (const TContentFile *file : {m_minuet, m_waltz, m_chart, m_etude})
        QVERIFY(file->searchMatched);
    QVERIFY(m_trio->searchMatched);
    // The application still limits the questions when the query is empty, so 1000002 is missing.
    QCOMPARE(search.textQuestions(), QList<int>{1000001});
}

void TestContentSearch::questionsMatchByTypeAndText()
{
    TContentQuestion *notate = addQuestion(1000001, QStringLiteral("Finish the trio"), 3);
    // Extract 11 is the trio, so the question is linked to part of the minuet and not to its
    // default extract.
    notate->setExtract(QuestionNotation, 11, 0, QString());
    TContentQuestion *tapping = addQuestion(1000002, QStringLiteral("Tap along"), 9);

    TContentSearch search;
    // The word names the question type: type 3 matches and type 9 does not, and neither name
    // contains it.
    QVERIFY(search.filterLibrary(QStringLiteral("notate"), 0));
    QVERIFY(notate->searchMatched);
    QVERIFY(!tapping->searchMatched);
    // The match passes from the question to the extract it uses, and the file records the
    // question's number.
    QVERIFY(m_trio->searchMatched);
    QVERIFY(m_trio->searchVisited);
    QCOMPARE(m_minuet->searchQuestions, QList<int>{1000001});

    // A term must match the question or its media: the trio is in common
    // time, so "common" reaches it through the link.
    QVERIFY(search.filterLibrary(QStringLiteral("trio, common"), 0));
    QVERIFY(notate->searchMatched);
    // "waltz" fits neither the question nor the trio it uses. That another file has this name does
    // not help, since all terms must be met by one question together with its media.
    QVERIFY(search.filterLibrary(QStringLiteral("trio, waltz"), 0));
    QVERIFY(!notate->searchMatched);
    QVERIFY(!m_trio->searchMatched);
}

void TestContentSearch::findQuestions_data()
{
    QTest::addColumn<QList<int>>("excluded");
    QTest::addColumn<QList<int>>("included");
    QTest::addColumn<bool>("restrictBuiltIn");
    QTest::addColumn<QList<int>>("found");

    // 1000002 is missing because it belongs to application 2, and 1000004 because its name lacks
    // the text.
    QTest::newRow("all") << QList<int>() << QList<int>() << false
                         << QList<int>{42, 1000001, 1000003};
    // Question 42 counts as built-in and the numbers above one million do not.
    QTest::newRow("no built-in question") << QList<int>() << QList<int>() << true
                                          << QList<int>{1000001, 1000003};
    // Naming a built-in question in the included list exempts it from the restriction.
    QTest::newRow("included built-in question") << QList<int>() << QList<int>{42} << true
                                                << QList<int>{42, 1000001, 1000003};
    QTest::newRow("excluded") << QList<int>{1000001} << QList<int>() << false
                              << QList<int>{42, 1000003};
}

void TestContentSearch::findQuestions()
{
    QFETCH(QList<int>, excluded);
    QFETCH(QList<int>, included);
    QFETCH(bool, restrictBuiltIn);

    addQuestion(42, QStringLiteral("Built-in scale quiz"), 1);
    addQuestion(1000001, QStringLiteral("Scale quiz"), 1);
    TContentQuestion *otherApp = addQuestion(1000002, QStringLiteral("Scale drill"), 1);
    otherApp->APP_NUM = 2;
    addQuestion(1000003, QStringLiteral("Scales"), 1);
    addQuestion(1000004, QStringLiteral("Chords"), 1);

    TContentSearch search;
    const TIntTextList found = search.findQuestions(QStringLiteral("scale"), excluded, included,
                                                    restrictBuiltIn, 1);
    QTEST(found.numbers(), "found");
    // The text of a result is marked up and differs from the plain name. It starts with a bold tag
    // even for question 42, where the match is not at the start of the name.
    QCOMPARE(found.first().text.left(3), QStringLiteral("<b>"));
}

void TestContentSearch::libraryFilterTakesUnder50Milliseconds()
{
    // 5,000 files with 15,000 extracts and 2,000 questions using them.
    m_library.reset();
    // The old library is reset first because the assignment alone would build the new one while
    // the old one still existed.
    m_library = std::make_unique<SampleContentLibrary>();
    const QStringList titles{"Minuet", "Waltz", "Prelude", "Fugue", "Etude"};
    for (int f = 0; f < 5000; ++f) {
        const int kind = 1 + f % 3;
        // Each file takes three extract numbers in a row: file index 1 gets 4 for its default
        // extract and 5 and 6 for its parts, so no number occurs twice.
        TContentFile *file = m_library->addFile(f + 1, kind,
                                                titles.at(f % 5) + QString::number(f),
                                                3 * f + 1, 16);
        file->defaultExtract()->timeSig = f % 2 ? TTimeSigClass::ts44 : TTimeSigClass::ts34;
        file->defaultExtract()->tags = QStringLiteral("library, sample");
        for (int e = 1; e <= 2; ++e)
            m_library->addExtract(file, 3 * f + 1 + e, QStringLiteral("Part %1").arg(e), e, 8)
                ->START_TEMPO = 60 + f % 60;
    }
    for (int q = 0; q < 2000; ++q) {
        TContentQuestion *question = addQuestion(1000000 + q, QStringLiteral("Question %1").arg(q),
                                                 q % 2 ? 3 : 1);
        question->tags = QStringLiteral("bench");
        question->PROMPT_PLAY_TYPE = PlaybackNotation;
        // Question q uses the file at index 2q, so q = 1 links to extracts 8 and 7 of the file at
        // index 2. The highest index is 3998, which stays within the 5,000 files.
        question->setExtract(PlaybackNotation, 3 * (q * 2) + 2, 0, QString());
        question->setExtract(QuestionNotation, 3 * (q * 2) + 1, 0, QString());
    }

    TContentSearch search;
    for (const QString &query :
         {QStringLiteral("minuet"), QStringLiteral("4/4"), QStringLiteral("part 2, 4 bars"),
          QStringLiteral("notation playback"), QStringLiteral("waltz 75 \"sample\"")}) {
        // The best of a few runs, as the machine may be busy with others.
        qint64 best = std::numeric_limits<qint64>::max();
        // Qt may repeat this block, and best then covers all the repeats. The timer counts whole
        // milliseconds, so a run shorter than one gives 0.
        QBENCHMARK {
            for (int run = 0; run < 10; ++run) {
                QElapsedTimer timer;
                timer.start();
                search.filterLibrary(query, 0);
                best = std::min(best, timer.elapsed());
            }
        }
        qInfo("filterLibrary(%s): %lld ms", qPrintable(query), best);
        // The times are reported in any build, but the limit fails the test only where it is
        // meaningful.
        if (timeLimitsHold)
            QVERIFY2(best <= 50, qPrintable(query));
    }
    // Speed alone is not enough: a filter that left no question marked must fail here.
    QVERIFY(std::any_of(questions().begin(), questions().end(),
                        [](const TContentQuestion *question) { return question->searchMatched; }));
}

KORVEL_TEST_GUILESS_MAIN(TestContentSearch)
#include "tst_contentsearch.moc"

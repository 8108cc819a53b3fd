/*
 * Runs a generic drill info through marking one library question and checks what it returns and
 * what it writes to its drill. Each test sets the question type, fills a key notation and an
 * answer notation or a list of choices, then calls isAnswerCorrect() on the info or assessAnswer()
 * on the drill. The returned text is the verdict, the counts are read from the drill, and the
 * tally, the highlights and the result notation are read from the info. The question object is
 * shared by all tests, while the drill and the info are built afresh for each data row. Chord
 * tests also put entries into process-wide tables, which have to be emptied or restored before
 * other tests run.
 */
#include "data/content/contentquestion.h"
#include "data/content/questionchoice.h"
#include "data/topics/drill.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "support/notationscores.h"
#include "support/testregistry.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hardbchord.h"

#include <QTest>

#include <memory>

// The data tables pass bar numbers, chord numbers and counts as QList<int>, and a column type has
// to be known to Qt's meta-type system.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// An empty verdict means right and this text means wrong. Other texts report why marking could not
// be completed, so the tests treat them as neither.
const QString incorrect = QStringLiteral("Incorrect.");
const QString teacherLater = QStringLiteral("Your teacher will assess your answer later.");
// One bar of four quarter notes. noteHighlights() addresses its events by index up to 3, so a
// shorter string would break that test.
const QString quarters = QStringLiteral("L4 CDEF");

// Gives one string per bar, the shape that fillScore() takes for a part. A count of 0 gives an
// empty list.
QStringList repeated(int count, const QString &music)
{
    QStringList bars;
    for (int b = 0; b < count; ++b)
        bars << music;
    return bars;
}

// One bar per chord number, a whole note with a figured (or jazz) symbol
// at its start; 0 leaves the bar without a symbol.
void fillChordBars(TNotationScore &score, const QList<int> &chordNumbers, bool jazz)
{
    // The outer braces wrap the bars into a single part, so the score has as many bars as there
    // are chord numbers, including the bars whose number is 0.
    fillScore(score, {repeated(chordNumbers.count(), QStringLiteral("L1 C"))});
    for (int b = 0; b < chordNumbers.count(); ++b) {
        if (chordNumbers.at(b) == 0)
            continue;
        auto *chord = new TNotationBarChord;
        chord->isJazz = jazz;
        chord->chordNumber = chordNumbers.at(b);
        score.addBarChord(b, chord);
    }
}

// Rows tell the two kinds of symbol in a result notation apart: row 0 holds those of the key, row
// 1 the copies of the answer's.
int chordsInRow(const TNotationScore &score, int row)
{
    int n = 0;
    for (int b = 0; b < score.barCount(); ++b) {
        const TNotationBar *bar = score.barAt(b);
        for (int c = 0; c < bar->chordCount(); ++c)
            n += bar->chord(c)->row == row ? 1 : 0;
    }
    return n;
}

// Highlights the listed measures of the score's only part.
void highlightBars(TNotationScore &score, const QList<int> &bars)
{
    // Bars count from 0, and each one listed must exist in the score, since the pointer is used
    // without a check.
    for (int b : bars)
        score.part(0)->measureAt(b)->highlighted = true;
}

} // namespace

// Marking a library question's answer: the verdict texts, the drill's
// complex counts and awaiting-teacher flag, the highlight tally and the
// result notation of chord symbols.
class TestGenericDrillInfoAssess : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() by name around each data row, not just around each test
    // function. A slot ending in _data fills the table for the slot with the rest of its name, so
    // the two must be renamed together.
    void init();
    void cleanup();
    void choiceVerdicts_data();
    void choiceVerdicts();
    void teacherAssessed_data();
    void teacherAssessed();
    void unhandledTypes_data();
    void unhandledTypes();
    void notation_data();
    void notation();
    void barHighlights_data();
    void barHighlights();
    void noteHighlights();
    void figuredChordSymbols_data();
    void figuredChordSymbols();
    void jazzChordSymbols();

private:
    std::unique_ptr<TDrill> m_drill;
    // Set again by init() for each row, so nothing may keep this pointer from one row to the next.
    TGenericDrillInfo *m_info = nullptr;
    // Lives as long as the test object. What a test changes here stays until init(), cleanup() or
    // a later test sets it again.
    TContentQuestion m_question{1000050};
};

void TestGenericDrillInfoAssess::init()
{
    m_drill = std::make_unique<TDrill>(nullptr, nullptr);
    // Marking writes its counts into this drill, which is why the tests read
    // m_drill->questionComplexScore after calling the info.
    m_info = new TGenericDrillInfo(m_drill.get());
    // The info holds a pointer to the question, so fields that a test changes after init() still
    // reach the marking.
    m_info->question = &m_question;
    // Defaults for the question that outlives the row. A test overrides just the fields it is
    // about.
    m_question.QUESTION_TYPE = TContentQuestion::MultipleChoice;
    m_question.ASSESS_TYPE = TContentQuestion::CompareWithNotation;
    m_question.EDIT_ALLOWED_VOICES = 0;
    m_question.DISPLAY_FIRST_NOTE = false;
    m_question.ENTER_CHORD_SYMBOL_TYPE = 0;
}

void TestGenericDrillInfoAssess::cleanup()
{
    m_drill.reset();
    // setChoice() fills the question shared by all rows, so the choices have to go before the next
    // row adds its own.
    m_question.choices.clear();
    // The harmony table is a singleton. Without this, the chord that figuredChordSymbols() adds
    // would pile up row by row and stay visible to later tests.
    THarData::instance().clear();
}

void TestGenericDrillInfoAssess::choiceVerdicts_data()
{
    // An index into the displayed items, not a choice number: 0 is choice 3 and 2 is choice 1.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("verdict");

    // Displayed: choice 3 (wrong), choice 2 (right), choice 1 (right).
    QTest::newRow("first correct in display order") << 1 << QString();
    QTest::newRow("another correct choice") << 2 << QString();
    QTest::newRow("wrong choice") << 0 << incorrect;
    // The rows with -1 and 3 sit just outside the valid range 0 to 2, and both must give the same
    // message.
    QTest::newRow("nothing selected")
        << -1 << "isAnswerCorrect: No answer selected, or invalid index.";
    QTest::newRow("past the displayed items")
        << 3 << "isAnswerCorrect: No answer selected, or invalid index.";
}

// A correct choice that is not the first correct one is right, and the
// answer text names the first correct choice in display order.
void TestGenericDrillInfoAssess::choiceVerdicts()
{
    QFETCH(int, selected);
    m_question.setChoice(1, QStringLiteral("Major"), true);
    m_question.setChoice(2, QStringLiteral("Minor"), true);
    m_question.setChoice(3, QStringLiteral("Diminished"), false);
    // Owns the items, while displayedItems holds bare pointers to them. The vector therefore has
    // to live until the last check that uses the info.
    std::vector<std::unique_ptr<TGenericChoiceItem>> items;
    // Counts down so that display order is the reverse of choice order. This shows that the index
    // is looked up among the displayed items: index 0 leads to "Diminished", not to "Major".
    for (int i = 2; i >= 0; --i) {
        auto item = std::make_unique<TGenericChoiceItem>();
        item->choice = m_question.choices.at(i);
        item->displayText = item->choice->choiceText;
        m_info->displayedItems.append(item.get());
        items.push_back(std::move(item));
    }
    // Display index 1 is choice 2, "Minor". Index 2, "Major", is also correct, which lets the test
    // separate a right answer from the first right answer.
    m_info->firstCorrectItem = m_info->displayedItems.at(1);
    m_info->selectedIndex = selected;

    // QTEST compares with the row's "verdict" column directly. The call has to come before the
    // next check, because it also sets selectedItem, which must be null for an index out of range.
    QTEST(m_info->isAnswerCorrect(), "verdict");
    QCOMPARE(m_info->selectedItem,
             selected >= 0 && selected < 3 ? m_info->displayedItems.at(selected) : nullptr);
    // The answer text depends on firstCorrectItem and not on the selection, so it is the same in
    // each row, even with nothing selected.
    QCOMPARE(m_info->answerText(), QStringLiteral("First correct answer is Minor."));
    m_info->firstCorrectItem = nullptr;
    QCOMPARE(m_info->answerText(), QStringLiteral("Invalid correctIndex, or no text?"));
    // The items are destroyed when this function returns, but the info lives on into cleanup(), so
    // its pointers to them are dropped first.
    m_info->displayedItems.clear();
    m_info->selectedItem = nullptr;
}

void TestGenericDrillInfoAssess::teacherAssessed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("assessType");

    QTest::newRow("text entry") << int(TContentQuestion::TextEntry) << 0;
    // The notation rows pass assessment type 1, where notation() keeps the CompareWithNotation set
    // by init().
    QTest::newRow("notation from blank") << int(TContentQuestion::EnterNotation) << 1;
    QTest::newRow("notation on notation") << int(TContentQuestion::NotateOnNotation) << 1;
}

// The teacher marks later: neither right nor wrong, no retry, no counts.
void TestGenericDrillInfoAssess::teacherAssessed()
{
    QFETCH(int, type);
    QFETCH(int, assessType);
    m_question.QUESTION_TYPE = type;
    m_question.ASSESS_TYPE = assessType;
    // This test goes in through the drill instead of calling the info directly, so the drill needs
    // both the engine and the library flag before assessAnswer().
    m_drill->libraryEngine = m_info;
    m_drill->libraryQuestion = true;

    m_drill->assessAnswer();
    QVERIFY(m_drill->evaluateAnswerLater);
    QCOMPARE(m_drill->assessmentText, teacherLater);
    QVERIFY(!m_drill->mayRetry());
    QCOMPARE(m_drill->questionComplexScore.expected, 0);
    QCOMPARE(m_drill->questionComplexScore.correct, 0);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 0);
    // Unhooks the info before cleanup() destroys the drill.
    m_drill->libraryEngine = nullptr;
}

void TestGenericDrillInfoAssess::unhandledTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("highlightType");
    QTest::addColumn<QString>("verdict");

    // The message quotes the question type. For a Highlight question it quotes the highlight type
    // instead, where 0 and 1 are the values used by noteHighlights() and barHighlights().
    QTest::newRow("type 5") << 5 << 0 << "Unhandled assessment for question type 5";
    QTest::newRow("type 8") << 8 << 0 << "Unhandled assessment for question type 8";
    QTest::newRow("highlight type 2") << int(TContentQuestion::Highlight) << 2
                                      << "Unhandled assessment for highlight type 2";
}

void TestGenericDrillInfoAssess::unhandledTypes()
{
    QFETCH(int, type);
    QFETCH(int, highlightType);
    m_question.QUESTION_TYPE = type;
    m_question.ENTER_HIGHLIGHT_TYPE = highlightType;
    QTEST(m_info->isAnswerCorrect(), "verdict");
}

void TestGenericDrillInfoAssess::notation_data()
{
    QTest::addColumn<int>("allowedVoices");
    // Per part, the key's music of voices 1 and 2 ("" none).
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QStringList>("answer");
    // The answer parts marked editable.
    QTest::addColumn<QList<int>>("answerEditable");
    QTest::addColumn<QString>("verdict");
    // Whether anything was compared before the verdict was reached, seen as an expected count
    // above 0.
    QTest::addColumn<bool>("counted");

    QTest::newRow("right") << 0 << QStringList{quarters, QString()}
                           << QStringList{quarters, QString()} << QList<int>{0} << QString()
                           << true;
    // One note differs, the last, and that is enough to make the whole answer wrong.
    QTest::newRow("wrong pitch") << 0 << QStringList{quarters, QString()}
                                 << QStringList{QStringLiteral("L4 CDEG"), QString()}
                                 << QList<int>{0} << incorrect << true;
    // The key part has one editable voice: voice 2 alone is compared.
    QTest::newRow("second voice only, first voice differs")
        << 1 << QStringList{quarters, QStringLiteral("L4 GGGG")}
        << QStringList{QStringLiteral("L4 AAAA"), QStringLiteral("L4 GGGG")} << QList<int>{0}
        << QString() << true;
    // The reverse of the row above: the first voices agree, and the last note of voice 2 alone
    // makes the answer wrong.
    QTest::newRow("second voice only, second voice differs")
        << 1 << QStringList{quarters, QStringLiteral("L4 GGGG")}
        << QStringList{quarters, QStringLiteral("L4 GGGA")} << QList<int>{0} << incorrect << true;
    // The music matches, but marking pairs editable parts only, so it stops before comparing and
    // counts nothing. Messages number parts from 1, so part 1 is part(0).
    QTest::newRow("no editable answer part")
        << 0 << QStringList{quarters, QString()} << QStringList{quarters, QString()}
        << QList<int>{} << "No matching editable answer part for question part 1" << false;
    // Answer part(0) pairs with the key's one part and is counted. Then part(1) is left without a
    // partner, so the verdict is a message although no note was wrong.
    QTest::newRow("answer part left over")
        << 0 << QStringList{quarters, QString()} << QStringList{quarters, QString()}
        << QList<int>{0, 1} << "No matching editable question part for answer part 2" << true;
}

void TestGenericDrillInfoAssess::notation()
{
    QFETCH(int, allowedVoices);
    QFETCH(QStringList, key);
    QFETCH(QStringList, answer);
    QFETCH(QList<int>, answerEditable);
    m_question.QUESTION_TYPE = TContentQuestion::NotateOnNotation;
    m_question.EDIT_ALLOWED_VOICES = allowedVoices;

    fillScore(m_info->assessmentNotation, {{key.at(0)}});
    // The answer has two parts with the same first voice, so the editable flags, not the music,
    // decide which of them is paired with the key.
    fillScore(m_info->answerNotation, {{answer.at(0)}, {answer.at(0)}});
    // An empty string leaves the second voice unset. In the answer, just the first part can
    // receive one.
    if (!key.at(1).isEmpty())
        m_info->assessmentNotation.part(0)->measure(0)->voice(1)->setMusicString(key.at(1), 0);
    if (!answer.at(1).isEmpty())
        m_info->answerNotation.part(0)->measure(0)->voice(1)->setMusicString(answer.at(1), 0);
    m_info->assessmentNotation.part(0)->editable = true;
    m_info->assessmentNotation.part(0)->usedVoices = 1;
    for (int p : answerEditable)
        m_info->answerNotation.part(p)->editable = true;

    QTEST(m_info->isAnswerCorrect(), "verdict");
    const TDrill::ComplexScore &counts = m_drill->questionComplexScore;
    QFETCH(bool, counted);
    QCOMPARE(counts.expected > 0, counted);
    // Holds here because each wrong item is also an expected one. noteHighlights() shows a case
    // where it does not hold.
    QCOMPARE(counts.correct, counts.expected - counts.incorrect);
    QFETCH(QString, verdict);
    // Wrong items are counted exactly when the verdict is "Incorrect."; the message verdicts leave
    // that count at 0.
    QCOMPARE(counts.incorrect > 0, verdict == incorrect);
}

void TestGenericDrillInfoAssess::barHighlights_data()
{
    QTest::addColumn<QList<int>>("keyBars");
    QTest::addColumn<QList<int>>("answerBars");
    QTest::addColumn<int>("answerBarCount");
    QTest::addColumn<QString>("verdict");
    // Total, incorrect, correct; then on time, early (missed) and extra.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("tally");

    // Two of four bars are highlighted on both sides. The total is 2 and not 4, as bars 1 and 3
    // are left out.
    QTest::newRow("exactly the key bars")
        << QList<int>{0, 2} << QList<int>{0, 2} << 4 << QString() << QList<int>{2, 0, 2}
        << QList<int>{2, 0, 0};
    // Bar 0 is found, bar 2 missed and bar 3 extra. The total covers bars highlighted on either
    // side, so it is 3, with 2 incorrect and 1 correct.
    QTest::newRow("one missed, one extra")
        << QList<int>{0, 2} << QList<int>{0, 3} << 4 << incorrect << QList<int>{3, 2, 1}
        << QList<int>{1, 1, 1};
    QTest::newRow("nothing highlighted") << QList<int>{1} << QList<int>{} << 4 << incorrect
                                         << QList<int>{1, 1, 0} << QList<int>{0, 1, 0};
    // With 4 key bars against 3 answer bars the marking returns before it counts, so totals and
    // tally are all 0.
    QTest::newRow("bar counts differ")
        << QList<int>{0} << QList<int>{0} << 3
        << "Mismatching number of bars 4 in enter notation Chorale.  Answer has 3 bars."
        << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
}

// Bars nobody highlighted are not counted; a missed bar is early, an extra
// one extra, each drawn in its colour.
void TestGenericDrillInfoAssess::barHighlights()
{
    QFETCH(QList<int>, keyBars);
    QFETCH(QList<int>, answerBars);
    QFETCH(int, answerBarCount);
    m_question.QUESTION_TYPE = TContentQuestion::Highlight;
    m_question.ENTER_HIGHLIGHT_TYPE = 1;
    // The bar mismatch message quotes this name, whereas the part mismatch message in
    // noteHighlights() quotes assessmentNotationName.
    m_info->questionNotationName = QStringLiteral("Chorale");
    fillScore(m_info->assessmentNotation, {repeated(4, quarters)});
    fillScore(m_info->answerNotation, {repeated(answerBarCount, quarters)});
    highlightBars(m_info->assessmentNotation, keyBars);
    highlightBars(m_info->answerNotation, answerBars);

    QTEST(m_info->isAnswerCorrect(), "verdict");
    QFETCH(QList<int>, counts);
    const TDrill::ComplexScore &score = m_drill->questionComplexScore;
    QCOMPARE(QList<int>({score.expected, score.incorrect, score.correct}), counts);
    QFETCH(QList<int>, tally);
    // Indexed by TTapEnums values and filled far enough for the three used here even when the bar
    // counts differ.
    const QVector<int> &c = m_info->highlightTally.counts;
    QCOMPARE(QList<int>({c.at(TTapEnums::Tap_OnTime), c.at(TTapEnums::Tap_Early),
                         c.at(TTapEnums::Tap_Extra)}),
             tally);
    QVERIFY(m_info->highlightTally.shortNames);
    // Marking changes the answer notation in place: missed key bars become highlighted too. With
    // key bars 0 and 2 and answer bars 0 and 3, bars 0, 2 and 3 end up highlighted and bar 1 does
    // not. Rows that counted nothing skip this check.
    for (int b = 0; b < m_info->answerNotation.barCount() && counts.at(0) > 0; ++b) {
        const bool drawn = keyBars.contains(b) || answerBars.contains(b);
        QCOMPARE(m_info->answerNotation.part(0)->measureAt(b)->highlighted, drawn);
    }
}

// Highlighted notes: the tally of found, missed and extra events and the
// part-count mismatch.
void TestGenericDrillInfoAssess::noteHighlights()
{
    m_question.QUESTION_TYPE = TContentQuestion::Highlight;
    m_question.ENTER_HIGHLIGHT_TYPE = 0;
    m_info->assessmentNotationName = QStringLiteral("Key");
    fillScore(m_info->assessmentNotation, {{quarters}});
    fillScore(m_info->answerNotation, {{quarters}});
    m_info->answerNotation.part(0)->editable = true;
    // The key has events 1 and 2, the answer 2 and 3. So event 2 is found, event 1 is missed and
    // event 3 is extra.
    m_info->assessmentNotation.part(0)->measureAt(0)->voiceAt(0)->event(1)->highlighted = true;
    m_info->assessmentNotation.part(0)->measureAt(0)->voiceAt(0)->event(2)->highlighted = true;
    m_info->answerNotation.part(0)->measureAt(0)->voiceAt(0)->event(2)->highlighted = true;
    m_info->answerNotation.part(0)->measureAt(0)->voiceAt(0)->event(3)->highlighted = true;

    m_info->answerNotation.relayout();
    m_info->assessmentNotation.relayout();
    QCOMPARE(m_info->isAnswerCorrect(), incorrect);
    const TDrill::ComplexScore &score = m_drill->questionComplexScore;
    // Only the key's two events are expected here. The extra event adds to the incorrect count but
    // not to the total, so incorrect and correct add up to 3 against 2 expected. The like case in
    // barHighlights() has a total of 3.
    QCOMPARE(QList<int>({score.expected, score.incorrect, score.correct}), QList<int>({2, 2, 1}));
    const QVector<int> &c = m_info->highlightTally.counts;
    QCOMPARE(c.at(TTapEnums::Tap_OnTime), 1);
    QCOMPARE(c.at(TTapEnums::Tap_Early), 1);
    QCOMPARE(c.at(TTapEnums::Tap_Extra), 1);

    // Gives the answer a second part while the key keeps one, so the next call must report the
    // part counts instead of a verdict on the notes.
    m_info->answerNotation.addPart(-1);
    QCOMPARE(m_info->isAnswerCorrect(),
             QStringLiteral("Mismatching number of parts 1 in correct notation Key.  Answer has 2 "
                            "parts."));
}

void TestGenericDrillInfoAssess::figuredChordSymbols_data()
{
    QTest::addColumn<QList<int>>("key");
    QTest::addColumn<QList<int>>("answer");
    QTest::addColumn<bool>("firstGiven");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QList<int>>("counts");
    // Answer copies left in the result notation, each right (1) or wrong (0).
    QTest::addColumn<QList<int>>("copies");

    // A right answer leaves no copies, so the result shows the key's symbols alone.
    QTest::newRow("all right") << QList<int>{1, 4, 5} << QList<int>{1, 4, 5} << false << false
                               << QString() << QList<int>{3, 0, 3} << QList<int>{};
    // Once one symbol is wrong, the right ones are copied as well: chords 1 and 5 are marked 1,
    // and chord 2, given in place of 4, is marked 0.
    QTest::newRow("one wrong") << QList<int>{1, 4, 5} << QList<int>{1, 2, 5} << false << false
                               << incorrect << QList<int>{3, 1, 2} << QList<int>{1, 0, 1};
    // The given first symbol is left out of the counts, so 2 are expected, with 4 right and 2 in
    // place of 5 wrong. It still gets a copy marked right, which makes three copies.
    QTest::newRow("first given, only 2 and 3 count")
        << QList<int>{1, 4, 5} << QList<int>{1, 4, 2} << true << false << incorrect
        << QList<int>{2, 1, 1} << QList<int>{1, 1, 0};
    // The answer holds fewer symbols than the key: the key's last symbol
    // has no answer, counts wrong and gets no copy.
    QTest::newRow("short answer list") << QList<int>{1, 4, 5} << QList<int>{1, 4, 0} << false
                                       << false << incorrect << QList<int>{3, 1, 2}
                                       << QList<int>{1, 1};
    // Both key symbols count as wrong, but there is nothing to copy. An empty list of copies
    // therefore does not by itself mean a right answer.
    QTest::newRow("empty answer list") << QList<int>{1, 4} << QList<int>{0, 0} << false << false
                                       << incorrect << QList<int>{2, 2, 0} << QList<int>{};
    QTest::newRow("table alternative in minor") << QList<int>{1, 5} << QList<int>{1, 7} << false
                                                << true << QString() << QList<int>{2, 0, 2}
                                                << QList<int>{};
    // The same key and answer as the row above. Only the tonality differs, and it turns chord 7
    // for chord 5 from right to wrong.
    QTest::newRow("table alternative in major")
        << QList<int>{1, 5} << QList<int>{1, 7} << false << false << incorrect
        << QList<int>{2, 1, 1} << QList<int>{1, 0};
}

void TestGenericDrillInfoAssess::figuredChordSymbols()
{
    QFETCH(QList<int>, key);
    QFETCH(QList<int>, answer);
    QFETCH(bool, firstGiven);
    QFETCH(bool, minor);
    // Chord 7 is the minor-key alternative of chord 5.
    auto *dominant = new THar_DBChord;
    dominant->chordNum = 5;
    dominant->equivChordNum = 7;
    // The same object goes into the list and, under its own chord number, into the hash, so that
    // both ways of looking up a chord agree.
    THarData::instance().chords.append(dominant);
    THarData::instance().chordHash.insert(5, dominant);

    m_question.QUESTION_TYPE = TContentQuestion::ChordSymbols;
    m_question.DISPLAY_FIRST_NOTE = firstGiven;
    fillChordBars(m_info->assessmentNotation, key, false);
    fillChordBars(m_info->answerNotation, answer, false);
    // The tonality is set on the key's notation alone, so it is the key that decides whether the
    // alternative counts.
    if (minor)
        m_info->assessmentNotation.keyTonality = TTonalityClass::tonMinor;

    QTEST(m_info->isAnswerCorrect(), "verdict");
    QFETCH(QList<int>, counts);
    const TDrill::ComplexScore &score = m_drill->questionComplexScore;
    QCOMPARE(QList<int>({score.expected, score.incorrect, score.correct}), counts);

    const TNotationScore &result = m_info->resultNotation;
    // The result takes its bars and its row 0 symbols from the key, whatever the answer holds. The
    // key lists contain no 0, so both numbers equal the length of the list.
    QCOMPARE(result.barCount(), key.count());
    QCOMPARE(chordsInRow(result, 0), key.count());
    QFETCH(QList<int>, copies);
    QList<int> marks;
    // Collects the marks from left to right and skips bars without a copy. An unanswered last
    // symbol thus gives 1, 1 and not 1, 1, 0.
    for (int b = 0; b < result.barCount(); ++b) {
        const TNotationBarChord *copy = result.barAt(b)->findChord(0, false, 1);
        if (copy)
            marks << (copy->correct ? 1 : 0);
    }
    QCOMPARE(marks, copies);
}

// Jazz symbols compare by root, quality and bass in the chord key.
void TestGenericDrillInfoAssess::jazzChordSymbols()
{
    auto *seventh = new TChord;
    seventh->CHORD_NUM = 901;
    seventh->JAZZ_TONALITY = 1;
    seventh->JAZZ_EXTENSION = 7;
    TChordList &catalogue = TChordCatalogue::instance()->chords;
    // The catalogue is a singleton too, and cleanup() leaves it alone, so this test takes its
    // entry out again at the end.
    catalogue.append(seventh);

    m_question.QUESTION_TYPE = TContentQuestion::ChordSymbols;
    m_question.ENTER_CHORD_SYMBOL_TYPE = 1;
    fillChordBars(m_info->assessmentNotation, {901, 901}, true);
    fillChordBars(m_info->answerNotation, {901, 901}, true);
    // Bar 1 gets the same root degree in key and answer, so the first marking finds both symbols
    // equal.
    m_info->assessmentNotation.barAt(1)->chord(0)->jazzRootDegree = 5;
    m_info->answerNotation.barAt(1)->chord(0)->jazzRootDegree = 5;
    QCOMPARE(m_info->isAnswerCorrect(), QString());
    QCOMPARE(m_drill->questionComplexScore.expected, 2);
    QCOMPARE(m_drill->questionComplexScore.correct, 2);
    QCOMPARE(chordsInRow(m_info->resultNotation, 1), 0);

    // The chord number stays 901 on both sides and just the root degree changes, from 5 to 4. The
    // wrong verdict shows that the number alone does not decide a match.
    m_info->answerNotation.barAt(1)->chord(0)->jazzRootDegree = 4;
    QCOMPARE(m_info->isAnswerCorrect(), incorrect);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 1);
    // Asks for a jazz symbol in row 1, where figuredChordSymbols() passes false for its figured
    // ones.
    const TNotationBarChord *copy = m_info->resultNotation.barAt(1)->findChord(0, true, 1);
    QVERIFY(copy);
    QVERIFY(!copy->correct);
    catalogue.removeAt(catalogue.indexOf(seventh));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class definition, for the test to link.
KORVEL_TEST_MAIN(TestGenericDrillInfoAssess)
#include "tst_genericdrillinfoassess.moc"

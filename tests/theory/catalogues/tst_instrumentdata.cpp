/*
 * Exercises TInstrumentData against a seed database, with one loaded object, m_data, shared by the
 * tests as their reference. initTestCase fills it through loadChangedSeed with no extra
 * statements; Qt Test runs that slot before the others and skips them if it fails. Most data slots
 * walk m_data and pass on a row number, which the matching test looks up again, so lists and
 * lookups are checked against one another. Tests of altered rows load a second, local object from
 * a changed seed and compare it with m_data, which must therefore stay as first loaded.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/direction.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"

#include <QTest>

// The instrument catalogue read from the seed database: every instrument,
// key range and answer the product ships, checked row by row, and the
// loader's handling of rows that are missing or point nowhere.
class TestInstrumentData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogueCoversTheGroups();
    // Qt Test pairs slots by name: the one ending in _data builds the table, then the plain one
    // runs once per row. Renaming one of a pair means renaming the other.
    void keyRanges_data();
    void keyRanges();
    void midiDefaults_data();
    void midiDefaults();
    void pianoAndSnareDrum();
    void knowledgeAgreesWithTheInstrument_data();
    void knowledgeAgreesWithTheInstrument();
    void factsOfInstruments_data();
    void factsOfInstruments();
    void namesWithKeysMatchOnlyKeyedRanges();
    void unknownKeyRangeGivesTheDefault();

    void secondGroupIsReadWhenNotNull();
    void questionGapLeavesAnEmptyQuestion();
    void rowsOutsideTheQuestionsAreSkipped();
    void failingStatementKeepsWhatWasRead();
    void emptyCatalogueOffersOnlyNotSelected();

private:
    // Filled once in initTestCase and read from then on. A test that needs altered rows must load
    // its own object, or later tests would compare against changed data.
    TInstrumentData m_data;
};

namespace {

// Loads the catalogue from the seed after the statements given.
bool loadChangedSeed(TInstrumentData &data, const QStringList &statements, TTaskResult &result)
{
    // Lives until this function returns, so tests read the loaded data after this object is gone.
    // Each call starts with a fresh SeedDatabase. If it is not valid, the function returns false
    // without writing to result.
    SeedDatabase seed;
    if (!seed.isValid())
        return false;
    // Statements run in the order given, and the first one that fails stops the function before
    // load, leaving data untouched. The failed statement goes into result, so that the calling
    // test can print it.
    for (const QString &statement : statements) {
        const QString error = seed.exec(statement);
        if (!error.isEmpty()) {
            result.setError(error, 16, statement);
            return false;
        }
    }
    return data.load(result, seed.database());
}

// keyRange() answers an unknown number with the address of defaultKeyRange instead of null.
// Comparing addresses turns that answer into null, so a test can tell a real row from the fallback
// with a plain QVERIFY.
const TInstrumentKeyRange *rangeOfRow(const TInstrumentData &data, int number)
{
    const TInstrumentKeyRange *range = data.keyRange(number);
    return range == &data.defaultKeyRange ? nullptr : range;
}

} // namespace

void TestInstrumentData::initTestCase()
{
    TTaskResult result;
    QVERIFY2(loadChangedSeed(m_data, {}, result), qPrintable(result.fullText()));
}

void TestInstrumentData::catalogueCoversTheGroups()
{
    QVERIFY(m_data.instruments.count() >= 40);
    QCOMPARE(m_data.groups.count(), 9);
    // Group numbers start at 1 and list positions at 0, so group 9 is expected at index 8. The
    // check on GROUP_NUM fails if a group is missing or the list is in another order, even when
    // the count is still 9.
    for (int group = 1; group <= 9; ++group) {
        TInstrumentList members;
        TInstrumentList::fillByPrimaryGroup(m_data.instruments, members, group);
        QVERIFY2(!members.isEmpty(), qPrintable(QString::number(group)));
        QCOMPARE(m_data.groups.at(group - 1)->GROUP_NUM, group);
    }
    QCOMPARE(m_data.questions.count(), TInstrument::QuestionCount);
    for (const TInstrumentQuestion *question : qAsConst(m_data.questions)) {
        QVERIFY(!question->text.isEmpty());
        QVERIFY(question->answers.count() >= 2);
        // Both answer lists are read with the same index: a knowledge value picks the text in
        // either one. A difference in length would mean that an index valid in one could miss in
        // the other.
        QCOMPARE(question->answers.count(), question->untranslatedAnswers.count());
    }
    // Compares neighbours only, which is enough to prove the whole list sorted. Case is ignored
    // and equal names are accepted.
    for (int i = 1; i < m_data.instruments.count(); ++i) {
        QVERIFY(m_data.instruments.at(i - 1)->name.compare(m_data.instruments.at(i)->name,
                                                           Qt::CaseInsensitive)
                <= 0);
    }
}

void TestInstrumentData::keyRanges_data()
{
    QTest::addColumn<int>("number");
    // Rows come from walking the instruments down to their ranges, while the test fetches by
    // number through keyRange(). A range that hangs on an instrument but cannot be found by its
    // number therefore fails.
    for (const TInstrument *instrument : m_data.instruments) {
        for (const TInstrumentKeyRange *range : instrument->keyRanges) {
            QTest::newRow(qPrintable(instrument->displayName(range)))
                << range->INSTRUMENT_KEY_RANGE_NUM;
        }
    }
}

void TestInstrumentData::keyRanges()
{
    QFETCH(int, number);
    const TInstrumentKeyRange *range = rangeOfRow(m_data, number);
    QVERIFY(range);
    QVERIFY(range->owner);
    // The link must hold both ways: the range names its owner, and the owner lists the range. The
    // const_cast only matches the pointer type that the list holds; contains() compares pointers
    // and changes nothing.
    QVERIFY(range->owner->keyRanges.contains(const_cast<TInstrumentKeyRange *>(range)));
    QVERIFY(!range->owner->UNPITCHED);
    QVERIFY(range->hasAllRanges());
    QVERIFY(!range->clefs().isEmpty());
    for (const bool professional : {true, false}) {
        for (const bool start : {true, false})
            QVERIFY(range->rangePitch(professional, start).noteName != TNoteNameClass::nnNone);
        // The comparison is strict, so a compass of a single pitch fails. The second argument
        // picks the end: true is the lowest note, false the highest.
        QVERIFY(range->rangeMidiNumber(professional, true)
                < range->rangeMidiNumber(professional, false));
    }
    // The regular compass must lie within the professional one, though either end may coincide.
    // With a professional range of 52 to 84, a regular range of 52 to 82 passes and one starting
    // at 50 does not.
    QVERIFY(range->rangeMidiNumber(true, true) <= range->rangeMidiNumber(false, true));
    QVERIFY(range->rangeMidiNumber(false, false) <= range->rangeMidiNumber(true, false));

    // The lesson sounds what a written C sounds on the instrument.
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, range->LESSON_SOUNDS_NOTE, false);
    QVERIFY(!notes.isEmpty());
    const TPitch sounding(notes.first().noteName, notes.first().octave);
    // Going up by the transposition leads from the sounding note to the written one: a B flat
    // instrument sounds B flat, and a major second higher is C.
    const TPitch written = pitchAtInterval(sounding, range->transposition, TDirectionClass::dirUp);
    QCOMPARE(written.noteName, TNoteNameClass::nnC);
    // OCTAVE counts the octaves between the written C and middle C, MIDI note 60. With OCTAVE 0
    // the written note must be 60; with OCTAVE 1 it must be 48, since 48 + 12 = 60.
    QCOMPARE(written.midiNumber() + Music::SemitonesPerOctave * range->OCTAVE,
             TPitch::middleC().midiNumber());
}

void TestInstrumentData::midiDefaults_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("program");
    for (const TInstrument *instrument : m_data.instruments) {
        // Comparing the two conditions with != demands exactly one positive number, either a
        // melodic program or a drum note. An instrument with both or with neither fails while the
        // table is being built.
        QVERIFY2((instrument->MIDI_NUMBER > 0) != (instrument->MIDI_DRUM_NUMBER > 0),
                 qPrintable(instrument->name));
        QCOMPARE(instrument->UNPITCHED, instrument->MIDI_DRUM_NUMBER > 0);
        if (!instrument->IS_MIDI_DEFAULT)
            continue;
        // MIDI channel 10 carries percussion, where the note number selects the sound, so the drum
        // number takes the place of the program. An instrument 59 with drum number 38 gives the
        // row 59, 10, 38.
        const bool drum = instrument->MIDI_DRUM_NUMBER > 0;
        QTest::newRow(qPrintable(instrument->name))
            << instrument->INSTRUMENT_NUM << (drum ? 10 : 1)
            << (drum ? instrument->MIDI_DRUM_NUMBER : instrument->MIDI_NUMBER);
    }
}

void TestInstrumentData::midiDefaults()
{
    QFETCH(int, number);
    QFETCH(int, channel);
    QFETCH(int, program);
    int instrument = 0;
    // Starts at -1, a value the lookup is not expected to return, so a call that left it unset
    // would show up. An instrument without key ranges gives 0.
    int keyRange = -1;
    QVERIFY(m_data.instrumentForMidi(channel, program, instrument, keyRange));
    QCOMPARE(instrument, number);
    QCOMPARE(keyRange, m_data.instruments.findInstrument(number)->commonKeyRangeNumber());
    // Every program and drum note in use has exactly one default instrument.
    int defaults = 0;
    for (const TInstrument *candidate : m_data.instruments) {
        // The channel decides which column is compared. Without that choice, drum note 38 would
        // also count a melodic instrument whose program is 38, and the total could pass 1.
        const int sound = channel == 10 ? candidate->MIDI_DRUM_NUMBER : candidate->MIDI_NUMBER;
        defaults += candidate->IS_MIDI_DEFAULT && sound == program ? 1 : 0;
    }
    QCOMPARE(defaults, 1);
}

void TestInstrumentData::pianoAndSnareDrum()
{
    int instrument = 0;
    int keyRange = 0;
    QVERIFY(m_data.instrumentForMidi(10, 1, instrument, keyRange));
    QCOMPARE(instrument, 33);
    QCOMPARE(keyRange, 35);
    const TInstrument *piano = m_data.instruments.findInstrument(33);
    QVERIFY(piano);
    QCOMPARE(piano->MIDI_NUMBER, 1);
    QVERIFY(piano->USES_GRAND_STAFF);
    const TInstrumentKeyRange *pianoRange = rangeOfRow(m_data, 35);
    QVERIFY(pianoRange);
    QCOMPARE(pianoRange->owner, piano);
    QVERIFY(pianoRange->COMMON);
    QCOMPARE(pianoRange->key.tonicNoteName(), TNoteNameClass::nnC);
    QCOMPARE(pianoRange->clefs(), QList<TClefTypeClass::Type>({TClefTypeClass::ctTreble,
                                                               TClefTypeClass::ctBass}));

    const TInstrument *snare = m_data.instruments.findInstrument(59);
    QVERIFY(snare);
    QVERIFY(snare->UNPITCHED);
    QCOMPARE(snare->MIDI_DRUM_NUMBER, 38);
    QVERIFY(snare->keyRanges.isEmpty());
    QVERIFY(m_data.instrumentForMidi(10, 38, instrument, keyRange));
    QCOMPARE(instrument, 59);
    // An unpitched instrument has no key range, and 0 stands for that. The piano lookup before
    // left 35 here, so the 0 also proves that the call overwrites the old value.
    QCOMPARE(keyRange, 0);
    QVERIFY(m_data.unpitchedChoices().numbers().contains(59));
    // A failed lookup returns false and leaves the instrument number alone: the 59 from the
    // previous call must still be there afterwards.
    QVERIFY(!m_data.instrumentForMidi(10, 127, instrument, keyRange));
    QCOMPARE(instrument, 59);
}

void TestInstrumentData::knowledgeAgreesWithTheInstrument_data()
{
    QTest::addColumn<int>("number");
    for (const TInstrument *instrument : m_data.instruments)
        QTest::newRow(qPrintable(instrument->name)) << instrument->INSTRUMENT_NUM;
}

void TestInstrumentData::knowledgeAgreesWithTheInstrument()
{
    QFETCH(int, number);
    const TInstrument *instrument = m_data.instruments.findInstrument(number);
    QVERIFY(instrument->hasKnowledge());
    for (int question = 0; question < TInstrument::QuestionCount; ++question) {
        // Knowledge holds 0-based answer indexes, with -1 for a question that has no answer. The
        // upper bound matters because the checks below use these values as list indexes.
        const int answer = instrument->knowledge.at(size_t(question));
        QVERIFY(answer >= -1 && answer < m_data.questions.at(question)->answers.count());
    }
    // 1: the family is the instrument's first group.
    QCOMPARE(instrument->knowledge.at(0), instrument->groupNumbers.first() - 1);
    // 3: the usual clef.
    enum { Treble, Bass, Alto, Tenor, GrandStaff, Percussion };
    const TInstrumentKeyRange *common = instrument->commonKeyRange();
    // Percussion remains when there is neither a grand staff nor a common key range. The grand
    // staff is tested first because such an instrument can also have a common range, whose default
    // clef would otherwise win.
    int clef = Percussion;
    if (instrument->USES_GRAND_STAFF)
        clef = GrandStaff;
    else if (common)
        clef = QList<int>{Treble, Bass, Alto, Tenor}.at(int(common->defaultClef()));
    QCOMPARE(instrument->knowledge.at(2), clef);
    if (!common)
        QVERIFY(instrument->UNPITCHED);
    // 1 to 8 apply to every instrument; 9, the tuning, only to one with
    // strings (8: "None" when it has none).
    for (int question = 0; question < 8; ++question)
        QVERIFY2(instrument->knowledge.at(size_t(question)) >= 0,
                 qPrintable(QString::number(question + 1)));
    // Takes the question number counted from 1 and turns it into an index. It needs an answer of 0
    // or more, since -1 would be an invalid index; the loop above ensures that for questions 1 to
    // 8, so question 9 must not be asked through it.
    const auto answerTo = [this, instrument](int question) {
        const int answer = instrument->knowledge.at(size_t(question - 1));
        return m_data.questions.at(question - 1)->untranslatedAnswers.at(answer);
    };
    const bool hasStrings = answerTo(8) != QLatin1String("None");
    // The tuning answer must be present exactly when there are strings. A harp needs one, while
    // timpani, whose answer to question 8 is "None", must hold -1 here.
    QCOMPARE(instrument->knowledge.at(8) >= 0, hasStrings);
    // 2: a plucked or bowed instrument has strings.
    if (answerTo(2).endsWith(QLatin1String("strings")))
        QVERIFY(hasStrings);
    // 5: an unpitched instrument has no definite pitch; the voices answer
    // 4 to 7 as voices.
    QCOMPARE(answerTo(5) == QLatin1String("It has no definite pitch"), bool(instrument->UNPITCHED));
    const bool voice = instrument->groupNumbers.first() == 6;
    QCOMPARE(answerTo(5) == QLatin1String("The singer's vocal folds"), voice);
    for (int question : {4, 6, 7})
        QCOMPARE(answerTo(question).startsWith(QLatin1String("Human voice")), voice);
}

void TestInstrumentData::factsOfInstruments_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("answer");
    // Columns are instrument number, question number counted from 1, and the untranslated answer
    // text. Using the untranslated text keeps the rows independent of the interface language.
    QTest::newRow("flute held") << 2 << 6 << "Sideways, to the right";
    QTest::newRow("flute material") << 2 << 7 << "Silver-plated metal";
    QTest::newRow("trumpet pitch") << 15 << 5 << "Valves";
    QTest::newRow("trombone pitch") << 19 << 5 << "Slide";
    QTest::newRow("violin held") << 27 << 6 << "Tucked under the chin";
    QTest::newRow("violin strings") << 27 << 8 << "4";
    QTest::newRow("violin tuning") << 27 << 9 << "In fifths (G D A E)";
    QTest::newRow("viola tuning") << 28 << 9 << "In fifths (C G D A)";
    QTest::newRow("double bass tuning") << 30 << 9 << "In fourths (E A D G)";
    QTest::newRow("harp tuning") << 31 << 9 << "Diatonic, one string per note";
    QTest::newRow("timpani pitch") << 32 << 5 << "Head tension (pedal, screws)";
    QTest::newRow("timpani strings") << 32 << 8 << "None";
    QTest::newRow("piano shape") << 33 << 4 << "Keyboard in a case";
    QTest::newRow("piano strings") << 33 << 8 << "12 or more";
    QTest::newRow("guitar strings") << 41 << 8 << "6";
    QTest::newRow("guitar tuning") << 41 << 9 << "E A D G B E";
    QTest::newRow("banjo strings") << 45 << 8 << "5";
    QTest::newRow("soprano pitch") << 46 << 5 << "The singer's vocal folds";
    QTest::newRow("snare drum pitch") << 59 << 5 << "It has no definite pitch";
}

// The facts a student reads about well-known instruments.
void TestInstrumentData::factsOfInstruments()
{
    QFETCH(int, number);
    QFETCH(int, question);
    QFETCH(QString, answer);
    const TInstrument *instrument = m_data.instruments.findInstrument(number);
    QVERIFY(instrument);
    const TInstrumentQuestion *asked = m_data.questions.at(question - 1);
    const int given = instrument->knowledge.at(size_t(question - 1));
    // value() returns a default-constructed entry for an index outside the list, so an instrument
    // without an answer, index -1, fails this comparison instead of stopping the program as at()
    // could.
    QCOMPARE(asked->untranslatedAnswers.value(given), answer);
}

void TestInstrumentData::namesWithKeysMatchOnlyKeyedRanges()
{
    const TInstrument *clarinet = m_data.instruments.findInstrument(5);
    QVERIFY(clarinet);
    QCOMPARE(clarinet->keyRanges.count(), 2);
    for (const TInstrumentKeyRange *range : clarinet->keyRanges) {
        QVERIFY(range->ADD_KEY_TO_NAME);
        for (const QString &name : {clarinet->displayName(range), clarinet->partName(range)}) {
            int instrument = 0;
            int keyRange = 0;
            int channel = 0;
            int program = 0;
            // The name is passed in upper case to show that matching ignores case. Both the
            // display name and the part name must lead back to the very range they were built
            // from, not just to the instrument.
            QVERIFY2(m_data.instrumentForName(name.toUpper(), instrument, keyRange, channel, program),
                     qPrintable(name));
            QCOMPARE(instrument, 5);
            QCOMPARE(keyRange, range->INSTRUMENT_KEY_RANGE_NUM);
            QCOMPARE(channel, 1);
            QCOMPARE(program, 72);
        }
    }
    // The bass clarinet's range is not named with its key.
    const TInstrument *bassClarinet = m_data.instruments.findInstrument(6);
    // Puts the key in front of the name by hand, in the form a keyed name would have. As the
    // lookup must reject it, no key may be matched for a range that does not carry one in its
    // name.
    const QString keyed = bassClarinet->keyRanges.first()->key.tonicDisplayText()
                          + QLatin1Char(' ') + bassClarinet->name;
    int instrument = -1;
    int keyRange = -1;
    // Starts at 3 so that the 10 expected after the snare drum lookup can only come from that
    // call.
    int channel = 3;
    int program = -1;
    QVERIFY(!m_data.instrumentForName(keyed, instrument, keyRange, channel, program));
    QCOMPARE(instrument, -1);
    QVERIFY(m_data.instrumentForName(QStringLiteral("snare drum"), instrument, keyRange, channel,
                                     program));
    QCOMPARE(instrument, 59);
    QCOMPARE(channel, 10);
    QCOMPARE(program, 38);
}

void TestInstrumentData::unknownKeyRangeGivesTheDefault()
{
    // Covers zero, a negative number and one beyond the rows. The lookup returns a usable object
    // in each case, with C major and no owner, so callers need not test for null but must not
    // follow owner unchecked.
    for (const int number : {0, -1, 999999}) {
        const TInstrumentKeyRange *range = m_data.keyRange(number);
        QCOMPARE(range, &m_data.defaultKeyRange);
        QCOMPARE(range->key, TKey::cMajor());
        QCOMPARE(range->transposition, TIntervalNameClass::intNone);
        QVERIFY(!range->owner);
    }
}

void TestInstrumentData::secondGroupIsReadWhenNotNull()
{
    TInstrumentData data;
    TTaskResult result;
    QVERIFY2(loadChangedSeed(data,
                             {"UPDATE C_INSTRUMENT SET INSTRUMENT_GROUP2 = 0 WHERE INSTRUMENT_NUM = 2",
                              "UPDATE C_INSTRUMENT SET INSTRUMENT_GROUP2 = NULL WHERE "
                              "INSTRUMENT_NUM = 14"},
                             result),
             qPrintable(result.fullText()));
    // Zero is a value and is kept, giving {1, 0}; NULL adds no entry, giving {1}. A loader that
    // tested for zero instead of NULL would drop the first case.
    QCOMPARE(data.instruments.findInstrument(2)->groupNumbers, QList<int>({1, 0}));
    QCOMPARE(data.instruments.findInstrument(14)->groupNumbers, QList<int>{1});
    // The unchanged seed holds a second group for instrument 14, which shows that the update above
    // took something away.
    QCOMPARE(m_data.instruments.findInstrument(14)->groupNumbers, QList<int>({1, 9}));
}

void TestInstrumentData::questionGapLeavesAnEmptyQuestion()
{
    TInstrumentData data;
    TTaskResult result;
    QVERIFY2(loadChangedSeed(data, {"DELETE FROM C_INSTRUMENT_QUESTION WHERE QUESTION_NUM = 3"},
                             result),
             qPrintable(result.fullText()));
    // The list keeps its length because questions are stored by number: a missing question 3
    // leaves index 2 empty. If later questions moved up, the text at index 3, checked below, would
    // no longer be that of question 4.
    QCOMPARE(data.questions.count(), TInstrument::QuestionCount);
    QVERIFY(data.questions.at(2)->text.isEmpty());
    // Its answers and the instruments' answers to it have nowhere to go.
    QVERIFY(data.questions.at(2)->answers.isEmpty());
    for (const TInstrument *instrument : data.instruments)
        QCOMPARE(instrument->knowledge.at(2), -1);
    QCOMPARE(data.questions.at(3)->text, m_data.questions.at(3)->text);
}

void TestInstrumentData::rowsOutsideTheQuestionsAreSkipped()
{
    // The added rows cover question numbers below 1 and above the last one, and instrument 999,
    // which the catalogue lacks. Using them unchecked would index outside the lists or attach data
    // to an instrument that is not there.
    TInstrumentData data;
    TTaskResult result;
    QVERIFY2(loadChangedSeed(data,
                             {"INSERT INTO C_INSTRUMENT_QUESTION (QUESTION_NUM, QUESTION_TEXT) "
                              "VALUES (0, 'Zero')",
                              "INSERT INTO C_INSTRUMENT_QUESTION (QUESTION_NUM, QUESTION_TEXT) "
                              "VALUES (12, 'Twelve')",
                              "INSERT INTO C_INSTRUMENT_ANSWER (QUESTION_NUM, ANSWER_NUM, "
                              "ANSWER_TEXT) VALUES (11, 1, 'Lost')",
                              "INSERT INTO C_INSTRUMENT_KNOWLEDGE (INSTRUMENT_NUM, QUESTION_NUM, "
                              "ANSWER_NUM) VALUES (2, 10, 0)",
                              "INSERT INTO C_INSTRUMENT_KNOWLEDGE (INSTRUMENT_NUM, QUESTION_NUM, "
                              "ANSWER_NUM) VALUES (2, 0, 0)",
                              "INSERT INTO C_INSTRUMENT_KNOWLEDGE (INSTRUMENT_NUM, QUESTION_NUM, "
                              "ANSWER_NUM) VALUES (2, -4, 0)",
                              "INSERT INTO C_INSTRUMENT_KNOWLEDGE (INSTRUMENT_NUM, QUESTION_NUM, "
                              "ANSWER_NUM) VALUES (999, 1, 0)",
                              "INSERT INTO C_INSTRUMENT_KEY_RANGE (INSTRUMENT_KEY_RANGE_NUM, "
                              "INSTRUMENT_NUM) VALUES (9999, 999)"},
                             result),
             qPrintable(result.fullText()));
    QCOMPARE(data.questions.count(), TInstrument::QuestionCount);
    QCOMPARE(data.instruments.findInstrument(2)->knowledge,
             m_data.instruments.findInstrument(2)->knowledge);
    QVERIFY(!rangeOfRow(data, 9999));
    // Only the rows taken in count.
    QCOMPARE(data.rowCount, m_data.rowCount);
}

void TestInstrumentData::failingStatementKeepsWhatWasRead()
{
    TInstrumentData data;
    TTaskResult result;
    // The drop itself has to succeed for this test to mean anything. The instrument count below
    // confirms it: had the statement failed, load would not have run and the list would be empty.
    QVERIFY(!loadChangedSeed(data, {"DROP TABLE C_INSTRUMENT_KEY_RANGE"}, result));
    QVERIFY(!result.isOk());
    QCOMPARE(data.instruments.count(), m_data.instruments.count());
    QVERIFY(data.keyRangesByNumber.isEmpty());
    QVERIFY(data.instruments.findInstrument(33)->keyRanges.isEmpty());
    QCOMPARE(data.groups.count(), m_data.groups.count());
    QCOMPARE(data.questions.count(), TInstrument::QuestionCount);
}

void TestInstrumentData::emptyCatalogueOffersOnlyNotSelected()
{
    const TInstrumentData empty;
    // The argument asks for the extra "Not selected" entry. Its value 0 is the same number that
    // stands for no key range in the lookups, so a choice list can store it directly.
    const TIntTextList choices = empty.keyRangeChoices(true);
    QCOMPARE(choices.count(), 1);
    QCOMPARE(choices.first().value, 0);
    QCOMPARE(choices.first().text, QStringLiteral("Not selected"));
    QVERIFY(empty.keyRangeChoices(false).isEmpty());
    QCOMPARE(m_data.keyRangeChoices(false).count(), m_data.keyRangesByNumber.count());
}

// The .moc file has to be included here because the Q_OBJECT class is declared in a source file,
// so its generated code needs the class definition above it.
KORVEL_TEST_GUILESS_MAIN(TestInstrumentData)
#include "tst_instrumentdata.moc"

/*
 * Runs the modulation drill from stored recording to result page without a form. A test builds a
 * ModulationFixture, which joins a seed database, a topic, a level and a drill, and fills the
 * database with a file composed by recording(). generateQuestion then draws from what the level's
 * flags and key range allow and leaves its outcome in the drill's public fields, which the tests
 * read directly. Marking starts from chosenIndex, set by hand here. insertRecordings and
 * generateQuestion return an error text, so an empty string means success.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelmodulation.h"
#include "data/topics/registeredtopic.h"
#include "drill/kit/drillmodulation.h"
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/notationelement.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/modulation.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "widgets/labelwidget.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

// The modulation drill over recordings the test writes into a seed copy:
// the keys and choices the level allows, the defaults of a bare
// recording, the marking and the result page.
class TestDrillModulation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startKeysStayInTheLevelsRange_data();
    void startKeysStayInTheLevelsRange();
    void bareRecordingPlaysIn44AtNinety();
    void recordingKeepsItsOwnMetre();
    void finalKeyChoicesInTypeOrder();
    void missingRecordingLeavesTheQuestionEmpty();
    void levelWithoutChoicesAsksNothing_data();
    void levelWithoutChoicesAsksNothing();
    void marking_data();
    void marking();
    void resultPageShowsTheCorrectAnswer_data();
    void resultPageShowsTheCorrectAnswer();
};

namespace {

using L = TLevelModulation;

// Built by this test only; no topic class serves it.
constexpr int modulationTestTopicNum = 922;
// Draws for a test that depends on chance: startKeysStayInTheLevelsRange has to meet both ends of
// a range of up to 14 keys (-7 to 6). The marking test uses the same number as its limit on failed
// tries.
constexpr int questions = 60;

// Gives the drill the topic its constructor asks for. The form and the level editor are null
// because the tests call the drill themselves and open neither.
class ModulationTestTopic : public TRegisteredTopic
{
public:
    ModulationTestTopic() : TRegisteredTopic(modulationTestTopicNum, nullptr) {}

    TDrill *createDrill(QObject *parent) override { return new TDrillModulation(this, parent); }
    TTopicLevel *createLevel() override { return new TLevelModulation; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    TLevelEditor *createLevelEditor(QWidget *) override { return nullptr; }
};

// A recording in C as the tables keep it: a whole note a bar, the upper
// line on track 1 and the lower on track 2; tsNone and tempo 0 write no
// such events.
QByteArray recording(int bars, int timeSig, int tempo)
{
    // L1 sets the whole-note length for the notes after it. Two bars give E G over C D, and longer
    // recordings go on alternating, so five bars end on E over C.
    QString upper = QStringLiteral("L1 ");
    QString lower = QStringLiteral("L1 ");
    for (int b = 0; b < bars; ++b) {
        upper += b % 2 ? QStringLiteral("G ") : QStringLiteral("E ");
        lower += b % 2 ? QStringLiteral("D ") : QStringLiteral("C ");
    }
    QList<TMidiPlayNote> upperNotes;
    QList<TMidiPlayNote> lowerNotes;
    parseMusicString(upperNotes, upper, true);
    parseMusicString(lowerNotes, lower, true);
    TSMF file;
    file.setTimeSig(timeSig);
    file.setTempo(tempo);
    file.setNotes(upperNotes, 0);
    // The lower line goes an octave down on its own track; the result page test expects the two
    // lines back as a treble and a bass part.
    file.addNotes(lowerNotes, 0, 2, -Music::SemitonesPerOctave);
    file.sortEvents();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    file.write(&buffer);
    return bytes;
}

// Every recording number of the types gets the same file; the seed's own
// recordings go, so that the other types have none.
QString insertRecordings(const SeedDatabase &seed, const QList<int> &types, const QByteArray &blob)
{
    // A failure here or below ends the function with the error text. Callers compare the result
    // with QString(), so the database's own message appears in the test log.
    const QString cleared = seed.exec(QStringLiteral("DELETE FROM C_MODULATION_MIDI"));
    if (!cleared.isEmpty())
        return cleared;
    TTaskResult result;
    TSqlQuery insert(seed.database());
    if (!insert.prepare(result, QStringLiteral("INSERT INTO C_MODULATION_MIDI (MODULATION_ID, FILE_ID, "
                                               "MIDIFILE_BLOB) VALUES (:id, :file, :blob)")))
        return result.message();
    // A type is a position in modulations(), but the table is keyed by modulationId, hence the
    // lookup. With file numbers 1 to recordingsPerType all filled, whichever one the drill draws
    // has a row.
    for (int type : types) {
        for (int file = 1; file <= TDrillModulation::recordingsPerType; ++file) {
            insert.bindValue(QStringLiteral(":id"), modulations().at(type)->modulationId);
            insert.bindValue(QStringLiteral(":file"), file);
            insert.bindValue(QStringLiteral(":blob"), blob);
            if (!insert.exec(result))
                return result.message();
        }
    }
    return QString();
}

// Holds the objects one test needs. Declaration order matters: drill takes the address of topic,
// and members are destroyed in reverse, so the drill goes first while the level, topic and
// database still exist. A check inside the constructor could not end the test function, so the
// tests check seed.isValid() themselves.
struct ModulationFixture
{
    ModulationFixture(const QList<int> &kinds, const QList<int> &types, int sharps, int flats)
        : drill(&topic, nullptr)
    {
        // Question kinds index flags directly, while types are offset by firstModulation: type 2
        // sets flags[firstModulation + 2]. An empty list sets nothing, which
        // levelWithoutChoicesAsksNothing relies on.
        for (int kind : kinds)
            level.flags[size_t(kind)] = true;
        for (int type : types)
            level.flags[size_t(L::firstModulation + type)] = true;
        level.sharps = sharps;
        level.flats = flats;
        drill.setTopicLevel(&level, {});
        drill.database = seed.database();
    }

    SeedDatabase seed;
    ModulationTestTopic topic;
    TLevelModulation level;
    TDrillModulation drill;
};

} // namespace

void TestDrillModulation::initTestCase()
{
    // Both loaders return an error text. If initTestCase fails, Qt Test runs none of the test
    // functions.
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestDrillModulation::init()
{
    // Runs before each test function and each data row, so a row's draws do not depend on which
    // rows ran earlier.
    seedRandom(66);
}

void TestDrillModulation::startKeysStayInTheLevelsRange_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("sharps");
    QTest::addColumn<int>("flats");
    // The range is in signed accidentals, sharps positive and flats negative: 2 sharps and 3 flats
    // give -3 to 2, from E flat major to D major.
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    // Subdominant and relative minor: both from a major key.
    QTest::newRow("level range") << QList<int>{0, 2} << 2 << 3 << -3 << 2;
    // The dominant's recordings go no higher than six sharps.
    QTest::newRow("type range") << QList<int>{1} << 7 << 7 << -7 << 6;
}

void TestDrillModulation::startKeysStayInTheLevelsRange()
{
    QFETCH(QList<int>, types);
    QFETCH(int, sharps);
    QFETCH(int, flats);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    ModulationFixture f({L::AskModulationType, L::AskFinalKey}, types, sharps, flats);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(insertRecordings(f.seed, types, recording(2, TTimeSigClass::ts44, 90)), QString());

    QSet<int> steps;
    QSet<int> kinds;
    for (int q = 0; q < questions; ++q) {
        QCOMPARE(f.drill.generateQuestion(), QString());
        QVERIFY(f.drill.transposition >= lowest && f.drill.transposition <= highest);
        QCOMPARE(f.drill.startKey.getKeyTonality(), TTonalityClass::tonMajor);
        QCOMPARE(f.drill.startKey.getKeySignature().signedAccidentals(), f.drill.transposition);
        // By code: the sharps flag of a key without accidentals is a spelling choice.
        QCOMPARE(f.drill.finalKey.code(), f.drill.modulation->toKey(f.drill.startKey).code());
        QVERIFY(types.contains(f.drill.modulation->number));
        QCOMPARE(f.drill.choices.size(), types.size());
        QVERIFY(f.drill.correctIndex >= 0 && f.drill.correctIndex < types.size());
        QCOMPARE(f.drill.chosenIndex, -1);
        QVERIFY(f.drill.fileNumber >= 1 && f.drill.fileNumber <= TDrillModulation::recordingsPerType);
        steps.insert(f.drill.transposition);
        kinds.insert(f.drill.questionKind);
    }
    // The loop shows that no key leaves the range; these two checks show that the range is not
    // narrower than expected. Both question kinds must have turned up as well.
    QVERIFY(steps.contains(lowest));
    QVERIFY(steps.contains(highest));
    QCOMPARE(kinds.size(), 2);
}

void TestDrillModulation::bareRecordingPlaysIn44AtNinety()
{
    // No sharps and no flats leave one key signature, and types 6 and 7 both start in the minor,
    // so the start key is A minor whichever is drawn.
    ModulationFixture f({L::AskModulationType}, {6, 7}, 0, 0);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(insertRecordings(f.seed, {6, 7}, recording(2, TTimeSigClass::tsNone, 0)), QString());
    QCOMPARE(f.drill.generateQuestion(), QString());
    QCOMPARE(f.drill.questionMidi.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(f.drill.timeSig, TTimeSigClass::ts44);
    QCOMPARE(f.drill.questionMidi.tempo(), TDrillModulation::defaultTempo);
    // From A minor: the recording moves up nine semitones, the parts
    // hold the two lines.
    QCOMPARE(f.drill.startKey, TKey::aMinor());
    QVERIFY(!f.drill.upperNotes.isEmpty());
    QVERIFY(!f.drill.lowerNotes.isEmpty());
}

void TestDrillModulation::recordingKeepsItsOwnMetre()
{
    ModulationFixture f({L::AskModulationType}, {0, 1}, 0, 0);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    // 3/4 and 120 both differ from the defaults, so the test passes only if the recording's own
    // values are kept.
    QCOMPARE(insertRecordings(f.seed, {0, 1}, recording(2, TTimeSigClass::ts34, 120)), QString());
    QCOMPARE(f.drill.generateQuestion(), QString());
    QCOMPARE(f.drill.timeSig, TTimeSigClass::ts34);
    QCOMPARE(f.drill.questionMidi.tempo(), 120);
}

void TestDrillModulation::finalKeyChoicesInTypeOrder()
{
    const QList<int> types{0, 1, 2};
    ModulationFixture f({L::AskFinalKey}, types, 3, 3);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(insertRecordings(f.seed, types, recording(2, TTimeSigClass::ts44, 90)), QString());
    for (int q = 0; q < 10; ++q) {
        QCOMPARE(f.drill.generateQuestion(), QString());
        QCOMPARE(f.drill.questionKind, int(TDrillModulation::askFinalKey));
        // The expected names are built from the start key: from C major, types 0, 1 and 2 lead to
        // F major, G major and A minor. The correct index is therefore the type's place in this
        // list.
        QStringList expected;
        for (int type : types)
            expected << modulations().at(type)->toKey(f.drill.startKey).name();
        QCOMPARE(f.drill.choices, expected);
        QCOMPARE(f.drill.correctIndex, types.indexOf(f.drill.modulation->number));
        QCOMPARE(f.drill.answerText(), f.drill.finalKey.name());
    }
}

void TestDrillModulation::missingRecordingLeavesTheQuestionEmpty()
{
    ModulationFixture f({L::AskModulationType}, {3}, 4, 4);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(f.seed.exec(QStringLiteral("DELETE FROM C_MODULATION_MIDI")), QString());
    const QString error = f.drill.generateQuestion();
    QVERIFY(error.startsWith(QLatin1String("Internal error: Unable to read modulation 3 file id 8 num ")));
    QVERIFY(f.drill.choices.isEmpty());
    // A failed question must leave the neutral state behind: no choices, -1 as the correct index,
    // C major untransposed and no notes.
    QCOMPARE(f.drill.correctIndex, -1);
    QCOMPARE(f.drill.startKey, TKey::cMajor());
    QCOMPARE(f.drill.transposition, 0);
    QVERIFY(f.drill.upperNotes.isEmpty());
}

void TestDrillModulation::levelWithoutChoicesAsksNothing_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<int>>("types");

    QTest::newRow("no question kind") << QList<int>() << QList<int>{0, 1};
    QTest::newRow("no modulation type") << QList<int>{L::AskFinalKey} << QList<int>();
}

// A level that never passed its check gives a reason, not a question.
void TestDrillModulation::levelWithoutChoicesAsksNothing()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, types);
    ModulationFixture f(kinds, types, 1, 1);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    // Both types have recordings, so the refusal can only come from the level's flags, not from a
    // missing file.
    QCOMPARE(insertRecordings(f.seed, {0, 1}, recording(2, TTimeSigClass::ts44, 90)), QString());
    QCOMPARE(f.drill.generateQuestion(), QStringLiteral("The level allows no modulation question."));
    QVERIFY(!f.drill.modulation);
    QVERIFY(f.drill.choices.isEmpty());
}

void TestDrillModulation::marking_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("text");

    QTest::newRow("no choice") << -1 << "Answer not selected.";
    QTest::newRow("Major Tonic to Relative Minor") << 1 << "You chose Major Tonic to Relative Minor.";
    QTest::newRow("right") << 0 << "";
}

void TestDrillModulation::marking()
{
    QFETCH(int, chosen);
    QFETCH(QString, text);
    ModulationFixture f({L::AskModulationType}, {0, 2}, 1, 1);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    // Only type 0 gets recordings although the level allows 0 and 2. A question that succeeds is
    // then of type 0 with index 0 correct, while index 1 is still offered as a wrong choice.
    QCOMPARE(insertRecordings(f.seed, {0}, recording(2, TTimeSigClass::ts44, 90)), QString());
    // The relative minor has no recordings: its questions fail.
    int attempts = 0;
    // An empty return ends the loop at once; attempts grows only after a failure and stops it at
    // 60. If no try succeeded, choices would be empty and the next comparison would fail.
    while (!f.drill.generateQuestion().isEmpty() && ++attempts < questions) {
    }
    QCOMPARE(f.drill.choices,
             QStringList({"Major Tonic to Major Subdominant", "Major Tonic to Relative Minor"}));
    QCOMPARE(f.drill.correctIndex, 0);
    f.drill.chosenIndex = chosen;
    QCOMPARE(f.drill.isAnswerCorrect(), text);
}

void TestDrillModulation::resultPageShowsTheCorrectAnswer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bars");
    // The rows sit on both sides of a step: four bars are shown at 100, five at 80. For five bars
    // the kind of question makes no difference.
    QTest::addColumn<int>("zoom");

    QTest::newRow("type, five bars") << int(L::AskModulationType) << 5 << 80;
    QTest::newRow("type, four bars") << int(L::AskModulationType) << 4 << 100;
    QTest::newRow("new key, five bars") << int(L::AskFinalKey) << 5 << 80;
}

void TestDrillModulation::resultPageShowsTheCorrectAnswer()
{
    QFETCH(int, kind);
    QFETCH(int, bars);
    QFETCH(int, zoom);
    ModulationFixture f({kind}, {0, 2}, 2, 2);
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(insertRecordings(f.seed, {0, 2}, recording(bars, TTimeSigClass::tsNone, 0)), QString());
    QCOMPARE(f.drill.generateQuestion(), QString());
    // The form stored no choice.
    f.drill.assessAnswer();
    QVERIFY(!f.drill.answerCorrect);

    // Declared after the fixture, so it is destroyed before the drill, taking its child widgets
    // with it.
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(f.drill.createResultWidget(&parent));
    QVERIFY(page);
    const QString caption = kind == L::AskModulationType
        ? QStringLiteral("Correct answer - %1").arg(f.drill.answerText())
        : QStringLiteral("Correct answer - key change from %1 to %2.")
              .arg(f.drill.startKey.name(), f.drill.finalKey.name());
    QCOMPARE(page->scoreTwoTopCaption()->text(), caption);
    // The page is not shown on screen, so isVisible would be false for every widget. isVisibleTo
    // tells whether a widget would appear once the page does, and isHidden whether it was hidden
    // explicitly.
    QVERIFY(!page->scoreTwoBottom()->isVisibleTo(page));
    QVERIFY(!page->scoreTwoTopIcon()->isVisibleTo(page));
    QCOMPARE(page->drillMessageLabel()->text(), QStringLiteral("Answer not selected."));
    QVERIFY(page->drillMessageLabel()->isVisibleTo(page));
    QVERIFY(!page->playQuestionButton()->isHidden());

    TNotation *top = page->scoreTwoTop();
    QCOMPARE(top->partCount(), 2);
    QCOMPARE(top->part(0)->clefType, TClefTypeClass::ctTreble);
    QCOMPARE(top->part(1)->clefType, TClefTypeClass::ctBass);
    QCOMPARE(top->key(), f.drill.startKey);
    QCOMPARE(top->justified, TNotationJustification::Single);
    QCOMPARE(top->barCount(), bars);
    QCOMPARE(top->zoom, zoom);

    // A right answer shows no message.
    f.drill.chosenIndex = f.drill.correctIndex;
    f.drill.assessAnswer();
    QVERIFY(f.drill.answerCorrect);
    page = qobject_cast<TResultForm *>(f.drill.createResultWidget(&parent));
    QVERIFY(!page->drillMessageLabel()->isVisibleTo(page));
}

KORVEL_TEST_MAIN(TestDrillModulation)
#include "tst_drillmodulation.moc"

/*
 * Drives a score through its bar-chord calls and checks the texts, the chords that remain, the
 * system margins and the answer frames. A small helper builds each chord and grows the score to
 * the bar it needs; a test then sets options on the score, makes one call and compares what the
 * score holds afterwards. The chord names come from shared catalogue and harmony data, so the
 * set-up that loads them from the seed database has to succeed before the text tests can. Tests
 * that use frames give them a parent widget declared before the score, so that widget is destroyed
 * after the score.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationchordwidget.h"
#include "notation/model/notationscore.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/timesigdata.h"

#include <QFrame>
#include <QTest>


namespace {

// A number no catalogue holds: a chord from another installation.
constexpr int UnknownChord = 987654;

// The frame the answer screens put over a bar chord, as far as the score
// uses it.
class TTestChordFrame : public QFrame, public INotationChordWidget
{
public:
    explicit TTestChordFrame(QWidget *view) : QFrame(view) {}
    QFrame *frame() override { return this; }
    void setJazz(bool on) override { jazz = on; }
    void setChord(const QString &text) override { chord = text; }
    bool isSelected() const override { return selected; }
    void setSelected(bool on) override { selected = on; }
    void setHeightHint(int) override {}

    bool jazz = false;
    bool selected = false;
    QString chord;
};

// Returns the inserted chord so that a test can still set its text or frame. The offset counts
// from the start of the bar, with 2400 to a quarter note. The row is left at its default, and the
// tests find these chords again under row 0.
TNotationBarChord *addChord(TNotationScore &score, int bar, int offset, bool jazz, int number,
                            int root = 1, int rootAccidental = 0)
{
    auto *chord = new TNotationBarChord;
    chord->offset = offset;
    chord->isJazz = jazz;
    chord->chordNumber = number;
    chord->jazzRootDegree = root;
    chord->jazzRootAccidental = rootAccidental;
    // Appends bars until the index exists: bar 2 of an empty score makes bars 0, 1 and 2. Without
    // it barAt() would be asked for a bar that is not there.
    while (score.barCount() <= bar)
        score.insertBar(score.barCount());
    score.barAt(bar)->insertChord(chord);
    return chord;
}

} // namespace

// The score's bar chords: their rows, texts and answer frames.
class TestNotationScoreChords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jazzTexts_data();
    void jazzTexts();
    void figuredNamesFromTheHarmonyData();
    void chordRows_data();
    void chordRows();
    void selectBarChordMarksOneFrame();
    void answerChordsShareOneWidth_data();
    void answerChordsShareOneWidth();

private:
    SeedDatabase m_seed;
};

// Qt Test calls this before the other slots and runs none of them if it fails. The harmony loader
// reports through a list of messages, so an empty list is what proves the load. The fixed seed
// makes random draws repeat from run to run.
void TestNotationScoreChords::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
    QStringList messages;
    loadHarmonyData(THarData::instance(), m_seed.database(), messages);
    QCOMPARE(messages, QStringList());
    seedRandom(49);
}

// Root degrees count in the key in force. Degree 2 is D in C major; with three flats for the
// chords (E flat major) it is F, and the lowered seventh is D flat. The first row also carries -3
// but with jazzKeyUse off, which shows that the value alone changes nothing.
void TestNotationScoreChords::jazzTexts_data()
{
    QTest::addColumn<int>("chord");
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("rootAccidental");
    QTest::addColumn<bool>("jazzKeyUse");
    QTest::addColumn<int>("jazzKeyValue");
    QTest::addColumn<QString>("text");

    QTest::newRow("C major key signature") << 14 << 2 << 0 << false << -3 << "D|min!7";
    QTest::newRow("three flats for the chords") << 14 << 2 << 0 << true << -3 << "F|min!7";
    QTest::newRow("lowered seventh in three flats") << 17 << 7 << -1 << true << -3 << "Db|";
    QTest::newRow("unknown chord number") << UnknownChord << 2 << 0 << true << -3 << "";
    QTest::newRow("no chord") << 0 << 2 << 0 << false << 0 << "";
}

void TestNotationScoreChords::jazzTexts()
{
    QFETCH(int, chord);
    QFETCH(int, root);
    QFETCH(int, rootAccidental);
    QFETCH(bool, jazzKeyUse);
    QFETCH(int, jazzKeyValue);
    QFETCH(QString, text);
    TNotationScore score;
    score.jazzKeyUse = jazzKeyUse;
    score.jazzKeyValue = jazzKeyValue;
    TNotationBarChord *added = addChord(score, 0, 0, true, chord, root, rootAccidental);
    // The old text makes the rows that expect an empty string meaningful: the update has to clear
    // a text it can't name, not leave it standing.
    added->setText(QStringLiteral("stale"));
    score.updateBarChordTexts();
    QCOMPARE(added->text(), text);
}

void TestNotationScoreChords::figuredNamesFromTheHarmonyData()
{
    const THarData &data = THarData::instance();
    QVERIFY(!data.chords.isEmpty());
    const int known = data.chords.first()->chordNum;
    TNotationScore score;
    TNotationBarChord *named = addChord(score, 0, 0, false, known);
    TNotationBarChord *unknown = addChord(score, 0, 2400, false, UnknownChord);
    unknown->setText(QStringLiteral("stale"));
    score.updateBarChordTexts();
    // The expected name is built with the score's own options and tonality, the inputs the update
    // has to use. The check for a non-empty text stops two empty names from passing as equal.
    QCOMPARE(named->text(),
             data.chordName(known, true, score.chordNameOptions, score.keyTonality));
    QVERIFY(!named->text().isEmpty());
    QCOMPARE(unknown->text(), QString());
}

// Each row starts with three jazz and three figured chords and both margins at 30. Hiding a kind
// removes its chords, except the first when keepFirst is on and firstIsJazz names that kind. A
// kind with no chord left gives up its margin, from 30 to 10: the top one for jazz, the bottom one
// for figured. In "keep names the other kind" the figured chords are hidden while jazz is named,
// so none is kept.
void TestNotationScoreChords::chordRows_data()
{
    QTest::addColumn<bool>("showJazz");
    QTest::addColumn<bool>("showFigured");
    QTest::addColumn<bool>("keepFirst");
    QTest::addColumn<bool>("firstIsJazz");
    QTest::addColumn<int>("jazzLeft");
    QTest::addColumn<int>("figuredLeft");
    QTest::addColumn<int>("marginTop");
    QTest::addColumn<int>("marginBottom");

    QTest::newRow("first jazz kept") << false << true << true << true << 1 << 3 << 30 << 30;
    QTest::newRow("all jazz gone") << false << true << false << true << 0 << 3 << 10 << 30;
    QTest::newRow("first figured kept") << true << false << true << false << 3 << 1 << 30 << 30;
    QTest::newRow("keep names the other kind") << true << false << true << true << 3 << 0 << 30
                                               << 10;
    QTest::newRow("both shown") << true << true << false << false << 3 << 3 << 30 << 30;
}

void TestNotationScoreChords::chordRows()
{
    QFETCH(bool, showJazz);
    QFETCH(bool, showFigured);
    QFETCH(bool, keepFirst);
    QFETCH(bool, firstIsJazz);
    QFETCH(int, jazzLeft);
    QFETCH(int, figuredLeft);
    QFETCH(int, marginTop);
    QFETCH(int, marginBottom);
    TNotationScore score;
    score.systemMarginTop = 30;
    score.systemMarginBottom = 30;
    for (int bar = 0; bar < 3; ++bar) {
        addChord(score, bar, 0, true, 14);
        addChord(score, bar, 0, false, 1);
    }
    // Taken before the call and only compared afterwards, so the chord that stays must be bar 0's
    // own object and not a new one like it.
    const TNotationBarChord *firstJazz = score.barAt(0)->findChord(0, true, 0);
    score.setBarChordRows(showJazz, showFigured, keepFirst, firstIsJazz);
    QCOMPARE(score.barChordCount(true), jazzLeft);
    QCOMPARE(score.barChordCount(false), figuredLeft);
    QCOMPARE(score.systemMarginTop, marginTop);
    QCOMPARE(score.systemMarginBottom, marginBottom);
    if (jazzLeft == 1)
        QCOMPARE(score.barAt(0)->findChord(0, true, 0), firstJazz);
}

void TestNotationScoreChords::selectBarChordMarksOneFrame()
{
    QWidget view;
    TNotationScore score;
    QList<TTestChordFrame *> frames;
    for (int bar = 0; bar < 2; ++bar) {
        // Figured comes before jazz, so a frame's index is bar * 2 + jazz: the jazz chord of bar 1
        // is 1 * 2 + 1 = 3.
        for (bool jazz : {false, true}) {
            auto *frame = new TTestChordFrame(&view);
            addChord(score, bar, 2400, jazz, 14)->setWidget(frame);
            frames << frame;
        }
    }
    TNotationBarChord *chosen = score.selectBarChord(1, 2400, true);
    QVERIFY(chosen);
    QCOMPARE(chosen, score.barAt(1)->findChord(2400, true, 0));
    QCOMPARE(frames.at(3)->selected, true);
    QCOMPARE(frames.at(0)->selected || frames.at(1)->selected || frames.at(2)->selected, false);
    // No chord stands at offset 1200, so the result is null, and the earlier selection is cleared
    // as well.
    QVERIFY(!score.selectBarChord(1, 1200, true));
    QCOMPARE(frames.at(3)->selected, false);
}

void TestNotationScoreChords::answerChordsShareOneWidth_data()
{
    QTest::addColumn<bool>("allAnswers");
    QTest::newRow("first chord given") << false;
    QTest::newRow("every chord an answer") << true;
}

void TestNotationScoreChords::answerChordsShareOneWidth()
{
    QFETCH(bool, allAnswers);
    QWidget view;
    TNotationScore score;
    const QList<int> roots{1, 4, 5, 1};
    for (int bar = 0; bar < roots.size(); ++bar) {
        addChord(score, bar, 0, true, 14, roots.at(bar))->setWidget(new TTestChordFrame(&view));
        addChord(score, bar, 0, false, 1);
    }
    score.updateBarChordTexts();
    // Copied before prepareAnswerChords(), which empties the texts of the chords to be answered.
    const QString givenText = score.barAt(0)->chord(1)->text();
    QVERIFY(!givenText.isEmpty());

    QList<TNotationBarChord *> chords;
    score.prepareAnswerChords(true, true, allAnswers, chords);
    QCOMPARE(chords.size(), 4);
    // A chord needs a staff: a one-line percussion part is made.
    QCOMPARE(score.parts().count(), 1);
    QCOMPARE(score.parts().part(0)->staffLines, 1);
    // The least width is 40 scaled by the device pixel ratio and rounded: 60 at a ratio of 1.5.
    const int least = qRound(40 * score.devicePixelRatio());
    const int answerWidth = chords.last()->widgetWidth();
    QVERIFY(answerWidth >= least);
    for (int i = 0; i < chords.size(); ++i) {
        QVERIFY(chords.at(i)->isJazz);
        QCOMPARE(chords.at(i)->barIndex, i);
        // Only bar 0's chord can be given, and only when not all are answers. It keeps its text
        // and number with its widget disabled; the others are blank, numbered 0, enabled and
        // equally wide.
        const bool given = i == 0 && !allAnswers;
        QCOMPARE(chords.at(i)->widgetEnabled(), !given);
        QCOMPARE(chords.at(i)->text().isEmpty(), !given);
        QCOMPARE(chords.at(i)->chordNumber == 0, !given);
        if (!given)
            QCOMPARE(chords.at(i)->widgetWidth(), answerWidth);
    }
    if (!allAnswers)
        QCOMPARE(chords.first()->text(), givenText);
}

KORVEL_TEST_MAIN(TestNotationScoreChords)
#include "tst_notationscorechords.moc"

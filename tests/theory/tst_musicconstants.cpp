#include "support/testregistry.h"
#include "theory/duration.h"
#include "theory/interval.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "theory/pitch.h"

#include <QTest>

// The shared music numbers agree with what the note names and durations
// compute on their own.
class TestMusicConstants : public QObject
{
    Q_OBJECT

private slots:
    void quarterTicksAreAQuarterOfTheWhole();
    void notationTicksHoldTriplets();
    void middleCAndTheOctave();
};

void TestMusicConstants::quarterTicksAreAQuarterOfTheWhole()
{
    QCOMPARE(TDuration(Music::QuarterNote).ticks(), Music::PlayTicksPerQuarter);
    QCOMPARE(durationLength(Music::QuarterNote, 0, Music::NotationTicksPerWhole).length,
             Music::NotationTicksPerQuarter);
    QCOMPARE(notationToPlayTicks(Music::NotationTicksPerQuarter), Music::PlayTicksPerQuarter);
    QCOMPARE(playToNotationTicks(Music::PlayTicksPerQuarter), Music::NotationTicksPerQuarter);
    QCOMPARE(TDuration(Music::Breve).ticks(), 2 * Music::PlayTicksPerWhole);
}

// Every value down to the thirty-second, and its triplet, is a whole number
// of notation ticks; the play ticks halve exactly down to the thirty-second.
void TestMusicConstants::notationTicksHoldTriplets()
{
    for (int code = Music::WholeNote; code <= Music::ThirtySecondNote; code *= 2) {
        const int notation = durationLength(code, 0, Music::NotationTicksPerWhole).length;
        QCOMPARE(notation * code, Music::NotationTicksPerWhole);
        QCOMPARE(2 * notation % 3, 0);
        QCOMPARE(TDuration(code).ticks() * code, Music::PlayTicksPerWhole);
    }
}

void TestMusicConstants::middleCAndTheOctave()
{
    QCOMPARE(TPitch::middleC().midiNumber(), Music::MiddleC);
    QCOMPARE(noteMidiNumber(TNoteNameClass::nnC, 6) - noteMidiNumber(TNoteNameClass::nnC, 5),
             Music::SemitonesPerOctave);
    QCOMPARE(letterStepsBetween(TNoteNameClass::nnC, TNoteNameClass::nnC, 5, 6),
             Music::LettersPerOctave);
}

KORVEL_TEST_GUILESS_MAIN(TestMusicConstants)
#include "tst_musicconstants.moc"

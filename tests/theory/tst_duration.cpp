/*
 * Pins down the lengths and the wording of note values. A length starts from a code that divides
 * the whole note, apart from 5 for the breve and 0 for no duration; each dot adds half of the term
 * before it, and a tuplet scales the sum. Names depend on a style and on the language in the
 * TProgramSettings singleton, which the tests change and cleanup() puts back. The markup tests
 * expect these same names inside running text, so a changed name affects both groups.
 */
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"

#include <QTest>
#include <QTranslator>

// Note values: their lengths in ticks and whole notes, equality, counting,
// names in the three terminologies and the duration markup of texts.
class TestDuration : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void baseTicks_data();
    void baseTicks();
    void durationLength_data();
    void durationLength();
    void tupletTicks();
    void equalityIgnoresPositionAndCompanion();
    void fromKind_data();
    void fromKind();
    void valueIndexes();
    void setFromWholeNotes_data();
    void setFromWholeNotes();
    void countOf_data();
    void countOf();
    void exactDivisorsSkipTheValueItselfAndUnitsWithoutLength();
    void sortShortestFirstNotesBeforeRests();

    void durationName_data();
    void durationName();
    void translatedDottedNames_data();
    void translatedDottedNames();
    void markup_data();
    void markup();
    void markupOfUtf8Bytes();
    void namesFollowTheRhythmTerminologySetting_data();
    void namesFollowTheRhythmTerminologySetting();
};

namespace {

// Builds three in the time of two. The base is a parameter because the tests also need 0 and -1
// there, which lengths and equality treat differently.
TDuration triplet(int code, int base)
{
    TDuration d(code, 0, false);
    d.tupletBase = base;
    d.tupletLeft = 3;
    d.tupletRight = 2;
    return d;
}

} // namespace

// Qt Test calls this after every data row, so a language or terminology set by one row cannot leak
// into the next. The terminology test relies on it, as it sets only LANG_RHYTHM and takes the
// language as it finds it.
void TestDuration::cleanup()
{
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    TProgramSettings::instance()->LANG_RHYTHM = -1;
}

void TestDuration::baseTicks_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("ticks");
    // A whole note has 1024 ticks, so a crotchet has 256. One dot adds 128 and a second one 64,
    // which gives 384 and 448.
    QTest::newRow("crotchet") << 4 << 0 << 256;
    QTest::newRow("dotted crotchet") << 4 << 1 << 384;
    QTest::newRow("double-dotted crotchet") << 4 << 2 << 448;
    // Code 5 is a breve, not a fifth of a whole note: 2048 + 1024 = 3072.
    QTest::newRow("dotted breve") << 5 << 1 << 3072;
    QTest::newRow("none with three dots") << 0 << 3 << 0;
    // Code 3 divides the whole note by three, 1024 / 3 = 341 after truncation. Its dot adds 341 /
    // 2 = 170, so the next row expects 511 and not the 512 that exact fractions would give.
    QTest::newRow("triplet half") << 3 << 0 << 341;
    QTest::newRow("dotted triplet half, terms truncated") << 3 << 1 << 511;
    // A negative number of dots counts as none.
    QTest::newRow("negative dots") << 8 << -1 << 128;
    // The terms are 16, 8, 4, 2 and 1, then zeros, so the sum stops at 31 however many dots
    // follow.
    QTest::newRow("many dots end at zero terms") << 64 << 40 << 31;
}

void TestDuration::baseTicks()
{
    QFETCH(int, code);
    QFETCH(int, dots);
    QFETCH(int, ticks);
    QCOMPARE(TDuration::baseTicksOf(code, dots), ticks);
    // The rest flag has no influence on the ticks.
    QCOMPARE(TDuration(code, dots, true).baseTicks(), ticks);
    QCOMPARE(TDuration(code, dots, false).wholeNoteFraction(),
             ticks / float(Music::PlayTicksPerWhole));
}

// The length of the whole note is a parameter here, so the same rule serves other units. The last
// addition is the term of the final dot, or the base length when there are no dots: 2400 + 1200 +
// 600 = 4200 ends with 600.
void TestDuration::durationLength_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lastAddition");
    QTest::newRow("double-dotted crotchet") << 4 << 2 << 9600 << 4200 << 600;
    QTest::newRow("crotchet without dots") << 4 << 0 << 9600 << 2400 << 2400;
    QTest::newRow("breve is two wholes") << 5 << 0 << 9600 << 19200 << 19200;
    QTest::newRow("dotted breve") << 5 << 1 << 9600 << 28800 << 9600;
    // Code 0 must yield zero before any division by the code takes place.
    QTest::newRow("no duration") << 0 << 2 << 9600 << 0 << 0;
    QTest::newRow("triplet quaver truncates") << 12 << 0 << 9600 << 800 << 800;
    // Each term is halved as an integer from the one before, so 75 gives 37 and then 18.
    QTest::newRow("integer halving") << 64 << 3 << 9600 << 150 + 75 + 37 + 18 << 18;
    // Once a term has reached zero the last addition is 0 too, although the length is 31.
    QTest::newRow("dots stop adding at zero") << 64 << 40 << 1024 << 31 << 0;
}

void TestDuration::durationLength()
{
    QFETCH(int, code);
    QFETCH(int, dots);
    QFETCH(int, whole);
    QFETCH(int, length);
    QFETCH(int, lastAddition);
    const TDurationLength result = ::durationLength(code, dots, whole);
    QCOMPARE(result.length, length);
    QCOMPARE(result.lastAddition, lastAddition);
}

void TestDuration::tupletTicks()
{
    const TDuration quaver = triplet(8, 8);
    // 128 * 2 / 3 is 85 after truncation. Three such notes have only 255 ticks, so the span of the
    // whole tuplet is taken from two full quavers, 256, and not from the sum of its notes.
    QCOMPARE(quaver.ticks(), 85);
    QCOMPARE(quaver.tupletSpanTicks(), 256);
    // The fraction is worked out in floating point and does not go through the truncated 85 ticks.
    QCOMPARE(quaver.wholeNoteFractionWithTuplet(), 0.125f * 2 / 3);
    QCOMPARE(quaver.wholeNoteFraction(), 0.125f);

    // Only -1 stands outside a tuplet for the lengths; for equality every
    // base of 0 or less does.
    const TDuration baseZero = triplet(8, 0);
    QCOMPARE(baseZero.ticks(), 85);
    QVERIFY(triplet(8, -1) == baseZero);
    QVERIFY(triplet(8, 8) != baseZero);
    QCOMPARE(triplet(8, -1).ticks(), 128);

    // A right side of 0 would scale the length down to nothing; both results fall back to the
    // plain 128 ticks.
    TDuration noRight = triplet(8, 8);
    noRight.tupletRight = 0;
    QCOMPARE(noRight.ticks(), 128);
    QCOMPARE(noRight.tupletSpanTicks(), 128);
}

// The position in a tuplet and the companion describe where a value stands in a list, so they stay
// out of operator==. The rest flag counts for equality but not for sameValue(), which still
// compares the dots.
void TestDuration::equalityIgnoresPositionAndCompanion()
{
    TDuration a(4, 1, false);
    TDuration b = a;
    b.tupletPosition = TDuration::End;
    b.companionIndex = 3;
    QVERIFY(a == b);
    const TDuration rest(4, 1, true);
    QVERIFY(a != rest);
    QVERIFY(a.sameValue(rest));
    QVERIFY(!a.sameValue(TDuration(4, 0, false)));
    QVERIFY(!a.sameTuplet(triplet(4, 4)));
}

// Kinds number the plain values from 0, the dotted ones from 6, the rests from 15 and the triplets
// from 26. The rows sit mostly at the edges of these ranges; a kind outside 0 to 28 falls back to
// a plain whole note.
void TestDuration::fromKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("rest");
    QTest::newRow("0 whole") << 0 << 1 << 0 << false;
    QTest::newRow("5 thirty-second") << 5 << 32 << 0 << false;
    QTest::newRow("6 dotted whole") << 6 << 1 << 1 << false;
    QTest::newRow("14 double-dotted quaver") << 14 << 8 << 2 << false;
    QTest::newRow("15 whole rest") << 15 << 1 << 0 << true;
    QTest::newRow("25 dotted semiquaver rest") << 25 << 16 << 1 << true;
    QTest::newRow("26 triplet eighth") << 26 << 12 << 0 << false;
    QTest::newRow("28 triplet half") << 28 << 3 << 0 << false;
    QTest::newRow("29 whole") << 29 << 1 << 0 << false;
    QTest::newRow("-1 whole") << -1 << 1 << 0 << false;
}

void TestDuration::fromKind()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(int, dots);
    QFETCH(bool, rest);
    const TDuration d = TDuration::fromKind(kind);
    QCOMPARE(d.duration, code);
    QCOMPARE(d.dotted, dots);
    QCOMPARE(d.rest, rest);
    // The triplet kinds carry their length in the code alone, 12 or 3, so their tuplet base stays
    // -1 like that of the others.
    QCOMPARE(d.tupletBase, -1);
    QCOMPARE(d.companionIndex, -1);
}

void TestDuration::valueIndexes()
{
    // The position in this list is the index plus one, because the breve has index -1 and the
    // whole note 0.
    const QList<int> codes{5, 1, 2, 4, 8, 16, 32, 64};
    for (int index = -1; index <= 6; ++index) {
        QCOMPARE(TDuration::durationOfValueIndex(index), codes.at(index + 1));
        QCOMPARE(TDuration::valueIndexOf(codes.at(index + 1)), index);
        TDuration dotted;
        dotted.duration = codes.at(index + 1);
        dotted.dotted = 1;
        // Dots do not change the index.
        QCOMPARE(durationValueIndex(dotted), index);
    }
    // An unknown code gives -2, since -1 already means the breve. In the other direction -1 is
    // free to mean failure, as no note has that code.
    QCOMPARE(TDuration::valueIndexOf(3), -2);
    QCOMPARE(TDuration::valueIndexOf(0), -2);
    QCOMPARE(TDuration::durationOfValueIndex(7), -1);
    QCOMPARE(TDuration::durationOfValueIndex(-2), -1);
}

// 0.375 is 1/4 + 1/8, a dotted crotchet, and 0.875 is 1/2 + 1/4 + 1/8, a double-dotted minim.
// Without a match only the code changes, to -1; the 7 in those rows is the dot count set before
// the call.
void TestDuration::setFromWholeNotes_data()
{
    QTest::addColumn<float>("wholeNotes");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::newRow("dotted crotchet") << 0.375f << 4 << 1;
    QTest::newRow("double-dotted minim") << 0.875f << 2 << 2;
    QTest::newRow("thirty-second") << 0.03125f << 32 << 0;
    QTest::newRow("no such value") << 0.3f << -1 << 7;
    QTest::newRow("breve is not offered") << 2.0f << -1 << 7;
}

void TestDuration::setFromWholeNotes()
{
    QFETCH(float, wholeNotes);
    QFETCH(int, code);
    QFETCH(int, dots);
    TDuration d(16, 7, true);
    d.tupletBase = 8;
    d.setFromWholeNotes(wholeNotes);
    QCOMPARE(d.duration, code);
    QCOMPARE(d.dotted, dots);
    // A match clears the rest flag, while a failure leaves it as it was.
    QCOMPARE(d.rest, code < 0);
    // The tuplet is untouched in both cases.
    QCOMPARE(d.tupletBase, 8);
}

void TestDuration::countOf_data()
{
    QTest::addColumn<TDuration>("whole");
    QTest::addColumn<TDuration>("unit");
    QTest::addColumn<int>("count");
    QTest::newRow("crotchet in quavers") << TDuration(4) << TDuration(8) << 2;
    // A dotted quaver has 192 ticks; one falls short of 256 and two overshoot it, so there is no
    // count.
    QTest::newRow("crotchet in dotted quavers") << TDuration(4) << TDuration(8, 1) << -1;
    QTest::newRow("dotted minim in dotted crotchets") << TDuration(2, 1) << TDuration(4, 1) << 2;
    // The unit counts with its 128 ticks and not its scaled 85, which would not divide 256.
    QTest::newRow("tuplets ignored") << TDuration(4) << triplet(8, 8) << 2;
    // A length of zero holds zero units and is not a failure, unlike the -1 of the rows below.
    QTest::newRow("nothing in anything") << TDuration(0) << TDuration(8) << 0;
    QTest::newRow("longer unit") << TDuration(8) << TDuration(4) << -1;
    // A unit without length would be added for ever.
    QTest::newRow("zero-length unit") << TDuration(4) << TDuration(0) << -1;
    QTest::newRow("negative unit") << TDuration(4) << TDuration(-4) << -1;
    QTest::newRow("negative length") << TDuration(-4) << TDuration(8) << -1;
}

void TestDuration::countOf()
{
    QFETCH(TDuration, whole);
    QFETCH(TDuration, unit);
    QFETCH(int, count);
    QCOMPARE(whole.countOf(unit), count);
}

void TestDuration::exactDivisorsSkipTheValueItselfAndUnitsWithoutLength()
{
    // For a crotchet, the longer values and the crotchet itself drop out. The dotted semiquaver
    // has 96 ticks, which do not divide 256, so only the quaver and its rest remain.
    const QList<TDuration> from{TDuration(0), TDuration(2), TDuration(4), TDuration(4, 1),
                                TDuration(8), TDuration(8, 0, true), TDuration(16, 1)};
    QList<TDuration> out{TDuration(1)};
    exactDivisors(from, out, TDuration(4));
    QCOMPARE(out, QList<TDuration>({TDuration(8), TDuration(8, 0, true)}));
    // A value without length has no divisors, even though countOf() gives 0 for it. The call also
    // has to empty the list left from the one before.
    exactDivisors(from, out, TDuration(0));
    QVERIFY(out.isEmpty());
}

void TestDuration::sortShortestFirstNotesBeforeRests()
{
    QList<TDuration> durations{TDuration(4, 0, true), TDuration(8), TDuration(4),
                               TDuration(8, 1, true), TDuration(4, 0, true)};
    TDuration::sortByLength(durations);
    // The dotted quaver rest with 192 ticks belongs between the quaver and the crotchet, so length
    // decides first. The rest flag matters only between equal lengths.
    QCOMPARE(durations, QList<TDuration>({TDuration(8), TDuration(8, 1, true), TDuration(4),
                                          TDuration(4, 0, true), TDuration(4, 0, true)}));
}

// Styles 0, 1 and 2 are British, American and fractional. They take effect for "en_US" and for an
// empty language; the German and British English rows get the British name whatever style they
// pass.
void TestDuration::durationName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::newRow("British") << "en_US" << 4 << false << 0 << 0 << "crotchet";
    QTest::newRow("British rest") << "en_US" << 4 << true << 0 << 0 << "crotchet rest";
    QTest::newRow("American") << "en_US" << 4 << false << 0 << 1 << "quarter note";
    QTest::newRow("fractional rest") << "en_US" << 8 << true << 0 << 2 << "1/8 rest";
    QTest::newRow("breve American") << "" << 5 << false << 0 << 1 << "double-whole note";
    QTest::newRow("dotted") << "en_US" << 2 << false << 1 << 0 << "dotted minim";
    QTest::newRow("double dotted American") << "en_US" << 8 << false << 2 << 1
                                            << "double dotted eighth note";
    // Only one and two dots have a word of their own, so a third dot drops the prefix altogether.
    QTest::newRow("three dots left out") << "en_US" << 16 << false << 3 << 0 << "semiquaver";
    QTest::newRow("German stays British") << "de_DE" << 4 << false << 0 << 1 << "crotchet";
    QTest::newRow("British English stays British") << "en_GB" << 64 << true << 0 << 2
                                                   << "hemi-demi-semiquaver rest";
    QTest::newRow("unnamed code") << "en_US" << 12 << false << 0 << 1 << "";
    // The prefix is added even when the code has no name, which leaves the trailing space.
    QTest::newRow("unnamed code dotted") << "en_US" << 3 << false << 1 << 0 << "dotted ";
}

void TestDuration::durationName()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(bool, rest);
    QFETCH(int, dots);
    QFETCH(int, style);
    QFETCH(QString, name);
    TProgramSettings::instance()->LANG_CURRENT = language;
    QCOMPARE(TDuration::durationName(code, rest, dots, style), name);
    QCOMPARE(TDuration(code, dots, rest).name(style), name);
}

void TestDuration::translatedDottedNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<int>("dots");
    QTest::addColumn<QString>("name");
    // "soupir" is masculine and takes "pointé", while "demi-pause" is feminine and takes
    // "pointée". French puts the word after the noun and German before it, so joining translated
    // pieces in a fixed order would not do.
    QTest::newRow("fr dotted crotchet rest") << "fr_FR" << 4 << true << 1 << "soupir pointé";
    QTest::newRow("fr dotted quaver rest") << "fr_FR" << 8 << true << 1 << "demi-soupir pointé";
    QTest::newRow("fr double dotted crotchet rest") << "fr_FR" << 4 << true << 2
                                                    << "soupir doublement pointé";
    QTest::newRow("fr dotted semiquaver rest") << "fr_FR" << 16 << true << 1
                                               << "quart de soupir pointé";
    QTest::newRow("fr dotted minim rest") << "fr_FR" << 2 << true << 1 << "demi-pause pointée";
    QTest::newRow("fr dotted semibreve rest") << "fr_FR" << 1 << true << 1 << "pause pointée";
    QTest::newRow("fr dotted crotchet") << "fr_FR" << 4 << false << 1 << "noire pointée";
    QTest::newRow("fr dotted semiquaver") << "fr_FR" << 16 << false << 1
                                          << "double croche pointée";
    QTest::newRow("de dotted crotchet rest") << "de_DE" << 4 << true << 1
                                             << "punktierte Viertelpause";
    QTest::newRow("de double dotted minim rest") << "de_DE" << 2 << true << 2
                                                 << "doppelt punktierte halbe Pause";
}

// The dotted values as the shipped catalogues name them: a French rest's
// dot agrees with its gender.
void TestDuration::translatedDottedNames()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(bool, rest);
    QFETCH(int, dots);
    QFETCH(QString, name);
    QTranslator translator;
    const QString file = resourcesFolder() + QStringLiteral("/i18n/ks_") + language
                         + QStringLiteral(".qm");
    QVERIFY2(translator.load(file), qPrintable(file));
    QCoreApplication::installTranslator(&translator);
    TProgramSettings::instance()->LANG_CURRENT = language;
    // The name has to be fetched while the translator is installed. It is kept in a variable
    // because a failing QCOMPARE returns at once, and the translator should be removed by then.
    const QString shown = TDuration::durationName(code, rest, dots, TDuration::British);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, name);
}

void TestDuration::markup_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("plural American") << "en_US" << 1 << "Two [[duration=4 plural]]."
                                     << "Two quarter notes.";
    QTest::newRow("plural British") << "en_US" << 0 << "Two [[duration=4 plural]]."
                                    << "Two crotchets.";
    QTest::newRow("number") << "en_US" << 1 << "[[duration=4 number]]" << "1/4 note";
    // The number option changes only the American wording.
    QTest::newRow("number only from American") << "en_US" << 0 << "[[duration=4 number]]"
                                                << "crotchet";
    // The article follows the word that is finally shown, so the same item gives "an" in one style
    // and "a" in the other.
    QTest::newRow("an eighth") << "en_US" << 1 << "[[duration=8 an_prefix]]"
                               << "an eighth note";
    QTest::newRow("a quaver") << "en_US" << 0 << "[[duration=8 an_prefix]]" << "a quaver";
    // A heading capitalises both words of a note but only the first of a rest; the sentence option
    // capitalises just the first word of a note as well.
    QTest::newRow("heading rest") << "en_US" << 1 << "[[duration=2 rest heading]]"
                                  << "Half rest";
    QTest::newRow("heading note") << "en_US" << 1 << "[[duration=2 heading]]" << "Half Note";
    QTest::newRow("heading British") << "en_US" << 0 << "[[duration=2 heading]]" << "Minim";
    QTest::newRow("sentence") << "en_US" << 1 << "[[duration=2 sentence]]" << "Half note";
    // Option words are read without regard to case and repeated spaces are skipped. Upper comes
    // after heading and replaces it.
    QTest::newRow("upper, later case wins") << "en_US" << 1
                                            << "[[duration=16   heading  PLURAL Upper]]"
                                            << "SIXTEENTH NOTES";
    QTest::newRow("German stays British") << "de_DE" << 1 << "[[duration=4]]" << "crotchet";
    // The item name, unlike its options, is case-sensitive. An unknown item loses its brackets and
    // outer spaces and keeps its text.
    QTest::newRow("capital D is no item") << "en_US" << 1 << "[[Duration=4]]" << "Duration=4";
    QTest::newRow("other item") << "en_US" << 1 << "a [[ hello ]] b" << "a hello b";
    QTest::newRow("not closed") << "en_US" << 0 << "[[duration=4]] and [[duration=8"
                                << "crotchet and [[duration=8";
    // The item ends at the first closing pair, so its content is "[[duration=4". With the leftover
    // "]]" behind it the output looks like markup again, and it must not be expanded a second
    // time.
    QTest::newRow("inserted text not scanned") << "en_US" << 0 << "[[ [[duration=4 ]]]]"
                                               << "[[duration=4]]";
    // A duration that is not a number vanishes without a trace in the text.
    QTest::newRow("bad code") << "en_US" << 0 << "x[[duration=x]]y" << "xy";
}

void TestDuration::markup()
{
    QFETCH(QString, language);
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    TProgramSettings::instance()->LANG_CURRENT = language;
    QCOMPARE(expandDurationMarkup(text, style), expanded);
}

void TestDuration::markupOfUtf8Bytes()
{
    // The two-byte letters stand before, between and inside the items, so cutting at a wrong byte
    // offset would garble the result.
    const QByteArray text = QStringLiteral("Ä [[ duration=8 rest plural ]] ü [[ é ]]").toUtf8();
    QCOMPARE(QString::fromUtf8(expandDurationMarkupUtf8(text, 1)),
             QStringLiteral("Ä eighth rests ü é"));
}

void TestDuration::namesFollowTheRhythmTerminologySetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("expanded");
    // Until the setting has been read it is -1, which must act as British.
    QTest::newRow("not read yet") << -1 << "Play a dotted crotchet, then two quavers.";
    QTest::newRow("British") << 0 << "Play a dotted crotchet, then two quavers.";
    QTest::newRow("American") << 1 << "Play a dotted quarter note, then two eighth notes.";
}

void TestDuration::namesFollowTheRhythmTerminologySetting()
{
    QFETCH(int, setting);
    QFETCH(QString, expanded);
    TProgramSettings::instance()->LANG_RHYTHM = setting;
    const int style = TDuration::settingsNameStyle();
    // The first name goes in directly and the second through markup. Both use the same style, so
    // the sentence would mix terminologies if the two ways differed.
    const QString text = QStringLiteral("Play a %1, then two [[duration=8 plural]].")
                             .arg(TDuration(4, 1, false).name(style));
    QCOMPARE(expandDurationMarkup(text, style), expanded);
}

KORVEL_TEST_GUILESS_MAIN(TestDuration)
#include "tst_duration.moc"

/*
 * Judges short chord runs against single voice-leading rules and checks the result expected for
 * each. A data row gives the run as text; judge() loads it into m_slots, builds a
 * THar_VoicingRules on the last slot with the earlier ones as history, and asks whether one rule
 * code passes. Most tests go through checkRule(), while those that need extra settings change
 * m_rules or a chord's flags around the call. Both members outlive a single test, so such changes
 * are set back afterwards. The last test covers checkRules(), which returns the code of the first
 * broken rule that is switched on.
 */
#include "support/harmonyslots.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/generators/harmony/harvoicerules.h"
#include "theory/generators/harmony/harvoicingresult.h"
#include "theory/generators/harmony/harvoicingrules.h"

#include <QTest>

namespace {

// The tonality handed to the rules unless a test names another. With it, allowDim5Major counts and
// allowDim5Minor does not.
constexpr int kMajor = 1;

// A run of slots written oldest first, separated by "|"; the last is judged.
QStringList run(const QString &text)
{
    // Empty pieces are dropped but blanks are kept: "I 48 55 64 72 | V 43 55 62 71" gives two
    // texts, the first ending and the second starting with a blank.
    return text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// checkRule() fetches these two columns by name and type, so a table judged through it must start
// here. A test may add further columns before its first row, as voiceCrossing_data does.
void addRunColumns()
{
    QTest::addColumn<QString>("chords");
    QTest::addColumn<bool>("passes");
}

} // namespace

// The rules of four-part writing, each on hand-built chords that break it
// or keep to it, and their order in checkRules.
class TestHarVoicingRules : public QObject
{
    Q_OBJECT

private slots:
    void consecutives_data();
    void consecutives() { checkRule(THar_VoicingResult::consecutives); }
    void basicVoiceLeading_data();
    void basicVoiceLeading() { checkRule(THar_VoicingResult::basic_voiceleading); }
    void voiceCrossing_data();
    void voiceCrossing();
    void overlapping_data();
    void overlapping() { checkRule(THar_VoicingResult::overlapping); }
    void parallelApproaches_data();
    void parallelApproaches() { checkRule(THar_VoicingResult::parallelApproaches); }
    void melodicLeaps_data();
    void melodicLeaps() { checkRule(THar_VoicingResult::mel_leaps); }
    void threeLeaps_data();
    void threeLeaps() { checkRule(THar_VoicingResult::mel_SATleap3); }
    void twoLeapsOneWay_data();
    void twoLeapsOneWay() { checkRule(THar_VoicingResult::mel_SATleapdir2); }
    void twoNotesRepeated_data();
    void twoNotesRepeated() { checkRule(THar_VoicingResult::mel_2notesrepeated); }
    void stepwise_data();
    void stepwise() { checkRule(THar_VoicingResult::mel_stepwise); }
    void noRepeat_data();
    void noRepeat() { checkRule(THar_VoicingResult::mel_norepeat); }
    void melodicInterval_data();
    void melodicInterval();
    void diminishedFifthLogs();
    void leadingNoteResolves_data();
    void leadingNoteResolves() { checkRule(THar_VoicingResult::mel_leadingNoteResolve); }
    void seventhResolvesDown_data();
    void seventhResolvesDown() { checkRule(THar_VoicingResult::mel_seventhResolveDown); }
    void seventhPrepared_data();
    void seventhPrepared();
    void falseRelation_data();
    void falseRelation() { checkRule(THar_VoicingResult::false_relation); }
    void changeDirection_data();
    void changeDirection();
    void sopranoBassMotion_data();
    void sopranoBassMotion() { checkRule(THar_VoicingResult::mel_sopBassMotion); }
    void noRepeatedVoicing_data();
    void noRepeatedVoicing() { checkRule(THar_VoicingResult::mel_noRepeatChordVoicing); }
    void augmentedSixthResolves_data();
    void augmentedSixthResolves() { checkRule(THar_VoicingResult::mel_augmentedSixthResolve); }
    void checkRulesGivesTheFirstBrokenSwitchedOnRule();

private:
    // A slot text is a chord symbol and four semitone numbers in the order bass, tenor, alto,
    // soprano, with 0 for a silent voice. In these rows "!" marks a fixed note, "^" one prescribed
    // by a sequence, and "=5+" or "=6-" spells the note as a raised fifth or lowered sixth degree,
    // which tells apart G sharp and A flat, both 68.
    bool judge(const QString &chords, int code, int tonality = kMajor);
    void checkRule(int code);

    // Replacing the slots keeps the flags set through chord(), so a test may set a flag first and
    // let judge() load the run afterwards.
    HarmonySlots m_slots;
    THar_VoiceRules m_rules;
};

bool TestHarVoicingRules::judge(const QString &chords, int code, int tonality)
{
    // The whole history is replaced on each call, so no chord of an earlier row can count in rules
    // that look several chords back.
    m_slots.setSlots(run(chords));
    return THar_VoicingRules(*m_slots.last(), m_slots.previousOfLast(), m_rules, tonality)
        .passes(code);
}

// QFETCH reads the current row of whichever test called this. A failed QCOMPARE returns from this
// helper alone, so the caller's remaining lines still run.
void TestHarVoicingRules::checkRule(int code)
{
    QFETCH(QString, chords);
    QFETCH(bool, passes);
    QCOMPARE(judge(chords, code), passes);
}

void TestHarVoicingRules::consecutives_data()
{
    addRunColumns();
    // Tenor and soprano go from 55 and 62 to 57 and 64, a distance of 7 semitones both times, with
    // both voices moving.
    QTest::newRow("tenor and soprano in fifths up a tone")
        << "V 43 55 59 62 | IV 41 57 60 64" << false;
    // A fixed note in the judged chord excuses the pair, because the generator had no choice
    // there; one in the earlier chord does not, as the next row shows.
    QTest::newRow("the same with the tenor fixed") << "V 43 55 59 62 | IV 41 57! 60 64" << true;
    QTest::newRow("the same with only the earlier soprano fixed")
        << "V 43 55 59 62! | IV 41 57 60 64" << false;
    QTest::newRow("the same after a silent chord") << "V 0 0 0 0 | IV 41 57 60 64" << true;
    // An inner pair may reach a second fifth in contrary motion: bass and alto are 7 and then 19
    // semitones apart, but the bass falls while the alto rises.
    QTest::newRow("bass and alto fifths in contrary motion")
        << "I 48 52 55 64 | V 43 50 62 67" << true;
    // The outer voices are held to more: 67 - 48 = 19 and 74 - 43 = 31 both leave 7 after whole
    // octaves, and contrary motion does not excuse them.
    QTest::newRow("bass and soprano fifths in contrary motion")
        << "I 48 55 64 67 | V 43 59 62 74" << false;
    QTest::newRow("bass and soprano octaves in contrary motion")
        << "I 48 55 64 72 | V 43 59 62 79" << false;
    QTest::newRow("tenor and alto unisons moving") << "I 48 60 60 67 | ii 50 62 62 69" << false;
    // Both outer voices keep their notes, 48 and 72, so the repeated octave involves no motion and
    // passes.
    QTest::newRow("outer octave standing still") << "I 48 55 64 72 | IV 48 57 65 72" << true;
}

void TestHarVoicingRules::basicVoiceLeading_data()
{
    addRunColumns();
    // Soprano minus bass gives 16, 15, 15, 16 and 16 semitones, thus tenths throughout. The sixth
    // chord, added per row, decides whether the outer voices have run in parallel for five steps.
    const QString tenths =
        "I 48 55 60 64 | ii 50 55 60 65 | I6 52 55 60 67 | IV 53 55 60 69 | V 55 55 60 71";
    QTest::newRow("outer voices in tenths through six chords")
        << tenths + " | vi 57 55 60 72" << false;
    QTest::newRow("the last step in contrary motion") << tenths + " | vi 45 55 60 72" << true;
    QTest::newRow("only five chords") << "ii 50 55 60 65 | I6 52 55 60 67 | IV 53 55 60 69 "
                                         "| V 55 55 60 71 | vi 57 55 60 72"
                                      << true;
    // The bass drops from 52 to 41 while the soprano rises from 67 to 69. One such step anywhere
    // in the run is enough to break it.
    QTest::newRow("an earlier step in contrary motion")
        << "I 48 55 60 64 | ii 50 55 60 65 | I6 52 55 60 67 | IV 41 55 60 69 | V 55 55 60 71 "
           "| vi 57 55 60 72"
        << true;
}

void TestHarVoicingRules::voiceCrossing_data()
{
    addRunColumns();
    QTest::addColumn<int>("allowance");
    // Sharing a note counts as crossing between bass and tenor and between alto and soprano, but
    // not between tenor and alto, which have an allowance of their own.
    QTest::newRow("bass on the tenor") << "I 55 55 64 72" << false << 2;
    QTest::newRow("alto on the soprano") << "I 48 55 72 72" << false << 2;
    QTest::newRow("alto on the tenor") << "I 48 60 60 64" << true << 2;
    // The judged chord is included in the count: one earlier crossing and the present one make 2,
    // which the allowance of 2 still admits. The next row reaches 3 and fails.
    QTest::newRow("alto below the tenor now and once before")
        << "I 48 55 64 72 | V 43 62 59 67 | I 48 64 60 67" << true << 2;
    QTest::newRow("alto below the tenor now and twice before")
        << "V 43 62 59 67 | I 48 55 64 72 | V 43 62 59 67 | I 48 64 60 67" << false << 2;
    // One earlier crossing and the present one make 2; were the silent chord counted as well, the
    // result would be 3 and the row would fail.
    QTest::newRow("silent chords are not counted")
        << "V 43 62 59 67 | I 0 0 0 0 | I 48 64 60 67" << true << 2;
    QTest::newRow("no crossing allowed") << "I 48 64 60 67" << false << 0;
    // The alto lies above the tenor here, so the count is 0, but 0 is already more than -1.
    QTest::newRow("a negative allowance refuses every chord") << "I 48 55 64 72" << false << -1;
}

void TestHarVoicingRules::voiceCrossing()
{
    QFETCH(int, allowance);
    m_rules.maxAltoBelowTenor = allowance;
    checkRule(THar_VoicingResult::voicecrossing);
    // Takes the default from a fresh rules object instead of repeating a number. This line is
    // reached even when the comparison failed, since that failure returned from checkRule() only.
    m_rules.maxAltoBelowTenor = THar_VoiceRules().maxAltoBelowTenor;
}

void TestHarVoicingRules::overlapping_data()
{
    addRunColumns();
    // The tenor's 62 passes the 60 the alto has just left. Landing exactly on 60, as in the next
    // row, is allowed, so the comparison is strict.
    QTest::newRow("tenor above the earlier alto") << "I 48 55 60 64 | V 43 62 62 67" << false;
    QTest::newRow("tenor on the earlier alto") << "I 48 55 60 64 | V 43 60 62 67" << true;
    QTest::newRow("bass above the earlier tenor") << "I 48 52 60 64 | V 55 59 62 67" << false;
    QTest::newRow("alto above the earlier soprano") << "I 48 55 60 64 | V 43 55 67 71" << false;
    // Voices are also held from below: the soprano's 62 lies under the alto's earlier 64, and in
    // the next row the alto's 55 lies under the tenor's earlier 57.
    QTest::newRow("soprano below the earlier alto") << "I 48 55 64 72 | V 43 55 59 62" << false;
    QTest::newRow("alto below the earlier tenor") << "I 48 57 60 72 | V 43 50 55 71" << false;
}

void TestHarVoicingRules::parallelApproaches_data()
{
    addRunColumns();
    // Bass 57 to 48 and soprano 76 to 72 both fall, the soprano by 4 semitones, and they meet 24
    // apart, an octave after reduction.
    QTest::newRow("octave reached by a leap in similar motion")
        << "vi 57 60 64 76 | I 48 55 64 72" << false;
    // Same outer notes as a pair, but with the bass starting on 55 and both slots holding chord I,
    // where the rule does not apply.
    QTest::newRow("the same between two forms of one chord")
        << "I 55 60 64 76 | I 48 55 64 72" << true;
    // The outer voices rise together into a fifth, 74 - 55 = 19, but the soprano moves by just 2
    // semitones. In the next row it falls by 10 and the fifth is refused.
    QTest::newRow("fifth reached with the soprano stepping")
        << "I 48 55 64 72 | V 55 59 62 74" << true;
    QTest::newRow("fifth reached by a soprano leap") << "I 48 55 64 72 | V 43 55 59 62" << false;
    QTest::newRow("octave in contrary motion") << "IV 53 57 65 69 | I 48 55 64 72" << true;
    QTest::newRow("third reached in similar motion") << "I 48 55 64 72 | V 43 55 62 71" << true;
}

void TestHarVoicingRules::melodicLeaps_data()
{
    addRunColumns();
    // The sizes of both leaps matter, not simply their sum: 4 + 4 fails and 4 + 3 passes here, yet
    // further down 10 + 3 passes while 11 + 3 fails.
    QTest::newRow("two major thirds up") << "I 48 55 60 60 | I 48 55 60 64 | I 48 55 60 68"
                                         << false;
    QTest::newRow("a major and a minor third up")
        << "I 48 55 60 60 | I 48 55 60 64 | I 48 55 60 67" << true;
    QTest::newRow("two fourths up") << "I 48 55 60 60 | I 48 55 60 65 | I 48 55 60 70" << false;
    QTest::newRow("a sixth after a fourth") << "I 48 55 60 60 | I 48 55 60 65 | I 48 55 60 74"
                                            << false;
    QTest::newRow("a third after a major seventh")
        << "I 48 55 60 53 | I 48 55 60 64 | I 48 55 60 67" << false;
    QTest::newRow("a third after a minor seventh")
        << "I 48 55 60 54 | I 48 55 60 64 | I 48 55 60 67" << true;
    QTest::newRow("turning back") << "I 48 55 60 60 | I 48 55 60 65 | I 48 55 60 60" << true;
    // Moving 2 semitones is a step, so the following fourth is the first leap and has no partner
    // to be judged with.
    QTest::newRow("after a step") << "I 48 55 60 60 | I 48 55 60 62 | I 48 55 60 67" << true;
    // The bass makes the same two fourths upwards, 40, 45, 50, that are refused in the soprano
    // above.
    QTest::newRow("the bass may leap") << "I 40 55 60 72 | I 45 55 60 72 | I 50 55 60 72"
                                       << true;
}

void TestHarVoicingRules::threeLeaps_data()
{
    addRunColumns();
    // The limit is passed by the fourth leap in a row, so the rule needs four earlier chords; with
    // a shorter history, or a step among them, it passes.
    QTest::newRow("alto leaps four times")
        << "I 48 55 60 72 | I 48 55 64 72 | I 48 55 60 72 | I 48 55 64 72 | I 48 55 60 72"
        << false;
    QTest::newRow("alto leaps three times after a step")
        << "I 48 55 62 72 | I 48 55 64 72 | I 48 55 60 72 | I 48 55 64 72 | I 48 55 60 72"
        << true;
    QTest::newRow("alto leaps three times") << "I 48 55 64 72 | I 48 55 60 72 | I 48 55 64 72 "
                                               "| I 48 55 60 72"
                                            << true;
    QTest::newRow("the bass leaps four times")
        << "I 48 55 60 72 | I 52 55 60 72 | I 48 55 60 72 | I 52 55 60 72 | I 48 55 60 72"
        << true;
}

void TestHarVoicingRules::twoLeapsOneWay_data()
{
    addRunColumns();
    // The tenor climbs by 4, 3 and 5 semitones. Two leaps one way are still accepted; the third
    // breaks the rule unless it turns back, as in the next row.
    QTest::newRow("tenor leaps up three times")
        << "I 36 48 64 72 | I 36 52 64 72 | I 36 55 64 72 | I 36 60 64 72" << false;
    QTest::newRow("tenor turns at the third leap")
        << "I 36 48 64 72 | I 36 52 64 72 | I 36 55 64 72 | I 36 52 64 72" << true;
    QTest::newRow("tenor steps once") << "I 36 50 64 72 | I 36 52 64 72 | I 36 55 64 72 "
                                         "| I 36 60 64 72"
                                      << true;
}

void TestHarVoicingRules::twoNotesRepeated_data()
{
    addRunColumns();
    // The soprano fails after four chords of A B A B, here 72 74 72 74, while the alto is allowed
    // that much and fails at six.
    QTest::newRow("soprano swings between two notes")
        << "I 48 55 64 72 | I 48 55 64 74 | I 48 55 64 72 | I 48 55 64 74" << false;
    // The other voices climb steadily through this run, so the alto's 60 and 62 are the one pair
    // that keeps returning.
    QTest::newRow("alto swings through six chords")
        << "I 48 55 60 72 | I 50 57 62 74 | I 52 59 60 76 | I 53 60 62 77 | I 55 62 60 79 "
           "| I 57 64 62 81"
        << false;
    QTest::newRow("alto swings through four chords")
        << "I 48 55 60 72 | I 50 57 62 74 | I 52 59 60 76 | I 53 60 62 77" << true;
    QTest::newRow("soprano comes back to another note")
        << "I 48 55 64 72 | I 48 55 64 74 | I 48 55 64 72 | I 48 55 64 76" << true;
}

void TestHarVoicingRules::stepwise_data()
{
    addRunColumns();
    // The soprano may take three steps in one direction, and the fourth fails. The bass rows below
    // use six chords, so it fails at the fifth step.
    QTest::newRow("soprano climbs by steps through five chords")
        << "I 36 48 55 60 | I 36 48 55 62 | I 36 48 55 64 | I 36 48 55 65 | I 36 48 55 67"
        << false;
    QTest::newRow("soprano climbs by steps through four chords")
        << "I 36 48 55 62 | I 36 48 55 64 | I 36 48 55 65 | I 36 48 55 67" << true;
    QTest::newRow("bass climbs by steps through six chords")
        << "I 48 60 67 76 | I 50 60 67 76 | I 52 60 67 76 | I 53 60 67 76 | I 55 60 67 76 "
           "| I 57 60 67 76"
        << false;
    QTest::newRow("bass climbs and falls by steps")
        << "I 48 60 67 76 | I 50 60 67 76 | I 52 60 67 76 | I 53 60 67 76 | I 55 60 67 76 "
           "| I 53 60 67 76"
        << true;
}

void TestHarVoicingRules::noRepeat_data()
{
    addRunColumns();
    // The soprano may hold a note for two chords but not three; the alto may hold for three but
    // not four.
    QTest::newRow("soprano three times") << "I 48 55 64 72 | V 43 55 62 72 | I 48 52 64 72"
                                         << false;
    QTest::newRow("alto four times")
        << "I 48 55 64 72 | I 52 57 64 74 | I 48 55 64 76 | I 52 53 64 72" << false;
    QTest::newRow("alto three times") << "I 52 57 64 74 | I 48 55 64 76 | I 52 53 64 72" << true;
}

void TestHarVoicingRules::melodicInterval_data()
{
    QTest::addColumn<QString>("chords");
    QTest::addColumn<bool>("allowDim5");
    QTest::addColumn<bool>("passes");
    // Judging by semitones alone is not enough: 65 to 68 is 3 semitones, like the minor third in
    // the next row, but spelled as a raised fifth degree it is an augmented second.
    QTest::newRow("augmented second up") << "IV 41 57 60 65 | V 43 59 62 68=5+" << false << false;
    QTest::newRow("minor third up") << "I 48 55 60 64 | I 48 55 60 67" << false << true;
    // The direction counts for this interval: 68 up to 72 is refused, while 72 down to the same
    // spelled 68 passes.
    QTest::newRow("diminished fourth up") << "V 43 55 62 68=5+ | I 48 55 64 72" << false << false;
    QTest::newRow("diminished fourth down") << "I 48 55 64 72 | V 43 55 62 68=5+" << false
                                            << true;
    QTest::newRow("major third down") << "I 48 55 64 72 | I 48 55 64 68=6-" << false << true;
    QTest::newRow("augmented fourth") << "IV 41 57 60 65 | V 43 59 62 71" << false << false;
    // The three conditions for a diminished fifth meet here: the flag is set, both chords share a
    // root, and the leap 59 to 65 lies in the tenor. The rows below take away one at a time.
    QTest::newRow("tenor diminished fifth, one root, allowed")
        << "V 43 59 62 67 | V7 43 65 62 71" << true << true;
    QTest::newRow("tenor diminished fifth, one root, not allowed")
        << "V 43 59 62 67 | V7 43 65 62 71" << false << false;
    QTest::newRow("tenor diminished fifth between roots")
        << "vii 47 59 62 74 | V7 43 65 62 71" << true << false;
    QTest::newRow("soprano diminished fifth") << "V 43 55 62 71 | V7 43 55 59 77" << true << false;
    QTest::newRow("soprano augmented fourth down") << "V 43 55 62 71 | V7 43 55 59 65" << true
                                                   << false;
    // 60 to 68 is refused as an augmented fifth and accepted as a minor sixth in the next row, so
    // the spelling alone decides.
    QTest::newRow("augmented fifth") << "I 48 55 64 60 | I 48 55 64 68=5+" << false << false;
    QTest::newRow("minor sixth") << "I 48 55 64 60 | I 48 55 64 68=6-" << false << true;
    QTest::newRow("diminished seventh") << "I 48 55 64 61 | I 48 55 64 70" << false << false;
    QTest::newRow("major sixth") << "I 48 55 64 60 | I 48 55 64 69" << false << true;
    QTest::newRow("minor seventh") << "I 48 55 64 60 | I 48 55 64 70" << false << false;
    QTest::newRow("major seventh") << "I 48 55 64 60 | I 48 55 64 71" << false << false;
    // The octave, 12 semitones, is accepted although both sevenths below it and anything wider are
    // refused.
    QTest::newRow("octave") << "I 48 55 64 60 | I 48 55 64 72" << false << true;
    QTest::newRow("beyond the octave") << "I 48 55 64 60 | I 48 55 64 74" << false << false;
    // Unlike the rules on successive leaps, this one covers the bass as well: 48 to 58 is a minor
    // seventh.
    QTest::newRow("a bass leap of a seventh") << "I 48 55 64 72 | V 58 55 64 72" << false
                                              << false;
}

void TestHarVoicingRules::melodicInterval()
{
    QFETCH(QString, chords);
    QFETCH(bool, allowDim5);
    QFETCH(bool, passes);
    // The flag belongs to the chord being entered, V7, not to the chord the voice leaves.
    m_slots.chord(QStringLiteral("V7"))->allowDim5Major = allowDim5;
    QCOMPARE(judge(chords, THar_VoicingResult::mel_interval), passes);
    // The minor-mode flag does not count in major.
    m_slots.chord(QStringLiteral("V7"))->allowDim5Major = false;
    m_slots.chord(QStringLiteral("V7"))->allowDim5Minor = allowDim5;
    // Just a row that passed thanks to the major flag can show that the minor flag does not
    // replace it; the other rows give the same answer either way.
    if (allowDim5 && passes)
        QVERIFY(!judge(chords, THar_VoicingResult::mel_interval));
    m_slots.chord(QStringLiteral("V7"))->allowDim5Minor = false;
}

void TestHarVoicingRules::diminishedFifthLogs()
{
    THar_ProgressLog log;
    log.enabled = true;
    m_rules.log = &log;
    m_slots.chord(QStringLiteral("V7"))->allowDim5Major = true;
    QVERIFY(judge("V 43 59 62 67 | V7 43 65 62 71", THar_VoicingResult::mel_interval));
    QVERIFY(!judge("vii 47 59 62 74 | V7 43 65 62 71", THar_VoicingResult::mel_interval));
    // Same chords as the first call, but with a tonality other than kMajor, for which the major
    // flag gives no permission.
    QVERIFY(!judge("V 43 59 62 67 | V7 43 65 62 71", THar_VoicingResult::mel_interval, 2));
    QVERIFY(!judge("V 43 55 62 71 | V7 43 55 59 77", THar_VoicingResult::mel_interval));
    m_slots.chord(QStringLiteral("V7"))->allowDim5Major = false;
    // The rules hold a plain pointer to a local log and live on after this test, so the link is
    // cut before the log goes out of scope.
    m_rules.log = nullptr;
    // One line per judge() call above, in call order. Voices are counted from 0 at the bass, so
    // voice 1 is the tenor and voice 3 the soprano.
    QCOMPARE(log.lines, QStringList({"      Dim 5th allowed in voice 1",
                                     "      Dim 5th disallowed in non-repeating chord",
                                     "      Dim 5th disallowed in this tonality",
                                     "      Dim 5th disallowed in voice 3"}));
}

void TestHarVoicingRules::leadingNoteResolves_data()
{
    addRunColumns();
    QTest::newRow("soprano leading note rises") << "V 43 55 62 71 | I 48 55 64 72" << true;
    QTest::newRow("soprano leading note falls") << "V 43 55 62 71 | I 48 55 64 67" << false;
    // The same falling soprano as in the row before, 71 to 67, but a note prescribed by a sequence
    // need not resolve.
    QTest::newRow("leading note prescribed by a sequence")
        << "V 43 55 62 71^ | I 48 55 64 67" << true;
    // While the dominant lasts, the leading note may pass to another voice: the tenor takes it at
    // 59 as the soprano leaves 71. In the next row no voice has it, and the rule is broken.
    QTest::newRow("dominant kept with the leading note")
        << "V 43 55 62 71 | V7 43 59 65 67" << true;
    QTest::newRow("dominant kept without the leading note")
        << "V 43 55 62 71 | V7d 41 55 62 67" << false;
    // The alto's 59 is the leading note here too and leaps to 64, but the chord it stands in is no
    // dominant, so nothing has to resolve.
    QTest::newRow("leading note after a subdominant") << "ii 50 53 59 69 | I 48 55 64 67" << true;
    QTest::newRow("leading note in the bass rises")
        << "vii 47 53 62 74 | I 48 55 64 72" << true;
}

void TestHarVoicingRules::seventhResolvesDown_data()
{
    addRunColumns();
    QTest::newRow("alto seventh falls") << "V7 43 59 65 74 | I 48 60 64 72" << true;
    QTest::newRow("alto seventh rises") << "V7 43 59 65 74 | I 48 60 67 72" << false;
    QTest::newRow("alto seventh prescribed") << "V7 43 59 65^ 74 | I 48 60 67 72" << true;
    QTest::newRow("bass seventh falls") << "V7d 53 59 62 67 | I6 52 60 67 72" << true;
    // The bass must step down from a seventh even if the chord group stays: it goes from 53 to 43,
    // and the 65 now in the alto does not make up for it.
    QTest::newRow("bass seventh stays in the same group")
        << "V7d 53 59 62 67 | V7 43 59 65 74" << false;
    // An upper voice may hand its seventh on within the group: the alto's 65 returns in the bass
    // as 53, an octave lower. Dropping it altogether, as in the next row, fails.
    QTest::newRow("seventh kept in the same group") << "V7 43 59 65 74 | V7d 53 59 62 67"
                                                    << true;
    QTest::newRow("seventh dropped in the same group") << "V7 43 59 65 74 | V 43 55 62 71"
                                                       << false;
    QTest::newRow("no seventh chord before") << "V 43 59 62 74 | I 48 60 67 72" << true;
}

void TestHarVoicingRules::seventhPrepared_data()
{
    QTest::addColumn<QString>("chords");
    QTest::addColumn<bool>("allowDim5");
    QTest::addColumn<bool>("passes");
    // The alto carries the seventh, 65. It may be held over or reached by step from 67 or 64; the
    // leap from 60 is refused.
    QTest::newRow("seventh held over") << "IV 41 57 65 72 | V7 43 55 65 71" << false << true;
    QTest::newRow("seventh approached from above") << "I 48 60 67 72 | V7 43 55 65 71" << false
                                                   << true;
    QTest::newRow("seventh approached from below") << "I 48 60 64 72 | V7 43 55 65 71" << false
                                                   << true;
    QTest::newRow("seventh approached by leap") << "I 48 55 60 72 | V7 43 55 65 71" << false
                                                << false;
    QTest::newRow("seventh added to its own triad, not allowed")
        << "V 43 55 62 71 | V7 43 55 65 71" << false << false;
    // The alto goes from 62 to 65, which is no step. It is accepted because allowDim5Major also
    // permits adding the seventh to the triad on the same root.
    QTest::newRow("seventh added to its own triad, allowed")
        << "V 43 55 62 71 | V7 43 55 65 71" << true << true;
    QTest::newRow("a triad needs no preparation") << "I 48 55 60 72 | V 43 55 62 71" << false
                                                  << true;
}

void TestHarVoicingRules::seventhPrepared()
{
    QFETCH(QString, chords);
    QFETCH(bool, allowDim5);
    QFETCH(bool, passes);
    m_slots.chord(QStringLiteral("V7"))->allowDim5Major = allowDim5;
    QCOMPARE(judge(chords, THar_VoicingResult::mel_seventhPrepared), passes);
    // Both rule codes must give the same answer on each row, including those that enter V7.
    QCOMPARE(judge(chords, THar_VoicingResult::mel_seventhPrepared_exceptDom7), passes);
    m_slots.chord(QStringLiteral("V7"))->allowDim5Major = false;
}

void TestHarVoicingRules::falseRelation_data()
{
    addRunColumns();
    // The alto leaves the raised fourth, 66, for 62 while the soprano takes the plain 65. In the
    // next row the alto itself moves from 66 to 65, and no clash arises.
    QTest::newRow("raised fourth answered in another voice")
        << "ii 50 57 66 74 | V 43 55 62 65" << false;
    QTest::newRow("raised fourth answered in its voice") << "ii 50 57 66 74 | V 43 55 65 71"
                                                         << true;
    QTest::newRow("fixed raised fourth") << "ii 50 57 66! 74 | V 43 55 62 65" << true;
    // The order may also be reversed: the plain fifth, 67 in the soprano, comes first and the
    // raised 68 follows in the alto.
    QTest::newRow("raised fifth against an earlier fifth")
        << "I 48 60 64 67 | V 52 59 68 71" << false;
    QTest::newRow("after a silent chord") << "ii 0 0 0 0 | V 43 55 62 65" << true;
}

void TestHarVoicingRules::changeDirection_data()
{
    QTest::addColumn<QString>("chords");
    QTest::addColumn<bool>("passesAllVoices");
    QTest::addColumn<bool>("passesSoprano");
    QTest::newRow("soprano octave up then a step up")
        << "I 48 55 64 60 | I 48 55 64 72 | V 43 55 62 74" << false << false;
    QTest::newRow("soprano octave up then a step down")
        << "I 48 55 64 60 | I 48 55 64 72 | V 43 55 62 71" << true << true;
    // Turning back is not enough by itself: after the octave up, a fall of 1 semitone passes but
    // one of 7 does not.
    QTest::newRow("soprano octave up then a fifth down")
        << "I 48 55 64 60 | I 48 55 64 72 | I 48 55 64 65" << false << false;
    QTest::newRow("soprano octave up then held") << "I 48 55 64 60 | I 48 55 64 72 | I 48 55 64 72"
                                                 << true << true;
    // The tenor rises by 7 semitones and goes on upwards, which breaks the rule for all voices.
    // The soprano holds 72 before its step, so the soprano-only form passes.
    QTest::newRow("tenor fifth up then a step up")
        << "I 48 48 64 72 | I 48 55 64 72 | ii 50 57 65 74" << false << true;
    QTest::newRow("soprano sixth up then a step up")
        << "I 48 55 64 64 | I 48 55 64 72 | ii 50 53 65 74" << false << false;
    // A rise of 6 semitones leaves the next move free, while the tenor's 7 and the soprano's 8
    // above already demand a turn.
    QTest::newRow("soprano tritone up then a step up")
        << "I 48 55 64 65 | I 48 55 64 71 | I 48 55 64 72" << true << true;
}

void TestHarVoicingRules::changeDirection()
{
    QFETCH(QString, chords);
    QFETCH(bool, passesAllVoices);
    QFETCH(bool, passesSoprano);
    QCOMPARE(judge(chords, THar_VoicingResult::mel_changeDirection), passesAllVoices);
    QCOMPARE(judge(chords, THar_VoicingResult::mel_changeDirection_sopOnly), passesSoprano);
}

void TestHarVoicingRules::sopranoBassMotion_data()
{
    addRunColumns();
    QTest::newRow("outer voices rise twice together")
        << "I 36 55 64 60 | ii 38 55 64 62 | I6 40 55 64 64" << false;
    QTest::newRow("outer voices part the second time")
        << "I 36 55 64 60 | ii 38 55 64 62 | I6 40 55 64 60" << true;
    // Two voices that both stay put count as moving alike, so holding the outer notes twice is
    // refused just as rising together twice is.
    QTest::newRow("outer voices held twice") << "I 36 55 64 60 | I 36 55 64 60 | I 36 55 64 60"
                                             << false;
    // Two chords hold a single motion, and there is nothing earlier to compare it with.
    QTest::newRow("only two chords") << "ii 38 55 64 62 | I6 40 55 64 64" << true;
}

void TestHarVoicingRules::noRepeatedVoicing_data()
{
    addRunColumns();
    QTest::newRow("the voicing repeated") << "I 48 55 64 72 | I 48 55 64 72" << false;
    QTest::newRow("the alto moved") << "I 48 55 64 72 | I 48 55 67 72" << true;
}

void TestHarVoicingRules::augmentedSixthResolves_data()
{
    addRunColumns();
    // The lowered sixth falls from 44 to 43 and the raised fourth rises from 66 to 67, ending two
    // octaves apart on the dominant note.
    QTest::newRow("opens to the octave on the dominant")
        << "Ger 44=6- 60 63 66 | V 43 59 62 67" << true;
    QTest::newRow("opens into the cadential six-four")
        << "Ger 44=6- 60 63 66 | I64 43 60 64 67" << true;
    QTest::newRow("raised fourth falls") << "Ger 44=6- 60 63 66 | V 43 59 62 62" << false;
    // The raised fourth may wait: held at 66 into V7, it passes.
    QTest::newRow("raised fourth held") << "Ger 44=6- 60 63 66 | V7 43 59 62 66" << true;
    // The alto reaches a dominant note, but by falling from 66 to 55 instead of rising to 67, so
    // the right note in the wrong octave is refused.
    QTest::newRow("raised fourth leaps to another dominant")
        << "Ger 44=6- 60 66 72 | V 43 59 55 71" << false;
    QTest::newRow("sixth rises to the dominant") << "Ger 44=6- 60 63 66 | V 55 59 62 67"
                                                 << false;
    // Here the following chord does not call for the resolution, so the bass may go from 44 up to
    // 48.
    QTest::newRow("into another chord") << "Ger 44=6- 60 63 66 | I 48 60 64 67" << true;
    QTest::newRow("raised fourth of another chord")
        << "ii 50 57 66 74 | V 43 55 62 71" << true;
}

void TestHarVoicingRules::checkRulesGivesTheFirstBrokenSwitchedOnRule()
{
    // Consecutive fifths between tenor and soprano (3), the tenor above the
    // earlier alto (6) and a repeated chord (23 does not apply).
    m_slots.setSlots(run("V 43 55 59 62 | IV 41 62 64 69"));
    const THar_ChordSlot &chord = *m_slots.last();
    QCOMPARE(chord.checkRules(m_slots.previousOfLast(), m_rules, kMajor),
             int(THar_VoicingResult::consecutives));
    // The same chords are judged again: with the first rule off, the search goes on to the next
    // broken one, the tenor's 62 above the alto's earlier 59.
    m_rules.ruleSwitches[THar_VoicingResult::consecutives] = false;
    QCOMPARE(chord.checkRules(m_slots.previousOfLast(), m_rules, kMajor),
             int(THar_VoicingResult::overlapping));
    // With all rules off, even this chord counts as correct.
    m_rules.ruleSwitches.fill(false);
    QCOMPARE(chord.checkRules(m_slots.previousOfLast(), m_rules, kMajor),
             int(THar_VoicingResult::voicing_OK));
    m_rules.ruleSwitches.fill(true);
    m_slots.setSlots(run("I 48 55 64 72 | I 48 55 64 72"));
    // The slot is fetched anew because chord refers to the first run. The standing outer octave is
    // no consecutive, and two chords are too short for the rules on longer runs, so the repeated
    // voicing is the first rule to break.
    QCOMPARE(m_slots.last()->checkRules(m_slots.previousOfLast(), m_rules, kMajor),
             int(THar_VoicingResult::mel_noRepeatChordVoicing));
}

KORVEL_TEST_GUILESS_MAIN(TestHarVoicingRules)
#include "tst_harvoicingrules.moc"

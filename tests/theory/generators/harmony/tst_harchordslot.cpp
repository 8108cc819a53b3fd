/*
 * Voices single chord slots against hand-written chords before them and compares the returned
 * code, the pitches and the tries named in the progress log. A code of 0 means that a voicing was
 * accepted; another code gives the reason for refusal, and the slot's voices are then silent.
 * HarmonySlots builds the scene: setSlots lays down the earlier chords, addSlot appends the one to
 * be voiced, and previousOfLast hands over what precedes it, so they are called in that order. The
 * slots outlast a case, so a case that uses them starts with setSlots, while init renews the rules
 * and the log.
 */
#include "support/harmonyslots.h"
#include "core/base/random.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/generators/harmony/harvoicerules.h"
#include "theory/generators/harmony/harvoicingresult.h"
#include "theory/key.h"

#include <QTest>

namespace {

constexpr int kMajor = 1;
// The order of the tries depends on the random numbers, so some cases repeat over this many seeds.
constexpr int kSeeds = 40;

TPitchRange midiRange(int bottom, int top)
{
    TPitchRange range;
    range.bottom.setFromMidi(bottom, true);
    range.top.setFromMidi(top, true);
    return range;
}

// Sets the nice and the outermost range alike, so that the wider range offers nothing the nice one
// lacks and a case can work out the possible pitches by hand.
void setRange(THar_VoiceRules &rules, int voice, int bottom, int top)
{
    rules.niceRange[size_t(voice)] = midiRange(bottom, top);
    rules.maxRange[size_t(voice)] = midiRange(bottom, top);
}

// Both ends belong to the range.
bool inRange(int midi, const TPitchRange &range)
{
    return midi >= range.bottom.midiNumber() && midi <= range.top.midiNumber();
}

// The result names of the tries in the log's lines.
QStringList tryResults(const QStringList &lines)
{
    // The name is whatever follows the marker up to the end of the line. The lines exist only
    // while the log is enabled at the detail level, as init sets it; with the log off the list is
    // empty whatever was tried.
    QStringList results;
    const QString marker = QStringLiteral("  Result: ");
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("      Voicing notes: ")))
            results.append(line.mid(line.indexOf(marker) + marker.size()));
    }
    return results;
}

// A silent voice has pitch 0 and scale degree -1; both must have been reset.
bool allSilent(const THar_ChordSlot &slot)
{
    for (int v = 0; v < THar_ChordSlot::VoiceCount; ++v) {
        if (slot.pitch(v) != 0 || slot.voice(v).scaleDegree != -1)
            return false;
    }
    return true;
}

} // namespace

// A chord slot: voicing a construction against the chords before it, and
// the slot's texts and notes.
class TestHarChordSlot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedBeforeAnyTry_data();
    void refusedBeforeAnyTry();
    void earlierLeadingNoteAndSeventhAreResolved();
    void spacing_data();
    void spacing();
    void niceRangesFirst();
    void untriedVoicingsInTurn();
    void largestCodeOfTheTries();
    void acceptedVoicingsKeepToTheRules();
    void narrowRangeNeverGivesASilentVoice();
    void octavesInTheRange();
    void voiceLeadingItems();
    void labels();
    void romanLabels_data();
    void romanLabels();
    void notesAndVoicingText();

private:
    HarmonySlots m_slots;
    THar_VoiceRules m_rules;
    THar_ProgressLog m_log;
};

// Qt Test calls this before each case and each data row, so switches and ranges changed by one do
// not reach the next.
void TestHarChordSlot::init()
{
    m_rules = THar_VoiceRules();
    m_log.lines.clear();
    m_log.enabled = true;
    m_log.level = THar_VoiceRules::DetailLevel;
    // The new rules have lost the pointer to the log, so it is set again after the reset.
    m_rules.log = &m_log;
    // A fixed seed makes the random choices of a case repeatable.
    seedRandom(7);
}

void TestHarChordSlot::refusedBeforeAnyTry_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("construction");
    // An itemVoice of -1 means that no voice-leading item is added.
    QTest::addColumn<int>("itemVoice");
    QTest::addColumn<int>("itemDegree");
    QTest::addColumn<int>("expected");
    QTest::newRow("no bass degree") << "" << "I" << "3 5 3 5" << -1 << 0 << 24;
    // The only 1 goes to the bass, so none is left for the tenor that the item asks to hold it.
    QTest::newRow("tenor degree taken by the bass") << "" << "I" << "1 3 5 5" << 1 << 1 << 25;
    // Voices are numbered 0 to 3, so 4 names none.
    QTest::newRow("a voice beyond the soprano") << "" << "I" << "1 3 5 5" << 4 << 3 << 25;
    // The alto holds B (59). The construction's single 1 goes to the bass and leaves no tonic for
    // the alto to resolve to.
    QTest::newRow("alto leading note without a free tonic")
        << "V 43 55 59 67" << "I" << "1 3 5 7" << -1 << 0 << 26;
    // The soprano holds F (65), which wants degree 3, and the construction has none. The B in the
    // tenor (59) is not the obstacle, since a second 1 is there for it.
    QTest::newRow("soprano seventh without a free resolution")
        << "V7 43 59 62 65" << "I" << "1 1 5 5" << -1 << 0 << 27;
}

void TestHarChordSlot::refusedBeforeAnyTry()
{
    QFETCH(QString, before);
    QFETCH(QString, chord);
    QFETCH(QString, construction);
    QFETCH(int, itemVoice);
    QFETCH(int, itemDegree);
    QFETCH(int, expected);
    m_slots.setSlots(before.isEmpty() ? QStringList() : QStringList(before));
    THar_ChordSlot *slot = m_slots.addSlot(chord);
    if (itemVoice >= 0)
        m_slots.addItem(slot, itemVoice, TScaDeg(itemDegree, 0));
    THar_DBChordCons *layout = m_slots.addConstruction(chord, construction);
    QCOMPARE(slot->allocateVoices(*layout, m_slots.previousOfLast(), m_rules, kMajor), expected);
    // The refusal comes before anything is tried: no voice has a pitch and the log names no
    // result.
    for (int v = 0; v < THar_ChordSlot::VoiceCount; ++v)
        QCOMPARE(slot->pitch(v), 0);
    QVERIFY(tryResults(m_log.lines).isEmpty());
}

void TestHarChordSlot::earlierLeadingNoteAndSeventhAreResolved()
{
    // With the rules off, what is refused or forced comes from allocateVoices itself and not from
    // the judging of voicings.
    m_rules.ruleSwitches.fill(false);
    // Without the leading note the construction need not resolve it.
    m_slots.setSlots({QStringLiteral("V 43 55 59 67")});
    THar_ChordSlot *slot = m_slots.addSlot(QStringLiteral("I"));
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("I", "1 3 5 5"),
                                  m_slots.previousOfLast(), m_rules, kMajor),
             0);
    // A leading note in the bass is left to the rules.
    m_slots.setSlots({QStringLiteral("vii 47 55 62 67")});
    slot = m_slots.addSlot(QStringLiteral("I"));
    // The same degrees, 1 3 5 7, were refused with code 26 in the data rows above when the leading
    // note lay in the alto; with B in the bass (47) they pass.
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("I", "1 3 5 7", 2),
                                  m_slots.previousOfLast(), m_rules, kMajor),
             0);
    // The alto's leading note goes to the tonic: among the construction's
    // voicings the rule finds the one that resolves it.
    m_rules.ruleSwitches[THar_VoicingResult::mel_leadingNoteResolve] = true;
    m_slots.setSlots({QStringLiteral("V 43 55 59 67")});
    slot = m_slots.addSlot(QStringLiteral("I"));
    // Two tonics, so one remains for the alto after the bass has taken its own.
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("I", "1 1 3 5", 3),
                                  m_slots.previousOfLast(), m_rules, kMajor),
             0);
    QCOMPARE(slot->voice(THar_ChordSlot::Alto).scaleDegree, 1);
    // Not fixed: the alto reached the tonic because the rule turned the other voicings down, not
    // because the note was assigned to it beforehand.
    QVERIFY(!slot->voice(THar_ChordSlot::Alto).fixed);
    m_rules.ruleSwitches.fill(false);
    // A dominant after a dominant keeps the leading note: the tenor is not
    // pressed onto a tonic that the dominant seventh lacks.
    m_slots.setSlots({QStringLiteral("V 43 55 59 67")});
    slot = m_slots.addSlot(QStringLiteral("V7"));
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("V7", "5 7 2 4"),
                                  m_slots.previousOfLast(), m_rules, kMajor),
             0);
    // voiceHolding gives the number of the voice, or a negative number if no voice has the degree.
    QVERIFY(slot->voiceHolding(TScaDeg(7, 0)) >= 0);
    // A chord with the same seventh keeps it.
    m_slots.setSlots({QStringLiteral("V7 43 55 62 65")});
    slot = m_slots.addSlot(QStringLiteral("V7d"));
    // The earlier seventh is F (65), degree 4, and here it is the bass of the new chord.
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("V7d", "4 5 7 2"),
                                  m_slots.previousOfLast(), m_rules, kMajor),
             0);
    // The soprano's seventh falls to the resolution.
    m_slots.setSlots({QStringLiteral("V7 43 59 62 65")});
    slot = m_slots.addSlot(QStringLiteral("I"));
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("I", "1 1 3 5", 4),
                                  m_slots.previousOfLast(), m_rules, kMajor),
             0);
    // The rules are still off, so it is not a rule that brings the soprano from F to degree 3.
    QCOMPARE(slot->voice(THar_ChordSlot::Soprano).scaleDegree, 3);
}

void TestHarChordSlot::spacing_data()
{
    QTest::addColumn<int>("bassBottom");
    QTest::addColumn<int>("maxBassTenor");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("bass");
    // The bass A and the upper voices F (65), each in one octave.
    QTest::newRow("tenor 20 above the bass, 19 allowed") << 40 << 19 << 2 << 0;
    QTest::newRow("tenor 20 above the bass, 20 allowed") << 40 << 20 << 0 << 45;
    // From 60 to 71 the only A is 69. The distance 65 - 69 is negative and so within the limit:
    // with the rules off a tenor under the bass is accepted.
    QTest::newRow("tenor below the bass") << 60 << 19 << 0 << 69;
}

void TestHarChordSlot::spacing()
{
    QFETCH(int, bassBottom);
    QFETCH(int, maxBassTenor);
    QFETCH(int, expected);
    QFETCH(int, bass);
    m_rules.ruleSwitches.fill(false);
    m_rules.maxBassTenor = maxBassTenor;
    // Twelve semitones hold each note name once, so every voice has just one pitch to take.
    setRange(m_rules, THar_ChordSlot::Bass, bassBottom, bassBottom + 11);
    for (int v = THar_ChordSlot::Tenor; v <= THar_ChordSlot::Soprano; ++v)
        setRange(m_rules, v, 60, 71);
    m_slots.setSlots({});
    THar_ChordSlot *slot = m_slots.addSlot(QStringLiteral("vi"));
    THar_DBChordCons *layout = m_slots.addConstruction("vi", "6 4 4 4");
    QCOMPARE(slot->allocateVoices(*layout, m_slots.previousOfLast(), m_rules, kMajor), expected);
    if (expected == 0) {
        QCOMPARE(slot->pitch(THar_ChordSlot::Bass), bass);
        QCOMPARE(slot->pitch(THar_ChordSlot::Tenor), 65);
    } else {
        // No voicing is spaced within the limits, so none is judged.
        QVERIFY(allSilent(*slot));
        QVERIFY(tryResults(m_log.lines).isEmpty());
    }
}

void TestHarChordSlot::niceRangesFirst()
{
    // In the nice ranges bass and tenor always lie too far apart; the outer
    // ranges can bring them together.
    m_rules.ruleSwitches.fill(false);
    // In the nice ranges the bass has C at 36 and the tenor E at 76, which are 40 apart against 24
    // allowed.
    m_rules.maxBassTenor = 24;
    m_rules.maxTenorAlto = 48;
    m_rules.maxAltoSop = 48;
    m_rules.niceRange[0] = midiRange(36, 47);
    m_rules.maxRange[0] = midiRange(36, 71);
    m_rules.niceRange[1] = midiRange(72, 83);
    m_rules.maxRange[1] = midiRange(60, 83);
    setRange(m_rules, THar_ChordSlot::Alto, 84, 95);
    setRange(m_rules, THar_ChordSlot::Soprano, 96, 107);
    m_slots.setSlots({});
    THar_ChordSlot *slot = m_slots.addSlot(QStringLiteral("I"));
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("I", "1 3 5 1"),
                                  m_slots.previousOfLast(), m_rules, kMajor),
             0);
    // Voicings that break the spacing leave no line in the log, so the single line is the accepted
    // one.
    QCOMPARE(tryResults(m_log.lines), QStringList{"voicing_OK"});
    // A bass on 36 is out even with the tenor's lower E, as 64 - 36 = 28. 48 and 60 both work with
    // 64, so either may be chosen.
    QVERIFY(slot->pitch(THar_ChordSlot::Bass) >= 48);
}

void TestHarChordSlot::untriedVoicingsInTurn()
{
    // One octave of each note in each voice: the upper voices take E, G and
    // C in all six orders, the four with the soprano on E or G inside the
    // nice ranges.
    m_rules.ruleSwitches.fill(false);
    // At 0 this does not hold back an alto under the tenor: the six orders include the tenor on G
    // (67) with the alto on C (60).
    m_rules.maxAltoBelowTenor = 0;
    setRange(m_rules, THar_ChordSlot::Bass, 48, 59);
    for (int v = THar_ChordSlot::Tenor; v <= THar_ChordSlot::Soprano; ++v)
        setRange(m_rules, v, 60, 71);
    m_rules.niceRange[THar_ChordSlot::Soprano] = midiRange(64, 71);
    m_slots.setSlots({});
    THar_ChordSlot *slot = m_slots.addSlot(QStringLiteral("I"));
    THar_DBChordCons *layout = m_slots.addConstruction("I", "1 3 5 1");
    const THar_NearSlots previous = m_slots.previousOfLast();
    QList<QList<int>> taken;
    // allocateVoices gives the first voicing; each nextVoicing moves on to one not yet tried and
    // answers with a code other than 0 once they are used up.
    int code = slot->allocateVoices(*layout, previous, m_rules, kMajor);
    while (code == 0) {
        QList<int> pitches;
        for (int v = 0; v < THar_ChordSlot::VoiceCount; ++v)
            pitches.append(slot->pitch(v));
        QVERIFY(!taken.contains(pitches));
        taken.append(pitches);
        code = slot->nextVoicing(previous, m_rules, kMajor);
    }
    QVERIFY(code != 0);
    QVERIFY(allSilent(*slot));
    QVERIFY(!slot->hasVoicingsLeft());
    QCOMPARE(taken.size(), 6);
    for (int index = 0; index < taken.size(); ++index) {
        QCOMPARE(taken.at(index).first(), 48);
        // The voicings within the nice ranges come first: a soprano on E or G leaves two orders
        // for the other voices, 2 x 2 = 4, so the two with the soprano on C (60) have the indexes
        // 4 and 5.
        QCOMPARE(taken.at(index).last() == 60, index >= 4);
    }

    // Judged by the rules, only the voicing without crossings stands. A new
    // construction drops the voicings of the one before; the same notes in
    // other voices are one voicing.
    m_rules.ruleSwitches[THar_VoicingResult::voicecrossing] = true;
    QCOMPARE(slot->allocateVoices(*layout, previous, m_rules, kMajor), 0);
    QCOMPARE(slot->pitch(THar_ChordSlot::Tenor), 60);
    QCOMPARE(slot->pitch(THar_ChordSlot::Alto), 64);
    QCOMPARE(slot->pitch(THar_ChordSlot::Soprano), 67);
    // The soprano's G lies in its nice range, so the two voicings with C on top have not had their
    // turn yet.
    QVERIFY(slot->hasVoicingsLeft());
    m_rules.ruleSwitches.fill(false);
    QCOMPARE(slot->allocateVoices(*m_slots.addConstruction("I", "1 1 1 1", 2), previous, m_rules,
                                  kMajor),
             0);
    // Exchanging equal notes between the upper voices makes no second voicing, so after the first
    // nothing is left and this code is returned.
    QCOMPARE(slot->nextVoicing(previous, m_rules, kMajor), int(THar_VoicingResult::invalid_scadeg));
    QVERIFY(allSilent(*slot));
}

void TestHarChordSlot::largestCodeOfTheTries()
{
    // The bass leaps a minor seventh from D to C whatever happens (14); the
    // soprano's range lets it fall on the alto (5) and the tenor's lets it
    // lie far above the bass (2). Only those two rules are on.
    m_rules.ruleSwitches.fill(false);
    m_rules.ruleSwitches[THar_VoicingResult::voicecrossing] = true;
    m_rules.ruleSwitches[THar_VoicingResult::mel_interval] = true;
    // The range holds one C, 60, which is ten semitones above the D (50) before it.
    setRange(m_rules, THar_ChordSlot::Bass, 56, 63);
    setRange(m_rules, THar_ChordSlot::Tenor, 60, 84);
    setRange(m_rules, THar_ChordSlot::Alto, 64, 76);
    setRange(m_rules, THar_ChordSlot::Soprano, 67, 79);
    m_slots.setSlots({QStringLiteral("ii 50 57 65 69")});
    THar_ChordSlot *slot = m_slots.addSlot(QStringLiteral("I"));
    THar_DBChordCons *layout = m_slots.addConstruction("I", "1 3 5 1");
    QSet<QString> seen;
    // Other seeds try the voicings in another order; the returned code must be the largest of the
    // tries whatever the order.
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        m_log.lines.clear();
        const int code = slot->allocateVoices(*layout, m_slots.previousOfLast(), m_rules, kMajor);
        const QStringList results = tryResults(m_log.lines);
        // Without tries the largest code would stay 0 and the comparison below would say nothing
        // about the rule.
        QVERIFY(!results.isEmpty());
        int largest = 0;
        for (const QString &name : results) {
            seen.insert(name);
            // The log gives names and the result is a number, so the code is found by comparing
            // the name of each code in turn.
            for (int c = 0; c < THar_VoicingResult::Count; ++c) {
                if (voicingResultName(c) == name)
                    largest = qMax(largest, c);
            }
        }
        QCOMPARE(code, largest);
        QVERIFY(allSilent(*slot));
    }
    // Both results must turn up over the seeds, or the largest would be picked from equal codes.
    // The bass leap is present in every voicing, so a try named voicecrossing shows that a
    // crossing is reported in place of the leap.
    QCOMPARE(seen, QSet<QString>({"voicecrossing", "mel_interval"}));
}

void TestHarChordSlot::acceptedVoicingsKeepToTheRules()
{
    const QStringList chords{"I", "IV", "V", "vi", "ii", "V7", "I"};
    // One construction for each chord of the list above, by index, with the chord's bass degree
    // first.
    const QStringList layouts{"1 3 5 1", "4 6 1 4", "5 7 2 5", "6 1 3 6", "2 4 6 2", "5 7 4 2",
                              "1 3 5 1"};
    int accepted = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        m_slots.setSlots({});
        for (int i = 0; i < chords.size(); ++i) {
            THar_ChordSlot *slot = m_slots.addSlot(chords.at(i));
            THar_DBChordCons *layout = m_slots.addConstruction(chords.at(i), layouts.at(i), seed);
            const THar_NearSlots previous = m_slots.previousOfLast();
            if (slot->allocateVoices(*layout, previous, m_rules, kMajor) != 0) {
                QVERIFY(allSilent(*slot));
                // The silent slot stays in place, so the next chord is voiced after it; a refusal
                // here is not an error.
                continue;
            }
            ++accepted;
            for (int v = 0; v < THar_ChordSlot::VoiceCount; ++v)
                QVERIFY(inRange(slot->pitch(v), m_rules.maxRange[size_t(v)]));
            // Only the upper limit is tested: crossed voices give a negative difference, which
            // passes here and is left to checkRules.
            QVERIFY(slot->pitch(1) - slot->pitch(0) <= m_rules.maxBassTenor);
            QVERIFY(slot->pitch(2) - slot->pitch(1) <= m_rules.maxTenorAlto);
            QVERIFY(slot->pitch(3) - slot->pitch(2) <= m_rules.maxAltoSop);
            QVERIFY(slot->voice(THar_ChordSlot::Bass).equals(&slot->chord->bass));
            // The finished voicing is judged once more on its own and must still keep to the rules
            // that are on.
            QCOMPARE(slot->checkRules(previous, m_rules, kMajor), 0);
        }
    }
    // Guards against a run in which nearly everything is refused and the checks above hardly take
    // place: more than 40 of the 7 x 40 = 280 voicings have to succeed.
    QVERIFY(accepted > kSeeds);
}

void TestHarChordSlot::narrowRangeNeverGivesASilentVoice()
{
    // The soprano's range holds C and G but no E; rule 5 would see a silent
    // soprano below the alto, so the rules are off.
    m_rules.ruleSwitches.fill(false);
    // The nearest E lie at 64 and 76, on either side of the range.
    setRange(m_rules, THar_ChordSlot::Soprano, 67, 72);
    // Only the codes matter here, so no tries are logged.
    m_log.enabled = false;
    int accepted = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        m_slots.setSlots({});
        THar_ChordSlot *slot = m_slots.addSlot(QStringLiteral("I"));
        THar_DBChordCons *layout = m_slots.addConstruction("I", "1 3 3 3", seed);
        const int code = slot->allocateVoices(*layout, m_slots.previousOfLast(), m_rules, kMajor);
        if (code == 0) {
            ++accepted;
            for (int v = 0; v < THar_ChordSlot::VoiceCount; ++v)
                QVERIFY(slot->pitch(v) != 0);
        } else {
            // A voice without a possible pitch counts as a failure of spacing.
            QCOMPARE(code, int(THar_VoicingResult::spacing));
        }
    }
    // With E in every upper voice the soprano never fits.
    QCOMPARE(accepted, 0);
}

void TestHarChordSlot::octavesInTheRange()
{
    const TKey key = TKey::cMajor();
    const THar_VoiceDegree d(TScaDeg(2, 0), 0, false);
    // Degree 2 in C major is D. Of 50, 62 and 74 the first two lie in the range.
    QCOMPARE(d.octaves(midiRange(48, 67), key), QList<int>({50, 62}));
    // With D on both ends, both are still returned, so the ends count as inside.
    QCOMPARE(d.octaves(midiRange(50, 62), key), QList<int>({50, 62}));
    QVERIFY(d.octaves(midiRange(51, 61), key).isEmpty());
    // Degree 0 stands for no note, so no octave is found even though 60 is passed along with it.
    const THar_VoiceDegree none(TScaDeg(0, 0), 60, false);
    QVERIFY(none.octaves(midiRange(48, 67), key).isEmpty());
}

void TestHarChordSlot::voiceLeadingItems()
{
    m_slots.setSlots({QStringLiteral("I")});
    THar_ChordSlot *slot = m_slots.last();
    THar_VoiceLeadingItem *tenor = m_slots.addItem(slot, THar_ChordSlot::Tenor, TScaDeg(3, 0));
    // An item with voice -1 is not tied to a voice; chosenVoice records where it ends up, and
    // placementId is the number by which it is found and released.
    THar_VoiceLeadingItem *free = m_slots.addItem(slot, -1, TScaDeg(5, 0));
    free->placementId = 4;
    QVERIFY(!voiceLeadingConflict(slot->voiceLeading));
    // The tenor is claimed by the item for degree 3, and the bass by the chord's own bass note, so
    // degree 5 can go to neither; the alto is open.
    QVERIFY(voiceLeadingConflictWith(slot->voiceLeading, *free, THar_ChordSlot::Tenor));
    QVERIFY(voiceLeadingConflictWith(slot->voiceLeading, *free, THar_ChordSlot::Bass));
    QVERIFY(!voiceLeadingConflictWith(slot->voiceLeading, *free, THar_ChordSlot::Alto));
    // Asking about a conflict leaves the item unplaced.
    QCOMPARE(free->chosenVoice, -1);
    free->chosenVoice = THar_ChordSlot::Soprano;
    QVERIFY(voiceLeadingHolds(slot->voiceLeading, THar_ChordSlot::Soprano, TScaDeg(5, 0)));
    QVERIFY(!voiceLeadingHolds(slot->voiceLeading, THar_ChordSlot::Soprano, TScaDeg(3, 0)));
    QCOMPARE(findVoiceLeadingItem(slot->voiceLeading, 4), free);
    QCOMPARE(findVoiceLeadingItem(slot->voiceLeading, 9), nullptr);
    // Releasing puts the item with placementId 4 back to -1; the item tied to the tenor keeps its
    // claim.
    releaseChosenVoices(slot->voiceLeading, 4);
    QCOMPARE(free->chosenVoice, -1);
    QCOMPARE(tenor->claimedVoice(), int(THar_ChordSlot::Tenor));

    const THar_DBChord &chord = *m_slots.chord("I");
    // The bass takes a 1, the tenor's item the 3 and the free item the 5. The next construction, 1
    // 3 1 1, has no 5 for the free item.
    QVERIFY(canHoldVoiceLeading(slot->voiceLeading, chord,
                                *m_slots.addConstruction("I", "1 3 5 1")));
    QVERIFY(!canHoldVoiceLeading(slot->voiceLeading, chord,
                                 *m_slots.addConstruction("I", "1 3 1 1")));
    // The bass claims its own note.
    QVERIFY(!canHoldVoiceLeading(slot->voiceLeading, chord,
                                 *m_slots.addConstruction("I", "3 5 5 5")));
}

void TestHarChordSlot::labels()
{
    THar_DBSeq cadence;
    cadence.seqNum = 12;
    m_slots.setSlots({QStringLiteral("V 43 55 62 71")});
    THar_ChordSlot *slot = m_slots.last();
    // The two chords of the sequence give the (2) in the label, its number the 12.
    cadence.chords.append(slot->chord);
    cadence.chords.append(m_slots.chord("I"));
    slot->chord->csSym1Maj = QStringLiteral("V");
    slot->sequence = &cadence;
    slot->firstInSequence = true;
    slot->cadence = true;
    const THar_LabelOptions options;
    // The prefix needs both firstInSequence and the last argument true; the checks below switch
    // off one at a time.
    QCOMPARE(slot->label(options, kMajor, true), QStringLiteral("Cad:12(2)  V"));
    QCOMPARE(slot->label(options, kMajor, false), QStringLiteral("V"));
    slot->cadence = false;
    slot->chord = nullptr;
    // Without the cadence flag the prefix reads Seq, and a slot without a chord shows NC.
    QCOMPARE(slot->label(options, kMajor, true), QStringLiteral("Seq:12(2)  NC"));
    slot->firstInSequence = false;
    QCOMPARE(slot->label(options, kMajor, true), QStringLiteral("NC"));
}

// The expected text has three parts split by bars: the numeral and two figures. The numeral
// follows the bass degree and not the root, so a first inversion triad on degree 3 reads III. With
// letters the inversion becomes b, c or d, placed after the 7 in a seventh chord: the first
// inversion seventh on 5 is V|6|5 in figures and V|7b| in letters.
void TestHarChordSlot::romanLabels_data()
{
    QTest::addColumn<int>("bass");
    QTest::addColumn<int>("inversion");
    QTest::addColumn<bool>("seventh");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("letters");
    QTest::newRow("root triad on I") << 1 << 0 << false << "I||" << "I||";
    QTest::newRow("first inversion triad") << 3 << 1 << false << "III|6|3" << "III|b|";
    QTest::newRow("second inversion triad") << 5 << 2 << false << "V|6|4" << "V|c|";
    QTest::newRow("root seventh") << 5 << 0 << true << "V|7|" << "V|7|";
    QTest::newRow("first inversion seventh on 5") << 5 << 1 << true << "V|6|5" << "V|7b|";
    QTest::newRow("second inversion seventh") << 2 << 2 << true << "II|4|3" << "II|7c|";
    QTest::newRow("third inversion seventh") << 4 << 3 << true << "IV|4|2" << "IV|7d|";
    // An inversion outside the known ones gives the bare numeral.
    QTest::newRow("unknown inversion") << 7 << 5 << false << "VII||" << "VII||";
    QTest::newRow("no bass degree") << 0 << 0 << false << "||" << "||";
}

void TestHarChordSlot::romanLabels()
{
    QFETCH(int, bass);
    QFETCH(int, inversion);
    QFETCH(bool, seventh);
    QFETCH(QString, figures);
    QFETCH(QString, letters);
    THar_DBChord chord;
    chord.bass = TScaDeg(bass, 0);
    chord.inversion = inversion;
    chord.seventh = seventh;
    // The slot and its chord are built by hand here, since the label needs nothing but the chord's
    // bass, inversion and seventh.
    THar_ChordSlot slot;
    slot.chord = &chord;
    QCOMPARE(slot.romanLabel(true), figures);
    QCOMPARE(slot.romanLabel(false), letters);
}

void TestHarChordSlot::notesAndVoicingText()
{
    const TKey key = TKey::cMajor();
    m_slots.setSlots({QStringLiteral("V 43 55 62 71")});
    THar_ChordSlot *slot = m_slots.last();
    slot->duration = TDuration(2);
    // Bass to soprano, each with its note name and MIDI number and two blanks after it, the last
    // one included.
    QCOMPARE(slot->voicingText(key), QStringLiteral("G(43)  G(55)  D(62)  B(71)  "));
    const TMidiPlayNote soprano = slot->voiceNote(THar_ChordSlot::Soprano, key);
    QCOMPARE(soprano.noteNum, 71);
    QCOMPARE(soprano.noteName, TNoteNameClass::nnB);
    QCOMPARE(soprano.duration, 2);
    slot->clearVoices();
    const TMidiPlayNote silent = slot->voiceNote(THar_ChordSlot::Bass, key);
    // A silent voice still gives a note of the slot's duration, with number 0 and no name, so it
    // keeps its place in time.
    QCOMPARE(silent.noteNum, 0);
    QCOMPARE(silent.noteName, TNoteNameClass::nnNone);
    QCOMPARE(silent.duration, 2);
}

KORVEL_TEST_GUILESS_MAIN(TestHarChordSlot)
#include "tst_harchordslot.moc"

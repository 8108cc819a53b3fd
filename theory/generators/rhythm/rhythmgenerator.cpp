/*
 * Builds a rhythm bar by bar from fragments that suit the time signature and settings, by random
 * choice and repeated tries. generate() has selectFragments() fill candidates, then generateBar()
 * fills each bar group by group from a pool, and the whole rhythm starts again when a bar fails or
 * the result misses a condition. bars holds the notes and barCandidates, index for index, the
 * candidates they came from. The note, text and SMF methods read whatever bars holds, which is
 * nothing after a failed run.
 */
#include "theory/generators/rhythm/rhythmgenerator.h"

#include "core/base/random.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/grouping.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kRhythmDrumChannel = 10;
constexpr int kRhythmMelodyChannel = 1;
// The note the written rhythm forms are made on.
constexpr int kRhythmTextDrumNote = 60;
constexpr int kRhythmLoggedTries = 10;
// With syncopation allowed, the tries up to this one keep only a rhythm
// that holds a syncopated fragment; the later ones take any, so that a
// level whose syncopations never fit its bars still gets its rhythms.
constexpr int kRhythmSyncopatedTries = TRhythmGenerator::MaxTries / 2;
// The first quarter of the tries ask for every asked value, the second
// for one of them.
constexpr int kRhythmAllAskedTries = TRhythmGenerator::MaxTries / 4;
constexpr int kRhythmAskedTries = TRhythmGenerator::MaxTries / 2;
constexpr int kRhythmCompoundUnit = 3;
constexpr int kRhythmCompoundLengthLimit = 4;
const QLatin1String kRhythmWrittenTriplet("T8:3:2");

// 6/4 counts its crotchets as simple beats.
bool rhythmCountsAsCompound(const TTimeSigItem &item, TTimeSigClass::Type timeSig)
{
    return item.compound && timeSig != TTimeSigClass::ts64;
}

bool fragmentStartsWithRest(const TRhythmFragment &fragment)
{
    return !fragment.notes.isEmpty() && fragment.notes.first().rest;
}

// Tuplet fragments go in twice, for twice the chance.
void addRhythmPoolEntry(TRhythmCandidateList &pool, TRhythmCandidate *candidate)
{
    // The same pointer may stand in a pool twice, so a pool must not own its entries.
    pool.append(candidate);
    if (candidate->fragment->hasTuplet)
        pool.append(candidate);
}

} // namespace

TRhythmGenerator::TRhythmGenerator(const TRhythmGenerator &other)
    : pickupTicks(other.pickupTicks), beatsPerBar(other.beatsPerBar),
      unitTicks(other.unitTicks), timeSig(other.timeSig), grouping(other.grouping),
      numBars(other.numBars), anacrusis(other.anacrusis), syncopation(other.syncopation),
      noteValues(other.noteValues), askedValues(other.askedValues),
      useSpecificFragments(other.useSpecificFragments),
      specificFragments(other.specificFragments), tupletFragments(other.tupletFragments),
      log(other.log)
{
    // The candidates are borrowed from the other generator, so the copy can use them only as long
    // as they exist there. Bars and notes below are copied in full and do not depend on it.
    candidates.setOwns(false);
    for (TRhythmCandidate *candidate : other.candidates)
        candidates.append(candidate);
    for (TRhythmCandidate *candidate : other.tupletCandidates)
        tupletCandidates.append(candidate);
    for (const TRhythmCandidateList *list : other.barCandidates) {
        // Each bar gets a list of its own, so clearing the bars of one generator leaves the
        // other's lists alone.
        auto *copy = new TRhythmCandidateList(false);
        for (TRhythmCandidate *candidate : *list)
            copy->append(candidate);
        barCandidates.append(copy);
    }
    for (const TMel_Bar *bar : other.bars) {
        auto *copy = new TMel_Bar;
        for (const TMel_Note *note : *bar)
            copy->append(new TMel_Note(*note));
        bars.append(copy);
    }
}

void TRhythmGenerator::reset()
{
    // The bars go first because barCandidates points at the candidates deleted next.
    clearBars();
    candidates.clear();
    // Set only after the clearing: in a copied generator the old entries are borrowed and must be
    // dropped, not deleted. Those admitted from now on are its own.
    candidates.setOwns(true);
    tupletCandidates.clear();
    replacementPool.clear();
    log.clear();
}

void TRhythmGenerator::clearBars()
{
    bars.clear();
    barCandidates.clear();
}

void TRhythmGenerator::admit(TRhythmFragment *fragment, int length)
{
    auto *candidate = new TRhythmCandidate(fragment, length);
    // candidates is the owner; tupletCandidates only points at the same object.
    candidates.append(candidate);
    if (fragment->hasTuplet)
        tupletCandidates.append(candidate);
}

void TRhythmGenerator::selectFragments(bool useLists)
{
    reset();
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    const bool compound = rhythmCountsAsCompound(item, timeSig);
    for (TRhythmFragment *fragment : rhythmFragments()) {
        const int length = fragment->lengthFor(item.beatType, compound);
        // Length 0 marks a fragment that does not serve this beat type, and one longer than the
        // bar could never be placed. Dropping them here also guarantees that each pick in
        // generateBar() uses up at least one beat.
        if (length <= 0 || length > item.beats || fragment->noteCount == 0
            || (fragment->syncopated && !syncopation)) {
            continue;
        }
        bool admitted;
        // Tuplets come in only by their number in tupletFragments, whatever note values are
        // allowed; without useLists none are admitted.
        if (fragment->hasTuplet)
            admitted = useLists && tupletFragments.contains(fragment->rhythmNum);
        else if (useLists && useSpecificFragments)
            admitted = specificFragments.contains(fragment->rhythmNum);
        else
            admitted = notesAllowed(fragment->notes);
        if (admitted)
            admit(fragment, length);
    }
}

void TRhythmGenerator::listTupletFragments()
{
    // Replaces the candidates by the tuplets on offer, so the bars that point at the old ones are
    // cleared first. generate() makes its own selection again afterwards.
    clearBars();
    candidates.clear();
    candidates.setOwns(true);
    tupletCandidates.clear();
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    const bool compound = rhythmCountsAsCompound(item, timeSig);
    const bool compoundEighths = item.beats % kRhythmCompoundUnit == 0 && item.beatType == 8;
    for (TRhythmFragment *fragment : rhythmFragments()) {
        if (!fragment->hasTuplet)
            continue;
        const int length = fragment->lengthFor(item.beatType, compound);
        if (length <= 0 || length > item.beats)
            continue;
        // In compound time a length of 4 or more must be a multiple of 3: 4 and 5 are left out,
        // while 2, 3 and 6 stay.
        if (length % kRhythmCompoundUnit != 0 && compound && length >= kRhythmCompoundLengthLimit)
            continue;
        if (compoundEighths && fragment->rhythm.indexOf(kRhythmWrittenTriplet) > 0)
            continue;
        candidates.append(new TRhythmCandidate(fragment, length));
    }
}

void TRhythmGenerator::candidateNotes(int index, QList<TMidiPlayNote> &out, int drumNote) const
{
    TMel_Bar bar;
    // The notes go through a bar of their own, the same way as in a generated bar, so both come
    // out alike. The index must be valid for candidates.
    appendFragmentNotes(bar, *candidates.at(index)->fragment, index);
    barPlayNotes(out, bar, drumNote);
}

void TRhythmGenerator::appendFragmentNotes(TMel_Bar &bar, const TRhythmFragment &fragment,
                                           int slot) const
{
    parseRhythmBar(bar, fragment.notes, slot);
}

void TRhythmGenerator::logLine(const QString &text)
{
    log += QLatin1Char('\n') + text;
}

bool TRhythmGenerator::generate()
{
    // This also clears the bars and candidates of an earlier run, so even an early return below
    // leaves no old rhythm.
    selectFragments(true);
    log.clear();
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    logLine(QStringLiteral("Start: %1 frags=%2 numBars=%3 sync=%4 tuplets=%5")
                .arg(item.text)
                .arg(candidates.size())
                .arg(numBars)
                .arg(syncopation ? 1 : 0)
                .arg(tupletFragments.size()));
    if (candidates.isEmpty()) {
        logLine(QStringLiteral(
            "Couldn't find any rhythm fragments for the rhythm values specified."));
        return false;
    }
    pickupTicks = 0;
    beatsPerBar = item.beats;
    unitTicks = item.beatTicks;
    // The default is stored in the member and so outlasts this call.
    if (grouping.isEmpty() || grouping == QLatin1String("S"))
        grouping = item.defaultGrouping();
    QList<int> groups;
    if (!parseGrouping(groups, grouping, beatsPerBar)) {
        logLine(QStringLiteral("Couldn't parse the beat grouping."));
        return false;
    }
    // Syncopation is asked for only if some candidate can supply it; otherwise the first half of
    // the tries would fail for nothing.
    const bool askSyncopation = syncopation && anyCandidateSyncopated(candidates);
    QList<TDuration> asked;
    for (const TDuration &value : qAsConst(askedValues)) {
        // A value that no candidate contains is dropped, since no try could meet it.
        if (anyCandidateHolds(value))
            asked << value;
    }
    for (int attempt = 1; attempt <= MaxTries; ++attempt) {
        clearBars();
        int attempted = numBars;
        bool made = true;
        // The first failed bar ends the try, and its number goes into the log.
        for (int bar = 1; bar <= numBars && made; ++bar) {
            made = generateBar(groups);
            if (!made)
                attempted = bar;
        }
        // If MaxTries were 100, tries 1 to 25 would need all the asked values, 26 to 50 at least
        // one, and later ones none; syncopation would be required up to try 50. checkBars()
        // applies to all tries.
        if (made && checkBars()
            && (!askSyncopation || attempt > kRhythmSyncopatedTries || holdsSyncopation())
            && (attempt > kRhythmAskedTries || holdsAsked(asked, attempt <= kRhythmAllAskedTries)))
            return true;
        // Only the first few failures are logged, which keeps the log short when many tries fail.
        if (attempt <= kRhythmLoggedTries)
            logLine(QStringLiteral("tries %1: %2 %3").arg(attempt).arg(attempted).arg(barsText()));
    }
    logLine(QStringLiteral("Could not generate a rhythm - sorry!"));
    // The last try may have left some bars, and a failed run must not hand out part of a rhythm.
    clearBars();
    return false;
}

void TRhythmGenerator::fillPool(TRhythmCandidateList &pool, int length,
                                const QList<int> &boundaries, bool barStart)
{
    pool.clear();
    for (TRhythmCandidate *candidate : candidates) {
        // The span depends on the group being filled, so it is valid only until the next
        // fillPool() call; generateBar() reads it right after the pick.
        candidate->groupsSpanned = 0;
        if (candidate->length <= length) {
            addRhythmPoolEntry(pool, candidate);
            continue;
        }
        // A longer fragment has to end exactly on a later group end. With groups 2, 2 the
        // boundaries are 2 and 4: length 4 is found at index 1, while length 3 is not found and is
        // skipped. The search starts at 1 because the first boundary is the current group's own
        // end.
        const int end = boundaries.indexOf(candidate->length, 1);
        if (end < 1)
            continue;
        QList<int> groupEnds;
        // Only the ends inside the fragment are tested, not the one it finishes on, and they are
        // turned from beats into ticks to match the notes.
        for (int i = 0; i < end; ++i)
            groupEnds.append(boundaries.at(i) * unitTicks);
        if (candidate->fragment->coversGroupEnds(groupEnds, barStart)) {
            // An end at index 1 means that two groups are covered.
            candidate->groupsSpanned = end + 1;
            addRhythmPoolEntry(pool, candidate);
        }
    }
}

void TRhythmGenerator::fillRemainderPool(TRhythmCandidateList &pool, int remainder) const
{
    pool.clear();
    for (TRhythmCandidate *candidate : candidates) {
        // A fragment that follows another inside a group may not begin with a rest, and it must
        // fit in what is left, so it cannot cross the group's end.
        if (candidate->length <= remainder && !fragmentStartsWithRest(*candidate->fragment))
            addRhythmPoolEntry(pool, candidate);
    }
}

bool TRhythmGenerator::generateBar(const QList<int> &groups)
{
    // Owned here until it is handed to barCandidates or deleted on failure. Neither list owns the
    // candidates, so deleting it leaves them intact.
    auto *chosen = new TRhythmCandidateList(false);
    TRhythmCandidateList pool(false);
    int filled = 0;
    int group = 0;
    bool stuck = false;
    while (group < groups.size() && !stuck && filled < beatsPerBar) {
        const int length = groups.at(group);
        QList<int> boundaries;
        int end = 0;
        for (int i = group; i < groups.size(); ++i) {
            // Boundaries are running sums from the current group on: with groups 3, 3, 2 the first
            // group sees 3, 6, 8 and the second 3, 5.
            end += groups.at(i);
            boundaries.append(end);
        }
        fillPool(pool, length, boundaries, group == 0);
        if (pool.isEmpty())
            break;
        TRhythmCandidate *pick = pool.at(randomInt(pool.size()));
        chosen->append(pick);
        filled += pick->length;
        // A long pick fills its groups completely, so they are skipped as a whole. In groups 3, 3,
        // 2 a first pick of 6 spans two and leaves the last group of 2.
        if (pick->length > length) {
            group += pick->groupsSpanned;
            continue;
        }
        // A shorter pick is topped up to the group's end: a group of 3 begun with 1 leaves 2,
        // filled by one fragment of 2 or two of 1. The remainder shrinks with each pick, so the
        // loop ends.
        for (int remainder = length - pick->length; remainder > 0;) {
            fillRemainderPool(pool, remainder);
            if (pool.isEmpty()) {
                stuck = true;
                break;
            }
            TRhythmCandidate *next = pool.at(randomInt(pool.size()));
            chosen->append(next);
            filled += next->length;
            remainder -= next->length;
        }
        ++group;
    }
    // Both an empty pool and a stuck group end here with too few beats. Nothing is taken back to
    // try another pick; generate() starts a new try instead.
    if (filled != beatsPerBar) {
        delete chosen;
        return false;
    }
    auto *bar = new TMel_Bar;
    for (int slot = 0; slot < chosen->size(); ++slot)
        appendFragmentNotes(*bar, *chosen->at(slot)->fragment, slot);
    // Both lists grow together, and only for a complete bar, which keeps their indices in step.
    bars.append(bar);
    barCandidates.append(chosen);
    return true;
}

bool TRhythmGenerator::checkBars() const
{
    // One bar whose notes are all flagged is enough to reject the rhythm.
    if (std::any_of(bars.begin(), bars.end(), [](const TMel_Bar *bar) {
            return allNotesFlagged(*bar);
        })) {
        return false;
    }
    if (tupletFragments.isEmpty())
        return true;
    const int withTuplet =
        int(std::count_if(barCandidates.begin(), barCandidates.end(),
                          [](const TRhythmCandidateList *list) {
                              return anyCandidateHasTuplet(*list);
                          }));
    // A third of the bars, rounded up, must hold a tuplet once tuplets are chosen: 1 to 3 bars
    // need one, 4 need two and 8 still three.
    return withTuplet >= (bars.size() + 2) / 3;
}

bool TRhythmGenerator::holdsSyncopation() const
{
    return std::any_of(barCandidates.begin(), barCandidates.end(),
                       [](const TRhythmCandidateList *list) {
                           return anyCandidateSyncopated(*list);
                       });
}

bool TRhythmGenerator::holdsAsked(const QList<TDuration> &values, bool every) const
{
    const auto held = [this](const TDuration &value) {
        // The value may turn up in any bar, so different asked values can be met by different
        // bars.
        return std::any_of(bars.begin(), bars.end(), [&value](const TMel_Bar *bar) {
            return std::any_of(bar->begin(), bar->end(), [&value](const TMel_Note *note) {
                return note->durationPart() == value;
            });
        });
    };
    // Without this, asking for any one value of an empty list would fail, because any_of is false
    // for an empty range.
    if (values.isEmpty())
        return true;
    return every ? std::all_of(values.begin(), values.end(), held)
                 : std::any_of(values.begin(), values.end(), held);
}

bool TRhythmGenerator::anyCandidateHolds(const TDuration &value) const
{
    for (int i = 0; i < candidates.size(); ++i) {
        TMel_Bar bar;
        // The fragment is turned into bar notes first, so that the value is compared with the same
        // duration part that holdsAsked() checks later.
        appendFragmentNotes(bar, *candidates.at(i)->fragment, i);
        if (std::any_of(bar.begin(), bar.end(),
                        [&value](const TMel_Note *note) { return note->durationPart() == value; }))
            return true;
    }
    return false;
}

void TRhythmGenerator::appendNotes(QList<TMidiPlayNote> &out, int drumNote) const
{
    // Notes are added behind what out already holds; it is not cleared.
    for (const TMel_Bar *bar : bars)
        barPlayNotes(out, *bar, drumNote);
}

void TRhythmGenerator::barNotes(int bar, QList<TMidiPlayNote> &out, int drumNote) const
{
    // Bars count from 0 here, and the index must be valid.
    barPlayNotes(out, *bars.at(bar), drumNote);
}

void TRhythmGenerator::fillSmf(TSMF &smf, bool countIn, bool metronome, int drumNote,
                               int accentNote, int beatNote) const
{
    smf.setTimeSig(timeSig);
    QList<TMidiPlayNote> notes;
    appendNotes(notes, drumNote);
    smf.setNotes(notes, pickupTicks);
    // The metronome and the count-in are passed separately, so a count-in is possible with the
    // metronome off, when the bar count is 0.
    smf.addMetronome(metronome ? bars.size() : 0, countIn ? 1 : 0, accentNote, beatNote, true);
}

QString TRhythmGenerator::musicString(int drumNote) const
{
    QList<TMidiPlayNote> notes;
    appendNotes(notes, drumNote);
    return notesToMusicString(notes, true);
}

QString TRhythmGenerator::rhythmText() const
{
    QList<TMidiPlayNote> notes;
    appendNotes(notes, kRhythmTextDrumNote);
    return notesToRhythmText(notes);
}

QString TRhythmGenerator::noteTicksText() const
{
    QList<TMidiPlayNote> notes;
    appendNotes(notes, kRhythmTextDrumNote);
    QStringList texts;
    for (int ticks : distinctNoteTicks(notes))
        texts << QString::number(ticks);
    return texts.join(QLatin1Char(' '));
}

bool TRhythmGenerator::notesAllowed(const QList<TMidiPlayNote> &notes) const
{
    // An empty note list would pass, but selectFragments() has already dropped fragments without
    // notes. Entries with callBack set pass whatever their value.
    return std::all_of(notes.begin(), notes.end(), [this](const TMidiPlayNote &note) {
        return note.callBack || noteValues.contains(static_cast<const TDuration &>(note));
    });
}

QString TRhythmGenerator::barsText() const
{
    QStringList texts;
    for (const TRhythmCandidateList *list : barCandidates)
        texts << candidatesText(*list, false);
    // Each bar's text already ends in a blank, so the separator needs one only after the stroke.
    return texts.join(QStringLiteral("| "));
}

void barPlayNotes(QList<TMidiPlayNote> &out, const TMel_Bar &bar, int drumNote)
{
    for (const TMel_Note *note : bar) {
        TMidiPlayNote play(note->durationPart());
        // A rest keeps the default pitch and channel and carries only its duration.
        if (!note->rest) {
            // A drumNote of 0 means that the notes sound at their own pitch on the melody channel;
            // any other value puts them all on that one drum note.
            if (drumNote != 0) {
                play.noteNum = drumNote;
                play.noteName = noteNameFromMidi(drumNote, true, play.octave);
                play.channel = kRhythmDrumChannel;
            } else {
                play.setPitch(note->noteName, note->noteOctave);
                play.channel = kRhythmMelodyChannel;
            }
        }
        out.append(play);
    }
}

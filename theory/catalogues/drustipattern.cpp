/*
 * Turns a sticking text such as "RLRR" into playable drum notes or into the hands of tap items.
 * The number of the note value picks a table entry, from which noteValueDuration() builds one
 * stroke; toNotes() copies that stroke for each letter, while applyHands() touches only the keys
 * of taps that exist already.
 */
#include "theory/catalogues/drustipattern.h"

#include "theory/musicconstants.h"

#include <array>

namespace {

constexpr QChar LeftHand('L');
constexpr QChar RightHand('R');
constexpr int DrumChannel = 10;
// Three triplet strokes take the time of two plain ones.
constexpr int TripletCount = 3;
constexpr int TripletSpan = 2;

struct NoteValueEntry
{
    int duration;
    bool triplet;
    const char *ukName;
    const char *usName;
};

// In the order of the NoteValue enum, which starts at 1: entryOf() reads SemiquaverTriplets (4) at
// position 3.
constexpr std::array<NoteValueEntry, 4> NoteValues = {{
    {Music::EighthNote, false, QT_TRANSLATE_NOOP("TDruStiPattern", "Quavers"),
     QT_TRANSLATE_NOOP("TDruStiPattern", "Eighth Notes")},
    {Music::EighthNote, true, QT_TRANSLATE_NOOP("TDruStiPattern", "Quaver Triplets"),
     QT_TRANSLATE_NOOP("TDruStiPattern", "Eighth Note Triplets")},
    {Music::SixteenthNote, false, QT_TRANSLATE_NOOP("TDruStiPattern", "Semiquavers"),
     QT_TRANSLATE_NOOP("TDruStiPattern", "Sixteenth Notes")},
    {Music::SixteenthNote, true, QT_TRANSLATE_NOOP("TDruStiPattern", "Semiquaver Triplets"),
     QT_TRANSLATE_NOOP("TDruStiPattern", "Sixteenth Note Triplets")},
}};

const NoteValueEntry *entryOf(int noteValue)
{
    if (noteValue < TDruStiPattern::Quavers || noteValue > TDruStiPattern::SemiquaverTriplets)
        return nullptr;
    return &NoteValues.at(std::size_t(noteValue - 1));
}

} // namespace

QChar TDruStiPattern::leadingHand() const
{
    return pattern.isEmpty() ? QChar() : pattern.at(0);
}

bool TDruStiPattern::isLongQuaverPattern() const
{
    constexpr int LongestShortPattern = 8;
    return noteValue == Quavers && pattern.length() > LongestShortPattern;
}

QString TDruStiPattern::noteValueNameOf(int noteValue)
{
    const NoteValueEntry *entry = entryOf(noteValue);
    if (!entry)
        return QString();
    return tr(TDuration::settingsNameStyle() == TDuration::American ? entry->usName : entry->ukName);
}

TDuration TDruStiPattern::noteValueDuration(int noteValue)
{
    const NoteValueEntry *entry = entryOf(noteValue);
    TDuration duration(entry ? entry->duration : Music::WholeNote);
    // The tuplet fields are set only for triplets; toNotes() tells the two kinds apart by
    // tupletBase, where -1 means no tuplet.
    if (entry && entry->triplet) {
        duration.tupletBase = entry->duration;
        duration.tupletLeft = TripletCount;
        duration.tupletRight = TripletSpan;
    }
    return duration;
}

void TDruStiPattern::toNotes(QList<TMidiPlayNote> &out, int repeats, int leftNote, int rightNote) const
{
    const TDuration stroke = noteValueDuration(noteValue);
    const bool triplet = stroke.tupletBase != -1;
    TMidiPlayNote left(stroke);
    left.setNoteNumber(leftNote, true);
    left.channel = DrumChannel;
    // Copied after the channel is set, so the right hand differs from the left only in its note
    // number.
    TMidiPlayNote right(left);
    right.setNoteNumber(rightNote, true);

    const int length = pattern.length();
    out.clear();
    out.reserve(length * qMax(1, repeats));
    for (int i = 0; i < length; ++i) {
        // Any letter but L plays the right hand's note here, whereas applyHands() keeps the hand
        // before it.
        TMidiPlayNote note = pattern.at(i) == LeftHand ? left : right;
        if (triplet)
            note.tupletPosition = TDuration::NotationPosition(TDuration::Start + i % TripletCount);
        out.append(note);
    }
    // The first pass is already in out, so 6 strokes with repeats 3 are copied twice, giving 18
    // notes. Triplet positions are copied along.
    for (int pass = 1; pass < repeats; ++pass) {
        for (int i = 0; i < length; ++i)
            out.append(out.at(i));
    }
}

void TDruStiPattern::applyHands(QList<TTapItem> &taps, int repeats) const
{
    const int length = pattern.length();
    // Holds until the first L or R, so a pattern that opens with another letter starts on the
    // left. "RL-R" gives right, left, left, right.
    TTapEnums::TTapKey hand = TTapEnums::tkLeft;
    for (int i = 0; i < length; ++i) {
        if (pattern.at(i) == LeftHand)
            hand = TTapEnums::tkLeft;
        else if (pattern.at(i) == RightHand)
            hand = TTapEnums::tkRight;
        taps[i].key = hand;
    }
    // The first pass was written above whatever repeats is, so the taps must cover the pattern
    // even for repeats of 0. With 8 strokes, pass 2 copies taps 0..7 to 8..15.
    for (int pass = 2; pass <= repeats; ++pass) {
        for (int j = 0; j < length; ++j)
            taps[(pass - 1) * length + j].key = taps.at(j).key;
    }
}

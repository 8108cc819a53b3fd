// The rhythm of a melody: one melody rhythm fragment per bar, to a fixed
// pattern per bar count, with an optional pickup and its completing end.

#include "theory/generators/melody/melody.h"

#include "core/base/random.h"
#include "theory/timesigdata.h"

#include <QHash>

namespace {

constexpr int kMelRhythmOneBar = 1;
constexpr int kMelRhythmTwoBars = 2;
constexpr int kMelRhythmFourBars = 4;
constexpr int kMelRhythmRepeatedBars = 3;

// The list must not be empty; generate_rhythm checks this before it starts drawing.
const TMel_RhythmFragment *drawMelodyFragment(const TMel_RhythmFragmentList &fragments)
{
    return fragments.at(randomInt(fragments.size()));
}

// The bar that closes an eight-bar melody without a pickup.
QString wholeBarRhythm(TTimeSigClass::Type timeSig)
{
    // A time signature outside this table gives an empty string.
    static const QHash<int, QString> rhythms{
        {TTimeSigClass::ts24, QStringLiteral("M")},
        {TTimeSigClass::ts34, QStringLiteral("M.")},
        {TTimeSigClass::ts44, QStringLiteral("W")},
        {TTimeSigClass::ts38, QStringLiteral("C.")},
        {TTimeSigClass::ts68, QStringLiteral("C.C.")},
        {TTimeSigClass::ts98, QStringLiteral("C.C.C.")},
        {TTimeSigClass::ts128, QStringLiteral("C.C.C.C.")}};
    return rhythms.value(timeSig);
}

// The flag is passed as a member pointer, so one scan serves both rests and triplets.
bool anyFragment(const QList<const TMel_RhythmFragmentList *> &lists,
                 bool TMel_RhythmFragment::*flag)
{
    for (const TMel_RhythmFragmentList *list : lists) {
        for (const TMel_RhythmFragment *fragment : *list) {
            if (fragment->*flag)
                return true;
        }
    }
    return false;
}

} // namespace

// The text must hold %1 for the rhythm level and %2 for the time signature. Callers mark it with
// QT_TR_NOOP, and it is translated only here.
QString TMel_Melody::rhythmFailure(const char *text) const
{
    return tr(text).arg(rhythmLevel).arg(TTimeSigData::timeSigText(timeSig));
}

// Sorts the loaded fragments into four roles, checks that the needed ones exist, then builds whole
// rhythms until one meets the rest and triplet settings. Success is an empty string with the
// result in bars.
QString TMel_Melody::generate_rhythm()
{
    if (timeSig == TTimeSigClass::tsNone)
        return tr("melody.generate_rhythm: Time signature not set.");
    const TMel_RhythmFragmentList &all = melodyRhythmFragments();
    // Built with false because the selections only borrow fragments that belong to the
    // process-wide list.
    TMel_RhythmFragmentList regular(false);
    TMel_RhythmFragmentList regularEnd(false);
    TMel_RhythmFragmentList pickupStart(false);
    TMel_RhythmFragmentList pickupEnd(false);
    selectMelodyRhythms(all, regular, TMel_RhythmFragment::Regular, rhythmLevel, timeSig, triplets,
                        rests);
    selectMelodyRhythms(all, regularEnd, TMel_RhythmFragment::RegularEnd, rhythmLevel, timeSig,
                        triplets, rests);
    selectMelodyRhythms(all, pickupStart, TMel_RhythmFragment::AnacrusisStart, rhythmLevel,
                        timeSig, triplets, rests);
    selectMelodyRhythms(all, pickupEnd, TMel_RhythmFragment::AnacrusisEnd, rhythmLevel, timeSig,
                        triplets, rests);
    const QString timeSigText = TTimeSigData::timeSigText(timeSig);
    const auto missing = [&](const char *text, int type) {
        return tr(text).arg(type).arg(rhythmLevel).arg(timeSigText);
    };
    // These checks come before any drawing, because an empty list would leave drawMelodyFragment
    // nothing to pick. The pickup lists matter only when there is a pickup.
    if (regular.isEmpty())
        return missing(QT_TR_NOOP("melody.generate_rhythm: There are no REGULAR fragments "
                                  "(type %1) for rhythm level %2 in time signature %3."),
                       TMel_RhythmFragment::Regular);
    if (regularEnd.isEmpty())
        return missing(QT_TR_NOOP("melody.generate_rhythm: There are no REGULAR END fragments "
                                  "(type %1) for rhythm level %2 in time signature %3."),
                       TMel_RhythmFragment::RegularEnd);
    if (hasPickup() && pickupStart.isEmpty())
        return missing(QT_TR_NOOP("melody.generate_rhythm: There are no ANACRUSIS START fragments "
                                  "(type %1) for rhythm level %2 in time signature %3."),
                       TMel_RhythmFragment::AnacrusisStart);
    if (hasPickup() && pickupEnd.isEmpty())
        return missing(QT_TR_NOOP("melody.generate_rhythm: There are no ANACRUSIS END fragments "
                                  "(type %1) for rhythm level %2 in time signature %3."),
                       TMel_RhythmFragment::AnacrusisEnd);
    // A bar count that is not on offer leaves bars as they were and reports no error.
    if (!barCountChoices().contains(barCount))
        return QString();
    // A rest or triplet no drawn fragment holds would only spin the attempts.
    const QList<const TMel_RhythmFragmentList *> drawn =
        drawnFragmentLists(regular, regularEnd, pickupStart, pickupEnd);
    // Each setting counts only when it is switched on. If a required kind is in none of the lists
    // to be drawn from, the loop is skipped and the failure below is returned straight away.
    const bool possible = (!rests || anyFragment(drawn, &TMel_RhythmFragment::rest))
                          && (!triplets || anyFragment(drawn, &TMel_RhythmFragment::triplets));
    for (int attempt = 0; possible && attempt < MaxRhythmAttempts; ++attempt) {
        const QString error = rhythmAttempt(regular, regularEnd, pickupStart, pickupEnd);
        if (!error.isEmpty())
            return error;
        // The settings demand at least one rest or triplet in the finished melody, not merely
        // allow them, so a rhythm without one is thrown away and redrawn.
        if ((!rests || hasRest(bars)) && (!triplets || hasTripletQuaver(bars)))
            return QString();
    }
    return rhythmFailure(QT_TR_NOOP("melody.generate_rhythm: No rhythm with the required rest or "
                                    "triplet for rhythm level %1 in time signature %2."));
}

QList<const TMel_RhythmFragmentList *>
TMel_Melody::drawnFragmentLists(const TMel_RhythmFragmentList &regular,
                                const TMel_RhythmFragmentList &regularEnd,
                                const TMel_RhythmFragmentList &pickupStart,
                                const TMel_RhythmFragmentList &pickupEnd) const
{
    // Must match what rhythmAttempt really draws, or the check in generate_rhythm would judge the
    // wrong fragments. Four bars use an end fragment even with a pickup, because it closes their
    // second bar.
    QList<const TMel_RhythmFragmentList *> lists{&regular};
    if (hasPickup())
        lists << &pickupStart << &pickupEnd;
    // Eight bars close on a whole-bar note or the pickup's end, never on an end fragment.
    if (barCount == kMelRhythmFourBars || (barCount == kMelRhythmTwoBars && !hasPickup()))
        lists << &regularEnd;
    return lists;
}

QString TMel_Melody::rhythmAttempt(const TMel_RhythmFragmentList &regular,
                                   const TMel_RhythmFragmentList &regularEnd,
                                   const TMel_RhythmFragmentList &pickupStart,
                                   const TMel_RhythmFragmentList &pickupEnd)
{
    // Drops the bars of the attempt before.
    bars.clear();
    QString pickup;
    if (hasPickup()) {
        // Kept as text because the closing bar has to complete it.
        pickup = drawMelodyFragment(pickupStart)->rhythm;
        appendRhythmBar(bars, pickup);
    }
    switch (barCount) {
    case kMelRhythmOneBar:
        appendRhythmBar(bars, drawMelodyFragment(regular)->rhythm);
        return QString();
    case kMelRhythmTwoBars:
        appendRhythmBar(bars, drawMelodyFragment(regular)->rhythm);
        return appendEndingBar(regularEnd, pickupEnd, pickup);
    case kMelRhythmFourBars: {
        // The opening fragment returns in the third bar, giving the pattern A, B, A, ending, where
        // B is an end fragment.
        const QString opening = drawMelodyFragment(regular)->rhythm;
        appendRhythmBar(bars, opening);
        appendRhythmBar(bars, drawMelodyFragment(regularEnd)->rhythm);
        appendRhythmBar(bars, opening);
        return appendEndingBar(regularEnd, pickupEnd, pickup);
    }
    default:
        break;
    }
    QStringList phrase;
    // Runs four times, for indexes 0 to 3. The first three are then repeated, so the phrase is A,
    // B, C, D, A, B, C and the closing bar makes eight.
    for (int i = 0; i <= kMelRhythmRepeatedBars; ++i)
        phrase.append(drawMelodyFragment(regular)->rhythm);
    for (int i = 0; i < kMelRhythmRepeatedBars; ++i)
        phrase.append(phrase.at(i));
    for (const QString &rhythm : phrase)
        appendRhythmBar(bars, rhythm);
    // With a pickup the closing bar is the pickup's counterpart; a full whole-bar note would leave
    // the pickup's beats uncompleted.
    if (hasPickup())
        return appendEndingBar(regularEnd, pickupEnd, pickup);
    appendRhythmBar(bars, wholeBarRhythm(timeSig));
    return QString();
}

// Closes the melody with an end fragment or, after a pickup, with a fragment that fills one bar
// together with it.
QString TMel_Melody::appendEndingBar(const TMel_RhythmFragmentList &regularEnd,
                                     const TMel_RhythmFragmentList &pickupEnd,
                                     const QString &pickup)
{
    if (!hasPickup()) {
        appendRhythmBar(bars, drawMelodyFragment(regularEnd)->rhythm);
        return QString();
    }
    for (int draw = 0; draw < MaxRhythmAttempts; ++draw) {
        const QString ending = drawMelodyFragment(pickupEnd)->rhythm;
        // In 4/4, a pickup of one beat accepts only endings of three beats. Fragments that do not
        // fit are simply drawn again, up to the attempt limit.
        if (rhythmFillsBar(timeSig, nullptr, pickup + ending)) {
            appendRhythmBar(bars, ending);
            return QString();
        }
    }
    // generate_rhythm passes this on at once instead of trying another pickup.
    return rhythmFailure(QT_TR_NOOP("melody.generate_rhythm: No ANACRUSIS END fragment completes "
                                    "the pickup to a bar for rhythm level %1 in time signature "
                                    "%2."));
}

// The harmony grammar: the phrase framework, the timing of the chords, the
// cadences and the constructions the voice leading may use.

#include "theory/generators/harmony/hargenerator.h"

#include "core/base/random.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/timesigdata.h"

#include <algorithm>

namespace {

// Tries in one round of generateGrammar, which runs one or two rounds, so at most 200 tries make
// up a generation.
constexpr int kGrammarTries = 100;
// Bounds of the framework draws of one grammar try.
constexpr int kPhraseDraws = 1000;
constexpr int kFrameworks = 100;
// Draws are random and may repeat, so a cadence that fits can be missed; the try then fails and
// the next one draws afresh.
constexpr int kCadenceDraws = 100;
// The least that may remain, in bars or in chords, after a phrase that does not complete the
// length.
constexpr int kPhraseRoomBars = 2;
constexpr int kPhraseRoomChords = 3;

bool holdsChordOf(const THar_DBChordList &chords, const QList<int> &numbers)
{
    return std::any_of(chords.begin(), chords.end(), [&numbers](const THar_DBChord *chord) {
        return numbers.contains(chord->chordNum);
    });
}

} // namespace

bool THar_Generator::generateGrammar(THar_ProgressLog &log)
{
    // Drawn once, so that all the tries look for the same kind or subject. It also sets
    // holdDueKind, which subjectRequired reads, so relaxable has to be worked out after this call
    // and before the loop changes the flag.
    drawDueKind();
    // The due kind or subject first; where no progression holds it (a
    // short one may have no room for it), any advanced chord.
    const bool relaxable = (params.advanced && advancedKinds.count() >= 2) || subjectRequired();
    // The second round clears holdDueKind: subjectRequired then turns false and isDue accepts any
    // advanced chord. An advanced progression must still hold one.
    for (const bool holdKind : {true, false}) {
        holdDueKind = holdKind;
        for (int attempt = 0; attempt < kGrammarTries; ++attempt) {
            const QString reason = tryGrammar(log);
            if (reason.isEmpty())
                return true;
            if (log.detailed()) {
                log.write(QStringLiteral("*** Grammar failed due to ") + reason);
                log.write(QString());
            }
        }
        // With no choice of kinds and no required subject there is no demand to drop, so one round
        // settles it.
        if (!relaxable)
            break;
    }
    log.write(QStringLiteral("Too many tries to generate grammar..."));
    return false;
}

// The order matters: the framework makes the slots, timeChords gives them accents, cadenceFits
// compares those accents, and fillChords works on a progression that already has its cadences. The
// shared timer restarts for each stage, and a stage that fails is counted and timed as well, so
// the statistics count attempts, not successes.
QString THar_Generator::tryGrammar(THar_ProgressLog &log)
{
    timer.start();
    const bool framework = params.lengthInBars ? buildFrameworkByBars() : buildFrameworkByChords();
    if (framework)
        timeChords();
    ++stats.frameworkCount;
    stats.frameworkMs += int(timer.elapsed());
    if (!framework)
        return QStringLiteral("Framework");
    if (log.detailed())
        log.write(QStringLiteral("Phrases: ") + phrasesText());
    timer.start();
    const bool cadences = placeCadences(log);
    ++stats.cadenceCount;
    stats.cadenceMs += int(timer.elapsed());
    if (!cadences)
        return QStringLiteral("Cadences");
    timer.start();
    QString reason;
    // The chain stops at the first failure, so constructions are collected only for a progression
    // that will be kept.
    if (!fillChords(log))
        reason = QStringLiteral("Chords");
    else if (params.advanced && !hasDueAdvancedChord())
        reason = QStringLiteral("Advanced");
    else if (subjectRequired() && !holdsSubject())
        reason = QStringLiteral("Subject");
    else
        collectConstructions(log);
    ++stats.chordCount;
    stats.chordMs += int(timer.elapsed());
    return reason;
}

double THar_Generator::phraseSize(const THar_DBPhrase &phrase, bool byBars) const
{
    return byBars ? phrase.bars : double(phrase.chordCount);
}

bool THar_Generator::buildFrameworkByBars()
{
    return fillFramework(true);
}

bool THar_Generator::buildFrameworkByChords()
{
    return fillFramework(false);
}

bool THar_Generator::fillFramework(bool byBars)
{
    // appendPhraseToProgression receives both the progression and the phrase list, so the two are
    // emptied together; this also discards whatever a failed try left behind.
    phrases.clear();
    progression.deleteProgression();
    const double length = params.length;
    // A short progression is a single standalone phrase, with one series of draws. A longer one is
    // joined from phrases, and a combination that does not work out is dropped whole and drawn
    // again.
    if (isShortProgression())
        return drawStandalone(length, byBars);
    for (int framework = 0; framework < kFrameworks; ++framework) {
        if (drawStartAndInternal(byBars))
            return true;
    }
    return false;
}

bool THar_Generator::drawStandalone(double length, bool byBars)
{
    const int shortestCadence = shortestSequenceLength(finalCadences);
    for (int draw = 0; draw < kPhraseDraws && !standalonePhrases.isEmpty(); ++draw) {
        THar_DBPhrase *phrase = standalonePhrases.at(randomInt(standalonePhrases.count()));
        // A phrase with fewer chords than the shortest final cadence could not hold any: if that
        // cadence has 3 chords, a phrase of 2 is passed over. The number of cadences is not
        // compared here; placeCadences does that.
        if (phraseSize(*phrase, byBars) == length && phrase->chordCount >= shortestCadence) {
            progression.appendPhraseToProgression(*phrase, phrases);
            return true;
        }
    }
    return false;
}

// Draws a starting phrase, then appends internal phrases until the length is met exactly. Each
// append is final, so a poor choice is not taken back: the method returns false and fillFramework
// starts over.
bool THar_Generator::drawStartAndInternal(bool byBars)
{
    phrases.clear();
    progression.deleteProgression();
    const double length = params.length;
    const double room = byBars ? kPhraseRoomBars : kPhraseRoomChords;
    THar_DBPhrase *start = nullptr;
    bool single = false;
    for (int draw = 0; draw < kPhraseDraws && !start && !startingPhrases.isEmpty(); ++draw) {
        THar_DBPhrase *phrase = startingPhrases.at(randomInt(startingPhrases.count()));
        const double size = phraseSize(*phrase, byBars);
        // One phrase may fill the whole length only if it can end the exercise and a single
        // cadence is asked for.
        if (size == length && phrase->endExercise && params.cadences == 1) {
            start = phrase;
            single = true;
        } else if (length - size >= room && !phrase->openStart) {
            start = phrase;
        }
    }
    if (!start)
        return false;
    progression.appendPhraseToProgression(*start, phrases);
    double sum = phraseSize(*start, byBars);
    // Only the single-phrase case gets here with the length met, because the other branch leaves
    // at least the required room.
    if (sum == length)
        return single;

    const THar_DBPhrase *last = start;
    for (int draw = 0; draw < kPhraseDraws && sum != length && !internalPhrases.isEmpty();
         ++draw) {
        THar_DBPhrase *phrase = internalPhrases.at(randomInt(internalPhrases.count()));
        // Neighbouring edges must match: an open end needs an open start after it, and a closed
        // end a closed start.
        if (last->openEnd != phrase->openStart)
            continue;
        const double next = sum + phraseSize(*phrase, byBars);
        // A phrase either leaves enough room for another or completes the length and can end the
        // exercise. With 8 bars asked and 4 placed, a 3-bar phrase would leave 1, less than 2, and
        // is refused; a 2-bar one leaves 2 and is taken.
        if (length - next >= room || (next == length && phrase->endExercise)) {
            progression.appendPhraseToProgression(*phrase, phrases);
            sum = next;
            last = phrase;
        }
    }
    const int most = maxCadencesForLength(params.length, byBars);
    const int count = cadencePhraseCount();
    // Meeting the length is not enough: which phrases end with a cadence depends on the draw, so
    // their number must also match the one asked for.
    return sum == length && count <= most && count == params.cadences;
}

// Gives each slot its bar, its onset in ticks from the start of that bar and the accent of that
// onset. Onsets start again at 0 in every bar.
void THar_Generator::timeChords()
{
    for (int b = 0; b < progression.barCount(); ++b) {
        int onset = 0;
        int tupletEnd = 0;
        for (THar_ChordSlot *slot : *progression.bar(b)) {
            slot->barIndex = b;
            slot->onset = onset;
            slot->accent = TTimeSigData::beatStrength(params.timeSig, onset);
            const TDuration &duration = slot->duration;
            if (duration.tupletPosition == TDuration::Start)
                tupletEnd = onset + duration.tupletSpanTicks();
            onset += duration.ticks();
            // Whole ticks can leave a tuplet short of its span: three notes of 33 ticks in a span
            // of 100 end at 99. Moving on to the tuplet's end keeps the following onsets, and so
            // their accents, on the beat.
            if (duration.tupletPosition == TDuration::End && onset < tupletEnd) {
                onset = tupletEnd;
                tupletEnd = 0;
            }
        }
    }
}

int THar_Generator::cadencePhraseCount() const
{
    int count = 0;
    for (const THar_PhraseInstance *phrase : phrases) {
        if (phrase->endsWithCadence(params.aural))
            ++count;
    }
    return count;
}

void THar_Generator::setSubject(const QList<QList<int>> &chordSets)
{
    subjectSets = chordSets;
}

bool THar_Generator::subjectDue() const
{
    // The first question is due, as 0 <= 0. If it holds the subject, 100 <= 55 fails and the
    // second is free; if that one does without, 100 <= 110 makes the third due.
    return !subjectSets.isEmpty() && subjectHeld * 100 <= kSubjectPercent * subjectAsked;
}

bool THar_Generator::subjectRequired() const
{
    return holdDueKind && subjectOffered;
}

bool THar_Generator::isSubjectChord(int chordNum) const
{
    return std::any_of(subjectSets.begin(), subjectSets.end(),
                       [chordNum](const QList<int> &set) { return set.contains(chordNum); });
}

bool THar_Generator::holdsSubject() const
{
    const THar_DBChordList placed = usedChords();
    // Each set needs one of its chords: with sets {5, 7} and {9}, chords 5 and 9 hold the subject,
    // 5 and 7 do not.
    return std::all_of(subjectSets.begin(), subjectSets.end(),
                       [&placed](const QList<int> &set) { return holdsChordOf(placed, set); });
}

void THar_Generator::drawDueKind()
{
    holdDueKind = true;
    // A due subject is demanded only if the chord pool has a chord from every set; otherwise no
    // progression could hold it.
    subjectOffered = subjectDue()
                     && std::all_of(subjectSets.begin(), subjectSets.end(),
                                    [this](const QList<int> &set) {
                                        return holdsChordOf(allChords, set);
                                    });
    // dueKind keeps its old value here, which does no harm: isDue asks for the subject, or accepts
    // any advanced chord when there are no kinds, before it would compare kinds.
    if (advancedKinds.isEmpty() || subjectOffered)
        return;
    // The kinds of the other turns: those with a chord outside the subject.
    QList<THar_DBChord::ChromaticKind> turnKinds;
    for (const THar_DBChord *chord : qAsConst(advancedChords)) {
        if ((chord->standalone || chord->sequenceStart) && !isSubjectChord(chord->chordNum)
            && !turnKinds.contains(chord->chromaticKind()))
            turnKinds.append(chord->chromaticKind());
    }
    if (turnKinds.isEmpty())
        turnKinds = advancedKinds;
    // The kind the fewest questions have held so far, so that a kind this
    // vocabulary lacks (the borrowed chords in a minor key) catches up
    // where it is offered.
    QList<THar_DBChord::ChromaticKind> candidates;
    // -1 stands for no count yet. With counts 3, 1, 1 the first kind is listed, then dropped when
    // the second lowers fewest to 1, and the third joins the second; the draw is between those
    // two.
    int fewest = -1;
    for (THar_DBChord::ChromaticKind kind : qAsConst(turnKinds)) {
        const int held = kindCounts.value(kind);
        if (fewest < 0 || held < fewest) {
            fewest = held;
            candidates.clear();
        }
        if (held == fewest)
            candidates.append(kind);
    }
    dueKind = candidates.at(randomInt(candidates.count()));
}

// Works on what was placed, not on what was due, so a free question that happens to hold the
// subject counts as holding it and delays the next due one.
void THar_Generator::countHeldKinds()
{
    if (!subjectSets.isEmpty()) {
        ++subjectAsked;
        subjectHeld += holdsSubject() ? 1 : 0;
    }
    QList<THar_DBChord::ChromaticKind> held;
    for (const THar_DBChord *chord : usedChords()) {
        if (chord->advanced && !held.contains(chord->chromaticKind()))
            held.append(chord->chromaticKind());
    }
    for (THar_DBChord::ChromaticKind kind : qAsConst(held))
        ++kindCounts[kind];
}

void THar_Generator::startTurns()
{
    kindCounts.clear();
    subjectAsked = 0;
    subjectHeld = 0;
}

// A required subject takes precedence over the drawn kind. Once holdDueKind is off, both demands
// lapse and being advanced is enough.
bool THar_Generator::isDue(const THar_DBChord &chord) const
{
    if (!chord.advanced)
        return false;
    if (subjectRequired())
        return isSubjectChord(chord.chordNum);
    return !holdDueKind || advancedKinds.isEmpty() || chord.chromaticKind() == dueKind;
}

bool THar_Generator::hasDueAdvancedChord() const
{
    for (THar_Position p = progression.firstPosition(); !p.isNone();
         p = progression.nextPosition(p)) {
        const THar_ChordSlot *slot = progression.slotAt(p);
        if (slot && slot->chord && isDue(*slot->chord))
            return true;
    }
    return false;
}

QString THar_Generator::phrasesText() const
{
    QString text;
    for (const THar_PhraseInstance *phrase : phrases)
        text += QStringLiteral(" - ") + phrase->rhythm;
    return text;
}

// Tells whether the cadence can end on the phrase's last chord, judging by the number of chords
// before it and the beat it would start on. A cadence of 3 chords starts 2 positions before the
// end.
bool THar_Generator::cadenceFits(const THar_PhraseInstance &phrase,
                                 const THar_DBSeq &sequence) const
{
    THar_Position start = phrase.endPosition();
    for (int step = 1; step < sequence.chords.count(); ++step) {
        start = progression.previousPosition(start);
        if (start.isNone())
            return false;
    }
    const THar_Position before = progression.previousPosition(start);
    const THar_ChordSlot *startSlot = progression.slotAt(start);
    const THar_ChordSlot *beforeSlot = before.isNone() ? nullptr : progression.slotAt(before);
    if (!startSlot)
        return false;
    // A start with a higher accent than the slot before it, or with no slot before it, suits a
    // cadence marked for either beat. A start with an equal or lower accent needs startBeatWeak.
    if (!beforeSlot || beforeSlot->accent < startSlot->accent)
        return sequence.startBeatStrong || sequence.startBeatWeak;
    return sequence.startBeatWeak;
}

// Chooses a cadence for every phrase that needs one before inserting any, so a choice that fails
// leaves the slots untouched.
bool THar_Generator::placeCadences(THar_ProgressLog &log)
{
    // For a standalone phrase this is the first comparison with the number asked for; joined
    // phrases have already passed it.
    const int placed = cadencePhraseCount();
    if (placed != params.cadences) {
        log.write(QStringLiteral("Number of cadences in the phrases is incorrect...")
                  + QStringLiteral("Required: ") + QString::number(params.cadences)
                  + QStringLiteral(" - Generated: ") + QString::number(placed));
        return false;
    }
    if (phrases.isEmpty() || finalCadences.isEmpty())
        return false;
    // The final cadence belongs to the last phrase and comes from its own list, so that phrase is
    // left out of the internal draws below.
    THar_PhraseInstance *last = phrases.last();
    last->cadence = nullptr;
    for (int draw = 0; draw < kCadenceDraws && !last->cadence; ++draw) {
        THar_DBSeq *cadence = finalCadences.at(randomInt(finalCadences.count()));
        if (validInKey(*cadence) && cadenceFits(*last, *cadence))
            last->cadence = cadence;
    }
    if (!last->cadence)
        return false;

    if (placed >= 2 && params.cadences >= 2) {
        // The internal cadence goes to a phrase that ends with one and has
        // none yet; a framework without such a phrase fails the try.
        THar_PhraseInstanceList open;
        for (THar_PhraseInstance *phrase : phrases) {
            if (phrase != last && phrase->endsWithCadence(params.aural))
                open.append(phrase);
        }
        // Counting starts at 1 because the final cadence is already chosen: 3 cadences take 2
        // rounds. The free phrases are gathered anew each round, so no phrase gets a second
        // cadence.
        for (int internal = 1; internal < params.cadences; ++internal) {
            THar_PhraseInstanceList free;
            for (THar_PhraseInstance *phrase : open) {
                if (!phrase->cadence)
                    free.append(phrase);
            }
            bool done = false;
            for (int draw = 0; draw < kCadenceDraws && !done && !free.isEmpty()
                               && !internalCadences.isEmpty();
                 ++draw) {
                THar_DBSeq *cadence = internalCadences.at(randomInt(internalCadences.count()));
                THar_PhraseInstance *phrase = free.at(randomInt(free.count()));
                if (validInKey(*cadence) && cadenceFits(*phrase, *cadence)) {
                    phrase->cadence = cadence;
                    done = true;
                }
            }
            if (!done)
                return false;
        }
    }

    for (int index = 0; index < phrases.count(); ++index) {
        THar_PhraseInstance *phrase = phrases.at(index);
        if (!phrase->cadence)
            continue;
        THar_Position start = phrase->endPosition();
        // The same walk back as in cadenceFits, which has already accepted this phrase and
        // cadence, so the start exists.
        for (int step = 1; step < phrase->cadence->chords.count(); ++step)
            start = progression.previousPosition(start);
        const QString where = QStringLiteral("Cadence #%1 at Bar %2, Chord %3")
                                  .arg(phrase->cadence->seqNum)
                                  .arg(start.bar)
                                  .arg(start.chord);
        log.write(where);
        // The cadence goes in under the group its first chord has in this sequence: the chord may
        // belong to several groups, and groupIndexes picks one of them.
        const int group =
            phrase->cadence->chordAt(0)->groupNums.value(phrase->cadence->groupIndexes.value(0));
        InsertedPositions inserted;
        THar_VoiceLeadingJournal journal;
        // Nothing is undone here on failure: the whole try is given up, and the next framework
        // clears the progression.
        if (!insertAndCheckSequence(log, start, *phrase->cadence, group, inserted, true,
                                    index == phrases.count() - 1, journal)) {
            log.write(QStringLiteral("Cadence not inserted correctly... break and check it out.")
                      + where);
            return false;
        }
    }
    return true;
}

// Lists, for each slot with prescribed voice-leading lines, the constructions of its chord that
// can carry all of them together. Other slots end with an empty list, so an empty list alone does
// not mean that nothing fits.
void THar_Generator::collectConstructions(THar_ProgressLog &log)
{
    for (THar_Position p = progression.firstPosition(); !p.isNone();
         p = progression.nextPosition(p)) {
        THar_ChordSlot *slot = progression.slotAt(p);
        if (!slot)
            continue;
        slot->vlConstructions.clear();
        if (slot->voiceLeading.isEmpty() || !slot->chord)
            continue;
        for (THar_DBChordCons *construction : slot->chord->constructions) {
            if (canHoldVoiceLeading(slot->voiceLeading, *slot->chord, *construction))
                slot->vlConstructions.append(construction);
        }
        // A slot left without a construction is reported but does not fail the try. The text is
        // built only when the log is enabled.
        if (!slot->vlConstructions.isEmpty() || !log.enabled)
            continue;
        QString line = QStringLiteral("B%1C%2 - chord number %3 has no constructions that will "
                                      "work with the overlaid voiceleading - MUST be bug in "
                                      "generation code (check canPlaceChord)VL Scadegs ")
                           .arg(p.bar)
                           .arg(p.chord)
                           .arg(slot->chord->chordNum);
        for (const THar_VoiceLeadingItem *item : slot->voiceLeading)
            line += item->degree->name(0) + QLatin1Char(' ');
        line += QStringLiteral(" - VL ID Numbers: ");
        for (const THar_VoiceLeadingItem *item : slot->voiceLeading)
            line += QString::number(item->placementId) + QLatin1Char(' ');
        line += QStringLiteral(" - Sequences: ");
        // A line that belongs to no sequence is shown as 0.
        for (const THar_VoiceLeadingItem *item : slot->voiceLeading)
            line += QString::number(item->sequence ? item->sequence->seqNum : 0) + QLatin1Char(' ');
        if (slot->sequence)
            line += QStringLiteral("\nSequence: %1").arg(slot->sequence->seqNum);
        log.write(line);
    }
}

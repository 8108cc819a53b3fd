// What a drill reads from the harmony generator after a run: the chords,
// the notes of each voice, a MIDI file, labels, error counts and listings.

#include "theory/generators/harmony/hargenerator.h"

#include "theory/midifile/smf.h"
#include "theory/midifile/smfsettings.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/midiplaypart.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

namespace {

const QString kChordSeparator = QStringLiteral("  ");
const QString kBarEnd = QStringLiteral("     |    ");
const QString kBarStart = QStringLiteral("|    ");
// Matches voice 0 in writeSmf(), which passes voice + 1.
constexpr int kBassTrack = 1;

} // namespace

void THar_Generator::chords(THar_ChordBar &out) const
{
    out.clear();
    // Walks the bars as one run of chords. The slots are the progression's own, so the list is
    // good only as long as the progression is unchanged.
    for (THar_Position p = progression.firstPosition(); !p.isNone();
         p = progression.nextPosition(p)) {
        out.append(progression.slotAt(p));
    }
}

int THar_Generator::slotCount() const
{
    int count = 0;
    for (int b = 0; b < progression.barCount(); ++b)
        count += progression.bar(b)->count();
    return count;
}

void THar_Generator::barVoiceNotes(QList<TMidiPlayNote> &out, int voice) const
{
    // Appends without clearing; voiceNotes() empties the list first.
    for (int b = 0; b < progression.barCount(); ++b) {
        for (const THar_ChordSlot *slot : *progression.bar(b))
            out.append(slot->voiceNote(voice, key));
    }
}

void THar_Generator::voiceNotes(QList<TMidiPlayNote> &out, int voice) const
{
    out.clear();
    // Without voice leading the list stays empty, and the music string, the MIDI file and
    // markVoice() then work with no expected notes.
    if (params.voiceLeading)
        barVoiceNotes(out, voice);
}

QString THar_Generator::voiceMusicString(int voice) const
{
    QList<TMidiPlayNote> notes;
    voiceNotes(notes, voice);
    return notesToMusicString(notes, false);
}

void THar_Generator::writeSmf(TSMF &smf) const
{
    smf.clear();
    smf.setTimeSig(params.timeSig);
    for (int voice = 0; voice < THar_ChordSlot::VoiceCount; ++voice) {
        QList<TMidiPlayNote> notes;
        voiceNotes(notes, voice);
        smf.addNotes(notes, 0, voice + 1, 0);
    }
    // The accent comes after the loop because it changes notes already added. Sorting is last, as
    // the voices were added one after another rather than in time order.
    smf.changeVelocity(kBassTrack, TSMFSettings::current().chordAccent);
    smf.sortEvents();
}

QString THar_Generator::chordLabel(const THar_DBChord &chord, bool keepBar) const
{
    return chord.label(keepBar, params.labelOptions, tonality());
}

QString THar_Generator::slotText(const THar_ChordSlot &slot, bool withSequence) const
{
    return slot.label(params.labelOptions, tonality(), withSequence);
}

bool THar_Generator::isChordAnswerRight(const THar_DBChord *chord, int answer) const
{
    // 0 stands for no answer. Without this test it would match a minor chord whose equivalent
    // number is 0.
    if (!chord || answer == 0)
        return false;
    const bool minor = key.getKeyTonality() != TTonalityClass::tonMajor;
    // The equivalent chord is accepted outside major only, where every tonality other than
    // tonMajor counts as minor.
    return answer == chord->chordNum || (minor && answer == chord->equivChordNum);
}

int THar_Generator::markChords(const QList<int> &answers) const
{
    THar_ChordBar chordSlots;
    chords(chordSlots);
    // Surplus answers count as wrong from the start. With 8 chords and 10 answers this begins at
    // 2; with 6 answers it begins at 0, and the two missing ones read as 0 below and fail there.
    int wrong = qMax(0, answers.count() - chordSlots.count());
    for (int i = 0; i < chordSlots.count(); ++i) {
        if (!isChordAnswerRight(chordSlots.at(i)->chord, answers.value(i, 0)))
            ++wrong;
    }
    return wrong;
}

int THar_Generator::markVoice(int voice, const TMidiPlayPart &answer, bool skipFirst) const
{
    QList<TMidiPlayNote> expected;
    voiceNotes(expected, voice);
    TMidiPlayComparePitch result;
    result.byMidiNumber = false;
    result.ignoreFirst = skipFirst;
    comparePitches(expected, answer.notes, result);
    // A skipped first note must leave the total too, or it would count as an error. With 8
    // expected notes, the first skipped, 5 right and 9 answered, the result is 7 - 5 + 1 = 3.
    const int compared = expected.count() - (skipFirst && !expected.isEmpty() ? 1 : 0);
    return compared - result.rightCount + qMax(0, answer.notes.count() - expected.count());
}

THar_DBChordList THar_Generator::usedChords() const
{
    THar_DBChordList used;
    // Chords are compared by pointer and listed once, in order of first appearance.
    for (THar_Position p = progression.firstPosition(); !p.isNone();
         p = progression.nextPosition(p)) {
        THar_DBChord *chord = progression.slotAt(p)->chord;
        if (chord && !used.contains(chord))
            used.append(chord);
    }
    return used;
}

THar_DBChordList THar_Generator::unusedChords() const
{
    // Keeps the order of allChords, the pool the result is drawn from.
    const THar_DBChordList used = usedChords();
    THar_DBChordList unused;
    for (THar_DBChord *chord : allChords) {
        if (!used.contains(chord))
            unused.append(chord);
    }
    return unused;
}

QString THar_Generator::progressionText(const THar_LabelOptions &options, bool withBars) const
{
    // Separators come before each chord, so the text starts with blanks even without bars. A slot
    // without a chord still gets an entry, which keeps the listing aligned with the slots.
    QString text = withBars ? kBarStart : QString();
    for (int b = 0; b < progression.barCount(); ++b) {
        for (const THar_ChordSlot *slot : *progression.bar(b)) {
            text += kChordSeparator
                    + (slot->chord ? slot->chord->label(false, options, tonality())
                                   : QStringLiteral("NO_CHORD"));
        }
        if (withBars)
            text += kBarEnd;
    }
    return text;
}

QString THar_Generator::chordNumbersText(bool withBars) const
{
    // Laid out like progressionText(), so the two listings can be compared entry by entry.
    QString text = withBars ? kBarStart : QString();
    for (int b = 0; b < progression.barCount(); ++b) {
        for (const THar_ChordSlot *slot : *progression.bar(b)) {
            text += kChordSeparator
                    + (slot->chord ? QString::number(slot->chord->chordNum)
                                   : QStringLiteral("NO_CHORD"));
        }
        if (withBars)
            text += kBarEnd;
    }
    return text;
}

QString THar_Generator::groupsText() const
{
    // Bar ends are written here unconditionally, but there is no opening bar sign.
    QString text;
    for (int b = 0; b < progression.barCount(); ++b) {
        for (const THar_ChordSlot *slot : *progression.bar(b))
            text += kChordSeparator + QString::number(slot->group);
        text += kBarEnd;
    }
    return text;
}

QString THar_Generator::voiceLeadingCountsText() const
{
    QString text;
    for (int b = 0; b < progression.barCount(); ++b) {
        // Shows how many voice leadings each slot holds, 0 for a slot with none.
        for (const THar_ChordSlot *slot : *progression.bar(b))
            text += kChordSeparator + QString::number(slot->voiceLeading.count());
        text += kBarEnd;
    }
    return text;
}

QString THar_Generator::activeGroupsText() const
{
    QString text;
    for (bool active : activeGroups)
        text += active ? QStringLiteral(" On ") : QStringLiteral(" Off ");
    return text;
}

QString THar_Generator::sequencePositionsText() const
{
    QString text;
    for (THar_Position p = progression.firstPosition(); !p.isNone();
         p = progression.nextPosition(p)) {
        const THar_ChordSlot *slot = progression.slotAt(p);
        if (slot->cadence)
            text += QStringLiteral("Cad: ");
        // A chord that no sequence placed shows sequence 0.
        text += QStringLiteral("B%1C%2-%3  ")
                    .arg(p.bar)
                    .arg(p.chord)
                    .arg(slot->sequence ? slot->sequence->seqNum : 0);
    }
    return text;
}

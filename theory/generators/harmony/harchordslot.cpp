/*
 * Reads and writes the four voices of one chord slot and turns the slot into labels and playable
 * notes. Degree and pitch are separate: setVoiceDegree writes the degree and leaves the pitch
 * alone, and voiceNote needs both before it gives a note its pitch. Judging the voices against the
 * slots before is handed to THar_VoicingRules. A slot may have no chord, and both label methods
 * allow for that.
 */
#include "theory/generators/harmony/harchordslot.h"

#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/harvoicerules.h"
#include "theory/generators/harmony/harvoicingrules.h"
#include "theory/key.h"

namespace {

const char *const kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
constexpr int kNumeralCount = 7;
constexpr int kInversionCount = 4;

// Upper and lower figures by inversion: triads, then seventh chords.
const char *const kTriadFigures[kInversionCount][2] = {{"", ""}, {"6", "3"}, {"6", "4"}, {"", ""}};
const char *const kSeventhFigures[kInversionCount][2] = {
    {"7", ""}, {"6", "5"}, {"4", "3"}, {"4", "2"}};
// Letters that stand for the inversion when romanLabel is asked for no figures; root position has
// none.
const char *const kInversionLetters[kInversionCount] = {"", "b", "c", "d"};

constexpr int kUnsetDegree = -1;

} // namespace

int THar_ChordSlot::voiceHolding(const TScaDeg &degree) const
{
    for (int v = 0; v < VoiceCount; ++v) {
        if (voices[size_t(v)].equals(&degree))
            return v;
    }
    return -1;
}

void THar_ChordSlot::setVoiceDegree(int voice, const TScaDeg &degree, bool fixed,
                                    const THar_VoiceRules &rules)
{
    // The check only logs: an invalid degree is still stored below, and voiceNote tests validity
    // again before using it.
    if (!degree.isValid()) {
        rules.logLine(QStringLiteral("Your scale degree %1 accidental %2 is invalid!")
                          .arg(degree.scaleDegree)
                          .arg(degree.accidental));
    }
    THar_VoiceDegree &target = voices[size_t(voice)];
    target.scaleDegree = degree.scaleDegree;
    target.accidental = degree.accidental;
    target.fixed = fixed;
}

void THar_ChordSlot::clearVoices()
{
    // The fixed marks stay as they were. A bass pitch of 0 also makes sounds() false, so a cleared
    // slot counts as silent.
    for (THar_VoiceDegree &voice : voices) {
        voice.midi = 0;
        voice.scaleDegree = kUnsetDegree;
        voice.accidental = 0;
    }
}

int THar_ChordSlot::checkRules(const THar_NearSlots &previous, const THar_VoiceRules &rules,
                               int tonality) const
{
    return THar_VoicingRules(*this, previous, rules, tonality).firstBroken();
}

QString THar_ChordSlot::voicingText(const TKey &key) const
{
    QString text;
    for (const THar_VoiceDegree &voice : voices) {
        text += QStringLiteral("%1(%2)  ")
                    .arg(noteNameText(key.noteName(voice), false))
                    .arg(voice.midi);
    }
    return text;
}

TMidiPlayNote THar_ChordSlot::voiceNote(int voice, const TKey &key) const
{
    TMidiPlayNote note(duration);
    const THar_VoiceDegree &degree = voices[size_t(voice)];
    // A rest, a voice without pitch or an invalid degree leaves the note with its duration alone.
    if (!duration.rest && degree.midi > 0 && degree.isValid())
        note.setPitch(key.pitchOfDegree(degree.midi, degree));
    return note;
}

QString THar_ChordSlot::label(const THar_LabelOptions &options, int tonality,
                              bool withSequence) const
{
    QString text;
    // The first slot of sequence 12 with four chords gets "Seq:12(4)  " before its chord label, or
    // "Cad:12(4)  " in a cadence. Later slots of the sequence get no prefix.
    if (withSequence && firstInSequence && sequence) {
        text = cadence ? QStringLiteral("Cad:") : QStringLiteral("Seq:");
        text += QStringLiteral("%1(%2)  ").arg(sequence->seqNum).arg(sequence->chords.count());
    }
    text += chord ? chord->label(false, options, tonality) : QStringLiteral("NC");
    return text;
}

QString THar_ChordSlot::romanLabel(bool figured) const
{
    QString numeral;
    QString upper;
    QString lower;
    if (chord) {
        // A degree outside 1 to 7 leaves the numeral empty; this test also guards the table index
        // below.
        const int degree = chord->bass.scaleDegree;
        if (degree >= 1 && degree <= kNumeralCount)
            numeral = QLatin1String(kNumerals[degree - 1]);
        const int inversion = chord->inversion;
        if (inversion >= 0 && inversion < kInversionCount) {
            // Bass degree 2 in first inversion with a seventh gives "II|6|5" with figures and
            // "II|7b|" with letters.
            if (figured) {
                const auto &figures = chord->seventh ? kSeventhFigures : kTriadFigures;
                upper = QLatin1String(figures[inversion][0]);
                lower = QLatin1String(figures[inversion][1]);
            } else {
                upper = QLatin1String(kInversionLetters[inversion]);
            }
        }
        // The figure tables already show the seventh, so the 7 is added only to the letters.
        if (!figured && chord->seventh)
            upper.prepend(QLatin1Char('7'));
    }
    // Both bars are written even when parts are empty, so a slot without a chord gives "||" and
    // the text keeps its three fields.
    return numeral + QLatin1Char('|') + upper + QLatin1Char('|') + lower;
}

/*
 * Writes a notation score as a partwise MusicXML document, streaming it from top to bottom in one
 * pass. The part list comes first, then the parts, and within a part the measures in order; a
 * measure sends out its changed attributes, then perhaps a tempo, then its voices one after
 * another with a backup between them. Durations are in score ticks, which the first measure
 * declares as its divisions. Two things carry over between calls: the score pointer, held for the
 * length of one write, and the open ties by voice, which live for one part. Ids and event lengths
 * come from shared helpers, so the places that must agree on them do.
 */
#include "notation/io/musicxmlwriter.h"

#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "theory/catalogues/instrument.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/instrumentkeyrange.h"
#include "theory/catalogues/instrumentlist.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"

namespace {

const QString xwDoctype = QStringLiteral(
    "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 2.0 Partwise//EN\" "
    "\"http://www.musicxml.org/dtds/partwise.dtd\">");
// The stemDirection value written as "up"; any other value is written as "down".
constexpr int xwStemUp = 2;
// Note names run in groups of five to a letter, in the order of xwLetters, with the natural in the
// middle at offset 2. Name 18 is 18 / 5 = 3, the letter F, and 18 % 5 - 2 = 1, so F sharp; name 15
// gives F with -2, a double flat.
constexpr int xwNoteNameSpan = 5;
constexpr int xwNaturalOffset = 2;
constexpr int xwCompoundTempoFactor = 3;
const QString xwLetters = QStringLiteral("CDEFGAB");

// Turns a duration code into the MusicXML type name. The codes are the divisor of a whole note
// except 5, which is the breve. A code outside the list, 0 and -1 among them, gives a null string.
QString xwTypeName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("whole");
    case 2: return QStringLiteral("half");
    case 4: return QStringLiteral("quarter");
    case 5: return QStringLiteral("breve");
    case 8: return QStringLiteral("eighth");
    case 16: return QStringLiteral("16th");
    case 32: return QStringLiteral("32nd");
    default: return QString();
    }
}

// The ratio counts only when both its sides and the base value are set. The test also keeps the
// division by tupletLeft in the length calculations from dividing by zero.
bool xwIsTupletEvent(const TNotationEvent &event)
{
    return event.tupletLeft != 0 && event.tupletRight != 0 && event.tupletBase != -1;
}

// Length in ticks with dots and tuplet ratio applied. It serves both the written durations and the
// sum that becomes a backup, so the two must keep using the same rounding.
int xwEventLength(const TNotationEvent &event)
{
    int length =
        durationLength(event.duration, event.dotCount, Music::NotationTicksPerWhole).length;
    // Multiplying before dividing loses less to integer division: 60 ticks in a 7:4 tuplet give 60
    // * 4 / 7 = 34, while dividing first would give 32.
    if (xwIsTupletEvent(event))
        length = length * event.tupletRight / event.tupletLeft;
    return length;
}

// Ids count from one, so part 0 is "P1" with instrument "P1-I1". The part list and the part bodies
// both build them here, which is what makes the references match.
QString xwPartId(int i) { return QStringLiteral("P%1").arg(i + 1); }
QString xwInstrumentId(int i) { return QStringLiteral("P%1-I1").arg(i + 1); }

// Names the beam at one level from its style on the left and right side of the stem. The order of
// the tests matters: a broken beam on either side is a hook and is settled first, and "continue"
// must come before "begin" and "end", which each look at one side alone. Full on the right with
// nothing on the left is "begin". No beam on either side gives a null string, which the caller
// skips.
QString xwBeamText(int left, int right)
{
    if (right == TNotationEvent::BrokenBeam)
        return QStringLiteral("forward hook");
    if (left == TNotationEvent::BrokenBeam)
        return QStringLiteral("backward hook");
    if (left == TNotationEvent::FullBeam && right == TNotationEvent::FullBeam)
        return QStringLiteral("continue");
    if (right == TNotationEvent::FullBeam)
        return QStringLiteral("begin");
    if (left == TNotationEvent::FullBeam)
        return QStringLiteral("end");
    return QString();
}

// Every minor form of the score's key is the minor mode.
QString xwModeName(TTonalityClass::Type tonality)
{
    switch (tonality) {
    case TTonalityClass::tonHarmonicMinor:
    case TTonalityClass::tonMelodicMinor:
    case TTonalityClass::tonMinorPentatonic: return QStringLiteral("minor");
    // Tonalities outside the three above are all written as major.
    default: return QStringLiteral("major");
    }
}

// One number for octave and spelling, used to match tied notes. The 35 note names stay below 100,
// so octaves cannot overlap. Spelling counts: in octave 4, C sharp is 403 and D flat is 406, so a
// tie from one is not closed by the other.
int xwPitchKey(const TNotationNote &note) { return note.octave * 100 + note.noteName; }

} // namespace

// The target must not be null; it is borrowed for this call and the pointer is dropped at the end.
// The other methods read m_score, so they work only while this one runs. The part list has to
// precede the parts that refer to it, and a score without parts leaves the root element empty.
void TMusicXmlWriter::write(TNotationScore *target)
{
    m_score = target;
    writeStartDocument(xwDoctype, true);
    writeStartElement(QStringLiteral("score-partwise"));
    writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    if (m_score->partCount() > 0) {
        writeStartElement(QStringLiteral("part-list"));
        for (int i = 0; i < m_score->partCount(); ++i)
            writeScorePart(i);
        writeEndElement(true);
        for (int i = 0; i < m_score->partCount(); ++i)
            writePart(i);
    }
    writeEndElement(true);
    writeEndDocument();
    m_score = nullptr;
}

void TMusicXmlWriter::writeScorePart(int i)
{
    const TNotationPart *part = m_score->part(i);
    writeStartElement(QStringLiteral("score-part"));
    writeAttribute(QStringLiteral("id"), xwPartId(i));
    writeTextElement(QStringLiteral("part-name"), part->partName);
    // May be null, which leaves out the midi-instrument below and removes one source for the
    // instrument name.
    const TMidiInstrument *midi = findMidiInstrument(midiInstruments(), part->playProgram);
    // The name comes from the instrument catalogue if the number is found there, else from the
    // MIDI program, else it is "unknown".
    if (part->instrumentNumber > 0 || part->playProgram > 0) {
        QString name;
        TInstrumentList found;
        instrumentData().instrumentsByNumbers(found, {part->instrumentNumber});
        if (!found.isEmpty())
            name = found.first()->partName(instrumentData().keyRange(part->instrumentKeyRange));
        else if (midi)
            name = midi->name;
        else
            name = QStringLiteral("unknown");
        writeStartElement(QStringLiteral("score-instrument"));
        writeAttribute(QStringLiteral("id"), xwInstrumentId(i));
        writeTextElement(QStringLiteral("instrument-name"), name);
        writeEndElement(true);
    }
    if (midi) {
        writeStartElement(QStringLiteral("midi-instrument"));
        writeAttribute(QStringLiteral("id"), xwInstrumentId(i));
        writeIntTextElement(QStringLiteral("midi-channel"), part->playChannel, 0);
        writeTextElement(QStringLiteral("midi-program"), QString::number(part->playProgram));
        writeEndElement(true);
    }
    writeEndElement(true);
}

// Ties are cleared here and not per measure, so a tie can cross a barline but cannot run from the
// end of one part into the next, where voice numbers start again at 1.
void TMusicXmlWriter::writePart(int i)
{
    const TNotationPart *part = m_score->part(i);
    m_openTies.clear();
    writeStartElement(QStringLiteral("part"));
    writeAttribute(QStringLiteral("id"), xwPartId(i));
    for (int m = 0; m < part->measureCount(); ++m)
        writeMeasure(i, m, *part->measureAt(m), m > 0 ? part->measureAt(m - 1) : nullptr);
    writeEndElement(true);
}

// Writes one measure as a difference from the one before it; previous is null for the first
// measure of a part, which therefore states key, time and clef in full.
void TMusicXmlWriter::writeMeasure(int partIndex, int m, const TNotationMeasure &measure,
                                   const TNotationMeasure *previous)
{
    writeStartElement(QStringLiteral("measure"));
    writeAttribute(QStringLiteral("number"), QString::number(m + 1));

    const bool first = !previous;
    // Testing first before the comparisons keeps the null previous from being read.
    const bool keyChanged = first || previous->keyCount != measure.keyCount
        || previous->keyType != measure.keyType;
    const bool timeChanged = first || previous->timeSigType != measure.timeSigType;
    const bool clefChanged = first || previous->clefType != measure.clefType
        || previous->clefShift != measure.clefShift;
    // Staff lines are not compared with the previous measure, so a staff with other than five
    // lines brings an attributes element into each of its measures.
    if (keyChanged || timeChanged || clefChanged || measure.staffLines != 5) {
        // The children below follow the order the MusicXML DTD fixes for attributes: divisions,
        // key, time, staves, clef, staff-details. A new one has to go in at its place.
        writeStartElement(QStringLiteral("attributes"));
        // The unit of every duration in the part. It is declared once, and later measures rely on
        // it.
        if (first)
            writeTextElement(QStringLiteral("divisions"),
                             QString::number(Music::NotationTicksPerQuarter));
        if (keyChanged) {
            // MusicXML counts flats as negative fifths: three flats are written as -3, three
            // sharps as 3. A free key signature is written as 0 whatever its count.
            const bool flats = measure.keyType == TNotationKeySig::Flats;
            const int count = measure.keyType == TNotationKeySig::Free ? 0 : measure.keyCount;
            writeStartElement(QStringLiteral("key"));
            writeTextElement(QStringLiteral("fifths"), QString::number(flats ? -count : count));
            // The mode belongs to the score as a whole, so a change of key signature within a part
            // repeats the same mode.
            writeTextElement(QStringLiteral("mode"), xwModeName(m_score->keyTonality));
            writeEndElement(true);
        }
        if (timeChanged) {
            // Common and cut time are the time element's symbol attribute.
            writeStartElement(QStringLiteral("time"));
            if (measure.timeSigType == TTimeSigClass::tsC)
                writeAttribute(QStringLiteral("symbol"), QStringLiteral("common"));
            else if (measure.timeSigType == TTimeSigClass::tsCC)
                writeAttribute(QStringLiteral("symbol"), QStringLiteral("cut"));
            writeIntTextElement(QStringLiteral("beats"), beatCount(measure.timeSigType), 0);
            writeIntTextElement(QStringLiteral("beat-type"), beatType(measure.timeSigType), 0);
            writeEndElement(true);
        }
        if (first)
            writeTextElement(QStringLiteral("staves"), QStringLiteral("1"));
        if (clefChanged) {
            QString sign = QStringLiteral("G");
            QString line = QStringLiteral("2");
            switch (measure.clefType) {
            case TClefTypeClass::ctBass: sign = QStringLiteral("F"); line = QStringLiteral("4"); break;
            case TClefTypeClass::ctAlto: sign = QStringLiteral("C"); line = QStringLiteral("3"); break;
            case TClefTypeClass::ctTenor: sign = QStringLiteral("C"); line = QStringLiteral("4"); break;
            case TClefTypeClass::ctPercussion:
                sign = QStringLiteral("percussion");
                break;
            default: break;
            }
            writeStartElement(QStringLiteral("clef"));
            writeAttribute(QStringLiteral("number"), QStringLiteral("1"));
            writeTextElement(QStringLiteral("sign"), sign);
            writeTextElement(QStringLiteral("line"), line);
            // The pitches are those the clef makes of their places, as the
            // score holds them, so a reader needs the clef's octaves.
            if (measure.clefShift != 0 && measure.clefType != TClefTypeClass::ctPercussion)
                writeIntTextElement(QStringLiteral("clef-octave-change"), measure.clefShift, 0);
            writeEndElement(true);
        }
        if (measure.staffLines != 5) {
            writeStartElement(QStringLiteral("staff-details"));
            writeTextElement(QStringLiteral("staff-lines"), QStringLiteral("1"));
            writeEndElement(true);
        }
        writeEndElement(true);
    }

    const int tempo = m_score->playTempo;
    // The tempo is written once, in the first measure of the first part, and left out when it is
    // unset or the score's default.
    if (first && partIndex == 0 && tempo != 0 && tempo != TNotationScore::defaultTempo) {
        const int timeSig = m_score->barCount() > 0 ? m_score->barAt(0)->timeSigOr(TTimeSigClass::ts44)
                                                    : m_score->defaultTimeSignature;
        const int beats = beatCount(timeSig);
        const bool compound = beats == 6 || beats == 9 || beats == 12;
        // The metronome mark is in quarters, so the tempo is converted from beats. A compound beat
        // is three of the beat type: 6/8 at 60 gives 60 * 3 * 4 / 8 = 90, while 2/2 at 60 gives 60
        // * 4 / 2 = 120. Integer division drops a half, so 6/8 at 61 gives 91.
        const int perMinute = (compound ? tempo * xwCompoundTempoFactor : tempo) * 4 / beatType(timeSig);
        writeStartElement(QStringLiteral("direction"));
        writeStartElement(QStringLiteral("direction-type"));
        writeStartElement(QStringLiteral("metronome"));
        writeTextElement(QStringLiteral("beat-unit"), QStringLiteral("quarter"));
        writeTextElement(QStringLiteral("per-minute"), QString::number(perMinute));
        writeEndElement(true);
        writeEndElement(true);
        writeEndElement(true);
    }

    int previousTotal = 0;
    for (int v = 0; v < measure.voiceCount(); ++v) {
        // A MusicXML measure has one running time position, so a later voice must first go back by
        // the length of the voice before it. After four quarters of 240 ticks that is a backup of
        // 960.
        if (v > 0 && previousTotal > 0) {
            writeStartElement(QStringLiteral("backup"));
            writeTextElement(QStringLiteral("duration"), QString::number(previousTotal));
            writeEndElement(true);
        }
        // Starting again from zero for each voice matters when a voice is empty: the position is
        // then already at the start of the measure, and the next voice needs no backup.
        previousTotal = 0;
        const TNotationVoice *voice = measure.voiceAt(v);
        for (int e = 0; e < voice->eventCount(); ++e) {
            writeEvent(partIndex, measure, *voice->event(e), v + 1);
            previousTotal += xwEventLength(*voice->event(e));
        }
    }
    writeEndElement(true);
}

// States the ratio as tupletLeft notes in the time of tupletRight, so a triplet is 3 and 2,
// counted in the tuplet's base value.
void TMusicXmlWriter::writeTimeModification(const TNotationEvent &event)
{
    writeStartElement(QStringLiteral("time-modification"));
    writeTextElement(QStringLiteral("actual-notes"), QString::number(event.tupletLeft));
    writeTextElement(QStringLiteral("normal-notes"), QString::number(event.tupletRight));
    writeTextElement(QStringLiteral("normal-type"), xwTypeName(event.tupletBase));
    writeEndElement(true);
}

// Writes one event in one of three forms: a rest, a gap of forward elements when it has no notes,
// or a note element for each note of a chord. It must be called in playing order within a voice,
// because a tie's end is found from what the previous event left open.
void TMusicXmlWriter::writeEvent(int partIndex, const TNotationMeasure &measure,
                                 const TNotationEvent &event, int voiceNumber)
{
    const QString voiceText = QString::number(voiceNumber);
    const int length = xwEventLength(event);
    const bool tuplet = event.tupletLeft != 0;
    // A reference, so clearing or assigning it below changes what the voice's next event sees,
    // also in the next measure.
    QSet<int> &openTies = m_openTies[voiceNumber];
    if (event.rest) {
        openTies.clear();
        writeStartElement(QStringLiteral("note"));
        writeEmptyElement(QStringLiteral("rest"));
        if (event.duration != 0)
            writeTextElement(QStringLiteral("duration"), QString::number(length));
        writeTextElement(QStringLiteral("voice"), voiceText);
        writeTextElement(QStringLiteral("type"), xwTypeName(event.duration));
        for (int d = 0; d < event.dotCount; ++d)
            writeEmptyElement(QStringLiteral("dot"));
        // A rest of a tuplet has the tuplet's length, which the reader
        // takes only with the tuplet's ratio.
        if (tuplet)
            writeTimeModification(event);
        writeTextElement(QStringLiteral("staff"), QStringLiteral("1"));
        writeEndElement(true);
        return;
    }
    // An event that is neither a rest nor has notes just takes up time. It ends open ties like a
    // rest, even when it has no duration and nothing is written.
    if (event.noteCount() == 0) {
        openTies.clear();
        if (event.duration <= 0)
            return;
        // A forward element has no dots, so the plain value and each dot become forwards of their
        // own, each half the one before. A double-dotted quarter of 240 ticks gives 240, 120 and
        // 60, together 420.
        int part = durationLength(event.duration, 0, Music::NotationTicksPerWhole).length;
        if (xwIsTupletEvent(event))
            part = part * event.tupletRight / event.tupletLeft;
        for (int d = 0; d <= event.dotCount; ++d) {
            writeStartElement(QStringLiteral("forward"));
            writeTextElement(QStringLiteral("duration"), QString::number(part));
            writeTextElement(QStringLiteral("voice"), voiceText);
            writeTextElement(QStringLiteral("staff"), QStringLiteral("1"));
            writeEndElement(true);
            part /= 2;
        }
        return;
    }

    const bool percussion = measure.clefType == TClefTypeClass::ctPercussion;
    // Gathered apart from openTies, which must stay as the previous event left it until the whole
    // chord is written. Adding to it in the loop would make a second note of the same pitch look
    // like the end of a tie begun in this chord.
    QSet<int> tiedOut;
    // No more notes than a chord the reader takes.
    for (int n = 0; n < qMin(event.noteCount(), notationMaxEventNotes); ++n) {
        const TNotationNote *note = event.note(n);
        // The name must lie within 0 to 34, or the index falls outside the seven letters.
        const QString step = QString(xwLetters.at(note->noteName / xwNoteNameSpan));
        const int alter = note->noteName % xwNoteNameSpan - xwNaturalOffset;
        const bool tieStart = note->tieState != TNotationNote::NotTied;
        // The score marks a tie at the note it starts from, so its end is worked out: the voice's
        // previous event tied the same pitch. A note in the middle of a chain gets both stop and
        // start.
        const bool tieStop = openTies.contains(xwPitchKey(*note));
        if (tieStart)
            tiedOut.insert(xwPitchKey(*note));

        // The order of the children is fixed by the DTD, from chord and pitch through duration,
        // tie, voice and type to staff, beam and notations.
        writeStartElement(QStringLiteral("note"));
        // Marks the second and later notes as sounding with the first. Each repeats the full
        // duration, yet time moves on once, which is why writeMeasure adds the event's length a
        // single time.
        if (n > 0)
            writeEmptyElement(QStringLiteral("chord"));
        if (percussion) {
            writeStartElement(QStringLiteral("unpitched"));
            writeTextElement(QStringLiteral("display-step"), step);
            // The score's octave numbers are one above MusicXML's, here and for pitched notes:
            // octave 5 is written as 4, the octave starting at middle C.
            writeTextElement(QStringLiteral("display-octave"), QString::number(note->octave - 1));
        } else {
            writeStartElement(QStringLiteral("pitch"));
            writeTextElement(QStringLiteral("step"), step);
            writeIntTextElement(QStringLiteral("alter"), alter, 0);
            writeTextElement(QStringLiteral("octave"), QString::number(note->octave - 1));
        }
        writeEndElement(true);
        writeTextElement(QStringLiteral("duration"), QString::number(length));
        // Other programs keep a tie only when both ends and the tied
        // notation are written.
        if (tieStop) {
            writeEmptyElement(QStringLiteral("tie"));
            writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
        }
        if (tieStart) {
            writeEmptyElement(QStringLiteral("tie"));
            writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
        }
        if (percussion) {
            // An unpitched note has a display position but no pitch, so it names the part's
            // instrument by the same id the part list uses.
            writeEmptyElement(QStringLiteral("instrument"));
            writeAttribute(QStringLiteral("id"), xwInstrumentId(partIndex));
        }
        writeTextElement(QStringLiteral("voice"), voiceText);
        writeTextElement(QStringLiteral("type"), xwTypeName(event.duration));
        for (int d = 0; d < event.dotCount; ++d)
            writeEmptyElement(QStringLiteral("dot"));
        if (tuplet)
            writeTimeModification(event);
        writeTextElement(QStringLiteral("stem"), event.stemDirection == xwStemUp
                                                     ? QStringLiteral("up")
                                                     : QStringLiteral("down"));
        writeTextElement(QStringLiteral("staff"), QStringLiteral("1"));
        // Beam levels are numbered from one in MusicXML, and a level without a beam on either side
        // is left out.
        for (int level = 0; level < TNotationEvent::beamLevels; ++level) {
            const QString text = xwBeamText(event.beams[TNotationEvent::LeftSide][level].style,
                                          event.beams[TNotationEvent::RightSide][level].style);
            if (text.isEmpty())
                continue;
            writeStartElement(QStringLiteral("beam"));
            writeAttribute(QStringLiteral("number"), QString::number(level + 1));
            writeCharacters(text);
            writeEndElement(true);
        }
        // The visible tuplet mark belongs to the first and last event. Those in between carry just
        // the ratio in time-modification.
        const bool tupletMark = tuplet
            && (event.tupletPosition == TDuration::Start || event.tupletPosition == TDuration::End);
        // Opened only when at least one mark follows, so no empty notations element is written.
        if (tupletMark || tieStart || tieStop) {
            writeStartElement(QStringLiteral("notations"));
            if (tieStop) {
                writeEmptyElement(QStringLiteral("tied"));
                writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
            }
            if (tieStart) {
                writeEmptyElement(QStringLiteral("tied"));
                writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
            }
            if (tupletMark) {
                writeEmptyElement(QStringLiteral("tuplet"));
                writeAttribute(QStringLiteral("type"), event.tupletPosition == TDuration::Start
                                                           ? QStringLiteral("start")
                                                           : QStringLiteral("stop"));
                if (event.tupletMarkKind == TNotationEvent::Bracket)
                    writeAttribute(QStringLiteral("bracket"), QStringLiteral("yes"));
                // The mark goes on the stem side of the note.
                writeAttribute(QStringLiteral("placement"), event.stemDirection == xwStemUp
                                                                ? QStringLiteral("above")
                                                                : QStringLiteral("below"));
            }
            writeEndElement(true);
        }
        writeEndElement(true);
    }
    // Replacing the set, not adding to it, limits a tie to the very next event of the voice. If a
    // tied C is followed by a D, no stop is written and the C is forgotten, so a later C is not
    // taken for the tie's end.
    openTies = tiedOut;
}

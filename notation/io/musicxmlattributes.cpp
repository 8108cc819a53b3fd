/*
 * Reads the attributes of a MusicXML measure, and the metronome marks of its directions, into the
 * score. Position and scale are shared through the reader: barIndex names the bar, firstStaffPart
 * and staffCount the run of score parts that are the staves of the current part, and the divisions
 * give the length of a whole note. The order of elements matters: divisions must come before time,
 * staves before numbered staff elements, and key before transpose. The methods check for a stream
 * error before they change the score, and each one consumes its element, so the calling loop goes
 * on with the next sibling.
 */
#include "notation/io/musicxmlattributes.h"

#include "notation/io/musicxmlreader.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"

namespace {

// With at most 16000 divisions and 100 beats, the bar length product in readTime peaks at 100 *
// 64000 = 6400000, well inside an int.
constexpr int xrMaxDivisions = 16000;
constexpr int xrMaxStaves = 10;
constexpr int xrMaxPerMinute = 300;
constexpr int xrMaxTimeBeats = 100;
constexpr int xrCompoundTempoFactor = 3;

// The tonality of a key's mode: major or minor by the mode's third; no
// tonality for "none" and for text that names no mode.
int xrTonalityOfMode(const QString &mode)
{
    // The lookup is exact, so "Major" with a capital gives no tonality.
    static const QHash<QString, int> tonalities = {
        {QStringLiteral("major"), TTonalityClass::tonMajor},
        {QStringLiteral("ionian"), TTonalityClass::tonMajor},
        {QStringLiteral("lydian"), TTonalityClass::tonMajor},
        {QStringLiteral("mixolydian"), TTonalityClass::tonMajor},
        {QStringLiteral("minor"), TTonalityClass::tonMinor},
        {QStringLiteral("aeolian"), TTonalityClass::tonMinor},
        {QStringLiteral("dorian"), TTonalityClass::tonMinor},
        {QStringLiteral("phrygian"), TTonalityClass::tonMinor},
        {QStringLiteral("locrian"), TTonalityClass::tonMinor}};
    return tonalities.value(mode, TTonalityClass::tonNone);
}

// Goes by the beats alone, so 6/4 counts as compound like 6/8, while 3/8 does not.
bool xrIsCompoundBeats(int beats) { return beats == 6 || beats == 9 || beats == 12; }

} // namespace

TMusicXmlAttributes::TMusicXmlAttributes(TMusicXmlReader &reader, TXmlStreamReader &xml)
    : m_reader(reader),
      m_xml(xml)
{
}

void TMusicXmlAttributes::readAttributes()
{
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("divisions")) {
            m_reader.divisions = m_xml.elementInt(1, xrMaxDivisions);
            // Divisions count per quarter note, so 24 gives a whole note of 96. maxDuration starts
            // as one whole note, and a following time element replaces it.
            m_reader.wholeDivisions = 4 * m_reader.divisions;
            m_reader.maxDuration = m_reader.wholeDivisions;
        } else if (name == QLatin1String("key")) {
            readKey();
        } else if (name == QLatin1String("time")) {
            readTime();
        } else if (name == QLatin1String("staves")) {
            readStaves();
        } else if (name == QLatin1String("clef")) {
            readClef();
        } else if (name == QLatin1String("staff-details")) {
            readStaffDetails();
        } else if (name == QLatin1String("transpose")) {
            readTranspose();
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

// The staff of the current element, counted from 1; an element without a number means the first
// staff. Call it before reading any child, because the stream then shows the child's attributes
// instead.
int TMusicXmlAttributes::staffNumber()
{
    if (!m_xml.stream.attributes().hasAttribute(QStringLiteral("number")))
        return 1;
    return m_xml.intAttribute(QStringLiteral("number"), 1, m_reader.staffCount,
                              QStringLiteral("staff number"));
}

void TMusicXmlAttributes::readKey()
{
    int fifths = 0;
    int mode = 0;
    QString modeText;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("fifths")) {
            fifths = m_xml.elementInt(-7, 7);
        } else if (name == QLatin1String("mode")) {
            modeText = m_xml.readElementText();
            mode = xrTonalityOfMode(modeText);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (m_xml.hasError())
        return;
    if (!modeText.isEmpty() && modeText != QLatin1String("major")
        && modeText != QLatin1String("minor")) {
        // The model's keys are major or minor: a mode keeps its signature
        // and takes the tonality of its third.
        const QString warning = mode == TTonalityClass::tonMinor
            ? tr("Mode '%1' is read as minor with the key signature of %2 fifths.")
            : tr("Mode '%1' is read as major with the key signature of %2 fifths.");
        // The same key usually comes again in other parts and bars, so an equal warning is listed
        // once.
        if (!m_reader.warnings.contains(warning.arg(modeText).arg(fifths)))
            m_reader.warnings << warning.arg(modeText).arg(fifths);
    }
    // Zero fifths counts as a sharp key with no accidentals; -3 becomes three flats.
    TKeySignature signature(qAbs(fifths), fifths >= 0);
    if (m_reader.targetKey.keyTonality != TTonalityClass::tonNone) {
        // A file without a mode leaves 0 here and takes the target's tonality; a stated mode has
        // to agree with it.
        if (mode != 0 && mode != m_reader.targetKey.keyTonality) {
            const QString expected =
                TTonalityData::tonalityItem(m_reader.targetKey.keyTonality).displayName();
            m_xml.raiseError(tr("Mismatching transposition tonality expected %1, got %2.")
                                 .arg(expected, modeText));
            return;
        }
        // The written key borrows the target's tonality so that the two tonics can be compared.
        // The interval is worked out afresh for each key element, so a piece that changes key is
        // moved by a different interval after the change.
        const TKey written(m_reader.targetKey.keyTonality, signature);
        const TNoteName from = written.tonicNoteName();
        const TNoteName to = m_reader.targetKey.tonicNoteName();
        if (from == to) {
            m_reader.keyInterval = TIntervalNameClass::intUnison;
            m_reader.keyDirection = TDirectionClass::dirUp;
        } else {
            // Starting in octave 4 when the written tonic is the higher name keeps the measured
            // interval rising: G to C is taken as G4 to C5, a fourth.
            const int fromOctave = from < to ? 5 : 4;
            TIntervalNameClass::Type interval = intervalBetweenNotes(from, to, fromOctave, 5);
            m_reader.keyDirection = TDirectionClass::dirUp;
            // Anything wider than a fifth is turned round so that the music moves the shorter way:
            // C to A, a major sixth up, becomes a minor third down.
            if (interval > TIntervalNameClass::intPer5 && interval != TIntervalNameClass::intNone) {
                interval = intervalInversion(interval);
                m_reader.keyDirection = TDirectionClass::dirDown;
            }
            m_reader.keyInterval = interval;
        }
        // From here on the target's signature is stored, whatever the file wrote.
        signature = m_reader.targetKey.keySignature;
    }
    for (int p = m_reader.firstStaffPart; p < m_reader.firstStaffPart + m_reader.staffCount; ++p)
        m_reader.score->part(p)->setMeasureKeySignature(signature, m_reader.barIndex);
    m_reader.score->setKeySignature(signature);
    m_reader.score->keyTonality = TTonalityClass::Type(mode);
}

void TMusicXmlAttributes::readTime()
{
    int beats = 0;
    int beatType = 0;
    // The symbol is an attribute of time; a time-symbol child came from
    // files written before.
    QString symbol = m_xml.attributeText(QStringLiteral("symbol"));
    // Other values of the attribute are dropped, so the beats decide. A time-symbol child is not
    // filtered this way, and an unknown text there raises an error below.
    if (symbol != QLatin1String("common") && symbol != QLatin1String("cut"))
        symbol.clear();
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("beats"))
            beats = m_xml.elementInt(1, xrMaxTimeBeats);
        else if (name == QLatin1String("beat-type"))
            beatType = m_xml.elementInt(2, 16);
        else if (name == QLatin1String("time-symbol"))
            symbol = m_xml.readElementText();
        else
            m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        return;
    int type = TTimeSigClass::tsNone;
    if (symbol == QLatin1String("common") || symbol == QLatin1String("cut")) {
        type = symbol == QLatin1String("common") ? TTimeSigClass::tsC : TTimeSigClass::tsCC;
        // Common time is 4/4 and cut time 2/2, both one whole note long, so beats and beat-type
        // are not consulted.
        m_reader.maxDuration = m_reader.wholeDivisions;
    } else if (symbol.isEmpty() || symbol == QLatin1String("normal")) {
        type = TTimeSigData::timeSigFromBeats(beats, beatType);
        if (type == TTimeSigClass::tsNone) {
            m_xml.raiseError(tr("Unexpected beats '%1' and beat-type %2 combination.")
                                 .arg(beats)
                                 .arg(beatType));
            return;
        }
        // With 24 divisions per quarter, 3/4 gives 3 * 96 / 4 = 72. Multiplying first avoids
        // losing a fraction of the whole note.
        m_reader.maxDuration = beats * m_reader.wholeDivisions / beatType;
    } else {
        m_xml.raiseError(tr("Unexpected time-symbol '%1'.").arg(symbol));
        return;
    }
    TNotationBar *bar = m_reader.score->barAt(m_reader.barIndex);
    // Only the score's first part sets the bar's own signature; the staves of later parts are
    // compared with it below and so rely on the first part having been read before them.
    if (m_reader.firstStaffPart == 0) {
        bar->timeSig = type;
        // The comparison needs the signature in force before this bar, so it must run before
        // defaultTimeSignature is overwritten. The first bar has no previous one to differ from.
        if (m_reader.barIndex > 0 && type != m_reader.score->defaultTimeSignature)
            bar->timeSigCopyPrev = false;
        m_reader.score->defaultTimeSignature = type;
    }
    for (int p = m_reader.firstStaffPart; p < m_reader.firstStaffPart + m_reader.staffCount; ++p) {
        TNotationMeasure *measure = m_reader.score->part(p)->measureAt(m_reader.barIndex);
        measure->timeSigType = type;
        // A measure follows its bar only while both have the same signature; a part with a
        // different one keeps its own.
        measure->timeSigCopyBar = type == bar->timeSig;
    }
}

void TMusicXmlAttributes::readStaves()
{
    const int staves = m_xml.elementInt(1, xrMaxStaves);
    if (m_xml.hasError())
        return;
    // Tests the part count as it will be once this part's staves are replaced by the new number: 3
    // parts with 1 current staff and 2 wanted give 4.
    if (m_reader.score->partCount() - m_reader.staffCount + staves > notationMaxParts) {
        m_xml.raiseError(tr("More than %1 parts in the score.").arg(notationMaxParts));
        return;
    }
    // Staves are only added; a number at or below the current count changes nothing. Each copy
    // goes directly behind the last staff, which keeps staff n at firstStaffPart + n - 1, the
    // index used by clef, staff-details and transpose.
    while (m_reader.staffCount < staves) {
        const int last = m_reader.firstStaffPart + m_reader.staffCount - 1;
        TNotationPart *copy = m_reader.score->part(last)->clone(true, false, true);
        m_reader.score->parts().insert(last + 1, copy);
        ++m_reader.staffCount;
    }
}

void TMusicXmlAttributes::readClef()
{
    const int staff = staffNumber();
    if (m_xml.hasError())
        return;
    QString sign;
    int line = 0;
    int octaveChange = 0;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("sign"))
            sign = m_xml.readElementText();
        else if (name == QLatin1String("line"))
            line = m_xml.elementInt(1, 5);
        else if (name == QLatin1String("clef-octave-change"))
            octaveChange = m_xml.elementInt(-3, 3);
        else
            m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        return;
    TClefTypeClass::Type clef = TClefTypeClass::ctNone;
    // A missing line stays 0 and matches none of the pairs, so it ends in the error below.
    if (sign == QLatin1String("G") && line == 2) {
        clef = TClefTypeClass::ctTreble;
    } else if (sign == QLatin1String("F") && line == 4) {
        clef = TClefTypeClass::ctBass;
    } else if (sign == QLatin1String("C") && line == 3) {
        clef = TClefTypeClass::ctAlto;
    } else if (sign == QLatin1String("C") && line == 4) {
        clef = TClefTypeClass::ctTenor;
    } else if (sign == QLatin1String("percussion") && line == 2) {
        clef = TClefTypeClass::ctPercussion;
        // A percussion clef has no pitch to shift, so an octave change in the file is ignored.
        octaveChange = 0;
    } else {
        m_xml.raiseError(tr("Unexpected sign '%1' and line %2 combination.").arg(sign).arg(line));
        return;
    }
    m_reader.score->part(m_reader.firstStaffPart + staff - 1)
        ->setClef(clef, octaveChange, m_reader.barIndex);
}

void TMusicXmlAttributes::readStaffDetails()
{
    const int staff = staffNumber();
    if (m_xml.hasError())
        return;
    int lines = 0;
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("staff-lines"))
            lines = m_xml.elementInt(1, 5);
        else
            m_xml.skipCurrentElement();
    }
    // Without a staff-lines child there is nothing to store, and the staff keeps its lines.
    if (m_xml.hasError() || lines == 0)
        return;
    // The range given above also lets 2 to 4 through, but the score takes just one or five lines.
    if (lines != 1 && lines != 5) {
        m_xml.raiseError(tr("Unexpected staff-lines %1.").arg(lines));
        return;
    }
    m_reader.score->part(m_reader.firstStaffPart + staff - 1)
        ->setStaffLines(lines, m_reader.barIndex);
}

void TMusicXmlAttributes::readTranspose()
{
    // Both are taken before the loop, while the stream still stands on transpose itself. Whether a
    // number was given decides if one staff or all of them change.
    const bool numbered = m_xml.stream.attributes().hasAttribute(QStringLiteral("number"));
    const int staff = staffNumber();
    if (m_xml.hasError())
        return;
    int diatonic = 0;
    int chromatic = 0;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("diatonic"))
            diatonic = m_xml.elementInt(-7, 7);
        else if (name == QLatin1String("chromatic"))
            chromatic = m_xml.elementInt(-12, 12);
        else if (name == QLatin1String("octave-change"))
            m_xml.elementInt(-5, 5);
        else
            m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        return;
    // The direction is held apart from the interval, so a downward step is turned positive:
    // diatonic -1 with chromatic -2 becomes a step of 1 with 2 semitones, a major second down.
    const int sign = diatonic < 0 ? -1 : 1;
    const TIntervalNameClass::Type interval =
        intervalOfNumberAndSemitones(qAbs(diatonic), sign * chromatic);
    if (interval == TIntervalNameClass::intNone) {
        m_xml.raiseError(tr("Unexpected transpose diatonic %1 and chromatic %2 combination.")
                             .arg(diatonic)
                             .arg(chromatic));
        return;
    }
    // Written pitch to sounding pitch.
    m_reader.staffInterval = interval;
    m_reader.staffDirection = diatonic < 0 ? TDirectionClass::dirDown : TDirectionClass::dirUp;
    // Without a number the first staff's key stands for all staves.
    const int keyPart = m_reader.firstStaffPart + (numbered ? staff - 1 : 0);
    // Major serves for any key here, because only the signature is used and a relative minor moves
    // by the same interval. Two sharps taken down a major second go from D to C, so no accidentals
    // remain. This replaces the signature readKey stored for the bar.
    const TKey written(TTonalityClass::tonMajor, m_reader.score->part(keyPart)->keySignature());
    const TKeySignature sounding =
        written
            .transposed(m_reader.staffInterval, m_reader.staffDirection, TTonalityClass::tonMajor)
            .keySignature;
    if (numbered) {
        m_reader.score->part(keyPart)->setMeasureKeySignature(sounding, m_reader.barIndex);
        return;
    }
    for (int p = m_reader.firstStaffPart; p < m_reader.firstStaffPart + m_reader.staffCount; ++p)
        m_reader.score->part(p)->setMeasureKeySignature(sounding, m_reader.barIndex);
}

void TMusicXmlAttributes::readDirection()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() != QLatin1String("direction-type")) {
            m_xml.skipCurrentElement();
            continue;
        }
        while (m_xml.readNextStartElement()) {
            if (m_xml.stream.name() == QLatin1String("metronome"))
                readMetronome();
            else
                m_xml.skipCurrentElement();
        }
    }
}

// Converts a metronome mark to the score's single play tempo, so a later mark overwrites an
// earlier one.
void TMusicXmlAttributes::readMetronome()
{
    QString unit;
    int unitDots = 0;
    int perMinute = 0;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("beat-unit")) {
            unit = m_xml.readElementText();
        } else if (name == QLatin1String("beat-unit-dot")) {
            ++unitDots;
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("per-minute")) {
            perMinute = m_xml.elementInt(1, xrMaxPerMinute);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (m_xml.hasError())
        return;
    // Per minute in the beat unit, given as beats of the first bar's time
    // signature, compound beats being dotted: the inverse of the writer.
    const int unitCode = TMusicXmlReader::codeOfTypeName(unit);
    // Extra dots are cut to the number durationLength is asked to handle; an unknown or missing
    // beat unit counts as a plain quarter.
    const int dots = qMin(unitDots, TMusicXmlReader::maxDots);
    const int unitTicks = unitCode > 0
        ? durationLength(unitCode, dots, Music::NotationTicksPerWhole).length
        : Music::NotationTicksPerQuarter;
    const TNotationScore &score = *m_reader.score;
    // The tempo is tied to the first bar's signature even when the mark stands in a later bar; the
    // default signature is used while the score has no bars.
    const int timeSig = score.barCount() > 0 ? score.barAt(0)->timeSigOr(TTimeSigClass::ts44)
                                             : score.defaultTimeSignature;
    const int beats = beatCount(timeSig);
    // Goes to quarters per minute first, then to beats. A dotted quarter at 80 in 6/8 gives 120
    // quarters, 240 eighths and, after the division by 3, 80 beats. The leading cast keeps every
    // step in floating point, so only the final qRound rounds.
    double tempo = double(perMinute) * unitTicks / Music::NotationTicksPerQuarter
        * beatType(timeSig) / Music::QuarterNote;
    if (xrIsCompoundBeats(beats))
        tempo /= xrCompoundTempoFactor;
    m_reader.score->playTempo = qRound(tempo);
}

/*
 * Reads a partwise MusicXML stream into a score in one pass, then evens out the bars. The part
 * list comes first and fills the id maps for parts and instruments that later parts and notes are
 * looked up in. Within a measure, a running position in divisions, a map of voices and the voice
 * written last carry state from one note, backup or forward to the next, so elements must be
 * handled in document order. A note's children are first gathered into one record and turned into
 * an event once the whole element is known. A problem is raised on the XML reader, whose error
 * state the methods test before they go on and whose text is the result of the read.
 */
#include "notation/io/musicxmlreader.h"

#include "notation/geometry/staffarithmetic.h"
#include "notation/io/musicxmlattributes.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaypart.h"
#include "theory/pitch.h"
#include "theory/timesigdata.h"

#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

const QString xrPartwiseRoot = QStringLiteral("score-partwise");
const QString xrPublicId20 = QStringLiteral("-//Recordare//DTD MusicXML 2.0 Partwise//EN");
const QString xrPublicId30 = QStringLiteral("-//Recordare//DTD MusicXML 3.0 Partwise//EN");

// Bounds the bars a single measure element can ask for, since readMeasure inserts bars until the
// numbered one exists.
constexpr int xrMaxMeasureNumber = 1000;
// Also sets the spacing of the keys in xrVoiceKey, so that voice numbers of neighbouring staves
// cannot meet.
constexpr int xrMaxVoiceNumber = 10;
// Beams of the 256th note; the model draws three levels and beams by itself.
constexpr int xrMaxBeamLevel = 8;
// Values of an event's stemDirection. For a rest with a display step they tell on which side of
// the middle line it lies.
constexpr int xrStemEither = 0;
constexpr int xrStemDown = 1;
constexpr int xrStemUp = 2;
// Note names are laid out in groups of five for each letter, from double flat to double sharp;
// xrNaturalOffset shifts an alter of -2..2 to 0..4 within its group.
constexpr int xrNoteNameSpan = 5;
constexpr int xrNaturalOffset = 2;

// MIDI numbers of the middle staff line by clef.
int xrMiddleLineMidi(TClefTypeClass::Type clef)
{
    // These are compared with a rest's display pitch in addNote, so both must count MIDI numbers
    // the same way: the treble clef's middle line, B4, is 71. A clef not listed is treated like
    // the alto clef.
    switch (clef) {
    case TClefTypeClass::ctTreble: return 71;
    case TClefTypeClass::ctBass: return 50;
    case TClefTypeClass::ctAlto: return 60;
    case TClefTypeClass::ctTenor: return 57;
    case TClefTypeClass::ctPercussion: return 81;
    default: return 60;
    }
}

// Letters C D E F G A B as 0..6; -1 for anything else.
int xrLetterIndex(const QString &step)
{
    static const QString stepLetters = QStringLiteral("CDEFGAB");
    // The size test also guards the at(0) below against an empty step, which is what a pitch
    // without a step element hands in. Lower-case letters are not found.
    if (step.size() != 1)
        return -1;
    return stepLetters.indexOf(step.at(0));
}

// Gives the note name for a letter and an alter, or nnNone when either is out of range, which
// callers report as an error. D sharp is letter 1 and alter 1, so 1 * 5 + 1 + 2 = 8.
TNoteName xrNoteNameOf(const QString &step, int alter)
{
    const int letter = xrLetterIndex(step);
    if (letter < 0 || alter < -xrNaturalOffset || alter > xrNaturalOffset)
        return TNoteNameClass::nnNone;
    return TNoteName(letter * xrNoteNameSpan + alter + xrNaturalOffset);
}

// Channels for parts without a MIDI channel of their own: 1 to 16 without
// the drum channel, repeated when a score has more parts.
int xrChannelForPartNumber(int partNumber)
{
    constexpr int channels = 15;
    // Counts through 15 slots, then steps over the drum channel. With that at 10, part 9 gets 9,
    // part 10 gets 11, part 15 gets 16 and part 16 starts again at 1.
    const int channel = (partNumber - 1) % channels + 1;
    return channel >= TMidiPlayPart::PercussionChannel ? channel + 1 : channel;
}

} // namespace

// Maps a type name to the model's duration code, -1 when the name is unknown. From the whole note
// down, the code is the number the whole note is divided by; the breve, being longer, has the
// separate code 5 and must be tested for before any division by the code.
int TMusicXmlReader::codeOfTypeName(const QString &type)
{
    static const QHash<QString, int> codes = {
        {QStringLiteral("breve"), 5}, {QStringLiteral("whole"), 1}, {QStringLiteral("half"), 2},
        {QStringLiteral("quarter"), 4}, {QStringLiteral("eighth"), 8}, {QStringLiteral("16th"), 16},
        {QStringLiteral("32nd"), 32}};
    return codes.value(type, -1);
}

// What the children of one note element said, with defaults for those that were absent. It is
// filled by the readNote helpers and used by addNote, which decides what the combination means.
struct TMusicXmlReader::NoteValues
{
    bool visible = true;
    bool chord = false;
    bool grace = false;
    bool rest = false;
    TNoteName noteName = TNoteNameClass::nnNone;
    // In MusicXML's octave count, one below the model's. It stays -1 when no octave was read,
    // which addNote takes as a missing pitch.
    int octave = -1;
    // MIDI number of the rest's display pitch; 0 means the rest has no placement of its own.
    int restPosition = 0;
    int duration = 0;
    int dots = 0;
    QString instrumentId;
    int voice = 1;
    int staff = 1;
    QString type;
    int stem = xrStemEither;
    int accidental = 0;
    int actualNotes = 0;
    int normalNotes = 0;
    // Three states: -1 without a time-modification, 0 with one that names no normal-type, else a
    // duration code. For 0, addNote puts in the note's own code.
    int normalType = -1;
    // None stays for a note inside a tuplet that neither starts nor ends it; addNote turns it into
    // Middle when the note has a time-modification.
    int tupletPosition = TDuration::None;
    bool tied = false;
};

TMusicXmlReader::TMusicXmlReader(QIODevice *device)
    : m_xml(device)
{
    // The DOCTYPE names a DTD on the web; it is never fetched, and Qt's
    // limit on entity expansion stays in force.
    m_xml.stream.setEntityResolver(nullptr);
}

// Loads the device's document into target, which is reset first, and returns the reader's error
// text. Padding and the score's own final step run only while no error is set, so after a failure
// target may hold a partly read score.
QString TMusicXmlReader::read(TNotationScore *target)
{
    version = QStringLiteral("1.0");
    score = target;
    score->reset();
    score->justified = TNotationJustification::Multi;

    QString publicId;
    if (m_xml.readToRootElement(xrPartwiseRoot, publicId)
        && m_xml.stream.name() == xrPartwiseRoot) {
        // The public id is only a first answer: a version attribute on the root element overrides
        // it in readScorePartwise, and with neither the version stays 1.0.
        if (publicId == xrPublicId20)
            version = QStringLiteral("2.0");
        else if (publicId == xrPublicId30)
            version = QStringLiteral("3.0");
        readScorePartwise();
    } else if (!m_xml.hasError()) {
        m_xml.raiseError(tr("Missing top-level element 'score-partwise'."));
    }
    if (!m_xml.hasError())
        finishScore();
    // A refused file is never padded out: its parts and bars may be what
    // was refused.
    if (!m_xml.hasError()) {
        // The score can still refuse what was read. Its message is raised on the XML reader so
        // that all failures leave through the same error text.
        const QString error = score->finishLoad();
        if (!error.isEmpty())
            m_xml.raiseError(error);
    }
    // The score belongs to the caller; the pointer is held only for the length of this call.
    score = nullptr;
    return m_xml.errorText();
}

void TMusicXmlReader::readScorePartwise()
{
    const QString declared = m_xml.attributeText(QStringLiteral("version"));
    if (!declared.isEmpty())
        version = declared;
    // The part-list has to come before the parts, because readPart takes a part from partsById and
    // refuses an id that is not there yet.
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("part-list"))
            readPartList();
        else if (name == QLatin1String("part"))
            readPart();
        else if (name == QLatin1String("work"))
            readWork();
        else if (name == QLatin1String("identification"))
            readIdentification();
        else
            m_xml.skipCurrentElement();
    }
}

void TMusicXmlReader::readWork()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("work-title"))
            m_xml.readElementText();
        else
            m_xml.skipCurrentElement();
    }
}

void TMusicXmlReader::readIdentification()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("creator")) {
            m_xml.attributeText(QStringLiteral("type"));
            m_xml.readElementText();
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

void TMusicXmlReader::readPartList()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("score-part"))
            readScorePart();
        else
            m_xml.skipCurrentElement();
    }
}

// Makes one score part for a score-part element and registers it under its id. The id and the part
// limit are checked before the part is added, so a refused element adds nothing to the score.
void TMusicXmlReader::readScorePart()
{
    const QString id = m_xml.attributeText(QStringLiteral("id"));
    if (id.isEmpty()) {
        m_xml.raiseError(tr("Missing score-part id."));
        return;
    }
    if (partsById.contains(id)) {
        m_xml.raiseError(tr("Duplicate score-part id '%1'.").arg(id));
        return;
    }
    if (score->partCount() >= notationMaxParts) {
        m_xml.raiseError(tr("More than %1 parts in the score.").arg(notationMaxParts));
        return;
    }
    TNotationPart *part = score->addPart(-1);
    // Taken after addPart, so the count is the new part's number from 1. This channel is a default
    // that the catalogue or a midi-instrument below may replace.
    part->playChannel = xrChannelForPartNumber(score->partCount());
    partsById.insert(id, part);

    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("part-name")) {
            part->partName = m_xml.readElementText();
            // A name that only repeats the id tells a reader nothing and is dropped; it is then
            // not looked up in the catalogue either.
            if (part->partName == id)
                part->partName.clear();
            if (!part->partName.isEmpty())
                applyCatalogueInstrument(part, part->partName);
        } else if (name == QLatin1String("part-name-display")) {
            while (m_xml.readNextStartElement()) {
                if (m_xml.stream.name() != QLatin1String("display-text")) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                const QString text = m_xml.readElementText();
                // A display text takes the place of the part-name, and the catalogue is asked
                // again only when the text differs from the name already used.
                if (text != part->partName) {
                    part->partName = text;
                    applyCatalogueInstrument(part, text);
                }
            }
        } else if (name == QLatin1String("score-instrument")) {
            readScoreInstrument(part);
        } else if (name == QLatin1String("midi-instrument")) {
            readMidiInstrument(part);
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

// Sets the part's instrument, and its sound where the catalogue has one, from a name. An unknown
// name leaves the part as it was, so a later name can still supply the instrument.
void TMusicXmlReader::applyCatalogueInstrument(TNotationPart *part, const QString &name)
{
    int instrument = 0;
    int keyRange = 0;
    int channel = 0;
    int program = 0;
    if (!instrumentData().instrumentForName(name, instrument, keyRange, channel, program))
        return;
    part->instrumentNumber = instrument;
    part->instrumentKeyRange = keyRange;
    // A drum instrument moves the part to the drum channel and takes its program even when that is
    // 0. Another instrument keeps the channel the part already has, so parts stay on separate
    // channels, and a program of 0 leaves the part's program alone.
    if (channel == TMidiPlayPart::PercussionChannel) {
        part->playChannel = channel;
        part->playProgram = program;
    } else if (program > 0) {
        if (part->playChannel == 0)
            part->playChannel = 1;
        part->playProgram = program;
    }
}

namespace {

// Cuts every trailing parenthesised group: "Flute (1) (solo)" is "Flute".
QString xrCleanInstrumentName(const QString &text)
{
    QString name = text.trimmed();
    // Both brackets must be present: lastIndexOf then finds one and the name gets shorter on each
    // turn, which ends the loop. "Horn)" has no opening bracket and stays whole.
    while (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('('))) {
        name.truncate(name.lastIndexOf(QLatin1Char('(')));
        name = name.trimmed();
    }
    return name;
}

} // namespace

// Records an instrument's name under its id. The id is unique over the whole score, not within the
// part, since notes refer to it by id alone.
void TMusicXmlReader::readScoreInstrument(TNotationPart *part)
{
    const QString id = m_xml.attributeText(QStringLiteral("id"));
    if (id.isEmpty()) {
        m_xml.raiseError(tr("Missing score-instrument id."));
        return;
    }
    // value() gives a default record for a new id. The score-instrument and midi-instrument
    // elements share one record, each with its own flag, so they may come in either order and only
    // a repeat of the same kind is a duplicate.
    TMusicXmlInstrument record = instruments.value(id);
    if (record.hasScoreInstrument) {
        m_xml.raiseError(tr("Duplicate score-instrument id '%1'.").arg(id));
        return;
    }
    record.id = id;
    record.hasScoreInstrument = true;
    instruments.insert(id, record);
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("instrument-name"))
            record.name = xrCleanInstrumentName(m_xml.readElementText());
        else
            m_xml.skipCurrentElement();
    }
    // The instrument's name is second choice: it is tried only when the part's own names have not
    // already found a catalogue entry.
    if (!record.name.isEmpty() && part->instrumentNumber <= 0)
        applyCatalogueInstrument(part, record.name);
    // record is a copy, so what the loop read into it reaches the map only by this second insert.
    // The same holds for readMidiInstrument.
    instruments.insert(id, record);
}

// Adds the MIDI sound to the instrument's record and sets the part's playback from it. When a part
// has several midi-instruments, the last complete one decides the part's channel.
void TMusicXmlReader::readMidiInstrument(TNotationPart *part)
{
    const QString id = m_xml.attributeText(QStringLiteral("id"));
    if (id.isEmpty()) {
        m_xml.raiseError(tr("Missing midi-instrument id."));
        return;
    }
    TMusicXmlInstrument record = instruments.value(id);
    if (record.hasMidiInstrument) {
        m_xml.raiseError(tr("Duplicate midi-instrument id '%1'.").arg(id));
        return;
    }
    record.id = id;
    record.hasMidiInstrument = true;
    instruments.insert(id, record);
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("midi-channel"))
            record.midiChannel = m_xml.elementInt(1, 16);
        else if (name == QLatin1String("midi-program"))
            record.midiProgram = m_xml.elementInt(1, 128);
        else if (name == QLatin1String("midi-unpitched"))
            record.midiUnpitched = m_xml.elementInt(1, 128);
        else
            m_xml.skipCurrentElement();
    }
    // A channel without a program or an unpitched number is not enough to change the part's
    // playback; the channel chosen in readScorePart or by the catalogue then stays.
    if (record.midiChannel > 0 && (record.midiProgram > 0 || record.midiUnpitched > 0)) {
        part->playChannel = record.midiChannel;
        if (record.midiChannel == TMidiPlayPart::PercussionChannel && record.midiUnpitched > 0) {
            part->playProgram = 0;
            // The unpitched number is the MIDI key of the drum sound.
            int octave = 0;
            // The drum sound is kept as a note name and octave, which addNote gives to each note
            // that names this instrument, in place of the pitch written for it.
            record.unpitchedNoteName = noteNameFromMidi(record.midiUnpitched, true, octave);
            record.unpitchedOctave = octave;
        } else if (record.midiProgram > 0) {
            part->playProgram = record.midiProgram;
        }
    }
    instruments.insert(id, record);
}

// Reads the measures of a part announced in the part list. Its staves are consecutive score parts
// starting at firstStaffPart, so staff n is found at firstStaffPart + n - 1 throughout the reader.
void TMusicXmlReader::readPart()
{
    const QString id = m_xml.attributeText(QStringLiteral("id"));
    if (id.isEmpty()) {
        m_xml.raiseError(tr("Missing part id."));
        return;
    }
    TNotationPart *part = partsById.value(id);
    if (!part) {
        m_xml.raiseError(tr("Unknown part id '%1'.").arg(id));
        return;
    }
    partId = id;
    // The map holds part pointers, not indexes, and the index is looked up when the part's content
    // begins.
    firstStaffPart = score->parts().indexOf(part);
    staffCount = 1;
    // -1 marks that no measure has been seen; the first one sets the number that bar 0 stands for.
    firstMeasureNumber = -1;
    // The staff transposition belongs to one part, so it must not carry over from the part read
    // before.
    staffInterval = TIntervalNameClass::intUnison;
    staffDirection = TDirectionClass::dirStationary;
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("measure"))
            readMeasure();
        else
            m_xml.skipCurrentElement();
    }
    if (staffCount == 2)
        score->part(firstStaffPart)->hasBrace = true;
}

// Finds or makes the bar for a measure element, clears the per-measure state and hands the
// children on. The bar comes from the measure's number, not from its place in the file.
void TMusicXmlReader::readMeasure()
{
    const int number = m_xml.intAttribute(QStringLiteral("number"), 0, xrMaxMeasureNumber);
    if (m_xml.hasError())
        return;
    if (firstMeasureNumber < 0)
        firstMeasureNumber = number;
    // A part starting at measure 0 with a pickup and one starting at 1 both begin in bar 0; in the
    // second, measure 5 goes to bar 4. A number that is skipped leaves a bar without content in
    // between.
    barIndex = number - firstMeasureNumber;
    if (barIndex < 0) {
        const QString name = score->part(firstStaffPart)->partName;
        m_xml.raiseError(tr("Measure %1 of part '%2' is numbered below the part's first measure %3.")
                             .arg(number)
                             .arg(name.isEmpty() ? partId : name)
                             .arg(firstMeasureNumber));
        return;
    }
    // Every part will get a measure for every bar: checked before any is made.
    if (qint64(qMax(barIndex + 1, score->barCount())) * score->partCount() > notationMaxMeasures) {
        m_xml.raiseError(tr("More than %1 measures in the score: %2 parts, measure %3.")
                             .arg(notationMaxMeasures)
                             .arg(score->partCount())
                             .arg(number));
        return;
    }
    // Bars are made before measures, since the measures below copy their time signature from the
    // bar.
    while (score->barCount() <= barIndex)
        score->insertBar(-1);
    const TNotationBar *bar = score->barAt(barIndex);
    for (int p = firstStaffPart; p < firstStaffPart + staffCount; ++p) {
        TNotationPart *part = score->part(p);
        while (part->measureCount() <= barIndex)
            part->insertMeasure(-1);
        part->measureAt(barIndex)->copyTimeSignature(*bar);
        // The part's key follows the last key element read; the first
        // measure keeps the key it started with, so that a key first given
        // in a later measure starts there.
        if (barIndex == 0)
            part->measureAt(0)->keyCopyPrev = false;
    }
    // Position and voices count from the bar line, so all of this starts afresh for each measure.
    // Were lastEvent kept, a chord note at the start of a measure would join the last note of the
    // measure before.
    position = 0;
    voices.clear();
    crossHomes.clear();
    flowHome = nullptr;
    flowHomeStaff = 0;
    flowOpen = false;
    lastStaff = 0;
    lastVoice = 0;
    pendingBackup = 0;
    lastEvent = nullptr;

    while (m_xml.readNextStartElement()) {
        // The attributes helper is made anew for each element and keeps nothing itself; it works
        // on this reader. What it changes, such as the divisions, holds for the elements that
        // follow, not for those already read.
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("note"))
            readNote();
        else if (name == QLatin1String("attributes"))
            TMusicXmlAttributes(*this, m_xml).readAttributes();
        else if (name == QLatin1String("direction"))
            TMusicXmlAttributes(*this, m_xml).readDirection();
        else if (name == QLatin1String("backup"))
            readBackup();
        else if (name == QLatin1String("forward"))
            readForward();
        else
            m_xml.skipCurrentElement();
    }
}

namespace {

// The plain values, from the breve down to the thirty-second, that add up
// to length, where whole is a whole note's length; longest first, empty
// when they cannot.
QList<int> xrPlainCodes(qint64 length, qint64 whole)
{
    // Taking the longest value first is enough because each value is half the one before. With
    // whole at 128, a length of 112 gives 64 + 32 + 16, the codes 2, 4 and 8.
    QList<int> codes;
    for (const int code : {int(Music::Breve), int(Music::WholeNote), int(Music::HalfNote),
                           int(Music::QuarterNote), int(Music::EighthNote),
                           int(Music::SixteenthNote), int(Music::ThirtySecondNote)}) {
        // whole must be at least 32, or the thirty-second would be 0 long and the loop below would
        // not end; a multiple of 32 keeps the values exact.
        const qint64 value = code == Music::Breve ? 2 * whole : whole / code;
        while (length >= value) {
            codes << code;
            length -= value;
        }
    }
    // A length of 0 also gives an empty list, so a caller for which 0 is valid must test for it
    // before it reads empty as failure.
    return length == 0 ? codes : QList<int>();
}

// The rests that make up ticks; empty when plain values cannot.
QList<int> xrRestCodes(int ticks)
{
    return xrPlainCodes(ticks, Music::NotationTicksPerWhole);
}

// Appends rests that take the voice from its end to length; false when
// plain values cannot reach it.
bool xrPadVoice(TNotationVoice *voice, int length)
{
    // A voice that already reaches length has a gap of 0 or less, gets no codes and counts as
    // padded. The check comes before the first rest is added, so a voice that cannot be padded is
    // left unchanged.
    const int gap = length - voice->computeOffsets();
    const QList<int> codes = xrRestCodes(gap);
    if (gap > 0 && codes.isEmpty())
        return false;
    for (const int code : codes) {
        auto *rest = new TNotationEvent;
        rest->duration = code;
        rest->rest = true;
        rest->stemDirection = voice->stemDirection;
        voice->addEvent(rest);
    }
    // Run again so that the offsets take in the rests just appended.
    voice->computeOffsets();
    return true;
}

// The end of the measure's longest voice in ticks, 0 when it has no voices or only empty ones.
int xrMeasureEnd(TNotationMeasure *measure)
{
    int length = 0;
    for (int v = 0; v < measure->voiceCount(); ++v)
        length = qMax(length, measure->voiceAt(v)->computeOffsets());
    return length;
}

} // namespace

// Works through the finished bars once all parts are in, because a bar's real length shows only
// when its measures are compared. It empties measures that hold just a bar rest, refuses overfull
// bars, marks short ones as irregular and pads parts that end early.
void TMusicXmlReader::finishScore()
{
    for (int b = 0; b < score->barCount(); ++b) {
        TNotationBar *bar = score->barAt(b);
        QList<TNotationMeasure *> measures;
        for (int p = 0; p < score->partCount(); ++p) {
            // Parts may have different numbers of measures; one that ends early just has no entry
            // here, which partsWithout below takes into account.
            if (b < score->part(p)->measureCount())
                measures << score->part(p)->measureAt(b);
        }
        const int nominal = barTicks(bar->timeSigOr(TTimeSigClass::ts44));
        int longest = 0;
        int firstLength = 0;
        bool differ = false;
        for (TNotationMeasure *measure : qAsConst(measures)) {
            bool restsOnly = true;
            for (int v = 0; v < measure->voiceCount() && restsOnly; ++v) {
                const TNotationVoice *voice = measure->voiceAt(v);
                // A voice of spacers does not count as rests, because a spacer's rest flag is
                // false; such a measure keeps its voices.
                restsOnly = voice->eventCount() == 0
                    || (voice->eventCount() == 1 && voice->event(0)->rest);
            }
            // Rests that fill the bar are the bar rest of an empty measure;
            // a shorter one, as in a pickup, stays the rest it was written.
            const int end = restsOnly ? xrMeasureEnd(measure) : 0;
            // This must come before the overfull check. A whole rest in a 3/4 bar is stored as a
            // whole note's length, longer than the bar, and would be refused there if it were not
            // cleared first. A lone quarter rest in a 4/4 pickup is shorter than the bar and
            // stays.
            if (restsOnly && (end == 0 || end >= nominal))
                measure->clearVoices();
            for (int v = 0; v < measure->voiceCount(); ++v)
                measure->voiceAt(v)->renumberTuplets();
            const int length = xrMeasureEnd(measure);
            // A measure without content takes no part in the comparison, so an empty part beside a
            // full one does not make the bar's lengths differ.
            if (length <= 0)
                continue;
            if (firstLength == 0)
                firstLength = length;
            else if (length != firstLength)
                differ = true;
            longest = qMax(longest, length);
        }
        // An overfull bar cannot be written back as MusicXML a reader takes:
        // its backups would reach further back than a bar.
        if (longest > nominal) {
            m_xml.raiseError(tr("Bar %1 holds more than its time signature allows.").arg(b + 1));
            return;
        }
        // A part with nothing in the first bar gets rests of its length
        // when the score is finished, which plain values must make up.
        const bool partsWithout = std::any_of(measures.cbegin(), measures.cend(),
                                              [](const TNotationMeasure *measure) {
                                                  return measure->voiceCount() == 0;
                                              })
            || measures.size() < score->partCount();
        if (b == 0 && longest > 0 && longest < nominal && partsWithout
            && xrRestCodes(longest).isEmpty()) {
            m_xml.raiseError(tr("Bar %1 is of a length no rest can fill.").arg(b + 1));
            return;
        }
        // A bar that is short in every part, such as a pickup, becomes an irregular bar instead of
        // being filled up. One quarter in 4/4 gives the bar a quarter's length. Measures with a
        // time signature of their own are left out.
        if (longest > 0 && longest < nominal) {
            bar->irregularLength = longest;
            for (TNotationMeasure *measure : qAsConst(measures)) {
                if (measure->timeSigCopyBar)
                    measure->irregularLength = longest;
            }
        }
        // Every voice in the bar is taken to the longest measure's end, so with three quarters in
        // one part and four in another the first gets one quarter rest. A measure without voices
        // gets nothing here.
        if (differ) {
            for (TNotationMeasure *measure : qAsConst(measures)) {
                for (int v = 0; v < measure->voiceCount(); ++v) {
                    if (!xrPadVoice(measure->voiceAt(v), longest)) {
                        m_xml.raiseError(
                            tr("The parts of bar %1 differ in length by a value no rest can fill.")
                                .arg(b + 1));
                        return;
                    }
                }
            }
        }
    }
}

// ---- Notes, backup and forward ----

void TMusicXmlReader::readNote()
{
    // Children are only gathered here, since their meaning depends on one another: a duration can
    // be judged only with the dots, type and tuplet that come after it.
    NoteValues values;
    values.visible = m_xml.attributeText(QStringLiteral("print-object")) != QLatin1String("no");
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("chord")) {
            values.chord = true;
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("pitch")) {
            readNotePitch(values, false);
        } else if (name == QLatin1String("unpitched")) {
            readNotePitch(values, true);
        } else if (name == QLatin1String("rest")) {
            readNoteRest(values);
        } else if (name == QLatin1String("duration")) {
            // 0 is let through at this point, as the element does not yet show whether the note
            // needs a length; addNote asks for at least 1 where it does.
            values.duration = m_xml.elementInt(0, maxDuration);
        } else if (name == QLatin1String("dot")) {
            ++values.dots;
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("instrument")) {
            values.instrumentId = m_xml.attributeText(QStringLiteral("id"));
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("voice")) {
            values.voice = m_xml.elementInt(1, xrMaxVoiceNumber);
        } else if (name == QLatin1String("type")) {
            values.type = m_xml.readElementText();
        } else if (name == QLatin1String("time-modification")) {
            readTimeModification(values);
        } else if (name == QLatin1String("stem")) {
            const QString stem = m_xml.readElementText();
            if (stem == QLatin1String("down"))
                values.stem = xrStemDown;
            else if (stem == QLatin1String("up"))
                values.stem = xrStemUp;
            else
                m_xml.raiseError(tr("Unexpected stem '%1'.").arg(stem));
        } else if (name == QLatin1String("accidental")) {
            readNoteAccidental(values);
        } else if (name == QLatin1String("staff")) {
            // staffCount is the number of staves known so far, so a note cannot name a staff that
            // has no score part yet.
            values.staff = m_xml.elementInt(1, staffCount);
        } else if (name == QLatin1String("beam")) {
            readNoteBeam();
        } else if (name == QLatin1String("tie")) {
            // Only the start is kept, on the note the tie leaves from; a tie of type stop sets
            // nothing.
            if (m_xml.attributeText(QStringLiteral("type")) == QLatin1String("start"))
                values.tied = true;
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("grace")) {
            values.grace = true;
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("notations")) {
            readNotations(values);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (!m_xml.hasError())
        addNote(values);
}

// Reads the pitch, or for an unpitched note the place it is shown at, which has no alter. A
// missing step is refused here, a missing octave in addNote.
void TMusicXmlReader::readNotePitch(NoteValues &values, bool unpitched)
{
    const QString stepName = unpitched ? QStringLiteral("display-step") : QStringLiteral("step");
    const QString octaveName = unpitched ? QStringLiteral("display-octave") : QStringLiteral("octave");
    QString step;
    int alter = 0;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == stepName)
            step = m_xml.readElementText();
        else if (!unpitched && name == QLatin1String("alter"))
            alter = m_xml.elementInt(-2, 2);
        else if (name == octaveName)
            values.octave = m_xml.elementInt(0, 9);
        else
            m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        return;
    values.noteName = xrNoteNameOf(step, alter);
    if (values.noteName == TNoteNameClass::nnNone)
        m_xml.raiseError(tr("Unexpected step '%1' and alter %2.").arg(step).arg(alter));
}

void TMusicXmlReader::readNoteRest(NoteValues &values)
{
    values.rest = true;
    QString step;
    int octave = 0;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("display-step"))
            step = m_xml.readElementText();
        else if (name == QLatin1String("display-octave"))
            octave = m_xml.elementInt(0, 9);
        else
            m_xml.skipCurrentElement();
    }
    // Without a display-step the rest has no placement and a display-octave alone is ignored. The
    // step stays null only when the element was absent.
    if (m_xml.hasError() || step.isNull())
        return;
    const TNoteName name = xrNoteNameOf(step, 0);
    if (name == TNoteNameClass::nnNone) {
        m_xml.raiseError(tr("Unexpected display-step '%1'.").arg(step));
        return;
    }
    // The model's octaves are one above MusicXML's, hence the 1 added here as in addNote.
    values.restPosition = noteMidiNumber(name, octave + 1);
}

void TMusicXmlReader::readTimeModification(NoteValues &values)
{
    // Marks that the element was there. It stays 0 when no normal-type follows, which is allowed.
    values.normalType = 0;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("actual-notes")) {
            values.actualNotes = m_xml.elementInt(2, 10);
        } else if (name == QLatin1String("normal-notes")) {
            values.normalNotes = m_xml.elementInt(2, 10);
        } else if (name == QLatin1String("normal-type")) {
            const QString text = m_xml.readElementText();
            const int code = text.isEmpty() ? 0 : codeOfTypeName(text);
            if (code < 0)
                m_xml.raiseError(tr("Unexpected normal-type '%1'.").arg(text));
            values.normalType = qMax(code, 0);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (m_xml.hasError())
        return;
    // Both numbers are needed, as addNote divides by the second, and equal ones would scale
    // nothing.
    if (values.actualNotes == 0 || values.normalNotes == 0)
        m_xml.raiseError(tr("Actual-notes %1 or normal-notes %2 missing.")
                             .arg(values.actualNotes)
                             .arg(values.normalNotes));
    else if (values.actualNotes == values.normalNotes)
        m_xml.raiseError(tr("Actual-notes %1 is the same as normal-notes %2.")
                             .arg(values.actualNotes)
                             .arg(values.normalNotes));
}

// Accepts an accidental only when it agrees with the pitch, so the pitch element must already have
// been read into values.
void TMusicXmlReader::readNoteAccidental(NoteValues &values)
{
    static const QHash<QString, int> codes = {
        {QStringLiteral("double-sharp"), 5}, {QStringLiteral("sharp-sharp"), 5},
        {QStringLiteral("sharp"), 4}, {QStringLiteral("natural"), 3}, {QStringLiteral("flat"), 2},
        {QStringLiteral("double-flat"), 1}, {QStringLiteral("flat-flat"), 1}};
    const QString text = m_xml.readElementText();
    if (m_xml.hasError())
        return;
    const int code = codes.value(text, 0);
    if (code == 0) {
        m_xml.raiseError(tr("Unexpected accidental '%1'.").arg(text));
        return;
    }
    // The remainder undoes xrNoteNameOf: F sharp is 3 * 5 + 1 + 2 = 18, and 18 % 5 + 1 = 4, the
    // code of a sharp. A natural sign on it would be 3 and is refused.
    if (code != values.noteName % xrNoteNameSpan + 1) {
        m_xml.raiseError(tr("Accidental %1 does not match pitch alter %2.")
                             .arg(text, noteNameDisplayText(values.noteName)));
        return;
    }
    values.accidental = code;
}

// Checks the beam's number and text and keeps neither. Without a number attribute the beam is the
// first level.
void TMusicXmlReader::readNoteBeam()
{
    const int number = m_xml.stream.attributes().hasAttribute(QStringLiteral("number"))
        ? m_xml.intAttribute(QStringLiteral("number"), 1, xrMaxBeamLevel,
                             QStringLiteral("(beam) number"))
        : 1;
    const QString text = m_xml.readElementText();
    if (m_xml.hasError())
        return;
    static const QStringList known = {QStringLiteral("begin"), QStringLiteral("continue"),
                                      QStringLiteral("end"), QStringLiteral("backward hook"),
                                      QStringLiteral("forward hook")};
    if (!known.contains(text))
        m_xml.raiseError(tr("Unexpected beam number %1 value '%2' in note.").arg(number).arg(text));
}

// Only the tuplet's type is used from the notations. If there are several tuplet elements the last
// one counts, and one without a type leaves the position as it was.
void TMusicXmlReader::readNotations(NoteValues &values)
{
    QString type;
    bool seen = false;
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("tuplet")) {
            type = m_xml.attributeText(QStringLiteral("type"));
            seen = true;
        }
        m_xml.skipCurrentElement();
    }
    if (m_xml.hasError() || !seen)
        return;
    if (type == QLatin1String("start"))
        values.tupletPosition = TDuration::Start;
    else if (type == QLatin1String("stop"))
        values.tupletPosition = TDuration::End;
    else if (!type.isEmpty())
        m_xml.raiseError(tr("Unexpected type '%1'.").arg(type));
}

// Turns a gathered note into an event in its voice, or into one more note of the last event when
// it belongs to a chord. A chord note neither moves the position nor has its duration checked, as
// the first note of the chord has already taken the time.
void TMusicXmlReader::addNote(const NoteValues &read)
{
    NoteValues values = read;
    if (!values.instrumentId.isEmpty()) {
        const auto found = instruments.constFind(values.instrumentId);
        if (found == instruments.constEnd()) {
            m_xml.raiseError(tr("Unknown note instrument id '%1'.").arg(values.instrumentId));
            return;
        }
        if (found->midiChannel == TMidiPlayPart::PercussionChannel && found->midiUnpitched > 0
            && found->unpitchedNoteName != TNoteNameClass::nnNone) {
            values.noteName = found->unpitchedNoteName;
            // One is taken off because the stored octave is the model's and the pitch made further
            // down adds one again.
            values.octave = found->unpitchedOctave - 1;
        }
    }
    if (!values.rest && (values.noteName == TNoteNameClass::nnNone || values.octave < 0)) {
        m_xml.raiseError(tr("Missing pitch."));
        return;
    }
    // A grace note takes no time in the measure and is left out, though its instrument and pitch
    // have been checked. lastEvent stays, so the notes around it are not affected.
    if (values.grace)
        return;

    TNotationEvent *event = nullptr;
    if (values.chord) {
        if (values.rest) {
            m_xml.raiseError(tr("Unexpected chord and rest in note."));
            return;
        }
        // lastEvent is null at the start of a measure and after hidden time was filled with
        // spacers; in both cases there is nothing to join.
        if (!lastEvent || lastEvent->rest) {
            m_xml.raiseError(tr("Note has chord, but previous note is missing or is a rest."));
            return;
        }
        event = lastEvent;
    } else {
        if (values.duration < 1) {
            m_xml.raiseError(tr("Missing duration."));
            return;
        }
        if (++eventCount > notationMaxEvents) {
            m_xml.raiseError(tr("More than %1 notes in the score.").arg(notationMaxEvents));
            return;
        }
        // Must come before the dots index the four factors below, which cover 0 to 3 dots.
        if (values.dots > maxDots) {
            m_xml.raiseError(tr("Unexpected dot count %1.").arg(values.dots));
            return;
        }
        // The undotted, unscaled length, in exact fractions of divisions:
        // a quintuplet of eighths at 5 divisions to the quarter is 3
        // divisions long, 2.5 before its scaling.
        static const double dotFactors[] = {1.0, 2.0 / 3, 4.0 / 7, 8.0 / 15};
        // One dot makes a note 3/2 as long, so 2/3 takes it back: with 4 divisions to the quarter,
        // a dotted quarter of 6 becomes 4. A triplet eighth of 1 at 3 divisions to the quarter
        // becomes 1 * 3 / 2 = 1.5, and 12 / 1.5 gives code 8.
        double length = values.duration * dotFactors[values.dots];
        if (values.actualNotes > 0 && values.normalNotes > 0)
            length = length * values.actualNotes / values.normalNotes;
        int computed = 0;
        // The breve needs its own case: whole divided by length would be 0.5, which the rounding
        // below turns into 1, the code of a whole note.
        if (qFuzzyCompare(length, 2.0 * wholeDivisions))
            computed = 5;
        else
            computed = int(std::floor(wholeDivisions / length + 0.5));
        int code = 0;
        // A whole rest also stands for a full bar in any metre, so its duration is not compared
        // with its type. In 3/4 it may last three quarters and still gets code 1.
        if (values.type == QLatin1String("whole") && values.rest) {
            code = 1;
        } else if (values.type.isEmpty()) {
            // A note without a type has the value its duration gives.
            static const QSet<int> plainCodes = {
                int(Music::Breve),       int(Music::WholeNote),     int(Music::HalfNote),
                int(Music::QuarterNote), int(Music::EighthNote),    int(Music::SixteenthNote),
                int(Music::ThirtySecondNote)};
            if (plainCodes.contains(computed)
                && (computed == Music::Breve || qFuzzyCompare(length * computed, double(wholeDivisions)))) {
                code = computed;
            } else if (!values.visible) {
                // Hidden time without a single matching value is kept as spacers so that the voice
                // stays in step. placeSpacers moves the position itself, and clearing lastEvent
                // keeps a following chord note from joining an older event.
                placeSpacers(values.duration, values.staff, values.voice, true);
                lastEvent = nullptr;
                return;
            } else {
                m_xml.raiseError(tr("Unexpected duration %1.").arg(values.duration));
                return;
            }
        } else {
            code = codeOfTypeName(values.type);
            // Rounding picks the nearest value: the duration must also be
            // the type's within half a division, or the voice's time and
            // the measure's drift apart.
            const double named = code == Music::Breve ? 2.0 * wholeDivisions
                                                      : double(wholeDivisions) / qMax(code, 1);
            // named is brought back to dotted and tuplet length before it is compared. At 480
            // divisions to the quarter, a quarter of 470 rounds to code 4 but is 10 off and is
            // refused. At 32, a triplet eighth of 11 should be 10.67 and passes.
            const bool agrees = code > 0 && code == computed
                && std::abs(values.duration - named * values.duration / length) <= 0.5;
            if (!agrees && !values.visible) {
                // What is not shown is the time it takes, whatever value
                // its type names (programs write joined gaps so).
                placeSpacers(values.duration, values.staff, values.voice, true);
                lastEvent = nullptr;
                return;
            }
            if (!agrees) {
                m_xml.raiseError(tr("Unexpected duration %1 and type %2 combination.")
                                     .arg(values.duration)
                                     .arg(values.type));
                return;
            }
        }
        int stem = values.stem;
        if (values.rest && values.restPosition > 0) {
            const TNotationMeasure *measure =
                score->part(firstStaffPart + values.staff - 1)->measureAt(barIndex);
            const int middle = xrMiddleLineMidi(measure->clefType);
            // A rest above the clef's middle line is given the upper side, one below it the lower
            // side, and one exactly on it neither.
            stem = values.restPosition == middle ? xrStemEither
                                                 : (values.restPosition > middle ? xrStemUp : xrStemDown);
        }
        int tupletPosition = values.tupletPosition;
        int normalType = values.normalType;
        if (values.actualNotes > 0) {
            if (normalType == 0)
                normalType = code;
            if (tupletPosition == TDuration::None)
                tupletPosition = TDuration::Middle;
        }
        // Made only after the checks above have passed, so none of their early returns has an
        // event to delete.
        event = new TNotationEvent;
        event->dotCount = values.dots;
        event->duration = code;
        event->rest = values.rest;
        event->stemDirection = stem;
        // A rest placed by its display step keeps the side it was given
        // through the layout.
        event->directionFollowsVoice = !(values.rest && values.restPosition > 0);
        event->tupletBase = normalType;
        event->tupletLeft = values.actualNotes;
        event->tupletRight = values.normalNotes;
        event->tupletPosition = tupletPosition;
        // The event goes into its voice before it has any notes; they are added below through the
        // same pointer, and chord notes later through lastEvent.
        placeEvent(event, values.staff, values.voice, true);
        lastEvent = event;
        position += values.duration;
    }

    if (!values.visible) {
        // An event with neither a rest nor notes is a spacer: it keeps its time in the voice and
        // shows nothing. A hidden chord note adds no note to the event it belongs to.
        event->rest = false;
        return;
    }
    if (values.rest)
        return;
    TPitch pitch(values.noteName, values.octave + 1);
    const TNotationMeasure *firstStaff = score->part(firstStaffPart)->measureAt(barIndex);
    // Pitches on a single-line staff stay as written. The part's first staff decides this for all
    // its staves.
    if (!firstStaff || !firstStaff->isSingleLine()) {
        // The staff's transposition comes first and the key's is applied to its result. Either may
        // find no note name or fall below octave 0, and the note is then refused.
        if (staffInterval != TIntervalNameClass::intUnison) {
            const TPitch moved = pitchAtInterval(pitch, staffInterval, staffDirection);
            if (moved.isNone() || moved.octave < 0) {
                m_xml.raiseError(tr("Unable to staff transpose note %1.").arg(pitch.displayText()));
                return;
            }
            pitch = moved;
        }
        if (keyInterval != TIntervalNameClass::intUnison) {
            const TPitch moved = pitchAtInterval(pitch, keyInterval, keyDirection);
            if (moved.isNone() || moved.octave < 0) {
                m_xml.raiseError(tr("Unable to key transpose note %1.").arg(pitch.displayText()));
                return;
            }
            pitch = moved;
        }
    }
    if (event->noteCount() >= notationMaxEventNotes) {
        m_xml.raiseError(tr("More than %1 notes in a chord.").arg(notationMaxEventNotes));
        return;
    }
    event->notes.addNote(pitch.noteName, pitch.octave, values.tied);
}

namespace {

// With 11 keys to a staff, voices 0 to 10 stay apart: staff 1 voice 10 is 21 and staff 2 voice 0
// is 22. Voice 0 is a forward that names no voice.
int xrVoiceKey(int staff, int voiceNumber) { return staff * (xrMaxVoiceNumber + 1) + voiceNumber; }

// An event of the same length that shows nothing.
TNotationEvent *xrSpacerOf(const TNotationEvent &source)
{
    // A clone keeps the dots and tuplet values along with the duration, so the spacer lasts
    // exactly as long as its source.
    TNotationEvent *spacer = source.clone();
    spacer->rest = false;
    spacer->notes.clear();
    return spacer;
}

// The spacer values a length in divisions stands for (a forward, a gap):
// one value when it is a whole note's fraction or a breve, else the plain
// values from the breve to the thirty-second that add up to it, longest
// first; empty when they cannot.
QList<int> xrForwardCodes(int duration, int wholeDivisions)
{
    if (duration == 2 * wholeDivisions)
        return {Music::Breve};
    // duration must not be 0, as it divides here; callers pass positive lengths. With 16 divisions
    // to the whole note, 4 gives the single code 4, while 12 does not divide 16 and goes on to be
    // split into a half and a quarter.
    if (wholeDivisions % duration == 0)
        return {wholeDivisions / duration};
    // In thirty-seconds of a division every plain value is a whole number.
    return xrPlainCodes(qint64(duration) * Music::ThirtySecondNote,
                        qint64(wholeDivisions) * Music::ThirtySecondNote);
}

} // namespace

// Adds a voice to the staff's measure in the current bar and sets the stems by voice order. A
// voice on its own keeps its default; once a second one comes, the first points up, the second
// down, the third up.
TNotationVoice *TMusicXmlReader::newVoice(int staff)
{
    TNotationMeasure *measure = score->part(firstStaffPart + staff - 1)->measureAt(barIndex);
    // Tested before the new voice is added, while the count still tells that there was exactly
    // one.
    if (measure->voiceCount() == 1)
        measure->voiceAt(0)->stemDirection = xrStemUp;
    auto *voice = new TNotationVoice;
    measure->addVoice(voice);
    if (measure->voiceCount() >= 2)
        voice->stemDirection = measure->voiceCount() % 2 == 1 ? xrStemUp : xrStemDown;
    return voice;
}

// Appends an event to the voice for this staff and voice number, making the voice when needed. An
// event has no start time of its own here: its place in the voice gives it, so whatever comes
// before must already be filled. fill is true for notes and false for a forward.
void TMusicXmlReader::placeEvent(TNotationEvent *event, int staff, int voiceNumber, bool fill)
{
    const int key = xrVoiceKey(staff, voiceNumber);
    TNotationVoice *voice = voices.value(key);
    // A note that carries its voice on to another staff, with no backup
    // between: it stays on the staff it names, at the time its voice has
    // reached there.
    const bool crossing = flowOpen && voiceNumber == lastVoice && flowHome
        && staff != flowHomeStaff && (!voice || crossHomes.value(voice) == flowHome);
    if (crossing) {
        if (!voice) {
            voice = newVoice(staff);
            voices.insert(key, voice);
            crossHomes.insert(voice, flowHome);
        }
        // Both voices are kept at the same number of events. If the home voice has three and the
        // fourth names another staff, the voice there gets three spacers and then the note, and
        // the home voice gets a spacer in the note's place.
        for (int i = voice->eventCount(); i < flowHome->eventCount(); ++i)
            voice->addEvent(xrSpacerOf(*flowHome->event(i)));
        voice->addEvent(event);
        flowHome->addEvent(xrSpacerOf(*event));
    } else {
        if (!voice) {
            voice = newVoice(staff);
            voices.insert(key, voice);
            // A new voice after a partial backup starts later than the bar line. The filling has
            // to happen before flowHome is set below, because it copies the voice written before
            // this one.
            if (fill && pendingBackup > 0) {
                fillBackup(voice);
                pendingBackup = 0;
            }
        }
        voice->addEvent(event);
        // Not set when crossing, so the home stays the same while a voice wanders to another staff
        // and back.
        flowHome = voice;
        flowHomeStaff = staff;
    }
    flowOpen = true;
    lastStaff = staff;
    lastVoice = voiceNumber;
}

// Fills a new voice with spacers up to the point a partial backup went back to. It copies the
// previous voice's events as long as they fit, which also carries over tuplet lengths that plain
// values could not make up.
void TMusicXmlReader::fillBackup(TNotationVoice *target)
{
    const TNotationVoice *previous = flowHome;
    if (!previous) {
        m_xml.raiseError(tr("Backup partial with no previous voices."));
        return;
    }
    // The start of the new voice in divisions. With the position at 16 and a backup of 4 it is 12,
    // which three of four quarters at 4 divisions fill exactly.
    int gap = position - pendingBackup;
    int length = 0;
    for (int i = 0; i < previous->eventCount() && gap > 0; ++i) {
        const TNotationEvent *source = previous->event(i);
        length = durationLength(source->duration, source->dotCount, wholeDivisions).length;
        // Multiplied before it is divided, as these are whole numbers: three eighths in the time
        // of two at 6 divisions give 6 * 2 / 3 = 4 each.
        if (source->hasTuplet())
            length = length * source->tupletRight / source->tupletLeft;
        if (length == 0) {
            m_xml.raiseError(tr("Backup partial previous voice has event with duration=0."));
            return;
        }
        // Leaves length above gap, which later tells a start inside an event from one past the
        // voice's end. After an event that fits, length goes back to 0 for the same reason.
        if (length > gap)
            break;
        target->addEvent(xrSpacerOf(*source));
        gap -= length;
        length = 0;
    }
    if (gap == 0)
        return;
    // The new voice starts inside an event of the previous one, or after
    // its end: the rest of the way is plain spacer values, as a forward.
    const QList<int> codes = xrForwardCodes(gap, wholeDivisions);
    // If the previous voice is one whole note of 16 and the gap is 12, nothing was copied, but a
    // half and a quarter fill it and no error is raised. Only a gap that plain values cannot make
    // up is refused.
    if (codes.isEmpty() && length > gap) {
        m_xml.raiseError(tr("Backup partial goes to middle of previous voice event, backup=%1, "
                            "totalDivisions=%2, remainder=%3, eventDuration=%4.")
                             .arg(pendingBackup)
                             .arg(position)
                             .arg(gap)
                             .arg(length));
        return;
    }
    if (codes.isEmpty()) {
        m_xml.raiseError(tr("Backup partial previous voice, not enough events, backup=%1, "
                            "totalDivisions=%2, remaining=%3.")
                             .arg(pendingBackup)
                             .arg(position)
                             .arg(gap));
        return;
    }
    for (const int code : codes) {
        auto *spacer = new TNotationEvent;
        spacer->duration = code;
        target->addEvent(spacer);
    }
}

// Goes back in the measure. A backup to the bar line needs no filling, since a new voice starts
// there anyway; a shorter one is remembered until placeEvent makes the next new voice.
void TMusicXmlReader::readBackup()
{
    int duration = 0;
    while (m_xml.readNextStartElement()) {
        if (m_xml.stream.name() == QLatin1String("duration"))
            duration = m_xml.elementInt(0, maxDuration);
        else
            m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        return;
    // After a backup, an event with the same voice number on another staff is a separate voice,
    // not a crossing.
    flowOpen = false;
    if (duration == position)
        position = 0;
    else if (duration < position)
        pendingBackup = duration;
    else
        m_xml.raiseError(tr("Backup goes too far, backup=%1, totalDivisions=%2.")
                             .arg(duration)
                             .arg(position));
}

// Moves ahead by putting spacers into the named voice. Without a voice element the number stays 0,
// which no note can have, so such spacers get a voice of their own.
void TMusicXmlReader::readForward()
{
    int duration = 0;
    int voiceNumber = 0;
    int staff = 1;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.stream.name();
        if (name == QLatin1String("duration"))
            duration = m_xml.elementInt(0, maxDuration);
        else if (name == QLatin1String("voice"))
            voiceNumber = m_xml.elementInt(1, xrMaxVoiceNumber);
        else if (name == QLatin1String("staff"))
            staff = m_xml.elementInt(1, staffCount);
        else
            m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        return;
    // Also keeps 0 away from xrForwardCodes, which divides by the duration.
    if (duration <= 0) {
        m_xml.raiseError(tr("Missing duration."));
        return;
    }
    placeSpacers(duration, staff, voiceNumber, false);
}

// Fills a stretch of time with spacers in one voice, for a forward or a hidden note. The length is
// split up before anything is placed, so a length that cannot be made up leaves the voice as it
// was.
void TMusicXmlReader::placeSpacers(int duration, int staff, int voiceNumber, bool fill)
{
    const QList<int> codes = xrForwardCodes(duration, wholeDivisions);
    if (codes.isEmpty()) {
        m_xml.raiseError(tr("Unexpected duration %1.").arg(duration));
        return;
    }
    for (const int code : codes) {
        auto *spacer = new TNotationEvent;
        spacer->duration = code;
        placeEvent(spacer, staff, voiceNumber, fill);
    }
    // Added once for the whole stretch, since placeEvent does not touch the position.
    position += duration;
}

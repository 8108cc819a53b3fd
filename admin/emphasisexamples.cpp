#include "admin/emphasisexamples.h"

#include "data/settings/programsettings.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"

namespace {

const QString emphasisGrouping = QStringLiteral("S");
const QString chordExampleFile = QStringLiteral("c10am001.mid");
constexpr int emphasisExampleBars = 2;
constexpr int chordExampleChannel = 1;
constexpr int chordExampleProgram = 1;
// Melody rhythms in crotchets, minims and quavers, on the note set the
// seed keeps for this example (from the leading note below to the sixth
// degree), within a fifth.
constexpr int melodyExampleRhythmLevel = 2;
constexpr int melodyExampleNoteSet = 10;

} // namespace

bool TEmphasisExamples::rhythm(TSMF &smf)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    smf.clear();
    TRhythmGenerator generator;
    generator.timeSig = TTimeSigClass::ts44;
    generator.numBars = emphasisExampleBars;
    generator.grouping = emphasisGrouping;
    generator.noteValues = {TDuration(Music::EighthNote), TDuration(Music::QuarterNote)};
    generator.anacrusis = false;
    generator.syncopation = false;
    generator.selectFragments(false);
    const bool generated = generator.generate();
    generator.fillSmf(smf, true, true, RhythmDrumNote, AccentClickNote, BeatClickNote);
    smf.accentBeats(TSMF::MusicTrack, settings->midi_emph_rhy, TTimeSigClass::ts44,
                    emphasisGrouping);
    smf.changeVelocity(TSMF::ClickTrack, settings->midi_emph_met);
    smf.changeVelocity(TSMF::CountInTrack, settings->midi_emph_met);
    return generated;
}

bool TEmphasisExamples::chords(TSMF &smf)
{
    smf.clear();
    if (!smf.readResource(chordExampleFile).isEmpty())
        return false;
    smf.setChannelProgram(chordExampleChannel, chordExampleProgram);
    smf.changeVelocity(BassTrack, TProgramSettings::instance()->midi_emph_cho);
    return true;
}

bool TEmphasisExamples::melody(TSMF &smf)
{
    smf.clear();
    TMel_Melody melody;
    melody.timeSig = TTimeSigClass::ts44;
    melody.outputKey = TKey::cMajor();
    melody.clef = TClefTypeClass::ctTreble;
    melody.rhythmLevel = melodyExampleRhythmLevel;
    melody.barCount = emphasisExampleBars;
    melody.anacrusis = false;
    melody.rests = false;
    melody.triplets = false;
    melody.maxInterval = TIntervalNameClass::intPer5;
    melody.noteSetNumber = melodyExampleNoteSet;
    const bool generated = melody.generate().isEmpty();
    melody.fillSmf(smf, false, false, 0, 0);
    smf.accentBeats(TSMF::MusicTrack, TProgramSettings::instance()->midi_emph_mel,
                    TTimeSigClass::ts44, emphasisGrouping);
    return generated;
}

// A melodic-dictation level row as a school's levels or a cloud answer may
// hold it, read and checked with a major and a harmonic-minor tonality over
// a small melody catalogue, and, when it passes, asked questions that are
// marked against the melody itself and against an empty staff. One row a
// line, the V_MELDIC columns the level reads in table order, separated by
// ";": TIME_2_4 .. TIME_12_8; NUMBER_BAR; SIMP_RHYTHM_LEVEL;
// SIMP_RHYTHM_REST; SIMP_RHYTHM_QUAVER_TRIPLETS; COMP_RHYTHM_LEVEL;
// COMP_RHYTHM_REST; SIMP_TEMPO; COMP_TEMPO; DISPLAY_FIRST_NOTE;
// PLAY_FIRST_NOTE; STUDENT_PLAYBACK; CLEF_TREBLE .. CLEF_BASS;
// SHOW_KEY_SIGNATURE; KEY_SHARP_0 .. KEY_SHARP_7; KEY_FLAT_0 .. KEY_FLAT_7;
// STARTING_PITCH.

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "notation/geometry/notationnames.h"
#include "smallmelodycatalogue.h"
#include "smalltimesigcatalogue.h"
#include "theory/timesigdata.h"
#include "topiclevelanswer.h"
#include "topics/melody/vmeldicdrill.h"
#include "topics/melody/vmeldiclevel.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

// Builds a level from one line of text plus two fixed tonalities and, if it passes its check, asks
// six questions with a single drill. Each melody made is held against the level's settings, then
// written into the answer part and marked, first as the melody itself and then as bars of rests.
// The names pair with the input's fields by position, so their order is the input format.
const QStringList kColumns{
    "TIME_2_4", "TIME_3_4", "TIME_4_4", "TIME_6_8", "TIME_9_8", "TIME_12_8", "NUMBER_BAR",
    "SIMP_RHYTHM_LEVEL", "SIMP_RHYTHM_REST", "SIMP_RHYTHM_QUAVER_TRIPLETS", "COMP_RHYTHM_LEVEL",
    "COMP_RHYTHM_REST", "SIMP_TEMPO", "COMP_TEMPO", "DISPLAY_FIRST_NOTE", "PLAY_FIRST_NOTE",
    "STUDENT_PLAYBACK", "CLEF_TREBLE", "CLEF_ALTO", "CLEF_TENOR", "CLEF_BASS",
    "SHOW_KEY_SIGNATURE", "KEY_SHARP_0", "KEY_SHARP_1", "KEY_SHARP_2", "KEY_SHARP_3",
    "KEY_SHARP_4", "KEY_SHARP_5", "KEY_SHARP_6", "KEY_SHARP_7", "KEY_FLAT_0", "KEY_FLAT_1",
    "KEY_FLAT_2", "KEY_FLAT_3", "KEY_FLAT_4", "KEY_FLAT_5", "KEY_FLAT_6", "KEY_FLAT_7",
    "STARTING_PITCH"};
constexpr int kQuestions = 6;

TLevelMelodyTonality octaveItem(int tonality, int noteSet)
{
    TLevelMelodyTonality item;
    item.tonality = tonality;
    item.scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
    item.noteSets = {noteSet};
    item.intervalMax = 7;
    return item;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadSmallTimeSigCatalogue();
    fillSmallMelodyCatalogue();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // There are 39 columns, so a line needs 38 separators; a field may be empty but not left out.
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVMelDicLevel level;
    level.topicNum = 234;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    // A reference, not a copy: the items set through it are the ones that check() and the drill
    // see in level.
    TLevelMelodyRhythm &part = level.melodyRhythm;
    part.melody.items = {octaveItem(TTonalityClass::tonMajor, kMajorOctaveNoteSet),
                         octaveItem(TTonalityClass::tonHarmonicMinor, kMinorOctaveNoteSet)};
    if (!level.check().isEmpty())
        return 0;

    TVMelDicDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    // The seed depends on the input's length alone, so a failing input fails the same way when it
    // is run again.
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        const QString error = drill.generateQuestion();
        if (!error.isEmpty()) {
            // The drill is reused from question to question, so a failure must also drop the
            // melody of the question before it.
            fuzzCheck(drill.notes.isEmpty(), "a question that fails keeps no melody");
            continue;
        }
        fuzzCheck(drill.barCount == part.numberOfBars, "the melody has the level's bars");
        // The position of a code in timeSigCodes is also its index in timeSigs, so the two must
        // stay in the same order: a match at the third code looks up timeSigs[2]. The end test
        // comes first because an unknown code would give an index past the last code.
        const auto code = std::find(TLevelMelodyRhythm::timeSigCodes.begin(),
                                    TLevelMelodyRhythm::timeSigCodes.end(), drill.timeSignature);
        fuzzCheck(code != TLevelMelodyRhythm::timeSigCodes.end()
                      && part.timeSigs[size_t(code - TLevelMelodyRhythm::timeSigCodes.begin())],
                  "the melody is in a time signature of the level");
        // The next check calls first(), which needs a list that is not empty.
        fuzzCheck(!drill.notes.isEmpty(), "a question has a melody");
        fuzzCheck(!part.displayFirstNote || drill.notes.first().isPitched(),
                  "a shown first note is a note");
        const bool compound = TTimeSigData::timeSigItem(drill.timeSignature).compound;
        fuzzCheck(drill.tempo == (compound ? part.compoundTempo : part.simpleTempo),
                  "the tempo is the level's for the metre");
        // The rule runs one way: a hidden signature must have no accidentals, but a shown one may
        // have none as well.
        fuzzCheck(drill.showKeySignature || drill.keySignature.getAccidentals() == 0,
                  "a hidden key signature has no accidentals");

        // The answer is rebuilt from the question's own notes and time signature, so any mistake
        // found in marking it would come from the layout or the comparison, not from the notes.
        drill.answerPart.clear();
        drill.answerPart.setVoiceFromMusicEventsInTime(drill.notes, drill.timeSignature, 0,
                                                       int(TNotationStemDirection::Either), true);
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the melody itself is right");
        QList<TMidiPlayNote> rests;
        // Every bar gets one rest of the same length whatever the time signature, so a melody of
        // four bars is answered with four rests.
        for (int bar = 0; bar < drill.barCount; ++bar)
            rests << TMidiPlayNote(TDuration(1, 0, true));
        drill.answerPart.clear();
        drill.answerPart.setVoiceFromMusicEventsInTime(rests, drill.timeSignature, 0,
                                                       int(TNotationStemDirection::Either), true);
        // Here the verdict is read from the drill's fields instead of a message. Incorrect may
        // equal expected, when everything compared is wrong, but may not exceed it.
        drill.assessAnswer();
        fuzzCheck(!drill.answerCorrect, "an empty staff is wrong");
        fuzzCheck(drill.questionComplexScore.incorrect <= drill.questionComplexScore.expected,
                  "no more wrong than compared");
    }
    return 0;
}

// A pitch-dictation level as a cloud answer brings it: its V_PITDIC row,
// its L_MELODY_TONALITY, L_MELODY_SCADEG and L_MELODY_NOTESET rows, its
// L_CONTROLLER row and its L_CONTENT_QUESTION rows, read as a practice
// reads a level for the level of the first row, then bound back. Whatever
// the row said the questions are in 4/4, and the starting context reads
// with this topic's exchange of the tonic note and the tonic chord. A level that passes its check asks for
// enough bars of half notes, and the melody's key and clef come from its
// selections. Without the melody material no question is generated here;
// the drill's tests ask every seeded level's.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/pitchrange.h"
#include "topiclevelanswer.h"
#include "topics/pitch/vpitdiclevel.h"

#include <QDomDocument>

namespace {

constexpr int kSetupRounds = 4;
constexpr int kFourFour = 2;

QStringList pitDicColumns()
{
    QStringList columns{"QTYPE_PLACE_ON_STAFF", "QTYPE_SCALE_DEGREE", "NUM_PITCHES",
                        "TIME_2_4", "TIME_3_4", "TIME_4_4", "TIME_6_8", "TIME_9_8", "TIME_12_8",
                        "NUMBER_BAR", "SIMP_RHYTHM_LEVEL", "SIMP_RHYTHM_REST",
                        "SIMP_RHYTHM_QUAVER_TRIPLETS", "COMP_RHYTHM_LEVEL", "COMP_RHYTHM_REST",
                        "DISPLAY_FIRST_NOTE", "PLAY_FIRST_NOTE", "STUDENT_PLAYBACK",
                        "CLEF_TREBLE", "CLEF_ALTO", "CLEF_TENOR", "CLEF_BASS",
                        "SHOW_KEY_SIGNATURE", "STARTING_PITCH"};
    for (int n = 0; n <= 7; ++n)
        columns << QStringLiteral("KEY_SHARP_%1").arg(n) << QStringLiteral("KEY_FLAT_%1").arg(n);
    return columns;
}

// The STARTING_PITCH value of the answer's V_PITDIC row; 0 without one.
int storedContext(const QDomDocument &document)
{
    const QDomElement table = document.documentElement().firstChildElement("V_PITDIC");
    int index = 0;
    for (QDomElement field = table.firstChildElement("fields").firstChildElement("field");
         !field.isNull(); field = field.nextSiblingElement("field"), ++index) {
        if (field.attribute("name") != QLatin1String("STARTING_PITCH"))
            continue;
        QDomElement value = table.firstChildElement("record").firstChildElement("value");
        for (int i = 0; i < index && !value.isNull(); ++i)
            value = value.nextSiblingElement("value");
        return value.attribute("v").toInt();
    }
    return 0;
}

bool clefSelected(const TLevelClefs &clefs, TClefTypeClass::Type clef)
{
    switch (clef) {
    case TClefTypeClass::ctTreble: return clefs.treble;
    case TClefTypeClass::ctAlto: return clefs.alto;
    case TClefTypeClass::ctTenor: return clefs.tenor;
    case TClefTypeClass::ctBass: return clefs.bass;
    default: return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, QStringLiteral("V_PITDIC"), pitDicColumns())
        || !answerTableHasColumns(document, QStringLiteral("L_MELODY_TONALITY"),
                                  {"TONALITY_NUM", "SCA_DEG_SELECTION", "INTERVAL_MAX",
                                   "INTERVAL_REQ_1", "INTERVAL_REQ_2"})
        || !answerTableHasColumns(document, QStringLiteral("L_MELODY_SCADEG"),
                                  {"TONALITY_NUM", "SCA_DEG_NUM"})
        || !answerTableHasColumns(document, QStringLiteral("L_MELODY_NOTESET"),
                                  {"TONALITY_NUM", "NOTESET_NUM"})
        || !answerTableHasColumns(document, QStringLiteral("L_CONTROLLER"),
                                  {"DEFAULT_CONTROLLER", "DISABLE_OTHER_ENTRY",
                                   "PIANO_CONTROLLER", "GUITAR_CONTROLLER",
                                   "SOLFEGE_CONTROLLER", "MIDI_IN_CONTROLLER"})
        || !answerTableHasColumns(document, QStringLiteral("L_CONTENT_QUESTION"),
                                  {"QUESTION_NUM"}))
        return 0;
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVPitDicLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    const bool read = level.read(result, batch, QStringLiteral("V_PITDIC"), TPitchRange());
    fuzzCheck(read == result.isOk(), "the reader's outcome is its result's");
    if (!read)
        return 0;
    fuzzCheck(level.melodyRhythm.timeSigs[kFourFour], "a read level is in 4/4");
    // This topic stores the tonic note as 0 and the tonic chord as 1.
    const int stored = storedContext(document);
    const int context = stored == 0 ? 1 : stored == 1 ? 0 : stored;
    fuzzCheck(level.melodyRhythm.startingPitch.value == context,
              "the stored starting context reads with tonic note and chord exchanged");
    TSqlQuery binding;
    level.bindColumns(binding);
    if (!level.check().isEmpty())
        return 0;

    TRhythmGenerator rhythm;
    level.setupRhythm(rhythm);
    fuzzCheck(rhythm.numBars * 2 >= level.numPitches && rhythm.timeSig == TTimeSigClass::ts44,
              "the rhythm's half notes are enough for the pitches");
    const TLevelMelodyRhythm &part = level.melodyRhythm;
    for (int round = 0; round < kSetupRounds; ++round) {
        seedRandom(quint32(round + 1));
        TMel_Melody melody;
        level.setupMelody(melody);
        const TKeySignature &key = melody.outputKey.keySignature;
        const TLevelKeySignatures::Selection &side =
            key.sharps ? part.keySignatures.sharps : part.keySignatures.flats;
        // The signature without accidentals stands on either side.
        const bool selected = key.accidentals == 0
            ? part.keySignatures.sharps[0] || part.keySignatures.flats[0]
            : key.accidentals > 0 && key.accidentals <= TLevelKeySignatures::maxAccidentals
                  && side[size_t(key.accidentals)];
        fuzzCheck(selected, "the key is one of the selected signatures");
        fuzzCheck(clefSelected(part.clefs, melody.clef), "the clef is one of the selected");
    }
    return 0;
}

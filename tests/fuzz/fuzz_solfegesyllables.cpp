// The stored values a drill places "do" from: the do style of its options,
// the key code and the scale degree of a level, the start pitch and the
// octave counts of a question. Numbers separated by ";":
// DO_STYLE;KEY_CODE;DEGREE;DEGREE_ACCIDENTAL;START_NOTE;START_OCTAVE;ASCENDING;
// OCTAVE_DROP;EXTRA_OCTAVES

#include "fuzzinput.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/key.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"

#include <QStringList>

namespace {

// The values are positions in the split row, so their order must match the order of the fields in
// the input; FieldCount stays last so that it equals their number, 9.
enum Field {
    DoStyle, KeyCode, Degree, DegreeAccidental, StartNote, StartOctave, Ascending, OctaveDrop,
    ExtraOctaves, FieldCount
};
// Octave counts beyond a keyboard's reach say nothing more.
constexpr int kOctaveLimit = 100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // Nine fields mean exactly eight semicolons; one more at the end makes an empty tenth field,
    // and the row is dropped.
    if (fields.size() != FieldCount)
        return 0;
    QList<int> numbers;
    // Text that is no number becomes 0 rather than ending the run, so an empty KEY_CODE is tried
    // as code 0.
    for (const QString &field : fields)
        numbers.append(field.trimmed().toInt());
    const auto number = [&numbers](Field field) { return numbers.at(field); };
    for (Field octaves : {StartOctave, OctaveDrop, ExtraOctaves}) {
        if (qAbs(number(octaves)) > kOctaveLimit)
            return 0;
    }
    // The number is cast only once it is known to be a note name; any other becomes nnNone, so a
    // start without a note is tried too.
    const TNoteName startNote = isNoteName(number(StartNote)) ? TNoteName(number(StartNote))
                                                              : TNoteNameClass::nnNone;
    const TPitch start(startNote, number(StartOctave));

    TSolfegeSyllables syllables;
    syllables.doStyle = number(DoStyle);
    // Taken before setKey, which may move "do"; the check for unknown styles compares against it.
    const TNoteName doBefore = syllables.doNote;
    syllables.setKey(TKey::fromCode(number(KeyCode)), start, number(Ascending) != 0,
                     number(OctaveDrop), number(ExtraOctaves),
                     TScaDeg(number(Degree), number(DegreeAccidental)));
    // Two extra octaves must give a count of 3; negative extras get this far too, and -1 must give
    // 0.
    fuzzCheck(syllables.octaveCount == number(ExtraOctaves) + 1,
              "the octaves shown follow the extra ones");
    if (syllables.syllableSet() == TSolfegeSyllables::FixedSet)
        fuzzCheck(syllables.doNote == TNoteNameClass::nnC, "fixed do sits on C");
    if (syllables.doStyle < 0 || syllables.doStyle > 2)
        fuzzCheck(syllables.doNote == doBefore, "an unknown do style leaves do where it was");
    QList<TNoteName> earlierNotes;
    // Degrees count from 1 but the rows of notes from 0, hence degree - 1. A note held by several
    // cells is compared only at the first, in order of degree, then form; nnNone is treated like
    // any other note here.
    for (int degree = 1; degree <= TSolfegeSyllables::DegreeCount; ++degree) {
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form) {
            const TNoteName note = syllables.notes[degree - 1][form];
            fuzzCheck(note == TNoteNameClass::nnNone || isNoteName(note), "cells hold note names");
            if (!earlierNotes.contains(note))
                fuzzCheck(syllables.syllableForNote(note) == syllables.syllable(degree, form),
                          "a note is named by the first cell that holds it");
            earlierNotes.append(note);
        }
    }
    // Comes after the checks above, as it may change the syllables they look at.
    syllables.setDo(startNote, start, false, number(OctaveDrop), number(ExtraOctaves));
    syllables.syllableForNote(startNote);
    return 0;
}

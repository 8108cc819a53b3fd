// Rows of the chord tables and of the jazz progression chords, as schools
// and content packs may store them: a chord's notes and one voicing as
// music strings, its jazz quality and extension, and a progression chord's
// root, bass and duration. One row a line, fields separated by ";":
// NOTES_MP;NOTES_MP_B;NOTES_MP_T;JAZZ_TONALITY;JAZZ_EXTENSION;JAZZ_TONALITY_ALTER_GROUP;
// ROOT;ROOT_ACCIDENTAL;SLASH;SLASH_ACCIDENTAL;DURATION

#include "fuzzinput.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchoices.h"
#include "theory/catalogues/jazzcompareresult.h"
#include "theory/catalogues/jazzprogression.h"

#include <QStringList>

namespace {

constexpr int kFieldCount = 11;

// Fills the catalogue's table on the first run in a process; later runs find it filled and return.
// The key is the place in the list: 0 has the null text, 5 has Maj7 and 14 has 7(#11).
void fillExtensions()
{
    QHash<int, QString> &extensions = TChordCatalogue::instance()->jazzExtensions;
    if (!extensions.isEmpty())
        return;
    const QStringList texts = {QString(), "7", "9", "13", "7(b5)", "Maj7", "Maj9", "Maj7(#11)",
                               "6", "7(b9)", "7(#9)", "7(#5)", "7alt", "9(b5)", "7(#11)"};
    for (int i = 0; i < texts.size(); ++i)
        extensions.insert(i, texts.at(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fillExtensions();
    const QStringList fields = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // The whole input is one row. Empty fields are kept by the split, so ten semicolons always
    // give eleven fields, and the fixed indexes 0 to 10 used below stay in range.
    if (fields.size() != kFieldCount)
        return 0;
    // Text that is empty, not a number or too large for an int gives 0, so such a row still runs.
    const auto number = [&fields](int index) { return fields.at(index).trimmed().toInt(); };

    auto chord = std::make_unique<TChord>();
    chord->CHORD_NUM = 1;
    chord->name = QStringLiteral("fuzzed");
    chord->NOTES_MP = fields.at(0);
    auto voicing = std::make_unique<TChordVoicing>();
    voicing->NOTES_MP_B = fields.at(1);
    voicing->NOTES_MP_T = fields.at(2);
    chord->voicings.append(voicing.release());
    chord->JAZZ_TONALITY = number(3);
    chord->JAZZ_EXTENSION = number(4);
    chord->JAZZ_TONALITY_ALTER_GROUP = number(5);
    chord->noteList(false, false, true);
    chord->noteList(true, true, false);

    TChordList &chords = TChordCatalogue::instance()->chords;
    // The catalogue outlives the run, so it is emptied first; otherwise first() below could give a
    // chord other than this row's.
    chords.clear();
    chords.append(chord.release());

    TJazzProgression progression;
    for (int i = 0; i < 3; ++i) {
        auto jazzChord = std::make_unique<TJazzChord>();
        jazzChord->chord = chords.first();
        // The three chords share one chord entry and differ only in the root's accidental: a field
        // of -1 gives -1, 0 and 1.
        jazzChord->root = TScaDeg(number(6), number(7) + i);
        jazzChord->slash = TScaDeg(number(8), number(9));
        jazzChord->DURATION = number(10);
        progression.chords.append(jazzChord.release());
    }
    const TJazzChord &first = *progression.chords.first();
    const QMap<int, QString> noMap;
    const QString compact = first.symbolText(progression.key, noMap, true);
    QString separated = first.symbolText(progression.key, noMap, false);
    // remove() edits the string in place, which is why separated is not const.
    fuzzCheck(separated.remove(QLatin1Char('|')) == compact,
              "the compact symbol is the separated one without its separators");
    TJazzCompareResult result;
    fuzzCheck(compareJazzChords(first, first, result), "a chord matches itself");
    int shortest = 0;
    progression.durationSpan(shortest);
    progression.symbolsText();
    // The five calls work on the same progression, each on what the one before left, and come
    // after the checks that read its first chord.
    for (int kind = 0; kind <= 4; ++kind)
        progression.alterChord(1, kind);
    chords.clear();
    return 0;
}

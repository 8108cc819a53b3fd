/*
 * Fills the shared TChordCatalogue instance for the chord targets. Contexts go in first and chords
 * after them, because a chord's links are looked up among the contexts already in the catalogue.
 * The fill hangs on a function-local static, so later calls just return the stored result.
 */
#include "smallchordcatalogue.h"

#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordcontext.h"

#include <QPair>

namespace {

void addContext(TChordCatalogue &catalogue, int number, int degree, int tonality)
{
    auto *context = new TChordContext;
    context->CHORD_CONTEXT_NUM = number;
    context->degree = TScaDeg(degree, 0);
    context->TONALITY = tonality;
    catalogue.chordContexts.append(context);
}

void addChord(TChordCatalogue &catalogue, int number, const char *notes,
              const QList<int> &contexts, const char *voicingBass, const char *voicingTop)
{
    auto *chord = new TChord;
    chord->CHORD_NUM = number;
    chord->name = QString::fromLatin1(notes);
    chord->NOTES_MP = QString::fromLatin1(notes);
    // The first listed context becomes the major default, so the list must not be empty. Chord 11
    // with {5, 17} gets default 5 and links to both 5 and 17.
    chord->DEFAULT_CONTEXT_MAJOR = contexts.first();
    for (const int context : contexts)
        chord->links.append({catalogue.chordContexts.findContext(context), false});
    // The top voice decides whether a voicing is made: a bass passed without one is dropped.
    if (voicingTop) {
        auto *voicing = new TChordVoicing;
        voicing->NOTES_MP_B = QString::fromLatin1(voicingBass);
        voicing->NOTES_MP_T = QString::fromLatin1(voicingTop);
        chord->voicings.append(voicing);
    }
    catalogue.chords.append(chord);
}

bool fill()
{
    TChordCatalogue &catalogue = *TChordCatalogue::instance();
    addContext(catalogue, 1, 1, 1);
    addContext(catalogue, 5, 5, 1);
    addContext(catalogue, 13, 1, 2);
    addContext(catalogue, 17, 5, 2);
    addChord(catalogue, 17, "CEG", {1, 13}, nullptr, nullptr);
    addChord(catalogue, 11, "CEGB-", {5, 17}, nullptr, nullptr);
    addChord(catalogue, 3, "CEGB->D", {5}, "<C", ">EGB->D");
    // The other first and changed chords of chord comparison.
    const QList<QPair<int, const char *>> comparisonChords{
        {4, "CEG#"}, {7, "CE-G-"}, {14, "CE-GB-"}, {16, "EG>C"},   {18, "G>CE"},
        {23, "E-G>C"}, {26, "CE-G"}, {27, "G>CE-"}, {28, "CE-G-B-"}};
    for (const auto &chord : comparisonChords)
        addChord(catalogue, chord.first, chord.second, {1}, nullptr, nullptr);
    return true;
}

} // namespace

bool fillSmallChordCatalogue()
{
    // C++ initialises this static a single time, even with several threads calling; a second fill
    // would append the contexts and chords again.
    static const bool filled = fill();
    return filled;
}

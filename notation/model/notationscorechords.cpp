// The score's bar chords: the chord rows, their texts from the chord
// catalogues and the answer positions of the chord drills.

#include "core/base/random.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationchordmeasure.h"
#include "notation/model/notationdivision.h"
#include "notation/model/notationscore.h"
#include "notation/mouse/notationmouse.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchord.h"
#include "theory/generators/harmony/hardata.h"

namespace {

// The margin removeBarChords puts back on a side whose last chord row is gone. updateChordRows
// only raises the margins, so without this reset the empty row would keep its room.
constexpr int DefaultSystemMargin = 10;
// The least answer frame width before the pixel ratio.
constexpr int MinimumAnswerWidth = 40;
// Random room added to the widest symbol, so that the frame width tells
// nothing of the answer's length.
constexpr int AnswerPaddingLeast = 6;
constexpr int AnswerPaddingMost = 10;

// The jazz symbol of a chord in the key; empty for a chord number the
// catalogue does not know (a document from another installation, a chord
// deleted in an editor).
QString jazzChordText(const TNotationBarChord &chord, const TKey &key,
                      const QMap<int, QString> &symbolMap)
{
    TChord *catalogueChord = TChordCatalogue::instance()->chords.findChord(chord.chordNumber);
    if (!catalogueChord)
        return QString();
    TJazzChord jazz;
    jazz.chord = catalogueChord;
    // Root and slash are scale degrees with accidentals, so the symbol has to be spelled anew
    // whenever the key changes.
    jazz.root = TScaDeg(chord.jazzRootDegree, chord.jazzRootAccidental);
    jazz.slash = TScaDeg(chord.jazzSlashDegree, chord.jazzSlashAccidental);
    return jazz.symbolText(key, symbolMap, false);
}

// The figured name from the harmony data; empty for a number it does not
// know.
QString figuredChordText(const TNotationBarChord &chord, const THar_LabelOptions &options,
                         int tonality)
{
    const THarData &data = THarData::instance();
    // A number may belong to a chord or to an applied chord; it counts as unknown only when both
    // lookups fail.
    if (!data.findChord(chord.chordNumber) && !data.findApplied(chord.chordNumber))
        return QString();
    return data.chordName(chord.chordNumber, true, options, tonality);
}

} // namespace

// Only takes chords away; a row asked for is left as it is, not filled. With keepFirst the first
// chord of the kind named by firstIsJazz survives: with both rows off and firstIsJazz true, one
// jazz chord stays and no figured one.
void TNotationScore::setBarChordRows(bool showJazz, bool showFigured, bool keepFirst,
                                     bool firstIsJazz)
{
    if (!showJazz)
        removeBarChords(true, keepFirst && firstIsJazz);
    if (!showFigured)
        removeBarChords(false, keepFirst && !firstIsJazz);
}

void TNotationScore::showBarChordRows(bool showJazz, bool showFigured)
{
    setBarChordRows(showJazz, showFigured, keepFirstChord, firstChordIsJazz);
}

// Removes one kind of chord in two passes: the first finds the chord to spare, the earliest in bar
// order, and the second removes the others.
void TNotationScore::removeBarChords(bool jazz, bool keepFirst)
{
    const TNotationBarChord *kept = nullptr;
    for (int b = 0; keepFirst && !kept && b < barCount(); ++b) {
        const TNotationBar *column = barAt(b);
        for (int c = 0; c < column->chordCount(); ++c) {
            if (column->chord(c)->isJazz == jazz) {
                kept = column->chord(c);
                break;
            }
        }
    }
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *column = barAt(b);
        // Backwards, so that a removal does not shift the indices still to be visited.
        for (int c = column->chordCount() - 1; c >= 0; --c) {
            const TNotationBarChord *chord = column->chord(c);
            if (chord->isJazz == jazz && chord != kept)
                column->removeChord(c);
        }
    }
    // The margin also falls back when keepFirst was set but there was no chord of this kind to
    // keep.
    if (!kept) {
        if (jazz)
            systemMarginTop = DefaultSystemMargin;
        else
            systemMarginBottom = DefaultSystemMargin;
    }
}

int TNotationScore::barChordCount(bool jazz) const
{
    int n = 0;
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *column = barAt(b);
        for (int c = 0; c < column->chordCount(); ++c) {
            if (column->chord(c)->isJazz == jazz)
                ++n;
        }
    }
    return n;
}

// Fills out in bar order with pointers to the bars' own chords, not copies, so changes made
// through the list change the score.
void TNotationScore::listChordSymbols(int row, bool jazz, QList<TNotationBarChord *> &out) const
{
    out.clear();
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *column = barAt(b);
        for (int c = 0; c < column->chordCount(); ++c) {
            TNotationBarChord *chord = column->chord(c);
            if (chord->isJazz != jazz || chord->row != row)
                continue;
            // Stamped at every listing, so that the index agrees with where the bar stands now.
            chord->barIndex = b;
            out.append(chord);
        }
    }
}

// Visits every chord without stopping at a match, because the others must be deselected. A place
// without a chord thus clears the selection and gives null. The row is not compared: if several
// chords match, all are selected and the last is returned.
TNotationBarChord *TNotationScore::selectBarChord(int bar, int offset, bool jazz)
{
    TNotationBarChord *found = nullptr;
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *column = barAt(b);
        for (int c = 0; c < column->chordCount(); ++c) {
            TNotationBarChord *chord = column->chord(c);
            const bool selected = b == bar && chord->offset == offset && chord->isJazz == jazz;
            chord->setSelected(selected);
            if (selected)
                found = chord;
        }
    }
    return found;
}

TNotationBarChord *TNotationScore::selectFiguredChord()
{
    // The argument is the jazz flag: false for figured chords, true for jazz chords, here and in
    // the three methods that follow.
    return m_mouse->selectHoveredChord(false);
}

TNotationBarChord *TNotationScore::selectJazzChord()
{
    return m_mouse->selectHoveredChord(true);
}

TNotationBarChord *TNotationScore::editFiguredChord()
{
    return m_mouse->editHoveredChord(false);
}

TNotationBarChord *TNotationScore::editJazzChord()
{
    return m_mouse->editHoveredChord(true);
}

// The bar index must be valid and the chord not null, as neither is checked. The text is left as
// it came; updateBarChordTexts builds it from the chord number.
void TNotationScore::addBarChord(int bar, TNotationBarChord *chord)
{
    barAt(bar)->insertChord(chord);
    int &rows = chord->isJazz ? jazzChordRows : figuredChordRows;
    rows = qMax(rows, chord->row);
    if (!chord->hasWidget())
        createBarChordWidgets();
}

// Needed again after a change of key, tonality, symbol map or name options, since the texts are
// stored in the chords. A chord number the catalogues do not know gets an empty text.
void TNotationScore::updateBarChordTexts()
{
    const TKey jazzKey = chordKey();
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *column = barAt(b);
        for (int c = 0; c < column->chordCount(); ++c) {
            TNotationBarChord *chord = column->chord(c);
            chord->setText(chord->isJazz
                               ? jazzChordText(*chord, jazzKey, jazzSymbolMap)
                               : figuredChordText(*chord, chordNameOptions, keyTonality));
        }
    }
}

// Lists the chords of one kind and, with sizeFrames, turns them into empty answer frames of one
// common width. The texts must be up to date by then, because they are measured before they are
// emptied.
void TNotationScore::prepareAnswerChords(bool sizeFrames, bool jazz, bool allAnswers,
                                         QList<TNotationBarChord *> &chords)
{
    chords.clear();
    // layoutSystems builds nothing for a score without parts, so the chords get a bare one-line
    // staff to stand on.
    if (m_parts.count() == 0) {
        TNotationPart *staff = addPart(-1);
        staff->setClefType(TClefTypeClass::ctPercussion);
        staff->keyCount = 0;
        staff->keyType = 2;
        staff->staffLines = 1;
    }
    int widest = 0;
    // True until the first chord of the kind has passed: that one is given to the player, unless
    // all are to be answered.
    bool given = !allAnswers;
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *column = barAt(b);
        for (int c = 0; c < column->chordCount(); ++c) {
            TNotationBarChord *chord = column->chord(c);
            if (chord->isJazz != jazz)
                continue;
            if (sizeFrames) {
                // The given chord is measured too, so the common width covers every symbol in the
                // list.
                widest = qMax(widest, measureChordSymbol(chord->text(), jazz));
                chord->setWidgetEnabled(!given);
            }
            given = false;
            chord->barIndex = b;
            chords.append(chord);
        }
    }
    if (!sizeFrames || chords.isEmpty())
        return;
    widest += randomBetween(AnswerPaddingLeast, AnswerPaddingMost);
    // At a pixel ratio of 1, a widest symbol of 50 with 8 of padding gives 58, while one of 20
    // gives 28 and is raised to 40.
    const int width = qMax(qRound(MinimumAnswerWidth * devicePixelRatio()), widest);
    for (TNotationBarChord *chord : chords) {
        if (!chord->widgetEnabled())
            continue;
        // The chord data goes along with the text, so whatever needs the right answers must have
        // copied them before this call.
        chord->chordNumber = 0;
        chord->jazzRootDegree = 0;
        chord->jazzRootAccidental = 0;
        chord->jazzSlashDegree = 0;
        chord->jazzSlashAccidental = 0;
        // Emptying the text sizes the frame to the text: the width comes after.
        chord->setText(QString());
        chord->setWidgetWidth(width);
    }
}

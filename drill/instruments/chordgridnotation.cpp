/*
 * Builds the score of one question with its row of symbol cells, then turns clicks on cells or
 * notes into answer positions. setupQuestion() writes the voices first and lays them out, then
 * asks for cells under the topmost voice in use and pairs them with the generator's chords. The
 * cells are kept in m_frames, whose index is the position that selection, entry, answers and the
 * emitted signal share. A disabled frame stands for a given cell, and selection, clearing and
 * click handling test that flag. A click only reports a position and its chord number; the
 * receiver selects and fills the cell through selectPosition() and setChord().
 */
#include "drill/instruments/chordgridnotation.h"

#include "core/updatesblocker.h"
#include "drill/instruments/chordframe.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"

#include <QPalette>

namespace {

constexpr int gridStemDown = static_cast<int>(TNotationStemDirection::Down);
constexpr int gridStemUp = static_cast<int>(TNotationStemDirection::Up);
// The asked lower voice of a staff.
const QColor askedLowerVoiceColour(0x33, 0xB5, 0x00);
// Without a palette the prompt offers voice 1, the accidentals and the whole note.
constexpr int noPaletteOptionsMask = TNotePaletteOptions::Voice1 | TNotePaletteOptions::Natural
    | TNotePaletteOptions::Sharp | TNotePaletteOptions::Flat | TNotePaletteOptions::DoubleSharp
    | TNotePaletteOptions::DoubleFlat | TNotePaletteOptions::Whole;
// A rhythm line stands on one pitch.
constexpr int rhythmLineMidiNumber = 60;
// Room kept around the selected cell when the view scrolls to it.
constexpr int selectedCellScrollMargin = 50;
// The top margin left for the shown voices when only the symbols are asked.
constexpr int voicesShownTopMargin = 4;

// The default of -1 matters: a plain value(item) would return 0 for a missing entry, which is
// itemAsked. A short or empty mode list therefore needs no size check in the callers.
int gridItemMode(const QVector<int> &modes, int item)
{
    // Missing items are left out.
    return modes.value(item, -1);
}

} // namespace

// Voice 3 (soprano) gives part 0, voice 0, stems up, blue; voice 0 (bass) gives part 1, voice 1,
// stems down, green. The part number holds only while both staves exist, so code that runs after
// an unused staff is deleted goes through partOfVoice().
TChordGridNotation::VoicePlace TChordGridNotation::voicePlace(int voice)
{
    // Bass and alto are the lower voices of their staves.
    const bool lower = voice % 2 == 0;
    return {voice < 2 ? 1 : 0, lower ? 1 : 0, lower ? gridStemDown : gridStemUp,
            lower ? askedLowerVoiceColour : QColor(Qt::blue)};
}

// Only the Disabled group is changed, so an enabled cell keeps the transparent base its frame was
// made with.
void TChordGridNotation::whitenDisabledBase(QWidget *cell)
{
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    cell->setPalette(palette);
}

QString TChordGridNotation::symbolText(const THar_Generator &generator, const THar_DBChord &chord)
{
    // The renderer stacks the figures between the separators.
    return generator.chordLabel(chord, true);
}

TChordGridNotation::TChordGridNotation(QWidget *parent) : TNotation(parent)
{
    // This covers clicks on the notes; open cells report their own clicks through a connection
    // made for each of them in setupQuestion().
    connect(this, &TNotation::Clicked, this, &TChordGridNotation::notationClicked);
}

void TChordGridNotation::setupQuestion(const THar_Generator &generator, bool firstSymbolGiven,
                                       bool firstNotesGiven, bool useKeySignature,
                                       const QVector<int> &itemModes, TfrmNotePalette *palette)
{
    // Scoped to the whole rebuild, so it ends on the early return without cells as well as at the
    // end.
    TUpdatesBlocker blocker(this);
    // The list holds bare pointers to the cells of the previous question, so it is emptied before
    // the score is rebuilt. Without a symbol row it stays empty, and chordAt() then gives 0 for
    // any position.
    m_frames.clear();
    // Voices that are neither asked nor shown are counted in neither sum. A total of 0 means no
    // voice takes part, and a rhythm line is drawn instead of the staves.
    int asked = 0;
    int shown = 0;
    for (int voice = 0; voice < voiceCount; ++voice) {
        asked += gridItemMode(itemModes, voice) == itemAsked ? 1 : 0;
        shown += gridItemMode(itemModes, voice) == itemShown ? 1 : 0;
    }
    const bool symbolsAsked = gridItemMode(itemModes, symbolItem) == itemAsked;
    const bool symbolsShown = gridItemMode(itemModes, symbolItem) == itemShown;

    reset();
    justified = TNotationJustification::Single;
    promptFollowsDurations = true;
    systemsValign = TNotationVAlign::Middle;
    defaultTimeSignature = generator.timeSig();
    eventLayoutFlag = true;
    prompt()->visible = false;
    // The rhythm line has no key signature, whatever the flag says.
    if (useKeySignature && asked + shown > 0)
        setKeySignature(generator.getKey().getKeySignature());
    if (asked == 0 && symbolsAsked) {
        measureMarginBottom = 0;
        measureMarginTop = 0;
        measureMinimumAbove = 0;
        measureMinimumBelow = 0;
        systemMarginBottom = 0;
        systemMarginTop = 0;
        if (shown > 0)
            measureMarginTop = voicesShownTopMargin;
    }

    TNotationCellGrid grid;
    grid.kind = TNotationCellGrid::ChordFrame;
    grid.position = TNotationCellGrid::positionBottom;
    grid.underNotes = true;
    // An asked voice starts as rests and may be the very voice the cells follow, so rests need
    // cells too.
    grid.underRests = true;
    grid.cellWidth = cellWidth;
    grid.cellHeight = cellHeight;
    grid.rows = 1;
    // -1 means that no voice has been picked yet for the cells to follow.
    int cellPart = -1;
    int cellVoice = 0;

    if (asked + shown > 0) {
        // Treble before bass: the part numbers 0 and 1 have to match voicePlace().
        TNotationPart *treble = addPart(-1);
        treble->setClefType(TClefTypeClass::ctTreble);
        TNotationPart *bass = addPart(-1);
        bass->setClefType(TClefTypeClass::ctBass);
        for (TNotationPart *part : {treble, bass}) {
            // Shown voices stay black; an asked voice gets its own colour in the loop below.
            part->setVoiceColour(0, Qt::black);
            part->setVoiceColour(1, Qt::black);
        }
        TNotePaletteOptions options =
            palette ? palette->enabledOptions() : TNotePaletteOptions(noPaletteOptionsMask);
        // Both voices are switched off here and switched on again for each asked voice. Asking
        // only the alto thus leaves voice 2 alone, which the prompt setup below tests.
        options.setEnabled(TNotePaletteOptions::Rest | TNotePaletteOptions::Voice1
                               | TNotePaletteOptions::Voice2,
                           false);
        bool used[2] = {false, false};
        // Running from soprano to bass makes the first voice met the topmost one in use, and the
        // cells follow that one. With only tenor and bass in use this is part 1, voice 0.
        for (int voice = voiceCount - 1; voice >= 0; --voice) {
            const int mode = gridItemMode(itemModes, voice);
            if (mode != itemAsked && mode != itemShown)
                continue;
            const VoicePlace place = voicePlace(voice);
            TNotationPart *part = this->part(place.part);
            if (mode == itemShown) {
                QList<TMidiPlayNote> notes;
                generator.voiceNotes(notes, voice);
                part->setVoiceFromMusicEvents(notes, this, place.voice, place.stemDirection, true);
                // The other voice on this staff may make the whole part editable, so a shown voice
                // is locked by itself.
                part->setVoiceEditable(place.voice, false, false);
            } else {
                part->editable = true;
                (place.voice == 0 ? part->voice1Flag : part->voice2Flag) = true;
                part->setVoiceColour(place.voice, place.askedColour);
                part->setVoiceStemDirection(place.voice, place.stemDirection);
                fillAskedVoice(generator, voice, firstNotesGiven);
                options.setVoiceEnabled(place.voice + 1, true);
            }
            used[place.part] = true;
            if (cellPart < 0) {
                cellPart = place.part;
                cellVoice = place.voice;
            }
        }
        // Both voices of one staff asked: the palette offers no voice choice.
        if ((treble->voice1Flag && treble->voice2Flag) || (bass->voice1Flag && bass->voice2Flag)) {
            for (TNotationPart *part : {treble, bass}) {
                part->voice1Flag = false;
                part->voice2Flag = false;
            }
        }
        // At least one voice is in use here, so at most one of the two staves is deleted.
        if (!used[1])
            deletePart(1);
        if (!used[0]) {
            deletePart(0);
            // Without the treble the bass staff moves up to index 0, and the part the cells follow
            // must move with it.
            if (cellPart == 1)
                cellPart = 0;
        }
        if (palette) {
            palette->setOptions(options);
            // Matches the prompt's starting duration below, so that palette and cursor agree from
            // the start.
            palette->selectButton(Music::QuarterNote);
        }
        if (asked > 0) {
            TNotationPrompt *cursor = prompt();
            cursor->visible = true;
            cursor->duration = Music::QuarterNote;
            // The options are read even when there is no palette. The cursor starts in the second
            // voice with stems down only if all the asked voices are lower ones; if any upper
            // voice is asked it starts in the first.
            const bool secondVoice = options.isVoice2Only();
            cursor->voiceIndex = secondVoice ? 1 : 0;
            cursor->stemDirection = secondVoice ? gridStemDown : gridStemUp;
            setMouseMode(TNotationMouseMode::EditingNotes, false);
        }
    } else {
        // No voice takes part, but the cells still need events to stand under. The bass voice
        // lends its rhythm, with all its notes set to one pitch on a percussion staff.
        QList<TMidiPlayNote> notes;
        generator.voiceNotes(notes, 0);
        setAllNotesMidiNumber(notes, rhythmLineMidiNumber, true);
        TNotationPart *line = addPart(-1);
        line->setClefType(TClefTypeClass::ctPercussion);
        line->setVoiceFromMusicEvents(notes, this, 0, gridStemUp, true);
        cellPart = 0;
        cellVoice = 0;
    }
    relayout();

    if (!symbolsShown && !symbolsAsked)
        return;
    // Short notes would otherwise stand closer together than the 65 units a cell is wide.
    setEventMinimumWidth(cellWidth, false, true, cellPart, cellVoice);
    grid.part = cellPart;
    grid.voice = cellVoice;
    const QList<QWidget *> cells = setCellGrid(grid);
    THar_ChordBar chords;
    generator.chords(chords);
    // A voice may hold more or fewer events than there are chords: only
    // the pairs are cells of the answer.
    const int count = qMin(cells.size(), chords.count());
    for (int i = 0; i < count; ++i) {
        auto *cell = qobject_cast<TChordFrame *>(cells.at(i));
        if (!cell)
            continue;
        const THar_DBChord *chord = chords.at(i)->chord;
        cell->setJazz(false);
        cell->setLeftAligned(true);
        // Only the first cell can be given, and only when the symbols are asked, so shown and
        // given exclude each other.
        const bool given = symbolsAsked && i == 0 && firstSymbolGiven;
        if (symbolsShown || given) {
            cell->setChord(chord ? symbolText(generator, *chord) : QString());
            // A position without a chord gets an empty text and 0, the same number an unanswered
            // cell holds.
            cell->setChordNum(chord ? chord->chordNum : 0);
            // Clicks pass through a shown symbol to the score beneath it, whereas a given cell is
            // blocked by being disabled.
            if (symbolsShown)
                cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (given) {
                cell->setEnabled(false);
                whitenDisabledBase(cell);
            }
        } else {
            // answerClicked names both a signal with two arguments and a slot with none;
            // qOverload<>() picks the slot.
            connect(cell, &TChordFrame::clicked, this,
                    qOverload<>(&TChordGridNotation::answerClicked));
            cell->setFrameShape(QFrame::Box);
            cell->setChordNum(0);
        }
        m_frames.append(cell);
    }
    m_currentIndex = -1;
    // With the first symbol given, selection starts at cell 1. If the row has only that one cell,
    // nothing is selected and selectedPosition() gives -1.
    if (symbolsAsked)
        selectFrame(firstSymbolGiven ? 1 : 0);
    else
        selectFrame(-1);
    scrollTo(0, 0);
    // The minimum event width and the cells came after the first layout, so the score is laid out
    // again.
    relayout();
}

// The generator's notes are all set to number 0, which leaves rests with the voice's own
// durations. The first note is copied beforehand and put back if given; for an empty voice
// value(0) yields a default note, which is never written into the list.
void TChordGridNotation::fillAskedVoice(const THar_Generator &generator, int voice,
                                        bool firstNotesGiven)
{
    const VoicePlace place = voicePlace(voice);
    TNotationPart *part = partOfVoice(voice);
    if (!part)
        return;
    QList<TMidiPlayNote> notes;
    generator.voiceNotes(notes, voice);
    const TMidiPlayNote first = notes.value(0);
    setAllNotesMidiNumber(notes, 0, true);
    if (firstNotesGiven && !notes.isEmpty())
        notes[0] = first;
    part->setVoiceFromMusicEvents(notes, this, place.voice, place.stemDirection, false);
    if (firstNotesGiven)
        part->setVoiceEditable(place.voice, false, true);
}

// With only tenor and bass in use, the bass staff is at index 0 although voicePlace() says 1. The
// result is null when the voice's staff was deleted or only the rhythm line exists, and
// fillAskedVoice() then changes nothing.
TNotationPart *TChordGridNotation::partOfVoice(int voice) const
{
    // An unused staff was deleted, so the clef tells the staves apart.
    const TClefTypeClass::Type clef =
        voicePlace(voice).part == 0 ? TClefTypeClass::ctTreble : TClefTypeClass::ctBass;
    for (int i = 0; i < partCount(); ++i) {
        if (part(i)->clefType == clef)
            return part(i);
    }
    return nullptr;
}

// Element numbers outside 0 to 4 are ignored. However many voices are reset, the score is laid out
// once, after the loop.
void TChordGridNotation::clearElements(const THar_Generator &generator, bool firstNotesGiven,
                                       const QList<int> &elements)
{
    bool voicesReset = false;
    for (int item : elements) {
        if (item >= 0 && item < voiceCount) {
            fillAskedVoice(generator, item, firstNotesGiven);
            voicesReset = true;
        } else if (item == symbolItem) {
            clearAnswers();
        }
    }
    if (voicesReset)
        relayout();
    // setupQuestion() disables no cell but a given first one, so this test tells whether it was
    // given without a stored flag.
    const bool firstGiven = !m_frames.isEmpty() && !m_frames.first()->isEnabled();
    m_currentIndex = -1;
    selectFrame(firstGiven ? 1 : 0);
    scrollTo(0, 0);
}

// The given cell keeps its symbol and number, and the selection is left as it was.
void TChordGridNotation::clearAnswers()
{
    for (TChordFrame *frame : qAsConst(m_frames)) {
        if (!frame->isEnabled())
            continue;
        frame->setChordNum(0);
        frame->setChord(QString());
    }
}

// The old selection is dropped first, so an index outside the row, or that of a given cell, leaves
// nothing selected and returns false. With the first cell given, selectFrame(0) ends with
// m_currentIndex at -1.
bool TChordGridNotation::selectFrame(int index)
{
    m_currentIndex = -1;
    bool selected = false;
    for (int i = 0; i < m_frames.size(); ++i) {
        TChordFrame *frame = m_frames.at(i);
        if (!frame->isEnabled())
            continue;
        frame->setSelected(i == index);
        if (i == index) {
            m_currentIndex = index;
            selected = true;
        }
    }
    return selected;
}

void TChordGridNotation::selectPosition(int position, bool scroll)
{
    const bool selected = selectFrame(position);
    if (!scroll)
        return;
    // Positions up to 1, including -1, show the start of the score. Beyond that the result of
    // selectFrame() also guards the list access, since it is true only for an index inside
    // m_frames.
    if (position <= 1)
        scrollTo(0, 0);
    else if (selected)
        ensureWidgetVisible(m_frames.at(position), selectedCellScrollMargin,
                            selectedCellScrollMargin);
}

// A position outside the row is ignored, so the -1 of selectedPosition() may be passed straight
// in. Whether the cell is given is not tested: callers must pass a selected position if the given
// symbol is to survive.
void TChordGridNotation::setChord(int position, int chordNum, const QString &text)
{
    if (position < 0 || position >= m_frames.size())
        return;
    m_frames.at(position)->setChordNum(chordNum);
    m_frames.at(position)->setChord(text);
}

int TChordGridNotation::chordAt(int position) const
{
    return position >= 0 && position < m_frames.size() ? m_frames.at(position)->chordNum() : 0;
}

// An unanswered cell is entered as 0 and not left out, so that the list index stays the cell's
// position; the result page pairs answers and chords by that index.
void TChordGridNotation::chordAnswers(QList<int> &out) const
{
    out.clear();
    for (const TChordFrame *frame : m_frames)
        out.append(frame->chordNum());
}

// The emit below reaches the signal with two arguments, not this slot. The selection is not
// changed here.
void TChordGridNotation::answerClicked()
{
    auto *frame = qobject_cast<TChordFrame *>(sender());
    const int index = m_frames.indexOf(frame);
    if (!frame || !frame->isEnabled() || index < 0)
        return;
    emit answerClicked(index, frame->chordNum());
}

// Counts the voice-0 events of the earlier measures and adds the place within the clicked one.
// With 4 events in the first measure, a click in the second between its first and second event
// gives 4 + 1 = 5.
int TChordGridNotation::clickedEventIndex(const TNotationScore &score)
{
    const TNotationPart *clickedPart = score.hover.part;
    const int measureIndex = score.hover.barIndex;
    if (!clickedPart || !score.hover.measure || measureIndex < 0
        || measureIndex >= clickedPart->measureCount())
        return -1;
    int index = 0;
    for (int m = 0; m < measureIndex; ++m) {
        if (const TNotationVoice *earlier = clickedPart->measureAt(m)->voiceAt(0))
            index += earlier->eventCount();
    }
    // The first event at or after the click, else the measure's end.
    if (const TNotationVoice *events = clickedPart->measureAt(measureIndex)->voiceAt(0)) {
        // A click after the last event keeps this value, which is the index of the next measure's
        // first event. In the last measure it lies past the end, so callers must check the range.
        int inMeasure = events->eventCount();
        for (int e = 0; e < events->eventCount(); ++e) {
            if (events->event(e)->offset >= score.hover.hit.time) {
                inMeasure = e;
                break;
            }
        }
        index += inMeasure;
    }
    return index;
}

void TChordGridNotation::notationClicked()
{
    const int index = clickedEventIndex(*this);
    // The size test drops clicks past the last cell and all clicks in a question without a symbol
    // row; a given cell is ignored as in answerClicked().
    if (index < 0 || index >= m_frames.size() || !m_frames.at(index)->isEnabled())
        return;
    emit answerClicked(index, m_frames.at(index)->chordNum());
}

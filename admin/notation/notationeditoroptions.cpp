/*
 * Moves the score-wide settings between the controls and the score, and fits the note palette and
 * the prompt to the mouse mode. show() fills the controls from the score with the shared
 * refreshing flag raised, and the other setters return at once while it is up. applyMouseMode()
 * obeys the same flag, so it has an effect only once show() has finished. Changes to flags, edit
 * options, justification, play modes and mouse mode end in a relayout; the description and play
 * options are only stored.
 */
#include "admin/notation/notationeditoroptions.h"

#include "admin/notation/notationeditorstate.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "widgets/buttongroup.h"

#include "ui_notationeditor.h"

namespace {

using Mode = TNotationMouseMode;

// Prompt shapes of the tools that edit something other than notes.
constexpr int promptKeySigFlats = -2;
constexpr int promptKeySigNone = -3;
constexpr int promptKeySigSharps = -4;
constexpr int promptBarLine = -5;
constexpr int promptBeaming = -6;
constexpr int promptPlaySelection = -7;

// A partially checked box counts as off.
bool isChecked(int state) { return state == Qt::Checked; }

} // namespace

TNotationEditorOptions::TNotationEditorOptions(Ui::NotationEditor &ui, TNotationEditorState &state,
                                               QWidget *page)
    : m_ui(ui), m_state(state), m_playModes(new TButtonGroup(page))
{
    setUpPlayModes();
}

void TNotationEditorOptions::setUpPlayModes()
{
    // Several modes can be on together, since each button's id is used as a bit mask in the
    // score's playMode.
    m_playModes->setExclusive(false);
    m_playModes->addButton(m_ui.PlayModeAll, nullptr, pmAll);
    m_playModes->addButton(m_ui.PlayModePart, nullptr, pmPart);
    m_playModes->addButton(m_ui.PlayModeBar, nullptr, pmBar);
    m_playModes->addButton(m_ui.PlayModeMeasure, nullptr, pmMeasure);
    m_playModes->addButton(m_ui.PlayModeVoice, nullptr, pmVoice);
    m_playModes->addButton(m_ui.PlayModeEvent, nullptr, pmEvent);
    m_playModes->addButton(m_ui.PlayModeNote, nullptr, pmNote);
    m_ui.PlayModeVoice->setEnabled(false);
    m_ui.PlayModeNote->setEnabled(false);
}

// One method serves all the check boxes backed by a plain bool: flag is a pointer to member that
// picks which field of the score to write.
void TNotationEditorOptions::setScoreFlag(ScoreFlag flag, int state)
{
    if (m_state.refreshing)
        return;
    TNotationScore *score = m_state.score;
    score->*flag = isChecked(state);
    score->relayout();
}

// For the options the score keeps behind setEditOption() and editOption() instead of in a bool
// member of their own; show() reads them back with the same constants.
void TNotationEditorOptions::setEditOption(int bit, int state)
{
    if (m_state.refreshing)
        return;
    m_state.score->setEditOption(bit, isChecked(state));
    m_state.score->relayout();
}

void TNotationEditorOptions::setJustified(int index)
{
    if (m_state.refreshing)
        return;
    // A combo box without a selection sends -1, which is stored as the first value, 0.
    m_state.score->justified = static_cast<TNotationJustification>(qMax(index, 0));
    m_state.score->relayout();
}

void TNotationEditorOptions::setZoom(int value)
{
    if (m_state.refreshing)
        return;
    // The label is written here only for a change by the user; during a refresh show() sets it.
    m_ui.lblZoom->setText(QString::number(value));
    m_state.score->setZoom(value);
}

void TNotationEditorOptions::storeDescription()
{
    if (m_state.refreshing)
        return;
    m_state.score->description = m_ui.Description->toPlainText();
}

// Stores all three play controls whichever one changed, so each of them must already hold the
// score's value when this runs.
void TNotationEditorOptions::storePlayOptions()
{
    if (m_state.refreshing)
        return;
    TNotationScore *score = m_state.score;
    score->playCountIn = m_ui.PlayCountIn->value();
    score->playMetronome = m_ui.PlayMetronome->isChecked();
    score->playTempo = m_ui.PlayTempo->value();
}

void TNotationEditorOptions::setPlayMode(int id)
{
    if (m_state.refreshing)
        return;
    // Playback stops and the selection is dropped before the set of modes changes.
    TAudioSystem::instance()->midiPlay.stop();
    TNotationScore *score = m_state.score;
    score->clearSelection();
    // Only this button's bit changes. With playMode 5 and id 4, unchecking gives 5 & ~4 = 1, and
    // checking again gives 1 | 4 = 5.
    if (m_playModes->isChecked(id, false))
        score->playMode |= id;
    else
        score->playMode &= ~id;
    score->relayout();
}

// With setOnScore false the mode argument is ignored: the palette and prompt follow the mode the
// score already has. A null part means there is nothing to place a tool prompt on, so the tools
// then keep the prompt hidden.
void TNotationEditorOptions::applyMouseMode(int mode, bool setOnScore, const TNotationPart *part)
{
    if (m_state.refreshing)
        return;
    TNotation *score = m_state.score;
    if (setOnScore)
        score->setMouseMode(static_cast<Mode>(qMax(mode, 0)), true);
    TNotationPrompt *prompt = score->prompt();
    TfrmNotePalette *palette = score->notePalette();
    const bool withPart = part != nullptr;
    // 0 means no tool shape was chosen; the tool shapes are all negative, so they cannot be
    // confused with it.
    int toolPrompt = 0;
    switch (score->mouseMode) {
    case Mode::EditingNotes:
    case Mode::EditingChords:
        palette->show();
        prompt->visible = true;
        // Sent after the palette is shown, so that its current choice is announced again on return
        // from a tool mode.
        palette->emitSelection();
        break;
    case Mode::EditingBarLines:
        toolPrompt = promptBarLine;
        break;
    case Mode::EditingKeySig:
        if (withPart) {
            const TKeySignature key = part->keySignature();
            // The count is tested first, so a key without accidentals gives -3 whatever
            // getSharps() says; a key with two sharps gives -4 and one with two flats -2.
            toolPrompt = key.getAccidentals() == 0 ? promptKeySigNone
                         : key.getSharps()         ? promptKeySigSharps
                                                   : promptKeySigFlats;
        }
        break;
    case Mode::EditingBeamingHard:
    case Mode::EditingBeamingEasy:
        toolPrompt = promptBeaming;
        break;
    case Mode::SelectToPlay:
        toolPrompt = promptPlaySelection;
        break;
    default:
        palette->hide();
        prompt->visible = false;
        break;
    }
    // Must name the same modes as the tool cases of the switch. A mode missing here would leave
    // the palette and prompt as the previous mode had them.
    const bool tool = score->mouseMode == Mode::EditingBarLines
                      || score->mouseMode == Mode::EditingKeySig
                      || score->mouseMode == Mode::EditingBeamingHard
                      || score->mouseMode == Mode::EditingBeamingEasy
                      || score->mouseMode == Mode::SelectToPlay;
    if (tool) {
        palette->hide();
        prompt->visible = withPart;
        // The tool's own shape, never a note value from the palette.
        if (toolPrompt != 0)
            score->TNotationScore::setPromptDuration(toolPrompt, 0);
    }
    score->relayout();
}

// Fills the controls from the score. The flag must be up before the first control changes, as
// setting a control can emit the same signals as a user's edit.
void TNotationEditorOptions::show()
{
    m_state.refreshing = true;
    const TNotation *score = m_state.score;
    m_ui.lblZoom->setText(QString::number(score->zoom));
    m_ui.FillEmptyWithRests->setChecked(score->editOption(TNotationScore::eoFillEmptyWithRests));
    m_ui.CheckBarLength->setChecked(score->editOption(TNotationScore::eoCheckBarLength));
    m_ui.AllowDelete->setChecked(score->editOption(TNotationScore::eoAllowDelete));
    m_ui.AllowTupletsMixed->setChecked(score->editOption(TNotationScore::eoAllowTupletsMixed));
    m_ui.AllowTupletsDotted->setChecked(score->editOption(TNotationScore::eoAllowTupletsDotted));
    m_ui.ShowAllAccidentals->setChecked(score->showAllAccidentals);
    m_ui.BarRestsDraw->setChecked(score->barRestsDraw);
    m_ui.ClefDraw->setChecked(score->clefDraw);
    m_ui.KeySigDraw->setChecked(score->keySigDraw);
    m_ui.PartNamesDraw->setChecked(score->partNamesDraw);
    m_ui.SystemLineDraw->setChecked(score->systemLineDraw);
    m_ui.TimeSigDraw->setChecked(score->timeSigDraw);
    // A button is checked when its bit is set: playMode 5 checks the buttons with ids 1 and 4.
    for (QAbstractButton *button : m_playModes->buttons())
        button->setChecked((score->playMode & m_playModes->id(button)) != 0);
    m_ui.BarLineTypesAuto->setChecked(score->barLineTypesAuto);
    m_ui.SnapToEvents->setChecked(score->snapToEvents);
    m_ui.AddPureBeats->setChecked(score->addPureBeats);
    m_ui.SpaceLastEvent->setChecked(score->spaceLastEvent);
    // Without the flag, a change here could run storePlayOptions() and overwrite the score's
    // count-in and tempo with what those controls still held.
    m_ui.PlayMetronome->setChecked(score->playMetronome);
    m_ui.Justified->setCurrentIndex(static_cast<int>(score->justified));
    m_ui.Description->setPlainText(score->description);
    m_ui.PlayCountIn->setValue(score->playCountIn);
    m_ui.PlayTempo->setValue(score->playTempo);
    // Lowered only after the last control is filled; from here on edits reach the score again.
    m_state.refreshing = false;
}

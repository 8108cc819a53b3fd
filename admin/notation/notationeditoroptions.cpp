// The notation editor's score-wide settings: display, editing rules, mouse
// mode, zoom, playback and the play-selection mode.

#include "admin/notation/notationeditor.h"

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

bool isChecked(int state) { return state == Qt::Checked; }

} // namespace

void TNotationEditor::setScoreFlag(ScoreFlag flag, int state)
{
    if (m_refreshing)
        return;
    TNotationScore *score = ui->Notation;
    score->*flag = isChecked(state);
    score->relayout();
}

void TNotationEditor::setEditOptionBit(int bit, int state)
{
    if (m_refreshing)
        return;
    ui->Notation->setEditOption(bit, isChecked(state));
    ui->Notation->relayout();
}

void TNotationEditor::on_FillEmptyWithRests_stateChanged(int state)
{
    setEditOptionBit(TNotationScore::eoFillEmptyWithRests, state);
}

void TNotationEditor::on_CheckBarLength_stateChanged(int state)
{
    setEditOptionBit(TNotationScore::eoCheckBarLength, state);
}

void TNotationEditor::on_AllowDelete_stateChanged(int state)
{
    setEditOptionBit(TNotationScore::eoAllowDelete, state);
}

void TNotationEditor::on_AllowTupletsMixed_stateChanged(int state)
{
    setEditOptionBit(TNotationScore::eoAllowTupletsMixed, state);
}

void TNotationEditor::on_AllowTupletsDotted_stateChanged(int state)
{
    setEditOptionBit(TNotationScore::eoAllowTupletsDotted, state);
}

void TNotationEditor::on_ShowAllAccidentals_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::showAllAccidentals, state);
}

void TNotationEditor::on_BarRestsDraw_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::barRestsDraw, state);
}

void TNotationEditor::on_ClefDraw_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::clefDraw, state);
}

void TNotationEditor::on_KeySigDraw_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::keySigDraw, state);
}

void TNotationEditor::on_PartNamesDraw_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::partNamesDraw, state);
}

void TNotationEditor::on_SystemLineDraw_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::systemLineDraw, state);
}

void TNotationEditor::on_TimeSigDraw_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::timeSigDraw, state);
}

void TNotationEditor::on_BarLineTypesAuto_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::barLineTypesAuto, state);
}

void TNotationEditor::on_SnapToEvents_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::snapToEvents, state);
}

void TNotationEditor::on_AddPureBeats_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::addPureBeats, state);
}

void TNotationEditor::on_SpaceLastEvent_stateChanged(int state)
{
    setScoreFlag(&TNotationScore::spaceLastEvent, state);
}

void TNotationEditor::on_Justified_currentIndexChanged(int index)
{
    if (m_refreshing)
        return;
    ui->Notation->justified = static_cast<TNotationJustification>(qMax(index, 0));
    ui->Notation->relayout();
}

void TNotationEditor::on_Zoom_valueChanged(int value)
{
    if (m_refreshing)
        return;
    ui->lblZoom->setText(QString::number(value));
    ui->Notation->setZoom(value);
}

void TNotationEditor::on_Description_textChanged()
{
    if (m_refreshing)
        return;
    ui->Notation->description = ui->Description->toPlainText();
}

void TNotationEditor::on_MouseMode_currentIndexChanged(int index) { applyMouseMode(index, true); }

void TNotationEditor::playOptions_changed()
{
    if (m_refreshing)
        return;
    TNotationScore *score = ui->Notation;
    score->playCountIn = ui->PlayCountIn->value();
    score->playMetronome = ui->PlayMetronome->isChecked();
    score->playTempo = ui->PlayTempo->value();
}

void TNotationEditor::playModes_buttonClicked(int id)
{
    if (m_refreshing)
        return;
    TAudioSystem::instance()->midiPlay.stop();
    TNotationScore *score = ui->Notation;
    score->clearSelection();
    if (m_playModes->isChecked(id, false))
        score->playMode |= id;
    else
        score->playMode &= ~id;
    score->relayout();
}

void TNotationEditor::on_PlayAll_clicked()
{
    if (m_currentPart != nullptr)
        ui->Notation->play();
}

void TNotationEditor::applyMouseMode(int mode, bool setOnScore)
{
    if (m_refreshing)
        return;
    TNotation *score = ui->Notation;
    if (setOnScore)
        score->setMouseMode(static_cast<Mode>(qMax(mode, 0)), true);
    TNotationPrompt *prompt = score->prompt();
    const bool withPart = m_currentPart != nullptr;
    int toolPrompt = 0;
    switch (score->mouseMode) {
    case Mode::EditingNotes:
    case Mode::EditingChords:
        m_notePalette->show();
        prompt->visible = true;
        m_notePalette->emitSelection();
        break;
    case Mode::EditingBarLines:
        toolPrompt = promptBarLine;
        break;
    case Mode::EditingKeySig:
        if (withPart) {
            const TKeySignature key = m_currentPart->keySignature();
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
        m_notePalette->hide();
        prompt->visible = false;
        break;
    }
    const bool tool = score->mouseMode == Mode::EditingBarLines
                      || score->mouseMode == Mode::EditingKeySig
                      || score->mouseMode == Mode::EditingBeamingHard
                      || score->mouseMode == Mode::EditingBeamingEasy
                      || score->mouseMode == Mode::SelectToPlay;
    if (tool) {
        m_notePalette->hide();
        prompt->visible = withPart;
        // The tool's own shape, never a note value from the palette.
        if (toolPrompt != 0)
            score->TNotationScore::setPromptDuration(toolPrompt, 0);
    }
    score->relayout();
}

void TNotationEditor::loadOptionsFromScore()
{
    m_refreshing = true;
    const TNotation *score = ui->Notation;
    ui->lblZoom->setText(QString::number(score->zoom));
    ui->FillEmptyWithRests->setChecked(score->editOption(TNotationScore::eoFillEmptyWithRests));
    ui->CheckBarLength->setChecked(score->editOption(TNotationScore::eoCheckBarLength));
    ui->AllowDelete->setChecked(score->editOption(TNotationScore::eoAllowDelete));
    ui->AllowTupletsMixed->setChecked(score->editOption(TNotationScore::eoAllowTupletsMixed));
    ui->AllowTupletsDotted->setChecked(score->editOption(TNotationScore::eoAllowTupletsDotted));
    ui->ShowAllAccidentals->setChecked(score->showAllAccidentals);
    ui->BarRestsDraw->setChecked(score->barRestsDraw);
    ui->ClefDraw->setChecked(score->clefDraw);
    ui->KeySigDraw->setChecked(score->keySigDraw);
    ui->PartNamesDraw->setChecked(score->partNamesDraw);
    ui->SystemLineDraw->setChecked(score->systemLineDraw);
    ui->TimeSigDraw->setChecked(score->timeSigDraw);
    for (QAbstractButton *button : m_playModes->buttons())
        button->setChecked((score->playMode & m_playModes->id(button)) != 0);
    ui->BarLineTypesAuto->setChecked(score->barLineTypesAuto);
    ui->SnapToEvents->setChecked(score->snapToEvents);
    ui->AddPureBeats->setChecked(score->addPureBeats);
    ui->SpaceLastEvent->setChecked(score->spaceLastEvent);
    ui->PlayMetronome->setChecked(score->playMetronome);
    ui->Justified->setCurrentIndex(static_cast<int>(score->justified));
    ui->Description->setPlainText(score->description);
    ui->PlayCountIn->setValue(score->playCountIn);
    ui->PlayTempo->setValue(score->playTempo);
    m_refreshing = false;
    on_BarNumber_currentIndexChanged(ui->BarNumber->currentIndex());
    on_PartNumber_currentIndexChanged(ui->PartNumber->currentIndex());
}

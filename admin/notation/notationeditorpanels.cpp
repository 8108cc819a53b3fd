// The notation editor's bar, part and measure panels and its readout of
// what lies under the mouse.

#include "admin/notation/notationeditor.h"

#include "admin/notation/labelseditor.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/notename.h"
#include "widgets/combobox.h"

#include "ui_notationeditor.h"

#include <QColorDialog>
#include <QEvent>
#include <QMetaObject>

#include <iterator>

namespace {

// Names the dynamic property that keeps a swatch's colour as text, so that
// on_MeasureTransparent_clicked() can read back what the swatch last showed.
const char *const swatchProperty = "KorvelBG";
const QString transparentName = QStringLiteral("transparent");
// The staff-lines list stands for 0, 1 and 5 lines at items 0, 1 and 2. The first two items equal
// their line count, so the last is the one that needs translating.
constexpr int fiveLinesItem = 2;
constexpr int fiveLines = 5;
// Channels count from one here, and 10 is the drum channel of General MIDI. The clef slot moves a
// part onto it for percussion and back to channel 1 afterwards.
constexpr int percussionChannel = 10;
constexpr int firstChannel = 1;

// The item of a key signature: sharps above, flats below no accidentals.
int keySigItem(const TKeySignature &key)
{
    // Zero is settled first because the sharps flag means nothing then. Two sharps give the item
    // two places before noAccidentalsItem, two flats the item two places after it.
    if (key.getAccidentals() == 0)
        return TNotationEditor::noAccidentalsItem;
    return key.getSharps() ? TNotationEditor::noAccidentalsItem - key.getAccidentals()
                           : TNotationEditor::noAccidentalsItem + key.getAccidentals();
}

// The inverse of keySigItem(): the distance from noAccidentalsItem is the number of accidentals,
// and the side tells sharps from flats. The middle item itself gives zero accidentals with the
// sharps flag off.
TKeySignature keySigOfItem(int item)
{
    if (item < TNotationEditor::noAccidentalsItem)
        return TKeySignature(TNotationEditor::noAccidentalsItem - item, true);
    return TKeySignature(item - TNotationEditor::noAccidentalsItem, false);
}

QString divisionKindCode(const TNotationSymbol *division)
{
    // Indexed by the division's kind, so the order here must follow the values of kind. A kind
    // outside the table reads as "None".
    static const char *const codes[] = {"PtNm", "Brce", "Brkt", "SysL", "RepL", "Clef", "KeyS",
                                        "TimS", "Evnt", "ClfC", "RepR", "BarL", "KSCh"};
    // The cast gives null both for a null pointer and for a symbol that is not a division, so the
    // readout needs no check of its own.
    const auto *column = dynamic_cast<const TNotationDivision *>(division);
    if (column == nullptr || column->kind < 0 || column->kind >= int(std::size(codes)))
        return QStringLiteral("None");
    return QLatin1String(codes[column->kind]);
}

} // namespace

// ---- Bars ----

void TNotationEditor::on_BarNumber_currentIndexChanged(int)
{
    // Makes the bar selected in the list current and fills the bar widgets from it. The index
    // comes from the list and not from the argument, so the slot can also be called directly, as
    // on_BarRemove_clicked() does.
    TNotation *score = ui->Notation;
    ui->BarRemove->setEnabled(score->barCount() > 1);
    m_currentBarIndex = ui->BarNumber->currentIndex();
    // An empty list gives -1. With no current bar the slots that store bar settings return without
    // doing anything.
    if (m_currentBarIndex < 0 || m_currentBarIndex >= score->barCount()) {
        m_currentBar = nullptr;
    } else {
        m_currentBar = score->barAt(m_currentBarIndex);
        // Filling the widgets fires their change slots, which would write back into the bar and
        // lay the score out again for each one. The former value is put back, not plain false, so
        // a caller that is itself refreshing stays guarded.
        const bool wasRefreshing = m_refreshing;
        m_refreshing = true;
        ui->BarLineType->setCurrentIndex(m_currentBar->barLineType);
        // The box means the opposite of the field: checked stands for a time signature of the
        // bar's own, unchecked for one copied from the bar before.
        ui->BarCopyPrev->setChecked(!m_currentBar->timeSigCopyPrev);
        ui->BarTimeSig->setCurrentIndex(m_currentBar->timeSig);
        ui->BarBeatGrouping->setText(m_currentBar->beatGrouping);
        ui->BarBeamGrouping->setText(m_currentBar->beamGrouping);
        m_refreshing = wasRefreshing;
    }
    // The current measure is where the current part and the current bar meet, so a change of bar
    // always needs a new one.
    refreshMeasurePanel();
}

void TNotationEditor::barChanged() { ui->Notation->relayout(); }

void TNotationEditor::on_BarLineType_currentIndexChanged(int index)
{
    if (m_refreshing || m_currentBar == nullptr)
        return;
    // A list without a selection reports -1, which is stored as 0.
    m_currentBar->barLineType = qMax(index, 0);
    barChanged();
}

void TNotationEditor::on_BarCopyPrev_clicked()
{
    if (m_refreshing || m_currentBar == nullptr)
        return;
    m_currentBar->timeSigCopyPrev = !ui->BarCopyPrev->isChecked();
    barChanged();
}

void TNotationEditor::on_BarTimeSig_currentIndexChanged(int index)
{
    if (m_refreshing || m_currentBar == nullptr)
        return;
    m_currentBar->timeSig = qMax(index, 0);
    // The first bar's settings are the ones new bars take.
    if (m_currentBarIndex == 0)
        ui->Notation->defaultTimeSignature = m_currentBar->timeSig;
    barChanged();
}

void TNotationEditor::on_BarBeatGrouping_editingFinished()
{
    if (m_refreshing || m_currentBar == nullptr)
        return;
    // Stored when editing finishes, not at each key, so a half-typed grouping never reaches the
    // score.
    m_currentBar->beatGrouping = ui->BarBeatGrouping->text();
    if (m_currentBarIndex == 0)
        ui->Notation->defaultBeatGrouping = m_currentBar->beatGrouping;
    barChanged();
}

void TNotationEditor::on_BarBeamGrouping_editingFinished()
{
    if (m_refreshing || m_currentBar == nullptr)
        return;
    m_currentBar->beamGrouping = ui->BarBeamGrouping->text();
    if (m_currentBarIndex == 0)
        ui->Notation->defaultBeamGrouping = m_currentBar->beamGrouping;
    barChanged();
}

void TNotationEditor::on_BarInsert_clicked()
{
    TNotation *score = ui->Notation;
    const int bars = score->barCount();
    // Inserting at the bar count appends. With 4 bars the new one gets index 4 and the item "5".
    // The score must grow before the item is selected, because the selection slot fetches the bar
    // from the score.
    score->insertBar(bars);
    score->relayout();
    ui->BarNumber->addItem(QString::number(bars + 1));
    ui->BarNumber->setCurrentIndex(bars);
}

void TNotationEditor::on_BarRemove_clicked()
{
    TNotation *score = ui->Notation;
    const int index = m_currentBarIndex;
    // The score keeps at least one bar, whatever the state of the button.
    if (index < 0 || index >= score->barCount() || score->barCount() <= 1)
        return;
    score->deleteBar(index);
    score->relayout();
    removeNumberItem(ui->BarNumber, index);
    // After a removal in the middle the next bar has moved into the same index, so the panel is
    // filled again for it. Removing index 1 of 3 leaves 2 items and refreshes; removing index 2
    // leaves no such item and skips this.
    if (index < ui->BarNumber->count())
        on_BarNumber_currentIndexChanged(index);
}

// ---- Parts ----

void TNotationEditor::on_PartNumber_currentIndexChanged(int)
{
    // Makes the part selected in the list current and fills the part widgets from it, guarded like
    // the bar panel. The order of the steps matters for the clef, channel and instrument.
    TNotation *score = ui->Notation;
    m_currentPartIndex = ui->PartNumber->currentIndex();
    ui->PartRemove->setEnabled(score->partCount() > 1);
    if (m_currentPartIndex < 0 || m_currentPartIndex >= score->partCount()) {
        m_currentPart = nullptr;
    } else {
        m_currentPart = score->part(m_currentPartIndex);
        const TNotationPart *part = m_currentPart;
        const bool wasRefreshing = m_refreshing;
        m_refreshing = true;
        // The name field is one line, so a line break is shown as a backslash and an n. The
        // replacement works on a copy and leaves the part's name alone; on_PartName_textChanged()
        // turns it back.
        ui->PartName->setText(QString(part->partName).replace(QLatin1Char('\n'),
                                                              QLatin1String("\\n")));
        ui->PartClefDraw->setChecked(part->clefDraw);
        ui->PartClefType->setCurrentIndex(static_cast<int>(part->clefType));
        // Called directly because setting the clef list to the item it already shows emits no
        // signal, while the instrument list must still match the clef. With the refresh flag up it
        // changes widgets only.
        on_PartClefType_currentIndexChanged(ui->PartClefType->currentIndex());
        ui->PartClefOctave->setValue(part->clefShift);
        // Must follow the clef slot, which may have moved the box to channel 10 or 1. A percussion
        // part on channel 3 shows 10 for a moment and then its own 3.
        ui->PartChannel->setValue(part->playChannel);
        ui->PartHasBraceToNext->setChecked(part->hasBrace);
        ui->PartKeySigDraw->setChecked(part->keySigDraw);
        ui->PartKeySig->setCurrentIndex(keySigItem(part->keySignature()));
        ui->PartTimeSigDraw->setChecked(part->timeSigDraw);
        ui->PartGroup->setValue(part->partGroup);
        // A count the list does not offer, such as 3, selects nothing instead of a wrong item.
        ui->PartStaffLines->setCurrentIndex(part->staffLines == fiveLines
                                                ? fiveLinesItem
                                                : (part->staffLines <= 1 ? part->staffLines : -1));
        ui->PartEditable->setChecked(part->editable);
        ui->PartBeamAuto->setChecked(part->beamAuto);
        ui->PartVoice1StemDir->setCurrentIndex(part->stemDirections[0]);
        ui->PartVoice2StemDir->setCurrentIndex(part->stemDirections[1]);
        ui->PartVoice3StemDir->setCurrentIndex(part->stemDirections[2]);
        ui->PartVoice4StemDir->setCurrentIndex(part->stemDirections[3]);
        for (int voice = 0; voice < TNotationPart::stemDirectionCount; ++voice)
            setSwatchColour(voiceSwatch(voice), part->voiceColour(voice));
        // Comes after the clef slot has filled the list with drums or instruments; a program set
        // earlier would be looked up in the list of the previous part.
        ui->PartInstrument->setCurrentValue(part->playProgram);
        m_refreshing = wasRefreshing;
    }
    refreshMeasurePanel();
}

void TNotationEditor::partChanged() { ui->Notation->relayout(); }

// The shared path of the part's check boxes: the member pointer picks the field to switch. A
// partially checked state counts as off.
void TNotationEditor::setPartFlag(bool TNotationPart::*flag, int state)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->*flag = state == Qt::Checked;
    partChanged();
}

void TNotationEditor::on_PartName_textChanged()
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    // Spaces at both ends are dropped, and a typed backslash and n becomes a real line break in
    // the part's name.
    m_currentPart->partName = ui->PartName->text().trimmed().replace(QLatin1String("\\n"),
                                                                       QLatin1String("\n"));
    partChanged();
}

void TNotationEditor::on_PartEditable_clicked(bool checked)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->editable = checked;
    partChanged();
}

void TNotationEditor::on_PartBeamAuto_stateChanged(int state)
{
    setPartFlag(&TNotationPart::beamAuto, state);
}

void TNotationEditor::on_PartClefDraw_stateChanged(int state)
{
    setPartFlag(&TNotationPart::clefDraw, state);
}

void TNotationEditor::on_PartKeySigDraw_stateChanged(int state)
{
    setPartFlag(&TNotationPart::keySigDraw, state);
}

void TNotationEditor::on_PartTimeSigDraw_stateChanged(int state)
{
    setPartFlag(&TNotationPart::timeSigDraw, state);
}

void TNotationEditor::on_PartHasBraceToNext_stateChanged(int state)
{
    setPartFlag(&TNotationPart::hasBrace, state);
}

void TNotationEditor::on_PartClefOctave_valueChanged(int value)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->clefShift = value;
    partChanged();
}

void TNotationEditor::on_PartChannel_valueChanged(int value)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->playChannel = value;
    partChanged();
}

void TNotationEditor::on_PartGroup_valueChanged(int value)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->partGroup = value;
    // Each measure holds its own copy of the group number, so the copies must change together with
    // the part's.
    for (int m = 0; m < m_currentPart->measureCount(); ++m)
        m_currentPart->measureAt(m)->partGroup = value;
    partChanged();
}

void TNotationEditor::on_PartStaffLines_currentIndexChanged(int index)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    // Reverses the choice made when the panel is filled: item 2 becomes 5 lines, items 0 and 1
    // stay as they are, and no selection becomes 0.
    m_currentPart->staffLines = index == fiveLinesItem ? fiveLines : qMax(index, 0);
    partChanged();
}

void TNotationEditor::on_PartKeySig_currentIndexChanged(int index)
{
    // With nothing selected the key is left alone. An index of -1 would otherwise be read as a key
    // with many sharps.
    if (m_refreshing || m_currentPart == nullptr || index < 0)
        return;
    m_currentPart->setKeySignature(keySigOfItem(index));
    partChanged();
}

// Voices count from 0 here, while the widgets are numbered from 1.
void TNotationEditor::setVoiceStemDirection(int voice, int direction)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->setVoiceStemDirection(voice, qMax(direction, 0));
    partChanged();
}

void TNotationEditor::on_PartVoice1StemDir_currentIndexChanged(int index)
{
    setVoiceStemDirection(0, index);
}

void TNotationEditor::on_PartVoice2StemDir_currentIndexChanged(int index)
{
    setVoiceStemDirection(1, index);
}

void TNotationEditor::on_PartVoice3StemDir_currentIndexChanged(int index)
{
    setVoiceStemDirection(2, index);
}

void TNotationEditor::on_PartVoice4StemDir_currentIndexChanged(int index)
{
    setVoiceStemDirection(3, index);
}

void TNotationEditor::on_PartInstrument_currentIndexChanged(int)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->playProgram = ui->PartInstrument->currentValue(0);
    partChanged();
}

void TNotationEditor::fillInstruments(bool drums)
{
    // Drum sounds and instruments share one list widget, so its content has to be replaced
    // whenever the clef moves to or from percussion.
    const TIntTextList choices = drums ? midiDrumChoices(midiDrums(), false)
                                       : midiInstrumentChoices(midiInstruments());
    ui->PartInstrument->setItems(choices, 0, 0);
}

// Fits the instrument list and the channel to the clef, then stores clef, channel and program
// together. During a refresh just the widgets change.
void TNotationEditor::on_PartClefType_currentIndexChanged(int index)
{
    // Read before the list is refilled, which loses the selection.
    const int remembered = ui->PartInstrument->currentValue(0);
    const bool percussion = index == TClefTypeClass::ctPercussion;
    // The channel follows before the part takes the clef, so that the
    // part's channel is the one shown.
    {
        // Refilling would report passing selections as if the teacher had chosen them, and each
        // would be stored as the part's program.
        const QSignalBlocker blockInstruments(ui->PartInstrument);
        fillInstruments(percussion);
        ui->PartInstrument->setCurrentValue(remembered);
    }
    // Percussion goes to channel 10, and a part leaving percussion goes from 10 to 1. A part on
    // channel 4 that changes between other clefs keeps 4.
    if (percussion)
        ui->PartChannel->setValue(percussionChannel);
    else if (ui->PartChannel->value() == percussionChannel)
        ui->PartChannel->setValue(firstChannel);
    if (m_refreshing || m_currentPart == nullptr)
        return;
    m_currentPart->playChannel = ui->PartChannel->value();
    m_currentPart->clefType = static_cast<TClefTypeClass::Type>(qMax(index, 0));
    m_currentPart->playProgram = ui->PartInstrument->currentValue(0);
    partChanged();
}

void TNotationEditor::on_PartInsert_clicked()
{
    TNotation *score = ui->Notation;
    const int parts = score->partCount();
    // The new part goes to the end and is opened for editing at once. As with bars, the score
    // grows before the list selects the new item.
    score->addPart(parts)->editable = true;
    score->relayout();
    ui->PartNumber->addItem(QString::number(parts + 1));
    ui->PartNumber->setCurrentIndex(parts);
}

void TNotationEditor::on_PartRemove_clicked()
{
    TNotation *score = ui->Notation;
    const int index = m_currentPartIndex;
    if (index < 0 || index >= score->partCount() || score->partCount() <= 1)
        return;
    // Both pointers lead into the part about to go. They are dropped first, so that a slot running
    // during the deletion or the list change finds no part to write to.
    m_currentPart = nullptr;
    m_currentMeasure = nullptr;
    score->deletePart(index);
    score->relayout();
    removeNumberItem(ui->PartNumber, index);
    // The part after the removed one now has its index, so the panel is filled from that part.
    if (index < ui->PartNumber->count())
        on_PartNumber_currentIndexChanged(index);
}

void TNotationEditor::on_PartPlay_clicked()
{
    if (m_currentPart != nullptr)
        ui->Notation->playPart(m_currentPartIndex);
}

// ---- Colours ----

QWidget *TNotationEditor::voiceSwatch(int voice) const
{
    // The voice must lie between 0 and 3, in the order of the swatches.
    QWidget *const swatches[] = {ui->PartVoice1Color, ui->PartVoice2Color, ui->PartVoice3Color,
                                 ui->PartVoice4Color};
    return swatches[voice];
}

void TNotationEditor::setSwatchColour(QWidget *swatch, const QColor &colour)
{
    // QColor::name() gives red, green and blue without alpha, so the property has to mark a fully
    // transparent colour with a word of its own.
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    swatch->setProperty(swatchProperty,
                        colour.alpha() == 0 ? transparentName : colour.name());
}

// Plain widgets serve as colour buttons, so their clicks are caught here, on release of the mouse
// button.
bool TNotationEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == ui->Notation->contentWidget()) {
        // The widget moves its hover first; the readout follows it.
        QMetaObject::invokeMethod(
            this, [this] { on_Notation_MouseMoved(ui->Notation); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return TAdminPage::eventFilter(watched, event);
    for (int voice = 0; voice < TNotationPart::stemDirectionCount; ++voice) {
        if (watched == voiceSwatch(voice)) {
            // A click on a voice swatch ends here, while one on the measure swatch below also goes
            // on to the base class.
            pickVoiceColour(voiceSwatch(voice));
            return true;
        }
    }
    if (watched == ui->MeasureBackground)
        pickMeasureColour();
    return TAdminPage::eventFilter(watched, event);
}

void TNotationEditor::pickVoiceColour(QWidget *swatch)
{
    if (m_refreshing || m_currentPart == nullptr)
        return;
    int voice = 0;
    // The search has no end of its own: the swatch must be one of the four, as it is when
    // eventFilter() passes it.
    while (voiceSwatch(voice) != swatch)
        ++voice;
    const QColor colour = QColorDialog::getColor(m_currentPart->voiceColour(voice), this);
    // A cancelled dialog returns an invalid colour, and the old one stays.
    if (!colour.isValid())
        return;
    m_currentPart->setVoiceColour(voice, colour);
    ui->Notation->relayout();
    setSwatchColour(swatch, colour);
}

void TNotationEditor::pickMeasureColour()
{
    if (m_refreshing || m_currentMeasure == nullptr)
        return;
    const QColor colour = QColorDialog::getColor(m_currentMeasure->backgroundColour, this);
    if (!colour.isValid())
        return;
    m_currentMeasure->backgroundColour = colour;
    ui->Notation->relayout();
    setSwatchColour(ui->MeasureBackground, colour);
    // The entry check has shown the flag to be down, so setting it back to false restores it. A
    // colour just picked ends the transparent setting.
    m_refreshing = true;
    ui->MeasureTransparent->setChecked(false);
    m_refreshing = false;
}

// ---- Measures ----

void TNotationEditor::refreshMeasurePanel()
{
    // Finds the measure for the current part and bar and shows it. Both selection slots end here,
    // so this can run while one of them is part of a larger refresh, and the flag is restored
    // accordingly.
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;
    ui->MeasurePart->setText(tr("Part %1").arg(m_currentPartIndex + 1));
    ui->MeasureBar->setText(tr("Bar %1").arg(m_currentBarIndex + 1));
    // Cleared first, so that a missing part or a bar index outside the part leaves no measure from
    // the former selection.
    m_currentMeasure = nullptr;
    if (m_currentPart != nullptr && m_currentBarIndex >= 0
        && m_currentBarIndex < m_currentPart->measureCount()) {
        m_currentMeasure = m_currentPart->measureAt(m_currentBarIndex);
        setSwatchColour(ui->MeasureBackground, m_currentMeasure->backgroundColour);
        ui->MeasureTransparent->setChecked(m_currentMeasure->backgroundColour.alpha() == 0);
    }
    m_refreshing = wasRefreshing;
}

void TNotationEditor::editMeasureLabels(bool above)
{
    if (m_currentMeasure == nullptr)
        return;
    // A reference, so that writeLabels() changes the measure's own labels; cancelling leaves them
    // as they were.
    TNotationLabels &labels = above ? m_currentMeasure->labelsAbove
                                    : m_currentMeasure->labelsBelow;
    auto *editor = new TLabelsEditor(this);
    editor->setLabels(labels);
    if (editor->exec() == QDialog::Accepted)
        editor->writeLabels(labels);
    editor->deleteLater();
    ui->Notation->relayout();
}

void TNotationEditor::on_MeasureLabelsAbove_clicked() { editMeasureLabels(true); }

void TNotationEditor::on_MeasureLabelsBelow_clicked() { editMeasureLabels(false); }

void TNotationEditor::on_MeasureTransparent_clicked()
{
    if (m_refreshing || m_currentMeasure == nullptr)
        return;
    if (ui->MeasureTransparent->isChecked()) {
        m_currentMeasure->backgroundColour = Qt::transparent;
    } else {
        // Checking the box does not touch the swatch, so unchecking it brings back the colour
        // shown there. A swatch at "#ff0000" gives the measure red again.
        const QString shown = ui->MeasureBackground->property(swatchProperty).toString();
        if (shown == transparentName) {
            m_currentMeasure->backgroundColour = Qt::transparent;
        } else {
            m_currentMeasure->backgroundColour.setNamedColor(shown);
            setSwatchColour(ui->MeasureBackground, m_currentMeasure->backgroundColour);
        }
    }
    ui->Notation->relayout();
}

// ---- Mouse readout ----

void TNotationEditor::on_Notation_MouseMoved(TNotation *notation)
{
    const TNotationScoreHover &hover = notation->hover;
    const TNotationHover &hit = hover.hit;
    // A precision such as .3 pads with zeros, so an X of 42 reads 042 and the line shifts less as
    // the mouse moves.
    QString text = QString::asprintf(
        "X:%.3d  Y:%.3d  Sys:%d  Bar:%d  Div:%.2d  Mea:%d  Sym:%.2d  Evt:%.2d  BrI:%.3d  "
        "BrO:%.3d  Oct:%.3d",
        hover.lastX, hover.lastY, hover.systemIndex, hover.barIndex, hit.divisionIndex,
        hover.partIndex, hit.childIndex, hit.eventIndex, hover.keySigSlot[0],
        hover.keySigSlot[1], hit.octave);
    const QString name = noteNameText(hit.noteName, false);
    text += QLatin1Char(' ') + (name.isEmpty() ? QStringLiteral("None") : name);
    text += QLatin1Char(' ') + divisionKindCode(hit.division);
    ui->MouseInfo->setText(text);
    // Paints at once instead of waiting for the event loop, so the readout keeps up with the
    // mouse.
    ui->MouseInfo->repaint();
}

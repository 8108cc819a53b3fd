/*
 * Carries a part's settings, and those of its measure in one bar, between the score and the
 * editor's widgets. show() takes the part from the part list and fills the widgets; showMeasure()
 * then looks up the measure in that part, so it has to run again after show(). While either fills
 * widgets the shared refreshing flag is up, and the methods that store part settings return early,
 * so that showing a part never changes it. A stored change is followed by a relayout of the score.
 * The part and measure pointers lead into the score, so clear() belongs before a part is deleted.
 */
#include "admin/notation/notationeditorpartpanel.h"

#include "admin/notation/labelseditor.h"
#include "admin/notation/notationeditorstate.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "widgets/combobox.h"

#include "ui_notationeditor.h"

#include <QColorDialog>
#include <QScopedValueRollback>

namespace {

// The dynamic property through which storeMeasureTransparent() learns the colour a swatch last
// showed.
const char *const swatchProperty = "KorvelBG";
const QString transparentName = QStringLiteral("transparent");
// Items 0 and 1 of the staff-lines list equal their line count; item 2 stands for 5 lines.
constexpr int fiveLinesItem = 2;
constexpr int fiveLines = 5;
constexpr int percussionChannel = 10;
constexpr int firstChannel = 1;

// The item of a key signature: sharps above, flats below no accidentals.
int keySigItem(const TKeySignature &key)
{
    // With the middle item at 7, two sharps give item 5 and three flats give item 10.
    constexpr int none = TNotationEditorPartPanel::noAccidentalsItem;
    if (key.getAccidentals() == 0)
        return none;
    return key.getSharps() ? none - key.getAccidentals() : none + key.getAccidentals();
}

// Undoes keySigItem(): item 5 becomes 7 - 5 = 2 sharps, item 10 becomes 10 - 7 = 3 flats, and item
// 7 no accidentals.
TKeySignature keySigOfItem(int item)
{
    constexpr int none = TNotationEditorPartPanel::noAccidentalsItem;
    if (item < none)
        return TKeySignature(none - item, true);
    return TKeySignature(item - none, false);
}

} // namespace

TNotationEditorPartPanel::TNotationEditorPartPanel(Ui::NotationEditor &ui,
                                                   TNotationEditorState &state, QWidget *page)
    : m_ui(ui), m_state(state), m_page(page)
{
}

void TNotationEditorPartPanel::show()
{
    const TNotation *score = m_state.score;
    m_index = m_ui.PartNumber->currentIndex();
    m_ui.PartRemove->setEnabled(score->partCount() > 1);
    // An empty list gives -1. The measure is left to showMeasure(), which drops it when there is
    // no part.
    if (m_index < 0 || m_index >= score->partCount()) {
        m_part = nullptr;
        return;
    }
    m_part = score->part(m_index);
    const TNotationPart *part = m_part;
    // Setting the widgets fires their change signals; the raised flag keeps those from being
    // stored. The rollback restores the former value at the end, also when the flag was already
    // up.
    const QScopedValueRollback<bool> filling(m_state.refreshing, true);
    // A line break in the name appears as a backslash and an n in the one-line field; storeName()
    // reverses this.
    m_ui.PartName->setText(QString(part->partName).replace(QLatin1Char('\n'),
                                                           QLatin1String("\\n")));
    m_ui.PartClefDraw->setChecked(part->clefDraw);
    m_ui.PartClefType->setCurrentIndex(static_cast<int>(part->clefType));
    // Called even if the clef item did not change, because the instrument list must suit the clef
    // before the program is selected further down.
    setClefType(m_ui.PartClefType->currentIndex());
    m_ui.PartClefOctave->setValue(part->clefShift);
    // Has to come after setClefType(), which may put 10 or 1 into the box; the part's own channel
    // wins.
    m_ui.PartChannel->setValue(part->playChannel);
    m_ui.PartHasBraceToNext->setChecked(part->hasBrace);
    m_ui.PartKeySigDraw->setChecked(part->keySigDraw);
    m_ui.PartKeySig->setCurrentIndex(keySigItem(part->keySignature()));
    m_ui.PartTimeSigDraw->setChecked(part->timeSigDraw);
    m_ui.PartGroup->setValue(part->partGroup);
    // A part with, say, 3 lines matches no item, and the list shows no selection.
    m_ui.PartStaffLines->setCurrentIndex(part->staffLines == fiveLines
                                             ? fiveLinesItem
                                             : (part->staffLines <= 1 ? part->staffLines : -1));
    m_ui.PartEditable->setChecked(part->editable);
    m_ui.PartBeamAuto->setChecked(part->beamAuto);
    m_ui.PartVoice1StemDir->setCurrentIndex(part->stemDirections[0]);
    m_ui.PartVoice2StemDir->setCurrentIndex(part->stemDirections[1]);
    m_ui.PartVoice3StemDir->setCurrentIndex(part->stemDirections[2]);
    m_ui.PartVoice4StemDir->setCurrentIndex(part->stemDirections[3]);
    for (int voice = 0; voice < TNotationPart::stemDirectionCount; ++voice)
        setSwatchColour(voiceSwatch(voice), part->voiceColour(voice));
    m_ui.PartInstrument->setCurrentValue(part->playProgram);
}

void TNotationEditorPartPanel::clear()
{
    m_part = nullptr;
    // Index 0 makes showMeasure() label the panel as part 1 until show() runs again.
    m_index = 0;
    m_measure = nullptr;
}

void TNotationEditorPartPanel::setFlag(bool TNotationPart::*flag, int state)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    // Only Qt::Checked switches the flag on; a partial check counts as off.
    m_part->*flag = state == Qt::Checked;
    m_state.score->relayout();
}

void TNotationEditorPartPanel::storeName()
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->partName = m_ui.PartName->text().trimmed().replace(QLatin1String("\\n"),
                                                               QLatin1String("\n"));
    m_state.score->relayout();
}

void TNotationEditorPartPanel::setEditable(bool editable)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->editable = editable;
    m_state.score->relayout();
}

void TNotationEditorPartPanel::setClefShift(int shift)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->clefShift = shift;
    m_state.score->relayout();
}

void TNotationEditorPartPanel::setChannel(int channel)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->playChannel = channel;
    m_state.score->relayout();
}

void TNotationEditorPartPanel::setGroup(int group)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->partGroup = group;
    // The measures keep copies of the group number, which must stay equal to the part's.
    for (int m = 0; m < m_part->measureCount(); ++m)
        m_part->measureAt(m)->partGroup = group;
    m_state.score->relayout();
}

void TNotationEditorPartPanel::setStaffLines(int index)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->staffLines = index == fiveLinesItem ? fiveLines : qMax(index, 0);
    m_state.score->relayout();
}

void TNotationEditorPartPanel::setKeySignature(int index)
{
    // Without a selection the key stays: keySigOfItem(-1) would ask for 8 sharps.
    if (m_state.refreshing || m_part == nullptr || index < 0)
        return;
    m_part->setKeySignature(keySigOfItem(index));
    m_state.score->relayout();
}

void TNotationEditorPartPanel::setVoiceStemDirection(int voice, int direction)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    // An empty selection, -1, is stored as direction 0.
    m_part->setVoiceStemDirection(voice, qMax(direction, 0));
    m_state.score->relayout();
}

void TNotationEditorPartPanel::storeInstrument()
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->playProgram = m_ui.PartInstrument->currentValue(0);
    m_state.score->relayout();
}

void TNotationEditorPartPanel::fillInstruments(bool drums)
{
    const TIntTextList choices = drums ? midiDrumChoices(midiDrums(), false)
                                       : midiInstrumentChoices(midiInstruments());
    m_ui.PartInstrument->setItems(choices, 0, 0);
}

// Works in two stages: the instrument list and channel box follow the clef in any case, and the
// part takes the new values only outside a refresh. show() relies on the first stage alone.
void TNotationEditorPartPanel::setClefType(int index)
{
    // Saved before the refill discards the selection, then selected again in the new list.
    const int remembered = m_ui.PartInstrument->currentValue(0);
    const bool percussion = index == TClefTypeClass::ctPercussion;
    // The channel follows before the part takes the clef, so that the
    // part's channel is the one shown.
    {
        // Holds back the list's signals, so that refilling it does not store a program the teacher
        // never chose.
        const QSignalBlocker blockInstruments(m_ui.PartInstrument);
        fillInstruments(percussion);
        m_ui.PartInstrument->setCurrentValue(remembered);
    }
    // Percussion takes channel 10, and another clef gives up 10 for 1. Any other channel, such as
    // 4, survives a change between pitched clefs.
    if (percussion)
        m_ui.PartChannel->setValue(percussionChannel);
    else if (m_ui.PartChannel->value() == percussionChannel)
        m_ui.PartChannel->setValue(firstChannel);
    if (m_state.refreshing || m_part == nullptr)
        return;
    m_part->playChannel = m_ui.PartChannel->value();
    m_part->clefType = static_cast<TClefTypeClass::Type>(qMax(index, 0));
    m_part->playProgram = m_ui.PartInstrument->currentValue(0);
    m_state.score->relayout();
}

// ---- Colours ----

QWidget *TNotationEditorPartPanel::voiceSwatch(int voice) const
{
    // Voices run from 0 to 3 in this order, and the index is used as it comes.
    QWidget *const swatches[] = {m_ui.PartVoice1Color, m_ui.PartVoice2Color,
                                 m_ui.PartVoice3Color, m_ui.PartVoice4Color};
    return swatches[voice];
}

int TNotationEditorPartPanel::voiceOfSwatch(const QObject *widget) const
{
    // Compares addresses only, so any object can be asked about, and -1 must be ruled out before
    // the result goes to voiceSwatch() or pickVoiceColour().
    for (int voice = 0; voice < TNotationPart::stemDirectionCount; ++voice) {
        if (widget == voiceSwatch(voice))
            return voice;
    }
    return -1;
}

void TNotationEditorPartPanel::setSwatchColour(QWidget *swatch, const QColor &colour)
{
    // The colour's name carries no alpha, so transparency is recorded in the property instead.
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    swatch->setProperty(swatchProperty,
                        colour.alpha() == 0 ? transparentName : colour.name());
}

void TNotationEditorPartPanel::pickVoiceColour(int voice)
{
    if (m_state.refreshing || m_part == nullptr)
        return;
    const QColor colour = QColorDialog::getColor(m_part->voiceColour(voice), m_page);
    // Cancelling the dialog gives an invalid colour, which leaves part and swatch unchanged.
    if (!colour.isValid())
        return;
    m_part->setVoiceColour(voice, colour);
    m_state.score->relayout();
    setSwatchColour(voiceSwatch(voice), colour);
}

void TNotationEditorPartPanel::pickMeasureColour()
{
    if (m_state.refreshing || m_measure == nullptr)
        return;
    const QColor colour = QColorDialog::getColor(m_measure->backgroundColour, m_page);
    if (!colour.isValid())
        return;
    m_measure->backgroundColour = colour;
    m_state.score->relayout();
    setSwatchColour(m_ui.MeasureBackground, colour);
    // Picking a colour ends transparency, so the box is cleared, with the flag up to keep that
    // from counting as the teacher's own change.
    const QScopedValueRollback<bool> filling(m_state.refreshing, true);
    m_ui.MeasureTransparent->setChecked(false);
}

// ---- Measures ----

void TNotationEditorPartPanel::showMeasure(int barIndex)
{
    const QScopedValueRollback<bool> filling(m_state.refreshing, true);
    // Indexes count from 0, the labels from 1.
    m_ui.MeasurePart->setText(tr("Part %1").arg(m_index + 1));
    m_ui.MeasureBar->setText(tr("Bar %1").arg(barIndex + 1));
    // Dropped before the lookup, so that a bar outside the part, or no part at all, leaves nothing
    // from the former selection to edit.
    m_measure = nullptr;
    if (m_part != nullptr && barIndex >= 0 && barIndex < m_part->measureCount()) {
        m_measure = m_part->measureAt(barIndex);
        setSwatchColour(m_ui.MeasureBackground, m_measure->backgroundColour);
        m_ui.MeasureTransparent->setChecked(m_measure->backgroundColour.alpha() == 0);
    }
}

void TNotationEditorPartPanel::editMeasureLabels(bool above)
{
    if (m_measure == nullptr)
        return;
    // Refers to the measure's own labels, which change only if the dialog is accepted.
    TNotationLabels &labels = above ? m_measure->labelsAbove : m_measure->labelsBelow;
    auto *editor = new TLabelsEditor(m_page);
    editor->setLabels(labels);
    if (editor->exec() == QDialog::Accepted)
        editor->writeLabels(labels);
    editor->deleteLater();
    m_state.score->relayout();
}

void TNotationEditorPartPanel::storeMeasureTransparent()
{
    if (m_state.refreshing || m_measure == nullptr)
        return;
    if (m_ui.MeasureTransparent->isChecked()) {
        m_measure->backgroundColour = Qt::transparent;
    } else {
        // Checking the box leaves the swatch alone, so the colour from before is still there to
        // restore: with "#00ff00" in the property the measure turns green again.
        const QString shown = m_ui.MeasureBackground->property(swatchProperty).toString();
        if (shown == transparentName) {
            m_measure->backgroundColour = Qt::transparent;
        } else {
            m_measure->backgroundColour.setNamedColor(shown);
            setSwatchColour(m_ui.MeasureBackground, m_measure->backgroundColour);
        }
    }
    m_state.score->relayout();
}

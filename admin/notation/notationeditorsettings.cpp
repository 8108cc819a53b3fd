/*
 * Fills the settings window from the score behind it, writes the widgets back, and edits the
 * score's list of parts. loadFromScore fills the score-wide widgets and the part list, and showRow
 * then brings up the first part. From there each change of row runs storePart for the part being
 * left and loadPart for the one being entered, with currentPart naming the part whose values the
 * widgets hold. The updating flag silences the slots while code fills the widgets. closeEvent
 * stores the last part and the score-wide values.
 */
#include "admin/notation/notationeditorsettings.h"

#include "core/helpsystem.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/duration.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"
#include "widgets/buttongroup.h"

#include "ui_notationeditorsettings.h"

#include <QCloseEvent>

namespace {

const QString settingsHelpPage = QStringLiteral("/general/notation_editor_settings.html");
// A backslash followed by the letter n, two characters. The name field holds a single line, so
// loadPart shows a line break in a part name this way and storePart turns it back.
const QString lineBreakText = QStringLiteral("\\n");

// These two numbers are both the button ids in pitchGroup and the values of pitchedMode, where 0
// means that no part has been loaded yet.
constexpr int modeUnpitched = 1;
constexpr int modePitched = 2;
constexpr int noChoice = -1;
constexpr int drumChannel = 10;
constexpr int firstMidiChannel = 1;
constexpr int lastMidiChannel = 16;
constexpr int loudestVolume = 120;
constexpr int minBarChoices = 1000;
// What a switch to unpitched or pitched starts from.
constexpr int unpitchedInstrument = 59;
constexpr int unpitchedDrum = 38;
constexpr int pitchedKeyRange = 35;
constexpr int pitchedProgram = 1;
// Drums the unpitched list does not offer.
constexpr int hiddenUnpitched[] = {61, 53};

// Volume for parts that have none of their own, capped at loudestVolume: a program setting of 127
// gives 120, one of 90 stays 90.
int midiVolumeSetting() { return qMin(loudestVolume, TProgramSettings::instance()->midi_volume); }

} // namespace

// A notationWidget that is not a TNotation leaves the pointer null; score() then returns null and
// the methods that load, store or edit parts return early. The updating flag starts out true, so
// slots set off while the widgets are built do nothing.
TNotationEditorSettings::TNotationEditorSettings(QObject *notationWidget, QWidget *parent)
    : TKorvelForm(parent,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                      | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::NotationEditorSettings>()),
      notation(qobject_cast<TNotation *>(notationWidget))
{
    // Also connects the slots named on_object_signal to the form's widgets, so renaming a widget
    // or such a slot silently breaks the link. The button group is not part of the form and is
    // connected by hand below.
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());

    pitchGroup = new TButtonGroup(this);
    pitchGroup->addButton(ui->Pitched, modePitched);
    pitchGroup->addButton(ui->Unpitched, modeUnpitched);
    connect(pitchGroup, &QButtonGroup::idClicked, this,
            &TNotationEditorSettings::PitchedGroup_clicked);

    ui->TimeSig->setItems(TTimeSigData::timeSigChoices(), TTimeSigClass::ts44, noChoice);
    ui->tonality->setItems(TTonalityData::tonalityChoices(), 0, noChoice);
    ui->KeySig->setItems(TKey::keySignatureChoices(), 0, noChoice);
    // Comes after the lists are filled, because it replaces two names in the TimeSig list, and it
    // fills the stem and part lists for the first time.
    retranslate();
    updating = false;
}

// Defined here, where the generated form class is complete; the header only declares that class,
// and unique_ptr needs the full type to delete it.
TNotationEditorSettings::~TNotationEditorSettings() = default;

// Null once the notation widget has been destroyed, since the QPointer clears itself. Callers
// check the result before they use it.
TNotationScore *TNotationEditorSettings::score() const { return notation.data(); }

void TNotationEditorSettings::retranslate()
{
    // The old value is put back at the end instead of false, because the constructor calls this
    // while the flag must stay up.
    const bool wasUpdating = updating;
    updating = true;
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->TimeSig->replaceValueName(TTimeSigClass::tsC, tr("Common"));
    ui->TimeSig->replaceValueName(TTimeSigClass::tsCC, tr("Cut common"));
    const TIntTextList stems{{0, tr("Either")}, {1, tr("Down")}, {2, tr("Up")}};
    ui->PartVoice1StemDir->setItems(stems, noChoice, noChoice);
    ui->PartVoice2StemDir->setItems(stems, noChoice, noChoice);
    const QString previous = noNameText;
    noNameText = tr("<no name>");
    // Rows of nameless parts still show the placeholder in the former language. They are found by
    // that text, so the old placeholder is kept until the rows are renamed. On the first call
    // there is none and the list is left alone.
    if (!previous.isEmpty()) {
        for (int row = ui->Parts->count() - 1; row >= 0; --row) {
            QListWidgetItem *item = ui->Parts->item(row);
            if (item->text() == previous)
                ui->Parts->setItemText(item, noNameText);
        }
    }
    fillPartControls();
    updating = wasUpdating;
}

// Fills the part lists for the current pitchedMode and enables or locks the widgets to match. It
// selects no values for a part: loadPart and PitchedGroup_clicked do that afterwards, and must,
// since the choices differ between the two modes.
void TNotationEditorSettings::fillPartControls()
{
    const auto keep = [](TComboBox *box, const TIntTextList &items) {
        box->setItems(items, noChoice, noChoice);
    };
    // A pitchedMode of 0, before the first part is loaded, takes the pitched branch below.
    if (pitchedMode == modeUnpitched) {
        TIntTextList instruments = instrumentData().unpitchedChoices();
        for (const int hidden : hiddenUnpitched)
            instruments.removeNumber(hidden);
        keep(ui->PartInstrument, instruments);
        // Clef and channel each have one possible value for an unpitched part, so their lists hold
        // a single entry and are locked.
        keep(ui->PartClefType, {{TClefTypeClass::ctPercussion, tr("Percussion")}});
        ui->PartClefType->setEnabled(false);
        ui->PartHasBraceToNext->setEnabled(false);
        ui->PartHasBraceToNext->setChecked(false);
        keep(ui->PartMidiInstrument, midiDrumChoices(midiDrums(), false));
        ui->PartMidiInstrumentLabel->setText(tr("Percussion"));
        keep(ui->PartMidiChannel, {{drumChannel, QString::number(drumChannel)}});
        ui->PartMidiChannel->setEnabled(false);
        return;
    }
    keep(ui->PartInstrument, instrumentData().keyRangeChoices(false));
    keep(ui->PartClefType, {{TClefTypeClass::ctTreble, tr("Treble")},
                            {TClefTypeClass::ctBass, tr("Bass")},
                            {TClefTypeClass::ctAlto, tr("Alto")},
                            {TClefTypeClass::ctTenor, tr("Tenor")}});
    ui->PartClefType->setEnabled(true);
    ui->PartHasBraceToNext->setEnabled(true);
    keep(ui->PartMidiInstrument, midiInstrumentChoices(midiInstruments()));
    ui->PartMidiInstrumentLabel->setText(tr("Program"));
    // Channels 1 to 9 and 11 to 16 remain: channel 10 is kept for unpitched parts, which storePart
    // always puts there.
    TIntTextList channels;
    channels.fillNumbered(firstMidiChannel, lastMidiChannel, QStringLiteral("%1"));
    channels.removeNumber(drumChannel);
    keep(ui->PartMidiChannel, channels);
    ui->PartMidiChannel->setEnabled(true);
}

// Offers the pick-up lengths that fit the time signature. The value behind each entry is its
// length in ticks, the unit of the score's anacrusisLength, and 0 stands for no pick-up.
void TNotationEditorSettings::fillAnacrusis(int timeSig, int selectLength)
{
    QList<TDuration> durations;
    TDuration::anacrusisDurations(durations, timeSig, false, true, 1);
    TDuration::sortByLength(durations);
    TIntTextList items{{0, tr("none")}};
    const int nameStyle = TDuration::settingsNameStyle();
    for (const TDuration &d : durations)
        items.append(TIntText(durationLength(d.duration, d.dotted, Music::NotationTicksPerWhole).length,
                              d.name(nameStyle)));
    ui->Anacrusis->setItems(items, selectLength, 0);
}

// Must run before the window is shown: closeEvent writes every score-wide widget back, so widgets
// that were never loaded would overwrite the score's settings.
void TNotationEditorSettings::loadFromScore()
{
    TNotationScore *s = score();
    if (!s)
        return;
    updating = true;
    TIntTextList bars;
    // The list reaches at least 1000 and grows with longer scores, so the present count can be
    // found in it: 12 bars give 1 to 1000, 1200 bars give 1 to 1200.
    bars.fillNumbered(1, qMax(minBarChoices, s->barCount()), QStringLiteral("%1"));
    ui->NumBars->setItems(bars, s->barCountWithoutPickup(), noChoice);
    const int timeSig = s->defaultTimeSignature;
    ui->TimeSig->selectValue(timeSig);
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    const QStringList groupings = item.groupingTexts();
    // A stored grouping that the time signature does not offer gives -1 from indexOf, which
    // becomes 0, the first grouping.
    ui->BeatGrouping->setTextItems(groupings, qMax(0, groupings.indexOf(s->defaultBeatGrouping)),
                                   noChoice);
    ui->BeatGrouping->setEnabled(groupings.count() >= 2);
    ui->BeamGrouping->setTimeSig(timeSig, s->defaultBeamGrouping);
    fillAnacrusis(timeSig, s->anacrusisLength);
    // Entry 0 is the one for no pick-up. Selecting it by position also covers a negative length,
    // which matches no entry's value.
    if (s->anacrusisLength <= 0)
        ui->Anacrusis->setCurrentIndex(0);
    ui->AnacrusisCompensating->setChecked(s->anacrusisCompensating);
    ui->tempo->setTempo(timeSig, s->playTempo);
    ui->tonality->selectValue(s->keyTonality);
    ui->KeySig->selectValue(s->keySignatureValue());
    updating = false;
    // No part is in the widgets yet. With -1 the storePart calls set off below return at once and
    // do not write empty widgets into a part.
    currentPart = -1;

    if (s->partCount() > 0) {
        updating = true;
        ui->Parts->clear();
        for (int i = 0; i < s->partCount(); ++i) {
            TNotationPart *part = s->part(i);
            part->completeInstrument();
            ui->Parts->addItem(rowText(part), i);
        }
        updatePartButtons();
        updating = false;
    } else {
        // A score without parts gets one through the Add button's own slot. That slot obeys no
        // updating flag, and its showRow has to load the part, so the flag must be down by now.
        on_btnAddPart_clicked();
    }
    showRow(0);
}

QString TNotationEditorSettings::rowText(const TNotationPart *part) const
{
    return part->partName.isEmpty() ? noNameText : part->partName;
}

void TNotationEditorSettings::showRow(int row)
{
    // Selecting another row leads to on_Parts_currentRowChanged, which stores and loads. Selecting
    // the row that is already current would signal nothing, so that case does the same work
    // directly.
    if (ui->Parts->currentRow() != row) {
        ui->Parts->selectRow(row);
        return;
    }
    if (!updating) {
        storePart();
        loadPart();
    }
}

void TNotationEditorSettings::on_TimeSig_currentIndexChanged(int)
{
    if (updating)
        return;
    const int timeSig = ui->TimeSig->currentValue(0);
    // The chosen pick-up length is asked for again in the new list, so it survives the change when
    // the new time signature offers it too.
    fillAnacrusis(timeSig, ui->Anacrusis->currentValue(0));
    ui->tempo->setTempo(timeSig, ui->tempo->tempo());
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    const QStringList groupings = item.groupingTexts();
    // The beat grouping is kept by its text if the new list has it, otherwise by its position,
    // otherwise the first is taken. With position 2 chosen and only two new groupings, the
    // selection falls back to 0; position 1 would be kept.
    int select = groupings.indexOf(ui->BeatGrouping->currentText());
    if (select < 0)
        select = ui->BeatGrouping->currentIndex() < groupings.count()
            ? qMax(0, ui->BeatGrouping->currentIndex())
            : 0;
    ui->BeatGrouping->setTextItems(groupings, select, noChoice);
    ui->BeatGrouping->setEnabled(groupings.count() >= 2);
    // Beaming does not carry over: it starts from the default of the new time signature.
    ui->BeamGrouping->setTimeSig(timeSig, item.defaultBeaming());
}

void TNotationEditorSettings::on_BeatGrouping_currentIndexChanged(int)
{
    // The shown grouping is taken when the dialog closes.
}

void TNotationEditorSettings::PitchedGroup_clicked()
{
    if (updating)
        return;
    const int mode = ui->Unpitched->isChecked() ? modeUnpitched : modePitched;
    // A click on the button that is already chosen must not reset the part's instrument, clef and
    // sound to the starting values.
    if (mode == pitchedMode)
        return;
    pitchedMode = mode;
    fillPartControls();
    if (mode == modeUnpitched) {
        // The updating flag is down here, so this selection can run
        // on_PartInstrument_currentIndexChanged, which sets name, clef and sound from the
        // instrument. The lines after it come later on purpose of order and decide the final
        // values.
        ui->PartInstrument->setCurrentValue(unpitchedInstrument);
        ui->PartClefType->setCurrentValue(TClefTypeClass::ctPercussion);
        ui->PartClefType->setEnabled(false);
        ui->PartMidiInstrument->setCurrentValue(unpitchedDrum);
        ui->PartMidiChannel->setCurrentValue(drumChannel);
    } else {
        ui->PartInstrument->setCurrentValue(pitchedKeyRange);
        ui->PartClefType->setCurrentValue(TClefTypeClass::ctTreble);
        ui->PartClefType->setEnabled(true);
        ui->PartMidiInstrument->setCurrentValue(pitchedProgram);
        ui->PartMidiChannel->setCurrentValue(firstMidiChannel);
    }
}

// Carries the choice over to the other widgets: clef, name and sound. A pitched choice is the
// number of a key range, which leads to its instrument through owner; an unpitched one is the
// instrument number itself.
void TNotationEditorSettings::on_PartInstrument_currentIndexChanged(int)
{
    if (updating)
        return;
    const int number = ui->PartInstrument->currentValue(0);
    const TInstrumentKeyRange *range = nullptr;
    const TInstrument *instrument = nullptr;
    if (pitchedMode == modeUnpitched) {
        instrument = instrumentData().instruments.findInstrument(number);
    } else {
        range = instrumentData().keyRange(number);
        ui->PartClefType->setCurrentValue(range->defaultClef());
        instrument = range->owner;
    }
    // Without a catalogue row there is no name or sound to take.
    if (!instrument)
        return;
    // The name follows the instrument only while it is set to be drawn. setText does not emit
    // textEdited, so the slot is called directly to update the row and the score.
    if (ui->PartNameDraw->isChecked()) {
        const QString name = instrument->partName(range);
        ui->PartName->setText(name);
        on_PartName_textEdited(name);
    }
    ui->PartMidiInstrument->setCurrentValue(pitchedMode == modeUnpitched
                                                ? instrument->MIDI_DRUM_NUMBER
                                                : instrument->MIDI_NUMBER);
}

// Shows the name in the row and on the page as it is typed. The text goes in raw here; storePart
// later trims it and converts the line breaks.
void TNotationEditorSettings::on_PartName_textEdited(const QString &text)
{
    TNotationScore *s = score();
    if (currentPart < 0 || !s || currentPart >= s->partCount())
        return;
    ui->Parts->setItemText(ui->Parts->item(currentPart), text);
    s->part(currentPart)->partName = text;
    s->relayout();
}

// storePart must come first: currentPart still names the part being left, whose values the widgets
// hold, and loadPart then moves it to the new row.
void TNotationEditorSettings::on_Parts_currentRowChanged()
{
    if (updating)
        return;
    storePart();
    loadPart();
}

// Writes the widgets into the part at currentPart, not at the selected row. It does nothing when
// currentPart is -1 or past the last part, and methods set it to -1 when the widgets no longer
// belong to the part at that index.
void TNotationEditorSettings::storePart()
{
    TNotationScore *s = score();
    if (currentPart < 0 || !s || currentPart >= s->partCount())
        return;
    TNotationPart *part = s->part(currentPart);
    if (pitchedMode == modeUnpitched) {
        part->instrumentNumber = ui->PartInstrument->currentValue(0);
        part->instrumentKeyRange = 0;
        part->playChannel = drumChannel;
    } else {
        const int rangeNumber = ui->PartInstrument->currentValue(0);
        part->instrumentKeyRange = rangeNumber;
        // The pitched list gives a key range, and the instrument number is taken from the range's
        // owner. A range of 0, an unknown range or one without an owner stores 0.
        const TInstrumentKeyRange *range = rangeNumber != 0
            ? instrumentData().keyRangesByNumber.value(rangeNumber)
            : nullptr;
        part->instrumentNumber = range && range->owner ? range->owner->INSTRUMENT_NUM : 0;
        part->playChannel = ui->PartMidiChannel->currentValue(0);
    }
    part->setClefType(TClefTypeClass::Type(ui->PartClefType->currentValue(0)));
    // A disabled box never counts, so a part that may not have a brace is stored without one.
    part->hasBrace = ui->PartHasBraceToNext->isChecked() && ui->PartHasBraceToNext->isEnabled();
    QString name = ui->PartName->text().trimmed();
    // The placeholder is only for display. Typed as a name it is stored as empty, which rowText
    // shows as the placeholder again.
    if (name == noNameText)
        name.clear();
    part->partName = name.replace(lineBreakText, QStringLiteral("\n"));
    part->nameDrawn = ui->PartNameDraw->isChecked();
    part->channelVolume = ui->PartMidiVolume->value();
    part->playProgram = ui->PartMidiInstrument->currentValue(0);
    part->setVoiceStemDirection(0, ui->PartVoice1StemDir->currentValue(0));
    part->setVoiceStemDirection(1, ui->PartVoice2StemDir->currentValue(0));
    s->relayout();
}

// Moves currentPart to the selected row and fills the widgets from that part. The updating flag is
// up meanwhile, so the instrument slot cannot replace the part's own clef, name and sound with the
// catalogue's.
void TNotationEditorSettings::loadPart()
{
    TNotationScore *s = score();
    currentPart = ui->Parts->currentRow();
    if (!s || currentPart < 0 || currentPart >= s->partCount())
        return;
    updating = true;
    TNotationPart *part = s->part(currentPart);
    const bool bracedFromAbove = currentPart > 0 && s->part(currentPart - 1)->hasBrace;
    // The mode has to be set and the lists refilled before values are selected, because an
    // unpitched instrument is not in the pitched list and the other way round.
    pitchedMode = part->isSingleLine() ? modeUnpitched : modePitched;
    pitchGroup->setCheckedId(pitchedMode);
    fillPartControls();
    bool grand = false;
    if (pitchedMode == modeUnpitched) {
        ui->PartInstrument->selectValue(part->instrumentNumber);
    } else {
        ui->PartInstrument->selectValue(part->instrumentKeyRange);
        const TInstrumentKeyRange *range =
            instrumentData().keyRangesByNumber.value(part->instrumentKeyRange);
        grand = range && range->owner && range->owner->USES_GRAND_STAFF;
    }
    ui->PartClefType->selectValue(part->clefType);
    // A brace needs a grand staff instrument, a part below to join, and no brace from the part
    // above. With three parts the one at index 2 can never start a brace; if index 0 has one,
    // index 1 cannot.
    const bool braceAllowed = grand && !bracedFromAbove && currentPart < s->partCount() - 1;
    ui->PartHasBraceToNext->setEnabled(braceAllowed);
    ui->PartHasBraceToNext->setChecked(braceAllowed && part->hasBrace);
    ui->PartName->setText(QString(part->partName).replace(QLatin1Char('\n'), lineBreakText));
    ui->PartNameDraw->setEnabled(!bracedFromAbove);
    // The lower part of a braced pair does not draw its own name. The box is unchecked, so the
    // next storePart saves that in the part as well.
    ui->PartNameDraw->setChecked(!bracedFromAbove && part->nameDrawn);
    ui->PartMidiInstrument->selectValue(part->playProgram);
    ui->PartMidiChannel->selectValue(part->playChannel);
    // A negative volume means that none was set. The default is written into the part itself, so
    // loading a part can change it.
    if (part->playChannel > 0 && part->channelVolume < 0)
        part->channelVolume = midiVolumeSetting();
    ui->PartMidiVolume->setValue(part->channelVolume);
    ui->PartVoice1StemDir->selectValue(part->stemDirections[0]);
    ui->PartVoice2StemDir->selectValue(part->stemDirections[1]);
    updatePartButtons();
    updating = false;
}

// The limits on the list are applied through the buttons: at 16 rows Add and Copy are off, and
// with a single row Delete is off. Of three rows, the last can move up but not down.
void TNotationEditorSettings::updatePartButtons()
{
    const int count = ui->Parts->count();
    ui->btnAddPart->setEnabled(count < maxParts);
    ui->btnCopyPart->setEnabled(count >= 1 && count < maxParts && currentPart >= 0);
    ui->btnDeletePart->setEnabled(count > 1);
    ui->btnUpPart->setEnabled(currentPart > 0);
    ui->btnDownPart->setEnabled(currentPart < count - 1);
}

// The caller must have checked the score and added the part at the end, so that the new last row
// and the part's index agree.
void TNotationEditorSettings::showNewPart(const TNotationPart *part)
{
    score()->relayout();
    ui->Parts->addItem(rowText(part), ui->Parts->count());
    showRow(ui->Parts->count() - 1);
    ui->PartInstrument->setFocus();
}

void TNotationEditorSettings::on_btnAddPart_clicked()
{
    TNotationScore *s = score();
    if (!s)
        return;
    storePart();
    const int n = s->partCount();
    // Asked for before the part is added, so that the new part's own channel plays no role in the
    // search. With 0 the part keeps the channel addPart gave it.
    const int channel = s->firstFreeChannel();
    TNotationPart *part = s->addPart(n);
    part->editable = true;
    part->nameDrawn = ui->PartNameDraw->isChecked();
    if (part->nameDrawn)
        part->partName = tr("Piano");
    part->channelVolume = midiVolumeSetting();
    if (channel != 0)
        part->playChannel = channel;
    showNewPart(part);
}

void TNotationEditorSettings::on_btnCopyPart_clicked()
{
    TNotationScore *s = score();
    if (!s || currentPart < 0)
        return;
    // The copy is made from the score's part, so edits still in the widgets have to be stored
    // first or the copy would miss them.
    storePart();
    TNotationPart *copy = s->part(currentPart)->clone(true, true, true);
    copy->editable = true;
    if (!copy->partName.isEmpty())
        copy->partName = tr("%1 Copied").arg(copy->partName);
    s->appendPart(copy);
    showNewPart(copy);
}

void TNotationEditorSettings::on_btnDeletePart_clicked()
{
    TNotationScore *s = score();
    if (!s || currentPart < 0 || s->partCount() <= 1)
        return;
    const int row = currentPart;
    s->deletePart(row);
    s->relayout();
    updating = true;
    delete ui->Parts->takeItem(row);
    // The widgets still hold the deleted part, and its index now belongs to the part that
    // followed. With -1, the storePart inside showRow cannot write the old values over that part.
    currentPart = -1;
    updating = false;
    // The row that moved up is shown, or the new last one: deleting row 1 of 4 shows row 1,
    // deleting row 3 shows row 2.
    showRow(qMin(row, ui->Parts->count() - 1));
}

// Moves the current part by step rows, -1 for up and 1 for down; a move past either end does
// nothing. Score and list must be reordered together, as a row number is also a part index.
void TNotationEditorSettings::movePart(int step)
{
    TNotationScore *s = score();
    const int from = currentPart;
    const int to = from + step;
    if (!s || from < 0 || to < 0 || to >= s->partCount())
        return;
    storePart();
    s->movePart(from, to);
    updating = true;
    ui->Parts->moveItem(from, to);
    updating = false;
    s->relayout();
    // The widgets belong to the part now at index to. If currentPart stayed at from, showRow would
    // store them into the neighbour that has taken that place. Moving part 1 up would overwrite
    // the former part 0.
    currentPart = -1;
    showRow(to);
}

void TNotationEditorSettings::on_btnUpPart_clicked() { movePart(-1); }

void TNotationEditorSettings::on_btnDownPart_clicked() { movePart(1); }

void TNotationEditorSettings::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(settingsHelpPage, QString());
}

// Every way of closing the window applies the settings; there is no cancel. accept() then ends the
// exec() the window was opened with.
void TNotationEditorSettings::closeEvent(QCloseEvent *event)
{
    Q_UNUSED(event)
    TNotationScore *s = score();
    if (s) {
        storePart();
        // Taken before anacrusisLength is overwritten, as applyBarSettings needs the old pick-up
        // length. That call stays last, when the score already has its new time signature and
        // pick-up.
        const int previousLength = s->anacrusisLength;
        s->defaultTimeSignature = ui->TimeSig->currentValue(0);
        s->timeSigDraw = s->defaultTimeSignature != TTimeSigClass::tsNone;
        s->defaultBeatGrouping = ui->BeatGrouping->currentText();
        s->defaultBeamGrouping = ui->BeamGrouping->grouping();
        s->anacrusisLength = ui->Anacrusis->currentValue(0);
        s->anacrusisCompensating = ui->AnacrusisCompensating->isChecked();
        s->playTempo = ui->tempo->tempo();
        s->keyTonality = TTonalityClass::Type(ui->tonality->currentValue(0));
        s->setKeySignatureValue(ui->KeySig->currentValue(0));
        s->applyBarSettings(ui->NumBars->currentValue(1), previousLength);
    }
    accept();
}

/*
 * Moves a level's settings between the level object and the form, and keeps dependent controls
 * consistent while the user edits. The time signature sets the ranges of the two length boxes, the
 * length in use limits the number of cadences, and that number decides whether the harmony panel
 * offers internal cadences. The element choices in turn decide which answer options are available.
 * While m_loading is set the length and cadence slots return at once, so filling the form does not
 * start this chain halfway through.
 */
#include "topics/harmony/vchoproleveleditor.h"

#include "core/updatesblocker.h"
#include "data/levels/levelharmony.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/timesig.h"
#include "topics/harmony/choprolevel.h"
#include "widgets/buttongroup.h"

#include "ui_vchoproleveleditor.h"

namespace {

// These ids serve as button ids in each element's group and as indices into the button table and
// the flags array in loadLevel, so they must stay consecutive from 0 in the order enter, show,
// hide.
constexpr int choProEnterId = 0;
constexpr int choProShowId = 1;
constexpr int choProHideId = 2;
constexpr int choProMostCadences = 4;

// The chord-progression data's chords the harmony panel offers: for the
// advanced topics the chromatic ones beside the key's default vocabulary.
const QList<int> choProAdvancedChords{34, 35, 36, 96, 97, 98, 69, 70, 71, 72, 73, 74, 77,
                                79, 80, 82, 83, 85, 86, 88, 89, 90, 92, 93, 94, 66,
                                68, 67, 61, 42, 100, 101, 102, 63, 65, 64, 58};
const QList<int> choProBasicChords{1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 20, 22,
                             23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 38, 44, 45, 47, 48, 50, 51};

// The default branch stands for four, the highest count fillCadences asks for, because it caps the
// count at choProMostCadences. Raising that cap needs a new case here.
QString choProCadenceText(int count)
{
    switch (count) {
    case 1:
        return TVChoProLevelEditor::tr("1 Cadence (final)");
    case 2:
        return TVChoProLevelEditor::tr("2 Cadences");
    case 3:
        return TVChoProLevelEditor::tr("3 Cadences");
    default:
        return TVChoProLevelEditor::tr("4 Cadences");
    }
}

} // namespace

TVChoProLevelEditor::TVChoProLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVChoProEditForm), m_timeSigs(new TButtonGroup(this)),
      m_lengthTypes(new TButtonGroup(this))
{
    ui->setupUi(this);
    // The buttons carry the time signature values as ids, so a clicked or checked id can be passed
    // straight to lengthRange and a level's stored value finds its button.
    m_timeSigs->addButton(ui->time_2_4, TTimeSigClass::ts24);
    m_timeSigs->addButton(ui->time_3_4, TTimeSigClass::ts34);
    m_timeSigs->addButton(ui->time_4_4, TTimeSigClass::ts44);
    connect(m_timeSigs, &QButtonGroup::idClicked, this, &TVChoProLevelEditor::timeSigs_clicked);
    m_lengthTypes->addButton(ui->length_bar);
    m_lengthTypes->addButton(ui->length_chord);
    connect(m_lengthTypes, &QButtonGroup::idClicked, this,
            &TVChoProLevelEditor::lengthTypes_clicked);
    connect(ui->number_bar, qOverload<int>(&QSpinBox::valueChanged), this,
            &TVChoProLevelEditor::length_valueChanged);
    connect(ui->number_chord, qOverload<int>(&QSpinBox::valueChanged), this,
            &TVChoProLevelEditor::length_valueChanged);

    // Rows follow the Element enum and columns follow the enter, show and hide ids. A row out of
    // place would load and store one element's choice as another's.
    QAbstractButton *const buttons[TChoProLevel::elementCount][3] = {
        {ui->enterBass, ui->showBass, ui->hideBass},
        {ui->enterTenor, ui->showTenor, ui->hideTenor},
        {ui->enterAlto, ui->showAlto, ui->hideAlto},
        {ui->enterSoprano, ui->showSoprano, ui->hideSoprano},
        {ui->enterChords, ui->showChords, ui->hideChords}};
    for (int element = 0; element < TChoProLevel::elementCount; ++element) {
        auto *group = new TButtonGroup(this);
        for (int id = choProEnterId; id <= choProHideId; ++id)
            group->addButton(buttons[element][id], id);
        connect(group, &QButtonGroup::idClicked, this, &TVChoProLevelEditor::voiceOption_clicked);
        m_elements[size_t(element)] = group;
    }
}

TVChoProLevelEditor::~TVChoProLevelEditor() = default;

QList<int> TVChoProLevelEditor::offeredChords(bool advanced)
{
    return advanced ? choProAdvancedChords : choProBasicChords;
}

// The time signature matters only for lengths in bars; a length in chords has one range for basic
// and one for advanced topics. In 3/4 an advanced level takes 5 to 8 bars and a basic one 2 to 8.
// Any value other than 2/4 and 3/4 is treated as 4/4.
TVChoProLevelEditor::Range TVChoProLevelEditor::lengthRange(int timeSig, bool advanced,
                                                            bool inBars)
{
    if (!inBars)
        return advanced ? Range{16, TLevelHarmony::MostChords} : Range{3, 10};
    switch (timeSig) {
    case TTimeSigClass::ts24:
        return advanced ? Range{8, TLevelHarmony::MostBars} : Range{2, TLevelHarmony::MostBars};
    case TTimeSigClass::ts34:
        return advanced ? Range{5, 8} : Range{2, 8};
    default:
        return advanced ? Range{4, TLevelHarmony::MostBars} : Range{1, 8};
    }
}

// The cadence texts are filled in by code, so they have to be built again in the new language. The
// chosen index is taken beforehand and restored by fillCadences. The loading flag goes back to its
// earlier value, not simply to false, in case it was already set.
void TVChoProLevelEditor::retranslate()
{
    const int index = ui->number_cadences->currentIndex();
    ui->retranslateUi(this);
    const bool wasLoading = m_loading;
    m_loading = true;
    fillCadences(index);
    m_loading = wasLoading;
}

// The order of the steps counts: the topic decides m_advanced, which the length ranges need; the
// ranges must be set before the lengths, and the lengths before the list of cadences.
void TVChoProLevelEditor::loadLevel()
{
    TChoProLevel *level = choProLevel();
    if (!level)
        return;
    m_loading = true;
    const bool partDictation = TChoProLevel::isPartDictationTopic(level->topicNum);
    ui->questionType->setVisible(partDictation);
    ui->displayFirstNote->setVisible(partDictation);
    ui->allowPlayAnswer->setVisible(partDictation);
    // Preselects a choice for every element, which stays in place for an element whose level has
    // none of its three flags set.
    if (partDictation) {
        for (QAbstractButton *button : {ui->enterBass, ui->enterSoprano, ui->showAlto,
                                        ui->showTenor, ui->showChords})
            button->setChecked(true);
    } else {
        for (QAbstractButton *button :
             {ui->hideBass, ui->hideTenor, ui->hideAlto, ui->hideSoprano, ui->showChords})
            button->setChecked(true);
    }
    m_advanced = TChoProLevel::isAdvancedTopic(level->topicNum);

    const TLevelHarmony &harmony = level->harmony;
    // A time signature without a button here falls back to 4/4.
    QAbstractButton *timeSig = m_timeSigs->button(harmony.timeSig);
    (timeSig ? timeSig : ui->time_4_4)->setChecked(true);
    const bool cadence = harmony.startingPitch.value == TLevelStartingPitch::PerfectCadence;
    (cadence ? ui->starting_cadence : ui->starting_tonic_chord)->setChecked(true);
    (harmony.lengthInBars ? ui->length_bar : ui->length_chord)->setChecked(true);
    // A spin box clamps a value to its current range, so the new ranges come first. A basic 4/4
    // level stored with 12 bars shows 8.
    applyLengthRanges(m_timeSigs->checkedId());
    ui->number_bar->setValue(harmony.numberOfBars);
    ui->number_chord->setValue(harmony.numberOfChords);
    // The level counts cadences from 1 and the list from 0, so 3 cadences select index 2;
    // storeLevel adds the 1 again.
    fillCadences(harmony.numberOfCadences - 1);
    // The panel checks only the cadences it offers: internal ones before
    // it loads the level's.
    ui->levelEditorHarmony->setInternalCadencesEnabled(ui->number_cadences->currentIndex() > 0);
    ui->tempo->setValue(harmony.tempo);
    ui->selectChordSymbols->load(harmony);
    ui->selectKeySigs->load(harmony.keySignatures);

    for (int element = 0; element < TChoProLevel::elementCount; ++element) {
        const THar_VoiceOption &option = level->elements.at(size_t(element));
        const TButtonGroup *group = m_elements.at(size_t(element));
        const bool flags[] = {option.enter, option.show, option.hide};
        for (int id = choProEnterId; id <= choProHideId; ++id) {
            if (flags[id])
                group->button(id)->setChecked(true);
        }
    }
    ui->allowPlayAnswer->setChecked(level->answerPlayback);
    ui->displayFirstChord->setChecked(level->displayFirstChord);
    ui->displayFirstNote->setChecked(level->displayFirstNote);

    m_chordNums = offeredChords(m_advanced);
    ui->levelEditorHarmony->setShowVocab(!m_advanced);
    ui->levelEditorHarmony->loadHarmony(harmony, m_chordNums, level->topicNum);
    setCurrentIndex(0);
    m_loading = false;

    // These steps bring the enabled states in line with the loaded values, since the slots that
    // normally do so were muted or were not triggered by setting values from code.
    enableLengths();
    ui->levelEditorHarmony->setInternalCadencesEnabled(ui->number_cadences->currentIndex() > 0);
    voiceOption_clicked();
}

// Writes straight into the level object without checking the values. Both lengths are stored,
// including the one that is disabled, so switching the length type later finds the other number
// again.
void TVChoProLevelEditor::storeLevel()
{
    TChoProLevel *level = choProLevel();
    if (!level)
        return;
    TLevelHarmony &harmony = level->harmony;
    harmony.timeSig = ui->time_2_4->isChecked()   ? TTimeSigClass::ts24
                      : ui->time_3_4->isChecked() ? TTimeSigClass::ts34
                                                  : TTimeSigClass::ts44;
    harmony.startingPitch.value = ui->starting_cadence->isChecked()
                                      ? TLevelStartingPitch::PerfectCadence
                                      : TLevelStartingPitch::TonicChord;
    harmony.lengthInBars = ui->length_bar->isChecked();
    harmony.numberOfBars = ui->number_bar->value();
    harmony.numberOfChords = ui->number_chord->value();
    harmony.numberOfCadences = ui->number_cadences->currentIndex() + 1;
    harmony.tempo = ui->tempo->value();
    for (int element = 0; element < TChoProLevel::elementCount; ++element) {
        THar_VoiceOption &option = level->elements[size_t(element)];
        const TButtonGroup *group = m_elements.at(size_t(element));
        option.enter = group->button(choProEnterId)->isChecked();
        option.show = group->button(choProShowId)->isChecked();
        option.hide = group->button(choProHideId)->isChecked();
    }
    level->answerPlayback = ui->allowPlayAnswer->isChecked();
    level->displayFirstChord = ui->displayFirstChord->isChecked();
    level->displayFirstNote = ui->displayFirstNote->isChecked();
    ui->selectChordSymbols->store(harmony);
    ui->selectKeySigs->store(harmony.keySignatures);
    ui->levelEditorHarmony->storeHarmony(harmony);
}

void TVChoProLevelEditor::on_number_cadences_currentIndexChanged(int index)
{
    if (m_loading)
        return;
    ui->levelEditorHarmony->setInternalCadencesEnabled(index > 0);
}

// Runs for either length box. The flag mutes the cadence slot while the list is emptied and
// refilled, which would otherwise pass passing indices to the harmony panel; the panel is then
// told once, with the final index.
void TVChoProLevelEditor::length_valueChanged()
{
    if (m_loading)
        return;
    m_loading = true;
    fillCadences(ui->number_cadences->currentIndex());
    m_loading = false;
    ui->levelEditorHarmony->setInternalCadencesEnabled(ui->number_cadences->currentIndex() > 0);
}

void TVChoProLevelEditor::lengthTypes_clicked()
{
    if (m_loading)
        return;
    enableLengths();
    length_valueChanged();
}

void TVChoProLevelEditor::timeSigs_clicked(int id)
{
    if (m_loading)
        return;
    // The new ranges may change the numbers in the boxes, so they are applied before the cadences
    // are counted. Going from 3/4 to 2/4 in an advanced level raises 5 bars to 8.
    applyLengthRanges(id);
    enableLengths();
    length_valueChanged();
}

// Giving the first note and playing the answer back need at least one entered voice, and giving
// the first chord needs entered chord names. An option that loses its ground is also unchecked, so
// storeLevel does not save a disabled option as chosen. Checking it again is left to the user.
void TVChoProLevelEditor::voiceOption_clicked()
{
    bool voiceEntered = false;
    for (int voice = 0; voice < TChoProLevel::voiceCount; ++voice)
        voiceEntered = voiceEntered || elementEntered(voice);
    for (QCheckBox *box : {ui->displayFirstNote, ui->allowPlayAnswer}) {
        box->setEnabled(voiceEntered);
        if (!voiceEntered)
            box->setChecked(false);
    }
    const bool chordsEntered = elementEntered(TChoProLevel::ChordNames);
    ui->displayFirstChord->setEnabled(chordsEntered);
    if (!chordsEntered)
        ui->displayFirstChord->setChecked(false);
}

// Null when there is no level or it is of another class; loadLevel and storeLevel then do nothing.
TChoProLevel *TVChoProLevelEditor::choProLevel() const
{
    return qobject_cast<TChoProLevel *>(level());
}

// Relies on m_advanced, so it must not run for a new level before loadLevel has set that.
void TVChoProLevelEditor::applyLengthRanges(int timeSig)
{
    const Range bars = lengthRange(timeSig, m_advanced, true);
    const Range chords = lengthRange(timeSig, m_advanced, false);
    ui->number_bar->setRange(bars.minimum, bars.maximum);
    ui->number_chord->setRange(chords.minimum, chords.maximum);
}

void TVChoProLevelEditor::enableLengths()
{
    ui->number_bar->setEnabled(ui->length_bar->isChecked());
    ui->number_chord->setEnabled(!ui->length_bar->isChecked());
}

// Rebuilds the list for the length type in use and keeps the selection where it can. If index 3
// was selected and the length now allows two cadences, the selection becomes qMin(3, 1), that is
// "2 Cadences". A negative index, as an empty list reports, selects the first entry.
void TVChoProLevelEditor::fillCadences(int index)
{
    const bool byBars = ui->length_bar->isChecked();
    const int count =
        qMin(choProMostCadences, maxCadencesForLength(byBars ? ui->number_bar->value()
                                                       : ui->number_chord->value(),
                                                byBars));
    {
        TUpdatesBlocker blocker(ui->number_cadences);
        ui->number_cadences->clear();
        for (int n = 1; n <= count; ++n)
            ui->number_cadences->addItem(choProCadenceText(n));
    }
    ui->number_cadences->setCurrentIndex(index < 0 ? 0 : qMin(index, count - 1));
    // With a single entry there is nothing to choose, so the list is disabled.
    ui->number_cadences->setEnabled(count > 1);
}

// A group with no button checked reports -1, which counts as not entered.
bool TVChoProLevelEditor::elementEntered(int element) const
{
    return m_elements.at(size_t(element))->checkedId() == choProEnterId;
}

/*
 * Edits the general drill options: rhythm naming, instrument, drum and metronome sounds, and the
 * do style with its syllable names. load() copies a record into the controls and store() writes
 * back what differs, raising one flag for the row and another for edited syllables. Syllables are
 * the one value kept outside the controls, in m_syllables, because a separate dialog edits them.
 * The example buttons play whatever the combos show at that moment, stored or not, and each stops
 * the previous example first.
 */
#include "student/syllabusoptionswidget.h"

#include "core/formutilities.h"
#include "data/settings/programsettings.h"
#include "data/topics/drilloptions.h"
#include "sound/audiosystem.h"
#include "student/solfegesyllablesform.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"

#include "ui_syllabusoptionswidget.h"

#include <QButtonGroup>
#include <QStyle>

namespace {

// Stored numbers below 1 stand for no two-hand tapping sound.
constexpr int syllabusOptionsNoSound = 0;
constexpr int syllabusOptionsExampleTempo = 90;
// The hands get separate tracks, so each can carry its own drum sound.
constexpr int syllabusOptionsRightTrack = 1;
constexpr int syllabusOptionsLeftTrack = 2;

// arg() replaces all places with the same marker at once: for drum 38 each of the three notes
// becomes N38.
const char *const optionsDrumExample = "X10 L4 N%1 L8 N%1 N%1";
// The start sound comes once and the beat sound three times: start 34 and beat 33 give N34 N33 N33
// N33.
const char *const optionsMetronomeExample = "X10 L4 N%1 N%2 N%2 N%2";
const char *const optionsInstrumentExample = "O5 L8 CDEFGAB>C R <L0CEG L4>C";
// Five right-hand notes against four left-hand notes, two bars.
const char *const optionsRightHandExample = "X10 T4:5:4 EEEEE T4:5:4 EEEEE";
const char *const optionsLeftHandExample = "X10 L4 EEEE L4 EEEE";

// For example, 0 and -1 give the fallback, while 40 stays 40.
int optionsSoundOrDefault(int value, int fallback)
{
    return value < 1 ? fallback : value;
}

// Writes the combo's choice when it has one; a combo that does not offer
// the stored number leaves it alone.
void optionsStoreSound(const TComboBox *combo, int &field, bool &modified)
{
    if (combo->currentIndex() < 0)
        return;
    const int value = combo->currentValue(syllabusOptionsNoSound);
    if (value != field) {
        field = value;
        modified = true;
    }
}

// The flag is only ever raised, never cleared, so one variable can collect the result of many
// calls.
void optionsStoreFlag(bool checked, bool &field, bool &modified)
{
    if (checked != field) {
        field = checked;
        modified = true;
    }
}

void optionsRefillSounds(TComboBox *combo, const TIntTextList &items)
{
    // The choice must be read before setItems() replaces the entries. It is restored by number,
    // not by row or text, so it survives translated names and a different order.
    const int chosen = combo->currentValue(syllabusOptionsNoSound);
    combo->setItems(items, syllabusOptionsNoSound, syllabusOptionsNoSound);
    combo->setCurrentValue(chosen);
}

void optionsAddDrumNotes(TSMF &smf, const char *text, int drum, int track)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, QString::fromLatin1(text), true);
    // Every note gets the drum's number, so the letters in the text supply only the rhythm.
    setAllNotesMidiNumber(notes, drum, true);
    smf.addNotes(notes, 0, track, 0);
}

// A number of 0 or less means no sound is chosen, and nothing is played.
void optionsPlayDrum(int drum)
{
    if (drum > 0)
        TAudioSystem::instance()->midiPlay.playMusicString(
            QString::fromLatin1(optionsDrumExample).arg(drum));
}

} // namespace

TSyllabusOptionsWidget::TSyllabusOptionsWidget(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::syllabusOptionsWidget),
      m_doStyleGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_doStyleGroup->setExclusive(true);
    // The button ids are the do style values themselves, so checkedId() can be stored as the style
    // without a translation table.
    m_doStyleGroup->addButton(ui->fixedDo, TSolfegeSyllables::FixedDo);
    m_doStyleGroup->addButton(ui->movableDo, TSolfegeSyllables::DoOnDegree);
    m_doStyleGroup->addButton(ui->movableDoLa, TSolfegeSyllables::DoOnMajorTonic);
    m_syllables.doStyle = TSolfegeSyllables::DoOnDegree;
    addButtonImages(this);
    applyGermanLanguage();
    for (QAbstractButton *button : m_doStyleGroup->buttons())
        connect(button, &QAbstractButton::clicked, this, &TSyllabusOptionsWidget::doStyle_clicked);
}

TSyllabusOptionsWidget::~TSyllabusOptionsWidget() = default;

bool TSyllabusOptionsWidget::showForMain() const
{
    // One group can answer for all, since setShowForMain() hides the five widgets together.
    // isHidden() also works before the window is on screen, when isVisible() would be false
    // anyway.
    return ui->groupInstrumentChoice->isHidden();
}

void TSyllabusOptionsWidget::setShowForMain(bool show)
{
    // The casts give the list a single element type; the widgets are of different classes, and the
    // loop could not deduce one.
    for (QWidget *widget : {static_cast<QWidget *>(ui->groupInstrumentChoice),
                            static_cast<QWidget *>(ui->groupInstrumentSound),
                            static_cast<QWidget *>(ui->groupMetronome),
                            static_cast<QWidget *>(ui->solfegeGroup),
                            static_cast<QWidget *>(ui->btnSolfegeSyllables)})
        widget->setHidden(show);
    // Without spacing, the hidden groups leave no gaps in the layout; the other branch takes the
    // distances from the current style again.
    if (show) {
        ui->mainLayout->setVerticalSpacing(0);
        ui->mainLayout->setHorizontalSpacing(0);
    } else {
        ui->mainLayout->setVerticalSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
        ui->mainLayout->setHorizontalSpacing(
            style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    }
}

void TSyllabusOptionsWidget::loadSoundLists()
{
    const TIntTextList drums = midiDrumChoices(midiDrums(), false);
    const TIntTextList tapDrums = midiDrumChoices(midiDrums(), true);
    for (TComboBox *combo : {ui->comboDrumPlay, ui->comboMetronomeStart, ui->comboMetronomeBeat})
        optionsRefillSounds(combo, drums);
    for (TComboBox *combo : {ui->comboDrumTap, ui->comboDrumTapRight, ui->comboDrumTapLeft})
        optionsRefillSounds(combo, tapDrums);
    optionsRefillSounds(ui->comboInstrument, midiInstrumentChoices(midiInstruments()));
}

void TSyllabusOptionsWidget::load(const TDrillOptions &options)
{
    ui->cbRhythmUS->setChecked(options.rhythmUs);
    ui->cbRhythmUK->setChecked(options.rhythmUk);
    if (options.randomInstrument)
        ui->rbInstrumentRandom->setChecked(true);
    else
        ui->rbInstrumentSingle->setChecked(true);
    ui->comboInstrument->setCurrentValue(options.instrument);
    ui->comboDrumPlay->setCurrentValue(options.drum);
    ui->comboDrumTap->setCurrentValue(options.tap);
    // A stored number below 1 shows the default sound instead. If the combo offers that default,
    // the next store() finds a difference, writes it and marks the row.
    ui->comboDrumTapLeft->setCurrentValue(
        optionsSoundOrDefault(options.tapLeft, TDrillOptions::DefaultTapLeft));
    ui->comboDrumTapRight->setCurrentValue(
        optionsSoundOrDefault(options.tapRight, TDrillOptions::DefaultTapRight));
    ui->comboMetronomeStart->setCurrentValue(options.metronomeStart);
    ui->comboMetronomeBeat->setCurrentValue(options.metronomeBeat);

    // The copy has to be replaced before the buttons are set, because they are compared with its
    // do style.
    m_syllables = options.syllables;
    m_syllablesChanged = false;
    // An exclusive group cannot be emptied by unchecking its button.
    m_doStyleGroup->setExclusive(false);
    // A style that matches no button leaves all of them unchecked, which also disables the
    // syllables button below.
    for (QAbstractButton *button : m_doStyleGroup->buttons())
        button->setChecked(m_doStyleGroup->id(button) == m_syllables.doStyle);
    m_doStyleGroup->setExclusive(true);
    enableSyllablesButton();
}

void TSyllabusOptionsWidget::store(TDrillOptions &options)
{
    // A reference into the record: the helpers set the row's flag directly, and a flag that was
    // already set stays set.
    bool &modified = options.rowModified;
    optionsStoreFlag(ui->cbRhythmUS->isChecked(), options.rhythmUs, modified);
    optionsStoreFlag(ui->cbRhythmUK->isChecked(), options.rhythmUk, modified);
    optionsStoreFlag(ui->rbInstrumentRandom->isChecked(), options.randomInstrument, modified);
    optionsStoreSound(ui->comboInstrument, options.instrument, modified);
    optionsStoreSound(ui->comboDrumPlay, options.drum, modified);
    optionsStoreSound(ui->comboDrumTap, options.tap, modified);
    optionsStoreSound(ui->comboDrumTapLeft, options.tapLeft, modified);
    optionsStoreSound(ui->comboDrumTapRight, options.tapRight, modified);
    optionsStoreSound(ui->comboMetronomeStart, options.metronomeStart, modified);
    optionsStoreSound(ui->comboMetronomeBeat, options.metronomeBeat, modified);

    // With no button checked, checkedId() is -1, and that is what gets compared and stored.
    m_syllables.doStyle = m_doStyleGroup->checkedId();
    // A new do style marks the row, edited names mark the solfege data, and both can happen in one
    // call. If neither applies, the method ends here and the record keeps its syllables.
    if (m_syllables.doStyle != options.syllables.doStyle)
        modified = true;
    else if (!m_syllablesChanged)
        return;
    if (m_syllablesChanged)
        options.solfegeModified = true;
    options.syllables = m_syllables;
    // Cleared once the names are handed over, so storing again without a new edit does not mark
    // the solfege data again.
    m_syllablesChanged = false;
}

void TSyllabusOptionsWidget::retranslate()
{
    ui->retranslateUi(this);
    // The sound names depend on the language too, so the lists are rebuilt, each keeping its
    // chosen number.
    loadSoundLists();
    applyGermanLanguage();
}

// Changes only whether the boxes can be used or seen. Their check marks stay, and store() still
// reads both.
void TSyllabusOptionsWidget::applyGermanLanguage()
{
    const bool german = TProgramSettings::instance()->isGermanLanguage();
    ui->cbRhythmUS->setEnabled(!german);
    ui->cbRhythmUK->setHidden(german);
}

// The syllables dialog picks the set to edit from the do style, so the button needs a checked
// style.
void TSyllabusOptionsWidget::enableSyllablesButton()
{
    ui->btnSolfegeSyllables->setEnabled(m_doStyleGroup->checkedButton() != nullptr);
}

void TSyllabusOptionsWidget::stopExample()
{
    TAudioSystem::instance()->midiPlay.stop();
}

void TSyllabusOptionsWidget::on_btnPlayDrumExample_clicked()
{
    // Stopping comes before the sound is looked at, so a press silences the running example even
    // if nothing new can be played.
    stopExample();
    optionsPlayDrum(ui->comboDrumPlay->currentValue(syllabusOptionsNoSound));
}

void TSyllabusOptionsWidget::on_btnPlayDrumTapExample_clicked()
{
    stopExample();
    optionsPlayDrum(ui->comboDrumTap->currentValue(syllabusOptionsNoSound));
}

void TSyllabusOptionsWidget::on_btnPlayDrumTapBothExample_clicked()
{
    stopExample();
    const int left = ui->comboDrumTapLeft->currentValue(syllabusOptionsNoSound);
    const int right = ui->comboDrumTapRight->currentValue(syllabusOptionsNoSound);
    // The example needs both hands; if either has no sound, nothing is played.
    if (left <= 0 || right <= 0)
        return;
    TSMF smf;
    smf.setTimeSig(TTimeSigClass::ts44);
    smf.setTempo(syllabusOptionsExampleTempo);
    optionsAddDrumNotes(smf, optionsRightHandExample, right, syllabusOptionsRightTrack);
    optionsAddDrumNotes(smf, optionsLeftHandExample, left, syllabusOptionsLeftTrack);
    // The left hand's events were added after all of the right hand's, so sorting has to wait
    // until both tracks are in.
    smf.sortEvents();
    TAudioSystem::instance()->midiPlay.playSmf(smf, true, true, 0);
}

void TSyllabusOptionsWidget::on_btnPlayInstrumentSoundExample_clicked()
{
    stopExample();
    const int program = ui->comboInstrument->currentValue(syllabusOptionsNoSound);
    if (program <= 0)
        return;
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    // The example text names no instrument, so the player must be given it before it starts.
    player.setInstrument(program);
    player.playMusicString(QString::fromLatin1(optionsInstrumentExample));
}

void TSyllabusOptionsWidget::on_btnPlayMetronomeSoundExample_clicked()
{
    stopExample();
    const int start = ui->comboMetronomeStart->currentValue(syllabusOptionsNoSound);
    const int beat = ui->comboMetronomeBeat->currentValue(syllabusOptionsNoSound);
    if (start > 0 && beat > 0)
        TAudioSystem::instance()->midiPlay.playMusicString(
            QString::fromLatin1(optionsMetronomeExample).arg(start).arg(beat));
}

void TSyllabusOptionsWidget::on_btnSolfegeSyllables_clicked()
{
    // The style selects which set the dialog edits, and the copy may still hold the one from
    // loading, so the checked button is taken over first.
    m_syllables.doStyle = m_doStyleGroup->checkedId();
    // Only ever set here: opening the dialog again without a change must not forget an earlier
    // edit that is not stored yet.
    if (TSolfegeSyllablesForm::execute(m_syllables, this))
        m_syllablesChanged = true;
}

// The style itself is not recorded here; store() and the syllables button read it from the group
// when they need it.
void TSyllabusOptionsWidget::doStyle_clicked()
{
    enableSyllablesButton();
}

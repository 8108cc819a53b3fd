/*
 * Moves a level's settings between the level object and the widgets of the page. loadLevel fills
 * the widgets and storeLevel writes them back, both pairing buttons with flags by position in the
 * arrays that the constructor sets up. Opening the range dialog stores the page first, because the
 * span of the range depends on the choices made here.
 */
#include "topics/pitch/vabspitleveleditor.h"

#include "student/frminputrange.h"

#include "ui_vabspitleveleditor.h"

#include <QCoreApplication>
#include <QStringList>
#include <QStyle>

namespace {

// Item i is an interval of i + 1 semitones.
QStringList absPitIntervals()
{
    // The macro only marks the texts for translation; the lookup happens in the loop below and
    // finds them only under the same context name. The order is fixed by the semitones: the
    // perfect 5th at index 6 stands for 7.
    const char *const texts[] = {QT_TRANSLATE_NOOP("TVAbsPitEditForm", "minor 2nd"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "major 2nd"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "minor 3rd"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "major 3rd"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "perfect 4th"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "tritone"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "perfect 5th"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "minor 6th"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "major 6th"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "minor 7th"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "major 7th"),
                                 QT_TRANSLATE_NOOP("TVAbsPitEditForm", "perfect 8ve")};
    QStringList items;
    for (const char *text : texts)
        items << QCoreApplication::translate("TVAbsPitEditForm", text);
    return items;
}

// Button i shows flag i. Both arrays share one Count, so a button missing from the type of the
// array is caught when compiling.
template <size_t Count>
void checkButtons(const std::array<QAbstractButton *, Count> &buttons, const bool (&flags)[Count])
{
    for (size_t i = 0; i < Count; ++i)
        buttons[i]->setChecked(flags[i]);
}

template <size_t Count>
void readButtons(const std::array<QAbstractButton *, Count> &buttons, bool (&flags)[Count])
{
    for (size_t i = 0; i < Count; ++i)
        flags[i] = buttons[i]->isChecked();
}

} // namespace

TVAbsPitLevelEditor::TVAbsPitLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVAbsPitEditForm)
{
    ui->setupUi(this);
    // Listed in the order of the QuestionType enum, not of the page; swapping two would load and
    // store the wrong flags. The same goes for the three arrays below and their enums.
    m_questionTypeButtons = {ui->identifyPitch, ui->identify2Pitches, ui->identifyChord,
                             ui->pitchRecall};
    // The clicked signal comes from the user and not from setChecked, so loadLevel has to call the
    // slot itself.
    for (QAbstractButton *button : m_questionTypeButtons)
        connect(button, &QAbstractButton::clicked, this,
                &TVAbsPitLevelEditor::question_type_clicked);
    m_answerByButtons = {ui->answerStaff, ui->answerOnScreen};
    m_chordButtons = {ui->chordsMaj, ui->chordsMin, ui->chordsAug, ui->chordsDim,
                      ui->chordsDom7};
    m_playMethodButtons = {ui->allowMidi, ui->allowSineWaves};
    // The style property takes effect once polished again.
    style()->unpolish(ui->btnRange);
    style()->polish(ui->btnRange);
    retranslate();
}

// Defined here because deleting the form through the unique_ptr needs its full type, which the
// header only declares.
TVAbsPitLevelEditor::~TVAbsPitLevelEditor() = default;

void TVAbsPitLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // The list shows its first item again until the next load.
    ui->minInterval->clear();
    ui->minInterval->insertItems(0, absPitIntervals());
}

void TVAbsPitLevelEditor::loadLevel()
{
    const TVAbsPitLevel *level = absPitLevel();
    if (!level)
        return;
    checkButtons(m_questionTypeButtons, level->questionTypes);
    ui->selectNotes->load(level->allowedPitches.pitchClasses.data());
    checkButtons(m_chordButtons, level->chordTypes);
    checkButtons(m_answerByButtons, level->answerBy);
    checkButtons(m_playMethodButtons, level->playMethods);
    // An interval of 0 or less would give a negative index; it is replaced by the default 7, which
    // selects index 6, the perfect 5th.
    const int interval =
        level->minInterval > 0 ? level->minInterval : TVAbsPitLevel::defaultMinInterval();
    ui->minInterval->setCurrentIndex(interval - 1);
    ui->midiPiano->setChecked(level->usePianoOnly);
    ui->midiRandom->setChecked(!level->usePianoOnly);
    ui->tuning->setValue(level->tuningA);
    // Runs after the question types are set, so that the groups match the level just loaded.
    question_type_clicked();
}

// Reads the buttons whether or not their group is enabled, so chord types chosen earlier are kept
// while chords are off. The interval reverses the step in loadLevel: index 11 is stored as 12
// semitones.
void TVAbsPitLevelEditor::storeLevel()
{
    TVAbsPitLevel *level = absPitLevel();
    if (!level)
        return;
    readButtons(m_questionTypeButtons, level->questionTypes);
    ui->selectNotes->store(level->allowedPitches.pitchClasses.data());
    readButtons(m_chordButtons, level->chordTypes);
    readButtons(m_answerByButtons, level->answerBy);
    readButtons(m_playMethodButtons, level->playMethods);
    level->minInterval = ui->minInterval->currentIndex() + 1;
    level->usePianoOnly = ui->midiPiano->isChecked();
    level->tuningA = ui->tuning->value();
}

void TVAbsPitLevelEditor::on_btnRange_clicked()
{
    TVAbsPitLevel *level = absPitLevel();
    if (!level)
        return;
    // Without this, prepareRange would work from the values last stored and miss a question type
    // or chord just checked.
    storeLevel();
    // The dialog checks the range against the span of the questions chosen.
    level->prepareRange();
    TfrmInputRange::execute(level->startNoteRange, this, true);
}

// Recall alone leaves all four groups disabled. Checking one pitch enables the sine and answer
// groups, and checking chords as well adds the chord group.
void TVAbsPitLevelEditor::question_type_clicked()
{
    const bool onePitch = ui->identifyPitch->isChecked();
    const bool twoPitches = ui->identify2Pitches->isChecked();
    const bool chords = ui->identifyChord->isChecked();
    ui->SineGroup->setEnabled(onePitch);
    ui->MinIntervalGroup->setEnabled(twoPitches);
    ui->ChordGroup->setEnabled(chords);
    ui->AnswerByGroup->setEnabled(onePitch || twoPitches || chords);
}

// Null when there is no level or it is of another class; the callers then do nothing.
TVAbsPitLevel *TVAbsPitLevelEditor::absPitLevel() const
{
    return qobject_cast<TVAbsPitLevel *>(level());
}

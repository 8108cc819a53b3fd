/*
 * Builds and runs the window for a question's starting pitch, count-in and metronome. The
 * constructor creates the controls and fills the lists, and setQuestion() then loads a record.
 * Each change of the starting type goes through startingType_clicked(), which swaps the page and
 * the list of tonalities and ends in updateEnabling(), where settings that do not apply are locked
 * and cleared. The record is written only in closeEvent(), so the question has to outlive the open
 * window.
 */
#include "admin/library/questionstartingpitch.h"

#include "admin/admincaptionrow.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/storechangedvalue.h"
#include "core/helpsystem.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "drill/instruments/tempoinput.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/key.h"
#include "theory/timesigdata.h"
#include "theory/tonality.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// CustomizeWindowHint switches off the default title bar buttons, so only the title and the close
// button named here remain. The fixed size hint has an effect on Windows alone.
constexpr Qt::WindowFlags startingPitchWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint;
const QString startingPitchHelpPage =
    QStringLiteral("/admin/library_question_starting_pitch.html");
// The tonic combo's entry for no tonic.
constexpr int noTonic = -1;
constexpr int maxCountInBars = 100;
// Room for the longest instrument names beside the radios.
constexpr int generatePageMinWidth = 300;

// One radio of the starting type: its object name, its id in the button group and its text before
// translation. buildControls() uses the first two and retranslate() the last two.
struct StartingRadio
{
    const char *name;
    int id;
    const char *text;
};

// The order of the rows is the order on screen. The ids have to differ, since retranslate() finds
// each button by its id. The context named in each row must match the one of TStartingPitchTexts,
// or the lookup finds no translation.
const StartingRadio startingRadios[] = {
    {"startingNone", TContentQuestion::NoStartingPitch, QT_TRANSLATE_NOOP("QuestionStartingPitch", "None")},
    {"startingNotation", TContentQuestion::StartingNotation, QT_TRANSLATE_NOOP("QuestionStartingPitch", "Notation")},
    {"startingAudio", TContentQuestion::StartingAudio, QT_TRANSLATE_NOOP("QuestionStartingPitch", "Audio")},
    {"startingMidi", TContentQuestion::StartingMidi, QT_TRANSLATE_NOOP("QuestionStartingPitch", "MIDI")},
    {"startingNote", TContentQuestion::StartingNote, QT_TRANSLATE_NOOP("QuestionStartingPitch", "Note")},
    {"startingChord", TContentQuestion::StartingChord, QT_TRANSLATE_NOOP("QuestionStartingPitch", "Chord")},
    {"startingCadence", TContentQuestion::StartingCadence, QT_TRANSLATE_NOOP("QuestionStartingPitch", "Cadence")},
};

// The question's own media link that a media start plays; none for none.
int startingUsageOf(int startingType)
{
    // Three starting types have a media link: StartingAudio, for example, gives
    // TMediaUsage::StartingAudio. No start, a note, a chord and a cadence all end in None.
    switch (startingType) {
    case TContentQuestion::StartingNotation:
        return TMediaUsage::StartingNotation;
    case TContentQuestion::StartingAudio:
        return TMediaUsage::StartingAudio;
    case TContentQuestion::StartingMidi:
        return TMediaUsage::StartingMidi;
    default:
        return TMediaUsage::None;
    }
}

// The texts of the starting pitch window, filed for translation under its
// form's context.
struct TStartingPitchTexts
{
    // Supplies a static tr() with this context, which the free text table and the window share.
    Q_DECLARE_TR_FUNCTIONS(QuestionStartingPitch)
};

} // namespace

// The controls have to exist before their lists are filled, and the texts come last. No question
// is loaded here; that is the task of setQuestion().
TQuestionStartingPitch::TQuestionStartingPitch(QWidget *parent)
    : TKorvelForm(parent, startingPitchWindowFlags)
{
    buildControls();
    // The title bar shows just a blank; the readable heading is the caption label inside the
    // window.
    setWindowTitle(QStringLiteral(" "));

    // One of two lists that startingTonality switches between. The combo holds a cadence for a
    // cadence start but a TTonalityClass value for a chord, so STARTING_TONALITY can be read only
    // together with STARTING_TYPE.
    m_cadences = {TIntText(TContentQuestion::CadenceMajor, tr("V-I")),
                  TIntText(TContentQuestion::CadenceSeventhMajor, tr("V7-I")),
                  TIntText(TContentQuestion::CadenceMinor, tr("V-i")),
                  TIntText(TContentQuestion::CadenceSeventhMinor, tr("V7-i"))};
    m_chordQualities = {TIntText(TTonalityClass::tonMajor, tr("Major")),
                        TIntText(TTonalityClass::tonHarmonicMinor, tr("Minor"))};

    TIntTextList tonics = noteNameChoices();
    tonics.prepend(TIntText(noTonic, tr("Not applicable")));
    // The other lists pass -1 as the last argument. Here -1 is itself an entry, "Not applicable",
    // so noTonic - 1, that is -2, is passed to stay apart from it.
    startingTonicNote->setItems(tonics, noTonic, noTonic - 1);
    startingInstrument->setItems(midiInstrumentChoices(midiInstruments()), 0, -1);
    countinTimeSig->setItems(TTimeSigData::timeSigChoices(), 0, -1);
    TIntTextList bars;
    bars.fillNumbered(1, maxCountInBars, QStringLiteral("%1"));
    // Zero stands for no count-in and is placed ahead of the numbered entries.
    bars.prepend(TIntText(0, tr("< Not required >")));
    countinBars->setItems(bars, 0, -1);

    // Qt emits idClicked for clicks and not when a radio is checked by code, which is why
    // setQuestion() calls the slot itself.
    connect(startingTypeButtons, &QButtonGroup::idClicked, this,
            &TQuestionStartingPitch::startingType_clicked);
    // Matches slots such as on_btnHelp_clicked() to child objects by their object names, so it
    // must come after buildControls().
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

// Creates the controls and their layouts; apart from one placeholder item the texts are left to
// retranslate().
void TQuestionStartingPitch::buildControls()
{
    // The helper is local to this method. Its label and button are kept in members, and its layout
    // is added to the window at the end.
    const TAdminCaptionRow caption(this, "captionRow");
    windowCaption = caption.caption();
    btnHelp = caption.helpButton();

    startingPitchGroup = newNamedWidget<QGroupBox>(this, "startingPitchGroup");
    startingTypeButtons = new TButtonGroup(this);
    auto *radioColumn = new QVBoxLayout;
    for (const StartingRadio &radio : startingRadios) {
        auto *button = newNamedWidget<QRadioButton>(startingPitchGroup, radio.name);
        startingTypeButtons->addButton(button, radio.id);
        radioColumn->addWidget(button);
    }
    radioColumn->addStretch();

    stackedWidget = newNamedWidget<QStackedWidget>(startingPitchGroup, "stackedWidget");
    pageExtract = newNamedWidget<QWidget>(stackedWidget, "pageExtract");
    // One extract widget serves notation, audio and MIDI starts; startingType_clicked() tells it
    // which media link to show.
    startingExtract = newNamedWidget<TContentExtractedWidget>(pageExtract, "startingExtract");
    auto *extractLayout = new QVBoxLayout(pageExtract);
    extractLayout->setContentsMargins(0, 0, 0, 0);
    extractLayout->addWidget(startingExtract);
    extractLayout->addStretch();
    pageGenerate = newNamedWidget<QWidget>(stackedWidget, "pageGenerate");
    lblTonality = newNamedWidget<QLabel>(pageGenerate, "lblTonality");
    startingTonality = newNamedWidget<TComboBox>(pageGenerate, "startingTonality");
    // Until a generated start fills it, the combo offers one item without a
    // value.
    startingTonality->addItem(TStartingPitchTexts::tr("Major"));
    lblTonic = newNamedWidget<QLabel>(pageGenerate, "lblTonic");
    startingTonicNote = newNamedWidget<TComboBox>(pageGenerate, "startingTonicNote");
    lblInstrument = newNamedWidget<QLabel>(pageGenerate, "lblInstrument");
    startingInstrument = newNamedWidget<TComboBox>(pageGenerate, "startingInstrument");
    auto *generateGrid = new QGridLayout(pageGenerate);
    generateGrid->setContentsMargins(0, 0, 0, 0);
    generateGrid->addWidget(lblTonality, 0, 0);
    generateGrid->addWidget(startingTonality, 0, 1);
    generateGrid->addWidget(lblTonic, 1, 0);
    generateGrid->addWidget(startingTonicNote, 1, 1);
    generateGrid->addWidget(lblInstrument, 2, 0);
    generateGrid->addWidget(startingInstrument, 2, 1);
    generateGrid->setColumnStretch(1, 1);
    // The empty fourth row takes up the spare height and keeps the three combos together at the
    // top.
    generateGrid->setRowStretch(3, 1);
    stackedWidget->addWidget(pageExtract);
    stackedWidget->addWidget(pageGenerate);
    stackedWidget->setCurrentWidget(pageGenerate);
    // Set on the stack and not on one page, so the width does not jump when the page changes.
    stackedWidget->setMinimumWidth(generatePageMinWidth);
    auto *startingRow = new QHBoxLayout(startingPitchGroup);
    startingRow->addLayout(radioColumn);
    startingRow->addWidget(stackedWidget, 1);

    countInGroup = newNamedWidget<QGroupBox>(this, "countInGroup");
    lblTimeSig = newNamedWidget<QLabel>(countInGroup, "lblTimeSig");
    countinTimeSig = newNamedWidget<TComboBox>(countInGroup, "countinTimeSig");
    lblTempo = newNamedWidget<QLabel>(countInGroup, "lblTempo");
    countinTempo = newNamedWidget<TTempoInput>(countInGroup, "countinTempo");
    lblBars = newNamedWidget<QLabel>(countInGroup, "lblBars");
    countinBars = newNamedWidget<TComboBox>(countInGroup, "countinBars");
    countInNote = newNamedWidget<QLabel>(countInGroup, "countInNote");
    countInNote->setWordWrap(true);
    auto *countInGrid = new QGridLayout(countInGroup);
    countInGrid->addWidget(lblTimeSig, 0, 0);
    countInGrid->addWidget(countinTimeSig, 0, 1);
    countInGrid->addWidget(lblTempo, 1, 0);
    countInGrid->addWidget(countinTempo, 1, 1);
    countInGrid->addWidget(lblBars, 2, 0);
    countInGrid->addWidget(countinBars, 2, 1);
    // The note spans both columns and wraps, so its long text does not widen the window.
    countInGrid->addWidget(countInNote, 3, 0, 1, 2);
    countInGrid->setColumnStretch(1, 1);

    metronomeGroup = newNamedWidget<QGroupBox>(this, "metronomeGroup");
    playMetronome = newNamedWidget<QCheckBox>(metronomeGroup, "playMetronome");
    auto *metronomeLayout = new QVBoxLayout(metronomeGroup);
    metronomeLayout->addWidget(playMetronome);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(caption.layout());
    layout->addWidget(startingPitchGroup);
    layout->addWidget(countInGroup);
    layout->addWidget(metronomeGroup);
    layout->addStretch();
}

// The labels of the generated page first get their general wording; with a question loaded, the
// slot at the end adapts them to its starting type again.
void TQuestionStartingPitch::retranslate()
{
    windowCaption->setText(TStartingPitchTexts::tr("Starting Pitch & Count-in"));
    btnHelp->setToolTip(TStartingPitchTexts::tr("Help"));
    startingPitchGroup->setTitle(TStartingPitchTexts::tr("Starting Pitch"));
    // Relies on buildControls() having added a button for every row, as button() returns null for
    // an unknown id.
    for (const StartingRadio &radio : startingRadios)
        startingTypeButtons->button(radio.id)->setText(TStartingPitchTexts::tr(radio.text));
    countInGroup->setTitle(TStartingPitchTexts::tr("Count-In"));
    lblTimeSig->setText(TStartingPitchTexts::tr("Time Signature"));
    lblTempo->setText(TStartingPitchTexts::tr("Tempo"));
    lblBars->setText(TStartingPitchTexts::tr("Bars"));
    countInNote->setText(TStartingPitchTexts::tr("These values do not apply if play type "
                                                 "notation, or if start type notation is used. "));
    metronomeGroup->setTitle(TStartingPitchTexts::tr("Metronome"));
    playMetronome->setText(TStartingPitchTexts::tr("Play metronome throughout"));
    lblInstrument->setText(TStartingPitchTexts::tr("Instrument"));
    lblTonality->setText(TStartingPitchTexts::tr("Tonality"));
    lblTonic->setText(TStartingPitchTexts::tr("Tonic"));
    // A generated start words the labels and its items its own way.
    if (m_question)
        startingType_clicked();
}

// No question counts as not editable, so closing the window before one is set writes nothing.
bool TQuestionStartingPitch::isEditable() const
{
    return m_question && m_question->isEditable();
}

// Keeps the pointer without taking a copy, and reads through it at once, so question must not be
// null.
void TQuestionStartingPitch::setQuestion(TAppSession *session, TContentQuestion *question)
{
    m_session = session;
    m_question = question;
    const bool editable = isEditable();
    startingPitchGroup->setEnabled(editable);
    countInGroup->setEnabled(editable);

    startingTypeButtons->setCheckedId(question->STARTING_TYPE);
    // Has to run before the values are set, because it replaces the items of startingTonality. A
    // stored V7-i cadence can be selected only once the list of cadences is in place of the chord
    // qualities.
    startingType_clicked();

    startingTonality->setCurrentValue(question->STARTING_TONALITY);
    startingTonicNote->setCurrentValue(question->STARTING_TONIC);
    startingInstrument->setCurrentValue(question->STARTING_INSTRUMENT);
    countinBars->setCurrentValue(question->COUNTIN_BARS);
    countinTimeSig->setCurrentValue(question->COUNTIN_TIME_SIG);
    countinTempo->setTempo(question->COUNTIN_TIME_SIG, question->COUNTIN_TEMPO);
    playMetronome->setChecked(question->PLAY_METRONOME);
    // The slot above already ran this, but the stored values have been set since. For an editable
    // question with an audio start and 4 count-in bars, the combo shows 4 for a moment and this
    // call sets it back to 0.
    updateEnabling();
}

// Serves both as the slot for a click and as the refresh for setQuestion() and retranslate(). It
// works from the checked radio and not from the record, so a choice not yet stored is respected.
void TQuestionStartingPitch::startingType_clicked()
{
    if (!m_question)
        return;
    const int type = startingTypeButtons->checkedId();
    switch (type) {
    case TContentQuestion::NoStartingPitch:
    case TContentQuestion::StartingNotation:
    case TContentQuestion::StartingAudio:
    case TContentQuestion::StartingMidi:
        // No starting pitch also uses this page, with TMediaUsage::None as its link.
        startingExtract->setQuestionExtract(m_session, m_question, startingUsageOf(type), 0);
        stackedWidget->setCurrentWidget(pageExtract);
        break;
    case TContentQuestion::StartingNote:
    case TContentQuestion::StartingChord:
    case TContentQuestion::StartingCadence: {
        const bool cadence = type == TContentQuestion::StartingCadence;
        const bool note = type == TContentQuestion::StartingNote;
        lblTonality->setText(cadence ? TStartingPitchTexts::tr("Cadence")
                                     : TStartingPitchTexts::tr("Chord"));
        // A single note has neither a chord quality nor a cadence, so the label and its combo are
        // greyed out and only the tonic combo, now called "Note", matters.
        lblTonality->setEnabled(!note);
        startingTonality->setItems(cadence ? m_cadences : m_chordQualities, 0, 0);
        startingTonality->setEnabled(!note);
        lblTonic->setText(note ? TStartingPitchTexts::tr("Note")
                               : TStartingPitchTexts::tr("Tonic"));
        stackedWidget->setCurrentWidget(pageGenerate);
    stackedWidget->setMinimumWidth(generatePageMinWidth);
        break;
    }
    // An unknown type, or no checked radio, keeps the current page and still updates the enabling
    // below.
    default:
        break;
    }
    updateEnabling();
}

// Locks whatever the question or the chosen start rules out. Values are cleared only for an
// editable question, so a locked one keeps showing what is stored.
void TQuestionStartingPitch::updateEnabling()
{
    const bool editable = isEditable();
    const bool audioStart = startingTypeButtons->checkedId() == TContentQuestion::StartingAudio;
    // An audio start takes no count-in, so the group is locked and the bars go to 0, "< Not
    // required >".
    countInGroup->setEnabled(editable && !audioStart);
    if (editable && audioStart)
        countinBars->setCurrentValue(0);
    // Read from the record and not from the prompt controls, so a newly chosen play type counts
    // here only after it has been stored in the question.
    const bool playsNotation = m_question
        && m_question->PROMPT_PLAY_TYPE == TMediaUsage::PlaybackNotation;
    metronomeGroup->setEnabled(editable && playsNotation);
    // The box is cleared as well as locked; otherwise closeEvent() would store a tick that the
    // user can no longer remove.
    if (editable && !playsNotation)
        playMetronome->setChecked(false);
}

void TQuestionStartingPitch::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(startingPitchHelpPage);
}

// Closing is what saves: the window has no separate step to accept or discard the values.
void TQuestionStartingPitch::closeEvent(QCloseEvent *event)
{
    // A locked question stays as it is: writing the shown values would mark
    // it modified and the next save of the question list would write it.
    if (isEditable()) {
        storeChangedValue(m_question->STARTING_TYPE, startingTypeButtons->checkedId(),
                          m_question->modified);
        // The tonality, tonic and instrument are written for every starting type, even while their
        // page is out of sight.
        storeChangedValue(m_question->STARTING_TONALITY, startingTonality->currentValue(0),
                          m_question->modified);
        storeChangedValue(m_question->STARTING_TONIC, startingTonicNote->currentValue(0),
                          m_question->modified);
        storeChangedValue(m_question->STARTING_INSTRUMENT, startingInstrument->currentValue(0),
                          m_question->modified);
        storeChangedValue(m_question->COUNTIN_BARS, countinBars->currentValue(0),
                          m_question->modified);
        storeChangedValue(m_question->COUNTIN_TIME_SIG, countinTimeSig->currentValue(0),
                          m_question->modified);
        storeChangedValue(m_question->COUNTIN_TEMPO, countinTempo->tempo(), m_question->modified);
        storeChangedValue(m_question->PLAY_METRONOME, playMetronome->isChecked(),
                          m_question->modified);
    }
    // Runs after the values are stored, so the record is already up to date when the base class
    // handles the closing.
    TKorvelForm::closeEvent(event);
}

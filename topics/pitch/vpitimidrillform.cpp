/*
 * Shows and plays the drill's note and passes the sung reply back to the drill. The constructor
 * builds the widgets once; showQuestion then refits them to the level of the current question and
 * starts the answer. The drill object holds the question and the answer, so playing, drawing and
 * marking work from the same data.
 */
#include "topics/pitch/vpitimidrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/midi/midiplay.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vpitimilevel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The least width and the least height of the staff, in pixels.
constexpr int pitImiStaffSide = 150;

} // namespace

TVPitImiDrillForm::TVPitImiDrillForm(TVPitImiDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(drill)
{
    setObjectName(QStringLiteral("TVPitImiDrillForm"));
    resize(formWidth, formHeight);
    setMinimumWidth(formWidth);

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();

    TMicrophoneImage *microphone = makeMicrophoneImage();
    m_noteName = new QLabel(this);
    m_noteName->setObjectName(QStringLiteral("noteName"));
    m_noteName->setAlignment(Qt::AlignCenter);
    m_staffBox = new QGroupBox(this);
    m_staffBox->setObjectName(QStringLiteral("StaffGroupBox"));
    // Giving the group box to the layout's constructor installs the layout on it, so the staff
    // added below fills the box.
    auto *staffRow = new QHBoxLayout(m_staffBox);
    staffRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_staff = new TNotation(m_staffBox);
    m_staff->setObjectName(QStringLiteral("NotationPiece"));
    m_staff->setMinimumSize(pitImiStaffSide, pitImiStaffSide);
    m_staff->setFrameShape(QFrame::NoFrame);
    staffRow->addWidget(m_staff);

    // Must come before singingInstructions() is used, both for the column below and in
    // retranslate.
    makeSingingInstructions();

    auto *questionRow = new QHBoxLayout;
    questionRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Spacers at both ends hold the visible items together in the middle, also when the name or
    // the staff is hidden. The layout takes ownership of the items added to it.
    questionRow->addItem(rowSpacer());
    questionRow->addWidget(microphone);
    questionRow->addWidget(m_noteName);
    questionRow->addWidget(m_staffBox);
    questionRow->addItem(rowSpacer());

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->addWidget(help, 0, Qt::AlignRight);
    column->addWidget(instructions);
    column->addItem(columnSpacer());
    column->addLayout(questionRow);
    column->addItem(columnSpacer());
    column->addWidget(singingInstructions());
    column->addItem(columnSpacer());
    column->addWidget(makeNoSoundNotice());
    column->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    // Last, because it sets text on labels that must exist by then.
    retranslate();
}

void TVPitImiDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_noteName->setText(tr("______"));
    m_staffBox->setTitle(tr("Target"));
    singingInstructions()->setText(tr("instructions placeholder - singing"));
}

// Stopping first keeps a replay from running into a note that is still sounding. The instrument is
// set on each call, as the drill may change it from one question to the next.
void TVPitImiDrillForm::playQuestion()
{
    player().stop();
    player().setInstrument(m_drill->instrument);
    player().playNotes(m_drill->questionNotes);
}

void TVPitImiDrillForm::showQuestion()
{
    // Fetched anew for each question; the null checks below treat a missing level as one that
    // shows neither staff nor name.
    m_level = m_drill->pitImiLevel();
    const bool staff = m_level && m_level->displayStaff;
    m_staffBox->setVisible(staff);
    if (staff)
        showStaff();
    const bool name = m_level && m_level->displayNote;
    m_noteName->setText(m_drill->noteText);
    m_noteName->setVisible(name);
    // A visible name may take up spare width in the row; a hidden one goes back to the plain
    // policy. The vertical policy is kept as it was.
    m_noteName->setSizePolicy(name ? QSizePolicy::MinimumExpanding : QSizePolicy::Preferred,
                              m_noteName->sizePolicy().verticalPolicy());
    instructionsLabel()->setText(tr("Sing the played note."));
    showSingingInstructions();
    applyRememberedTempo();
    // Comes after the question's display is complete, since the student's turn begins here.
    startAnswer();
}

// Returns true when the note became the answer. The number is tested before takeFirstNote is
// called, so a note without a positive MIDI number never reaches the singing helper. Zero could
// not serve as an answer in any case, because the drill reads it as nothing sung.
bool TVPitImiDrillForm::takeSungNote(TNoteName name, int octave)
{
    const int sung = TPitch(name, octave).midiNumber();
    if (sung <= 0 || !singing().takeFirstNote(name))
        return false;
    m_drill->answerNote = sung;
    return true;
}

void TVPitImiDrillForm::resetAnswer()
{
    // Marking reports an unselected answer while this is 0.
    m_drill->answerNote = 0;
    // Sung notes are named as the question spells its note; pitches are
    // listened for in the voice range, not the window the note came from.
    expectSungNotes(m_drill->questionNotes, true);
}

void TVPitImiDrillForm::showStaff()
{
    // The same staff widget serves question after question, so the old part must go before a new
    // one is added.
    m_staff->clear();
    m_staff->justified = TNotationJustification::SingleMiddle;
    // A single note needs no metre, so no time signature is drawn.
    m_staff->timeSigDraw = false;
    TNotationPart *part = m_staff->addPart(-1);
    part->setClefType(TClefTypeClass::Type(m_drill->bassClef));
    part->setVoiceFromMusicEvents(m_drill->questionNotes, m_staff, 0,
                                  int(TNotationStemDirection::Either), true);
    m_staff->relayout();
}

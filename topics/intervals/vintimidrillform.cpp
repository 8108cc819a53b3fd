/*
 * Lays out the page of a sung question and links the singing support of the base class to the
 * drill's fields. showQuestion copies the drill's texts into the labels and then starts the
 * answer; startAnswer announces the expected notes, takeSungNote passes arriving notes on to be
 * stored, and resetAnswer empties that store. The notes and their count live in the drill and not
 * in the form, because the drill marks them from there.
 */
#include "topics/intervals/vintimidrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "sound/midihub.h"
#include "topics/intervals/vintimidrill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int intImiBoxMinimumWidth = 200;
// One lamp for each note of the interval.
constexpr int intImiLampCount = 2;
constexpr int intImiLampSpacing = 33;

} // namespace

TVIntImiDrillForm::TVIntImiDrillForm(TVIntImiDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(drill)
{
    setObjectName(QStringLiteral("TVIntImiDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    m_intervalName = makeNameLabel("intervalName", intImiBoxMinimumWidth);

    m_progress = new QGroupBox(this);
    m_progress->setObjectName(QStringLiteral("LMDGroupBox2"));
    m_progress->setMinimumWidth(intImiBoxMinimumWidth);
    m_progress->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    auto *lampRow = new QHBoxLayout(m_progress);
    lampRow->setSpacing(intImiLampSpacing);
    // The spacers on both sides keep the lamps in the middle of the box.
    lampRow->addItem(rowSpacer());
    singing().addLights(m_progress, lampRow, intImiLampCount);
    lampRow->addItem(rowSpacer());

    makeSingingInstructions();

    TMicrophoneImage *microphone = makeMicrophoneImage();

    auto *column = new QVBoxLayout;
    column->addWidget(instructions);
    column->addLayout(centredRow(m_intervalName));
    column->addLayout(centredRow(m_progress));
    column->addWidget(singingInstructions());

    auto *grid = new QGridLayout(this);
    grid->addWidget(help, 0, 1, Qt::AlignRight);
    grid->addLayout(column, 1, 0, 2, 1);
    grid->addWidget(microphone, 1, 1, 2, 1);
    grid->addItem(columnSpacer(), 3, 0);
    grid->addWidget(makeNoSoundNotice(), 4, 0, 1, 3);
    grid->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 5, 0, 1,
                    3);

    // Comes last because it sets texts on labels and a box that must exist by then.
    retranslate();
}

void TVIntImiDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_intervalName->setText(tr("Interval name"));
    m_progress->setTitle(tr("Progress"));
    singingInstructions()->setText(tr("instructions placeholder - singing"));
}

void TVIntImiDrillForm::playQuestion()
{
    // Plays the very list the answer is marked against, so what is heard and what is expected
    // can't drift apart. The durations in the list decide whether the notes sound together.
    playNotes(m_drill->expectedNotes);
}

void TVIntImiDrillForm::startAnswer()
{
    // The expected notes are handed over before the base class starts the answer, so that it
    // begins with the notes of this question and not of the one before.
    expectSungNotes(m_drill->expectedNotes, true);
    TSingingDrillForm::startAnswer();
}

void TVIntImiDrillForm::showQuestion()
{
    singing().showLights(m_drill->expectedCount);
    instructionsLabel()->setText(m_drill->instructionText);
    showSingingInstructions();
    // The caption is filled in even while hidden; the level's setting governs just its visibility.
    m_intervalName->setVisible(m_drill->displayIntervalName);
    m_intervalName->setText(m_drill->captionText);
    applyRememberedTempo();
    // Kept at the end, when lamps, texts and tempo already belong to the new question.
    startAnswer();
}

bool TVIntImiDrillForm::takeSungNote(TNoteName name, int octave)
{
    // The list and the counter in the drill are passed together because they have to advance in
    // step. Notes are compared by MIDI number, so a C sharp is as good as a D flat.
    return singing().takeNote(m_drill->answerNotes, m_drill->sungCount, m_drill->expectedCount,
                              name, octave, TSingingProtocol::SameMidiNumber);
}

void TVIntImiDrillForm::resetAnswer()
{
    // The list, the counter and the hub's position go back together; if one were left behind, the
    // next sung note would be held against the wrong expected note. The question's own notes stay,
    // so the same question can be answered again.
    m_drill->answerNotes.clear();
    m_drill->sungCount = 0;
    noteHub().setExpectedNoteIndex(0);
}

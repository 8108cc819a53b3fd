/*
 * Lays out the window for one sung interval and ties the drill to the singing support of the base
 * form. showQuestion puts the drill's texts on screen, hands over the expected notes and starts
 * the answer. Sung notes go into the drill's own list and counter, which resetAnswer takes back to
 * the given note. The form holds no notes itself, so drill and form share one state.
 */
#include "topics/intervals/vintsindrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "sound/midihub.h"
#include "topics/intervals/vintsindrill.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int intSinNameMinWidth = 160;
// The hub reads the sung answer's second note next.
constexpr int intSinTargetIndex = 1;

} // namespace

// The other methods use m_drill without a check, so the drill passed in must be a TVIntSinDrill.
TVIntSinDrillForm::TVIntSinDrillForm(TDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(qobject_cast<TVIntSinDrill *>(drill))
{
    setObjectName(QStringLiteral("TVIntSinDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;

    // Made in the order of the focus chain.
    QLabel *instructions = makeInstructionsLabel();

    m_intervalName = makeNameLabel("intervalName", intSinNameMinWidth);

    makeSingingInstructions();

    TMicrophoneImage *microphone = makeMicrophoneImage();
    QToolButton *help = makeHelpButton();
    TDrillButtonBox *buttons = makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay);

    auto *grid = new QGridLayout(this);
    auto *column = new QVBoxLayout;
    column->addWidget(instructions);
    // Expanding spacers above, below and on both sides keep the interval name in the middle of its
    // column when the window grows.
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    nameRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nameRow->addWidget(m_intervalName);
    nameRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(nameRow);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(singingInstructions());
    grid->addWidget(help, 0, 1, Qt::AlignRight);
    grid->addLayout(column, 1, 0);
    grid->addWidget(microphone, 1, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->addWidget(makeNoSoundNotice(), 5, 0, 1, 2);
    grid->addWidget(buttons, 6, 0, 1, 2);

    retranslate();
}

void TVIntSinDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_intervalName->setText(tr("Interval name"));
    singingInstructions()->setText(tr("instructions placeholder - singing"));
}

void TVIntSinDrillForm::playQuestion()
{
    // Plays the given note alone; the target is left for the student to find.
    playNote(m_drill->givenNote);
}

void TVIntSinDrillForm::showQuestion()
{
    m_intervalName->setText(m_drill->captionText);
    showSingingInstructions();
    instructionsLabel()->setText(m_drill->instructionText);

    // Comes before startAnswer, so that the expected notes are in place when the answer begins.
    expectSungNotes(m_drill->expectedNotes, true);

    applyRememberedTempo();
    startAnswer();
}

bool TVIntSinDrillForm::takeSungNote(TNoteName name, int octave)
{
    // After resetAnswer the counter is 1 and two notes are expected, so one more note completes
    // the answer.
    return singing().takeNote(m_drill->answerNotes, m_drill->sungCount, m_drill->expectedCount,
                              name, octave, TSingingProtocol::SameNameAndOctave);
}

void TVIntSinDrillForm::resetAnswer()
{
    m_drill->answerNotes.clear();
    // With no question the list stays empty and the counter becomes 0; otherwise the given note is
    // put back and the counter becomes 1.
    if (!m_drill->expectedNotes.isEmpty())
        m_drill->answerNotes.append(m_drill->expectedNotes.first());
    m_drill->sungCount = m_drill->answerNotes.size();
    noteHub().setExpectedNoteIndex(intSinTargetIndex);
    markOnScreen(m_drill->expectedNotes);
}

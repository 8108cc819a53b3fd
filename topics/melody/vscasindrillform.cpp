/*
 * Lays out the singing window, plays the scale's first note and passes each sung note into the
 * drill's own list. showQuestion fits the lights and texts to the question and then starts the
 * answer. resetAnswer announces the expected notes and empties the record, which takeSungNote then
 * fills. The drill holds both the question and the sung notes, while singing() looks after the
 * lights and the taking of notes.
 */
#include "topics/melody/vscasindrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "drill/instruments/screendevices.h"
#include "theory/notes/noteoperations.h"
#include "topics/melody/vscasindrill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int scaSinSpacerSide = 20;

// A square spacer between the rows of the column, or below them.
QSpacerItem *scaSinSpacer(QSizePolicy::Policy vertical = QSizePolicy::Minimum)
{
    return new QSpacerItem(scaSinSpacerSide, scaSinSpacerSide, QSizePolicy::Minimum, vertical);
}

// A row of lights without margins, one pixel apart.
QHBoxLayout *scaSinLightRow(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// The drill must be a TVScaSinDrill: the cast gives null for any other, and the methods below use
// m_drill without a test.
TVScaSinDrillForm::TVScaSinDrillForm(TDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(qobject_cast<TVScaSinDrill *>(drill))
{
    setObjectName(QStringLiteral("TVScaSinDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    m_scaleName = new QLabel(this);
    m_scaleName->setObjectName(QStringLiteral("scaleName"));
    m_scaleName->setFrameShape(QFrame::StyledPanel);
    m_scaleName->setFrameShadow(QFrame::Plain);
    m_scaleName->setAlignment(Qt::AlignCenter);
    // A school's own scale names come from its dictionary: shown as typed.
    m_scaleName->setTextFormat(Qt::PlainText);

    m_progress = new QGroupBox(this);
    m_progress->setObjectName(QStringLiteral("LMDGroupBox2"));
    m_progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *rows = new QVBoxLayout(m_progress);
    auto *firstRow = new QWidget(m_progress);
    firstRow->setObjectName(QStringLiteral("progressRow1"));
    // The first row's lights have to be added before the second's, because showQuestion hides the
    // second row whenever the count fits into firstRowLights.
    singing().addLights(firstRow, scaSinLightRow(firstRow), firstRowLights);
    m_secondRow = new QWidget(m_progress);
    m_secondRow->setObjectName(QStringLiteral("progressRow2"));
    QHBoxLayout *secondLights = scaSinLightRow(m_secondRow);
    // This spacer and its twin after the lights hold the second row's lights together in the
    // middle.
    secondLights->addItem(rowSpacer());
    singing().addLights(m_secondRow, secondLights, secondRowLights);
    secondLights->addItem(rowSpacer());
    rows->addWidget(firstRow);
    rows->addWidget(m_secondRow);

    makeSingingInstructions();

    TMicrophoneImage *microphone = makeMicrophoneImage();

    auto *column = new QVBoxLayout;
    column->addItem(scaSinSpacer());
    column->addWidget(instructions);
    column->addItem(scaSinSpacer());
    column->addLayout(centredRow(m_scaleName));
    column->addItem(scaSinSpacer());
    column->addLayout(centredRow(m_progress));
    // Takes up the spare height, so the rows above stay together at the top when the window grows.
    column->addItem(scaSinSpacer(QSizePolicy::Expanding));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addWidget(help, 0, 1, Qt::AlignRight);
    grid->addWidget(microphone, 1, 1);
    // Spans grid rows 1 and 2, while the microphone takes row 1 alone, so the picture's height
    // does not limit the column.
    grid->addLayout(column, 1, 0, 2, 1);
    grid->addWidget(makeNoSoundNotice(), 3, 0, 1, 2);
    grid->addWidget(singingInstructions(), 4, 0);
    grid->addItem(scaSinSpacer(QSizePolicy::Expanding), 5, 0);
    // Created last, so the buttons also come last in the focus chain.
    grid->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 6, 0, 1,
                    2);

    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_scaleName->setText(tr("Scale name"));
    singingInstructions()->setText(tr("singing instructions placeholder"));
    // Uses the help button and m_progress, so it cannot run before both are made.
    retranslate();
}

void TVScaSinDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    m_progress->setTitle(tr("Progress"));
}

void TVScaSinDrillForm::playQuestion()
{
    // Plays the half-note copy, not the entry in questionNotes, and leaves the rest of the scale
    // unheard.
    playNote(m_drill->startNote);
}

void TVScaSinDrillForm::showQuestion()
{
    singing().showLights(m_drill->questionNoteCount);
    // A count equal to firstRowLights still fits the first row; one note more brings up the
    // second.
    m_secondRow->setVisible(m_drill->questionNoteCount > firstRowLights);
    m_scaleName->setText(m_drill->questionText);
    instructionsLabel()->setText(tr("Sing the scale from the given starting note."));
    showSingingInstructions();
    applyRememberedTempo();
    // Comes last, so the answer starts with the lights, texts and tempo of the new question in
    // place.
    startAnswer();
}

bool TVScaSinDrillForm::takeSungNote(TNoteName name, int octave)
{
    // The list and the counter are the drill's own, so the notes taken here are the ones
    // isAnswerCorrect marks.
    return singing().takeNote(m_drill->sungNotes, m_drill->sungCount, m_drill->questionNoteCount,
                              name, octave, TSingingProtocol::SameAsLastButTheFinal);
}

void TVScaSinDrillForm::resetAnswer()
{
    // Reads the question's notes and key, so generateQuestion must have succeeded first. The key
    // decides whether sharps are used.
    expectSungNotes(m_drill->questionNotes, m_drill->questionKey.useSharps());
    // List and counter are emptied together, as takeSungNote hands on both and a leftover count
    // would not match an empty list.
    m_drill->sungNotes.clear();
    m_drill->sungCount = 0;

    // There may be no screen devices, hence the null test. Where controllers are shown, the
    // pitches of the whole scale are passed for marking, not just the starting note.
    TScreenDevices *screen = devices();
    if (screen && m_drill->controllers.showControllers)
        screen->markNotes(notePitches(m_drill->questionNotes), false);
}

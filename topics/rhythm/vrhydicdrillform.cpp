/*
 * Builds the window for writing down a heard rhythm and joins its staff and note palette to the
 * drill. The constructor lays the widgets out once, and showQuestion then sets the staff up again
 * for each question from the drill's time signature, groupings and bar count. storeAnswer carries
 * the entered notes the other way, from the staff's part 0 into the drill's answerPart. The drill
 * object is the shared state: it must hold its question before showQuestion or playQuestion runs.
 */
#include "topics/rhythm/vrhydicdrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "theory/cleftype.h"
#include "topics/rhythm/vrhydicdrill.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int rhyDicFormWidth = 700;
constexpr int rhyDicFormHeight = 400;
// One compact two-row strip.
constexpr int rhyDicPaletteLayout = 1;
// Every note value, rests, dots and triplets in voice 1; no ties, no
// accidentals.
constexpr int rhyDicPaletteMask = TNotePaletteOptions::Rest | TNotePaletteOptions::Dot1
    | TNotePaletteOptions::Dot2 | TNotePaletteOptions::Voice1 | TNotePaletteOptions::Tuplet
    | TNotePaletteOptions::Breve | TNotePaletteOptions::Whole | TNotePaletteOptions::Half
    | TNotePaletteOptions::Quarter | TNotePaletteOptions::Eighth
    | TNotePaletteOptions::Sixteenth | TNotePaletteOptions::ThirtySecond;
// The score's grouping that stands for the time signature's default.
const QString rhyDicDefaultGrouping = QStringLiteral("S");

} // namespace

// The drill must be a TVRhyDicDrill: the cast gives null for another class, and the methods below
// use m_drill directly.
TVRhyDicDrillForm::TVRhyDicDrillForm(TDrill *drill, QWidget *parent)
    : TNotationAnswerForm(drill, parent), m_drill(qobject_cast<TVRhyDicDrill *>(drill))
{
    setObjectName(QStringLiteral("TVRhyDicDrillForm"));
    resize(rhyDicFormWidth, rhyDicFormHeight);
    // The minimum equals the opening size, so the window can grow but not shrink below it.
    setMinimumSize(rhyDicFormWidth, rhyDicFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    QLabel *instructions = makeInstructionsLabel(Qt::AlignLeft | Qt::AlignVCenter);
    instructions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    top->addWidget(instructions);
    top->addWidget(makeHelpButton());
    layout->addLayout(top);

    TNotation *staff = makeAnswerNotation();
    staff->setFrameShape(QFrame::Box);
    layout->addWidget(staff);
    layout->addWidget(makeNoSoundNotice());

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->addWidget(makeNotePalette(rhyDicPaletteMask, rhyDicPaletteLayout));
    // Bottom alignment keeps the buttons at the lower edge of the row whatever the palette's
    // height.
    bottom->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 0,
                      Qt::AlignBottom);
    layout->addLayout(bottom);

    // Comes last because it writes to the instructions label and the help button, which must exist
    // by then.
    retranslate();
}

void TVRhyDicDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    helpButton()->setText(tr("..."));
}

void TVRhyDicDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, m_drill->metronomeOn, false);
}

void TVRhyDicDrillForm::showQuestion()
{
    instructionsLabel()->setText(tr("Notate the rhythm."));
    // The staff is emptied first, so that the part added below is the one storeAnswer finds at
    // index 0.
    notation()->clear();
    notation()->justified = TNotationJustification::Single;
    notation()->snapToEvents = true;
    notation()->systemsValign = TNotationVAlign::Middle;
    notation()->defaultClef = TClefTypeClass::ctPercussion;
    notation()->setKeySignature(TKeySignature());
    // storeAnswer reads this value back from the staff, so question and answer are measured in the
    // same time signature.
    notation()->defaultTimeSignature = m_drill->timeSig;
    notation()->defaultBeatGrouping = m_drill->beatGrouping;
    notation()->defaultBeamGrouping = m_drill->beamGrouping;
    TNotationPart *part = notation()->addPart(-1);
    part->staffLines = TVRhyDicDrill::drumStaffLines;
    part->editable = true;
    // One bar is inserted for each bar of the question; with a barCount of 4 the loop runs four
    // times.
    for (int bar = 0; bar < m_drill->barCount; ++bar)
        notation()->insertBar(-1);
    notation()->setMouseMode(TNotationMouseMode::EditingNotes, true);
    notation()->relayout();

    // The palette mask includes rests, so they are switched here per question: on for a melody,
    // off otherwise.
    notePalette()->setRestEnabled(m_drill->melodic);
    notePalette()->show();
    notePalette()->clearSelection();
    applySmfTempo(m_drill->questionSmf, rhyDicDefaultGrouping);
    startAnswer();
}

void TVRhyDicDrillForm::storeAnswer()
{
    // Without a part the list stays empty, and answerPart is then filled from an empty list
    // instead of keeping an earlier answer.
    QList<TMidiPlayNote> events;
    if (const TNotationPart *part = notation()->part(0))
        part->voiceMusicEvents(events, 0);
    m_drill->answerPart.setVoiceFromMusicEventsInTime(events, notation()->defaultTimeSignature, 0,
                                                      int(TNotationStemDirection::Either), true);
}

#include "topics/rhythm/vrhydicdrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "notation/layout/notationnames.h"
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

TVRhyDicDrillForm::TVRhyDicDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVRhyDicDrill *>(drill))
{
    setObjectName(QStringLiteral("TVRhyDicDrillForm"));
    resize(rhyDicFormWidth, rhyDicFormHeight);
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

    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_notation->setFrameShape(QFrame::Box);
    layout->addWidget(m_notation);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(rhyDicPaletteLayout);
    bottom->addWidget(m_notePalette);
    bottom->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 0,
                      Qt::AlignBottom);
    layout->addLayout(bottom);

    m_notePalette->setOptions(TNotePaletteOptions(rhyDicPaletteMask));
    m_notation->setNotePalette(m_notePalette);
    retranslate();
}

void TVRhyDicDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    helpButton()->setText(tr("..."));
}

QString TVRhyDicDrillForm::checkAnswerComplete()
{
    return QString();
}

void TVRhyDicDrillForm::startAnswer()
{
    m_notation->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVRhyDicDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, m_drill->metronomeOn, false);
}

void TVRhyDicDrillForm::showQuestion()
{
    instructionsLabel()->setText(tr("Notate the rhythm."));
    m_notation->clear();
    m_notation->justified = TNotationJustification::Single;
    m_notation->snapToEvents = true;
    m_notation->systemsValign = TNotationVAlign::Middle;
    m_notation->defaultClef = TClefTypeClass::ctPercussion;
    m_notation->setKeySignature(TKeySignature());
    m_notation->defaultTimeSignature = m_drill->timeSig;
    m_notation->defaultBeatGrouping = m_drill->beatGrouping;
    m_notation->defaultBeamGrouping = m_drill->beamGrouping;
    TNotationPart *part = m_notation->addPart(-1);
    part->staffLines = TVRhyDicDrill::drumStaffLines;
    part->editable = true;
    for (int bar = 0; bar < m_drill->barCount; ++bar)
        m_notation->insertBar(-1);
    m_notation->setMouseMode(TNotationMouseMode::EditingNotes, true);
    m_notation->relayout();

    m_notePalette->setRestEnabled(m_drill->melodic);
    m_notePalette->show();
    m_notePalette->clearSelection();
    applySmfTempo(m_drill->questionSmf, rhyDicDefaultGrouping);
    startAnswer();
}

void TVRhyDicDrillForm::storeAnswer()
{
    QList<TMidiPlayNote> events;
    if (const TNotationPart *part = m_notation->part(0))
        part->voiceMusicEvents(events, 0);
    m_drill->answerPart.setVoiceFromMusicEventsInTime(events, m_notation->defaultTimeSignature, 0,
                                                      int(TNotationStemDirection::Either), true);
}

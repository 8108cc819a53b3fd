#include "topics/melody/vmeldicdrillform.h"

#include "notation/layout/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "topics/melody/vmeldicdrill.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int melDicNotationMinimumWidth = 650;
constexpr int melDicNotationMinimumHeight = 150;
const QString melDicDefaultGrouping = QStringLiteral("S");

} // namespace

TVMelDicDrillForm::TVMelDicDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVMelDicDrill *>(drill))
{
    setObjectName(QStringLiteral("TVMelDicDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(0, formHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addLayout(makeInstructionsRow());

    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_notation->setMinimumSize(melDicNotationMinimumWidth, melDicNotationMinimumHeight);
    layout->addWidget(m_notation, 1);
    layout->addWidget(makeNoSoundNotice());

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(paletteButtonLayout);
    bottom->addWidget(m_notePalette);
    bottom->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::PlayAnswer),
                      0, Qt::AlignBottom);
    layout->addLayout(bottom);

    m_notePalette->setOptions(TNotePaletteOptions(paletteMask));
    m_notation->setNotePalette(m_notePalette);
    retranslate();
}

void TVMelDicDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    helpButton()->setText(tr("..."));
}

void TVMelDicDrillForm::playMyAnswer()
{
    // At the tempo the student hears the question at.
    m_notation->playFileTempo = false;
    m_notation->playMetronome = m_drill->metronomeOn;
    m_notation->play();
}

QString TVMelDicDrillForm::checkAnswerComplete()
{
    // Any staff, an empty one too, may be handed in.
    return QString();
}

void TVMelDicDrillForm::startAnswer()
{
    m_notation->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVMelDicDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, m_drill->metronomeOn, false);
}

void TVMelDicDrillForm::showQuestion()
{
    if (QPushButton *play = drillButtonBox()->button(TDrillButtonBox::PlayAnswer))
        play->setEnabled(m_drill->studentPlayback);
    instructionsLabel()->setText(tr("<b>Notate the played melody.</b> A tonic note, chord or "
                                    "perfect cadence will be played before the melody."));

    m_notation->reset();
    m_notation->justified = TNotationJustification::Single;
    m_notation->snapToEvents = true;
    m_notation->systemsValign = TNotationVAlign::Middle;
    m_notation->defaultClef = m_drill->clef;
    m_notation->defaultTimeSignature = m_drill->timeSignature;
    m_notation->setMouseMode(TNotationMouseMode::EditingNotes, true);
    if (m_drill->showKeySignature)
        m_notation->setKeySignature(m_drill->keySignature);
    TNotationPart *part = m_notation->addPart(-1);
    part->editable = true;
    for (int bar = 0; bar < m_drill->barCount; ++bar)
        m_notation->insertBar(-1);
    if (m_drill->displayFirstNote)
        writeFirstNote();

    m_notePalette->show();
    m_notePalette->clearSelection();
    m_notation->relayout();
    applySmfTempo(m_drill->questionSmf, melDicDefaultGrouping);
    startAnswer();
}

void TVMelDicDrillForm::writeFirstNote()
{
    TNotationPart *part = m_notation->part(0);
    if (!part || m_drill->notes.isEmpty() || m_notation->barCount() == 0)
        return;
    TNotationMeasure *first = part->measure(0);
    first->copyTimeSignature(*m_notation->barAt(0));
    // Rests fill the rest of the bar, for the student to write over.
    first->setVoiceFromMusicEventsOverRests(0, {m_drill->notes.first()});
    TNotationVoice *voice = first->voice(0);
    if (voice->eventCount() > 0)
        voice->event(0)->editable = false;
}

void TVMelDicDrillForm::storeAnswer()
{
    const TNotationPart *part = m_notation->part(0);
    if (!part)
        return;
    // Barred again in the question's time signature, so that the answer
    // is compared with the melody bar for bar.
    QList<TMidiPlayNote> events;
    part->voiceMusicEvents(events, 0);
    m_drill->answerPart.assign(*part, false, false, true);
    m_drill->answerPart.setVoiceFromMusicEventsInTime(events, m_notation->defaultTimeSignature, 0,
                                                      int(TNotationStemDirection::Either), true);
}

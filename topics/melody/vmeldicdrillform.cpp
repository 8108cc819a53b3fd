/*
 * Shows a melodic-dictation question and collects the notation written for it. showQuestion
 * rebuilds the staff from the fields the drill has generated, playQuestion plays the drill's MIDI
 * file, and storeAnswer writes the staff back into the drill's answerPart for marking. The drill
 * is the only link between the steps, so a question must have been generated before it is shown,
 * and the answer stored before it is marked.
 */
#include "topics/melody/vmeldicdrillform.h"

#include "notation/geometry/notationnames.h"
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

// Lays out instructions, staff, notice, palette and buttons from top to bottom. The other methods
// use m_drill without a null test, so the drill passed in has to be a TVMelDicDrill. retranslate
// comes last because it writes to widgets made by the rows above.
TVMelDicDrillForm::TVMelDicDrillForm(TDrill *drill, QWidget *parent)
    : TNotationAnswerForm(drill, parent), m_drill(qobject_cast<TVMelDicDrill *>(drill))
{
    setObjectName(QStringLiteral("TVMelDicDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(0, formHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addLayout(makeInstructionsRow());

    TNotation *staff = makeAnswerNotation();
    staff->setMinimumSize(melDicNotationMinimumWidth, melDicNotationMinimumHeight);
    layout->addWidget(staff, 1);
    layout->addWidget(makeNoSoundNotice());

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->addWidget(makeNotePalette(paletteMask, paletteButtonLayout));
    bottom->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::PlayAnswer),
                      0, Qt::AlignBottom);
    layout->addLayout(bottom);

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
    notation()->playFileTempo = false;
    notation()->playMetronome = m_drill->metronomeOn;
    notation()->play();
}

void TVMelDicDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, m_drill->metronomeOn, false);
}

// The order matters: the reset comes before the clef, time signature and key are set, and the part
// and its bars exist before writeFirstNote, which returns without writing when either is absent.
// The layout is redone once the content is in place, and answering starts last.
void TVMelDicDrillForm::showQuestion()
{
    if (QPushButton *play = drillButtonBox()->button(TDrillButtonBox::PlayAnswer))
        play->setEnabled(m_drill->studentPlayback);
    instructionsLabel()->setText(tr("<b>Notate the played melody.</b> A tonic note, chord or "
                                    "perfect cadence will be played before the melody."));

    notation()->reset();
    notation()->justified = TNotationJustification::Single;
    notation()->snapToEvents = true;
    notation()->systemsValign = TNotationVAlign::Middle;
    notation()->defaultClef = m_drill->clef;
    notation()->defaultTimeSignature = m_drill->timeSignature;
    notation()->setMouseMode(TNotationMouseMode::EditingNotes, true);
    if (m_drill->showKeySignature)
        notation()->setKeySignature(m_drill->keySignature);
    TNotationPart *part = notation()->addPart(-1);
    part->editable = true;
    // One empty bar for each bar of the melody, so the student sees how long it is.
    for (int bar = 0; bar < m_drill->barCount; ++bar)
        notation()->insertBar(-1);
    if (m_drill->displayFirstNote)
        writeFirstNote();

    notePalette()->show();
    notePalette()->clearSelection();
    notation()->relayout();
    applySmfTempo(m_drill->questionSmf, melDicDefaultGrouping);
    startAnswer();
}

// Relies on the drill having rejected melodies that open on a rest, so that notes.first() is a
// sounding note. A crotchet in 4/4, for example, is followed by three beats of rests. Only this
// first event is locked; the rests after it stay editable.
void TVMelDicDrillForm::writeFirstNote()
{
    TNotationPart *part = notation()->part(0);
    if (!part || m_drill->notes.isEmpty() || notation()->barCount() == 0)
        return;
    TNotationMeasure *first = part->measure(0);
    // The measure takes over the bar's time signature before it is filled, as the rests have to
    // fit that length.
    first->copyTimeSignature(*notation()->barAt(0));
    // Rests fill the rest of the bar, for the student to write over.
    first->setVoiceFromMusicEventsOverRests(0, {m_drill->notes.first()});
    TNotationVoice *voice = first->voice(0);
    if (voice->eventCount() > 0)
        voice->event(0)->editable = false;
}

// The notes are read from voice 0, the only one the palette offers. The part is copied first and
// its voice then replaced by the newly barred notes; the other way round, the copy would overwrite
// them.
void TVMelDicDrillForm::storeAnswer()
{
    const TNotationPart *part = notation()->part(0);
    if (!part)
        return;
    // Barred again in the question's time signature, so that the answer
    // is compared with the melody bar for bar.
    QList<TMidiPlayNote> events;
    part->voiceMusicEvents(events, 0);
    m_drill->answerPart.assign(*part, false, false, true);
    m_drill->answerPart.setVoiceFromMusicEventsInTime(events, notation()->defaultTimeSignature, 0,
                                                      int(TNotationStemDirection::Either), true);
}

/*
 * Runs the window of a sight-singing question around one index, m_currentNote. showQuestion builds
 * the staff and its lights before it starts the answer; resetAnswer puts the index at -1 and lets
 * advance move it to the first note. From then on takeSungNote records a heard note, colours its
 * light and calls advance, until the index reaches the drill's noteCount and the answer is
 * submitted.
 */
#include "topics/melody/vsigsindrillform.h"

#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notationcellgrid.h"
#include "sound/audiosystem.h"
#include "sound/midihub.h"
#include "theory/musicconstants.h"
#include "theory/notes/noteoperations.h"
#include "topics/melody/vsigsindrill.h"
#include "widgets/ledwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

const QColor sigSinCurrentBarColour(109, 189, 69);
constexpr int sigSinNotationMinimumHeight = 160;
// The room kept around the current light when it is scrolled to.
constexpr int sigSinLightScrollMargin = 200;

} // namespace

// The cast gives null for any other kind of drill, and the methods use m_drill without testing it,
// so the form has to be created with a TVSigSinDrill.
TVSigSinDrillForm::TVSigSinDrillForm(TDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(qobject_cast<TVSigSinDrill *>(drill))
{
    setObjectName(QStringLiteral("TVSigSinDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addLayout(makeInstructionsRow());

    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    // The staff scrolls rather than widening the form for a long melody.
    QSizePolicy growing(QSizePolicy::Ignored, QSizePolicy::Expanding);
    growing.setVerticalStretch(1);
    m_notation->setSizePolicy(growing);
    m_notation->setMinimumHeight(sigSinNotationMinimumHeight);
    layout->addWidget(m_notation, 1);
    layout->addWidget(makeNoSoundNotice());

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    QLabel *singingText = makeSingingInstructions();
    singingText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bottom->addWidget(singingText, 1);
    bottom->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));
    layout->addLayout(bottom);

    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    singingText->setText(tr("singing instructions placeholder"));
    retranslate();
}

void TVSigSinDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
}

void TVSigSinDrillForm::playQuestion()
{
    playSmf(m_drill->startFile, true, false);
}

void TVSigSinDrillForm::showQuestion()
{
    instructionsLabel()->setText(tr("<b>Sing the melody.</b> %1").arg(m_drill->extraInstruction));
    showSingingInstructions();

    m_notation->reset();
    m_notation->defaultClef = m_drill->clef;
    m_notation->justified = TNotationJustification::SingleMiddle;
    m_notation->setKeySignature(m_drill->key.keySignature);
    m_notation->defaultTimeSignature = m_drill->timeSig;
    m_notation->timeSigDraw = false;
    // One whole note fills each bar.
    TNotationPart *part = m_notation->addPart(-1);
    // Unlike the drill's questionPart, which keeps the melody in one measure, this part has a bar
    // for each note. Bar, light and note therefore share one index, which advance and takeSungNote
    // depend on.
    part->setVoiceFromMusicEvents(m_drill->melodyNotes, m_notation, 0,
                                  int(TNotationStemDirection::Either), true);
    if (m_drill->showSolfege)
        m_drill->showSyllables(part);

    m_notation->systemMarginBottom = 0;
    TNotationCellGrid grid;
    grid.kind = TNotationCellGrid::Led;
    m_noteLights = m_notation->setCellGrid(grid);
    m_notation->relayout();
    applyTempo(contextTempo, m_notation->defaultTimeSignature, QStringLiteral("S"));
    // Comes last because resetAnswer and advance work on the bars and lights built above.
    startAnswer();
}

void TVSigSinDrillForm::resetAnswer()
{
    expectSungNotes(m_drill->melodyNotes, m_drill->key.useSharps());
    m_drill->answerNotes.clear();
    for (QWidget *cell : qAsConst(m_noteLights)) {
        if (auto *light = qobject_cast<TLedWidget *>(cell)) {
            light->setColorOff(Qt::darkBlue);
            light->setValue(false);
        }
    }
    // From -1 the increment in advance lands on 0, so the first note is marked by the same code as
    // the later ones.
    m_currentNote = -1;
    advance();
}

void TVSigSinDrillForm::advance()
{
    ++m_currentNote;
    // With eight notes the indexes 0 to 7 are sung; the call after the eighth makes the index 8
    // and ends the question. The qualified call runs TDrillForm's own submitAnswer, even where a
    // derived class overrides it.
    if (m_currentNote >= m_drill->noteCount) {
        soundSystem().stopAll();
        TDrillForm::submitAnswer();
        return;
    }
    // Going through all the bars also clears the previous one, so it need not be remembered.
    for (int bar = 0; bar < m_notation->barCount(); ++bar)
        m_notation->barAt(bar)->backgroundColour =
            bar == m_currentNote ? sigSinCurrentBarColour : QColor(Qt::transparent);
    m_notation->relayout();
    // The light is scrolled to after the relayout, so that its position is up to date.
    if (m_currentNote < m_noteLights.size())
        m_notation->ensureWidgetVisible(m_noteLights.at(m_currentNote), sigSinLightScrollMargin,
                                        sigSinLightScrollMargin);
    if (m_currentNote < m_drill->melodyNotes.size())
        noteHub().setExpectedNoteIndex(m_currentNote);
}

QColor TVSigSinDrillForm::lightColour(const TPitch &sung) const
{
    // Blue tells the singer that the note was heard without saying whether it was right.
    if (!m_drill->giveFeedback)
        return Qt::blue;
    // The distance in semitones, up or down alike. Against a melody note of 60, a sung 60 is green
    // and 62 is red (2 % 12 is not 0); 72 is 12 away, a whole octave, so it is green if other
    // octaves are allowed and yellow if not.
    const int off =
        std::abs(sung.midiNumber() - m_drill->melodyNotes.at(m_currentNote).pitch().midiNumber());
    if (off == 0)
        return Qt::green;
    if (off % Music::SemitonesPerOctave != 0)
        return Qt::red;
    return m_drill->differentOctaveOk ? Qt::green : Qt::yellow;
}

bool TVSigSinDrillForm::takeSungNote(TNoteName name, int octave)
{
    const TNotationPart *part = m_notation->part(0);
    // Ignores notes heard before the first note is current or after the last bar.
    if (m_currentNote < 0 || !part || m_currentNote >= part->measureCount())
        return false;
    const TPitch sung(name, octave);
    // Recorded before advance is called, because after the last note advance submits the answer
    // and marking reads this list.
    appendPitchNote(m_drill->answerNotes, sung, Music::WholeNote, 0);
    // Both lists are indexed with the current note, melodyNotes inside lightColour, so both bounds
    // are tested first.
    if (m_currentNote < m_drill->melodyNotes.size() && m_currentNote < m_noteLights.size()) {
        if (auto *light = qobject_cast<TLedWidget *>(m_noteLights.at(m_currentNote))) {
            light->setColorOn(lightColour(sung));
            light->setValue(true);
        }
    }
    // Has to follow the colouring, which still needs the index of the note just sung.
    advance();
    return false;
}

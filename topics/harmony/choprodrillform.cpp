/*
 * Lets the student fill in a chord progression, with chord symbols from a button panel and notes
 * on a grid of staves, and passes the result to the drill. showQuestion loads the grid, panel and
 * palette from the drill's question and ends in startAnswer, which sets the selected position and
 * starts the playing. storeAnswer reads the grid back into the drill's fields; checking for
 * completeness and playing the answer both call it first, so they work on the current entries.
 * chordClicked, answerClicked and checkSelectedChord keep the checked chord button in step with
 * the selected position.
 */
#include "topics/harmony/choprodrillform.h"

#include "core/formutilities.h"
#include "data/levels/levelharmonytonality.h"
#include "drill/instruments/choprobuttons.h"
#include "drill/instruments/chordgridnotation.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "sound/midi/midiplay.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/notes/notelist.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/frmchoproclear.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int choProFormWidth = 720;
constexpr int choProFormHeight = 700;
constexpr int choProFormMargin = 40;
constexpr int progressionMinimumHeight = 300;
// One compact strip.
constexpr int choProPaletteLayout = 1;
// Rests, dots, triplets, the accidentals and every note value down to the
// semiquaver in the first voice; no second voice, ties or zoom.
constexpr int choProPaletteMask = TNotePaletteOptions::Rest | TNotePaletteOptions::Dot1
    | TNotePaletteOptions::Dot2 | TNotePaletteOptions::Voice1 | TNotePaletteOptions::Tuplet
    | TNotePaletteOptions::Natural | TNotePaletteOptions::Sharp | TNotePaletteOptions::Flat
    | TNotePaletteOptions::DoubleSharp | TNotePaletteOptions::DoubleFlat
    | TNotePaletteOptions::Breve | TNotePaletteOptions::Whole | TNotePaletteOptions::Half
    | TNotePaletteOptions::Quarter | TNotePaletteOptions::Eighth
    | TNotePaletteOptions::Sixteenth;
// The score's grouping that stands for the time signature's default.
const QString choProDefaultGrouping = QStringLiteral("S");

} // namespace

TChoProDrillForm::TChoProDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TChoProDrill *>(drill))
{
    setObjectName(QStringLiteral("TChoProDrillForm"));
    resize(choProFormWidth, choProFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addLayout(makeInstructionsRow());

    m_progression = new TChordGridNotation(this);
    m_progression->setObjectName(QStringLiteral("progression"));
    m_progression->setMinimumHeight(progressionMinimumHeight);
    m_progression->setFrameShape(QFrame::Box);
    m_progression->setFrameShadow(QFrame::Sunken);
    m_progression->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_progression);
    layout->addWidget(makeNoSoundNotice());

    m_chordButtons = new TChoProButtons(this);
    m_chordButtons->setObjectName(QStringLiteral("chordButtons"));
    m_chordButtons->setFrameShape(QFrame::Box);
    layout->addWidget(m_chordButtons);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(choProPaletteLayout);
    bottom->addWidget(m_notePalette);
    bottom->addStretch();
    bottom->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::PlayAnswer
                                       | TDrillButtonBox::ClearAnswer),
                      0, Qt::AlignBottom);
    layout->addLayout(bottom);

    connect(m_chordButtons, &TChoProButtons::chordClicked, this, &TChoProDrillForm::chordClicked);
    connect(m_progression, qOverload<int, int>(&TChordGridNotation::answerClicked), this,
            &TChoProDrillForm::answerClicked);
    m_notePalette->setOptions(TNotePaletteOptions(choProPaletteMask));
    m_progression->setNotePalette(m_notePalette);
    retranslate();
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
}

void TChoProDrillForm::retranslate()
{
    setWindowTitle(tr("frmChoProDrill"));
    helpButton()->setText(tr("..."));
}

void TChoProDrillForm::playMyAnswer()
{
    // Without entered voices storeAnswer leaves answerSmf as it was, so there is nothing to play.
    if (!m_drill || m_drill->voicesToEnter == 0 || !m_drill->answerPlayback)
        return;
    // Rebuilds answerSmf from the grid, so notes changed since the last store are heard.
    storeAnswer();
    playSmf(m_drill->answerSmf, false, false);
}

void TChoProDrillForm::clearMyAnswer()
{
    if (!m_drill)
        return;
    QList<int> elements;
    for (int element = 0; element < TChoProLevel::elementCount; ++element) {
        if (m_drill->isEntered(element))
            elements.append(element);
    }
    // One entered element is cleared without asking; from two on the dialog comes first. The empty
    // test follows it and so covers the list as the dialog leaves it.
    if (elements.size() >= 2)
        TfrmChoProClear::execute(elements, this);
    if (elements.isEmpty())
        return;
    m_progression->clearElements(m_drill->generator, m_drill->displayFirstNote, elements);
    checkSelectedChord();
}

QString TChoProDrillForm::checkAnswerComplete()
{
    storeAnswer();
    QString text;
    if (m_drill->chordsToEnter && m_drill->chordAnswers.contains(0))
        text = tr("You haven't clicked in enough chords!");
    // storeAnswer leaves the score empty in this case, and the loop would report each voice as 0
    // notes.
    if (m_drill->voicesToEnter == 0)
        return text;
    const int chords = m_drill->chordCount();
    // Goes through all four voices, not just the entered ones; hidden ones hold the generator's
    // notes from storeAnswer. A voice the score lacks counts as 0 notes.
    for (int voice = 0; voice < TChoProLevel::voiceCount; ++voice) {
        const QList<TMidiPlayPart> &parts = m_drill->answerScore.parts;
        const int notes = voice < parts.size() ? countSoundingNotes(parts.at(voice).notes, 0) : 0;
        if (notes == chords)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += tr("You have only clicked in %1 out of %2 notes for voice %3.")
                    .arg(notes)
                    .arg(chords)
                    .arg(TChoProLevel::elementName(voice));
    }
    return text;
}

void TChoProDrillForm::startAnswer()
{
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
    // A shown first chord is not for the student to enter, so the selection starts at 1. Without
    // chords to enter, -1 leaves no position selected, and chordClicked takes a negative position
    // as none.
    if (m_drill->chordsToEnter)
        m_progression->selectPosition(m_drill->displayFirstChord ? 1 : 0, true);
    else
        m_progression->selectPosition(-1, false);
}

void TChoProDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, false, false);
    player().setNotation(m_progression);
}

void TChoProDrillForm::showQuestion()
{
    m_progression->setupQuestion(m_drill->generator, m_drill->displayFirstChord,
                                 m_drill->displayFirstNote, m_drill->showKeySignature,
                                 m_drill->modes, m_notePalette);
    m_chordButtons->setVisible(m_drill->chordsToEnter);
    if (m_drill->chordsToEnter) {
        // A copy, so that appending the extra vocabulary leaves the level's tonality unchanged.
        QList<int> chordNums = m_drill->tonality->chords;
        if (m_drill->advanced) {
            if (const THar_DBVocab *extra = m_drill->tonality->extraVocab()) {
                for (const THar_DBChord *chord : extra->chords)
                    chordNums.append(chord->chordNum);
            }
        }
        m_chordButtons->setupChords(chordNums, {}, TChoProButtons::symbolStyle(m_drill->symbolStyle),
                                    m_drill->tonality->tonality, false);
    }
    m_notePalette->setVisible(m_drill->voicesToEnter > 0);
    const QString tonality = m_drill->tonality->tonality == TTonalityClass::tonMajor
                                 ? tr("Tonality: Major")
                                 : tr("Tonality: Minor");
    instructionsLabel()->setText(
        QStringLiteral("<b>%1</b> %2").arg(m_drill->instructions.toHtmlEscaped(), tonality));
    TDrillButtonBox *buttons = drillButtonBox();
    if (QPushButton *replay = buttons->button(TDrillButtonBox::Replay))
        replay->show();
    if (QPushButton *play = buttons->button(TDrillButtonBox::PlayAnswer))
        play->setVisible(m_drill->answerPlayback);

    const qreal ratio = devicePixelRatioOf(this);
    // At a display ratio of 1.5 the margin is 60, so a grid hint of 700 gives a width of 760,
    // while a hint of 600 stays at the minimum of 720.
    const int margin = ratio > 1 ? int(choProFormMargin * ratio) : choProFormMargin;
    int width = qMax(choProFormWidth, m_progression->contentWidthHint(true) + margin);
    if (m_drill->chordsToEnter)
        width = qMax(width, m_chordButtons->contentsMinimumWidth() + margin);
    setPreferredSize(width, choProFormHeight);

    applySmfTempo(m_drill->questionSmf, choProDefaultGrouping);
    startAnswer();
}

// Copies the grid into chordAnswers and answerScore and builds answerSmf. The parts end up bass
// first, because marking and counting look voices up by element number.
void TChoProDrillForm::storeAnswer()
{
    m_drill->chordAnswers.clear();
    m_drill->answerScore = TMidiPlayScore();
    if (m_drill->chordsToEnter)
        m_progression->chordAnswers(m_drill->chordAnswers);
    if (m_drill->voicesToEnter == 0)
        return;
    // The staves give their voices from the top: soprano, alto, tenor,
    // bass, without the staff of two hidden voices and without a hidden
    // voice the staff does not hold.
    TMidiPlayScore &score = m_drill->answerScore;
    m_progression->toMusicTracks(score, -1);
    QList<TMidiPlayPart> &parts = score.parts;
    const auto hidden = [this](int voice) { return m_drill->modes.value(voice) == TChoProDrill::Hide; };
    // Puts the generator's own notes for a hidden voice into the top-down list. With insert the
    // later voices move down; otherwise the part already at index is replaced. An index past the
    // end adds the part at the end instead.
    const auto place = [this, &parts](int voice, int index, bool insert) {
        TMidiPlayPart part(1, 1, 1);
        m_drill->generator.voiceNotes(part.notes, voice);
        if (insert || index >= parts.size())
            parts.insert(qMin(index, parts.size()), part);
        else
            parts[index] = part;
    };
    // If alto is hidden too, the staff is missing and soprano is inserted; otherwise the staff has
    // a part in soprano's place, which is overwritten.
    if (hidden(TChoProLevel::Soprano))
        place(TChoProLevel::Soprano, 0, hidden(TChoProLevel::Alto));
    // Soprano is in place by now, so index 1 is right. With both upper voices hidden, tenor, bass
    // becomes soprano, tenor, bass and then soprano, alto, tenor, bass.
    if (hidden(TChoProLevel::Alto))
        place(TChoProLevel::Alto, 1, true);
    // The same rule for the lower staff, which depends on soprano and alto already filling indexes
    // 0 and 1.
    if (hidden(TChoProLevel::Tenor))
        place(TChoProLevel::Tenor, 2, hidden(TChoProLevel::Bass));
    if (hidden(TChoProLevel::Bass))
        place(TChoProLevel::Bass, 3, true);
    // By element from here on: 0 bass ... 3 soprano.
    if (parts.size() >= TChoProLevel::voiceCount) {
        // Reverses soprano, alto, tenor, bass to bass, tenor, alto, soprano.
        std::swap(parts[0], parts[3]);
        std::swap(parts[1], parts[2]);
    }

    // Metre and tempo go into the score before setParts receives it, so that the answer matches
    // the question in both.
    score.timeSig = m_drill->generator.timeSig();
    score.tempo = m_drill->questionSmf.tempo();
    m_drill->answerSmf.clear();
    m_drill->answerSmf.setParts(score);
}

void TChoProDrillForm::chordClicked(int chordNum)
{
    const int position = m_progression->selectedPosition();
    if (position < 0) {
        // With no position selected the click has nowhere to go, so the button is released again;
        // 0 stands for no chord.
        m_chordButtons->setCheckedChord(0);
        return;
    }
    // With position 2 selected, the chord goes to 2, the selection to 3, and the checked button
    // then shows the chord already at 3, if there is one.
    m_progression->setChord(position, chordNum, m_chordButtons->chordSymbolText(chordNum));
    m_progression->selectPosition(position + 1, false);
    checkSelectedChord();
}

void TChoProDrillForm::answerClicked(int position, int chordNum)
{
    if (!m_drill->chordsToEnter)
        return;
    m_chordButtons->setCheckedChord(chordNum);
    m_progression->selectPosition(position, false);
}

void TChoProDrillForm::checkSelectedChord()
{
    // Reads the position afresh, as the callers have just moved the selection or cleared chords.
    m_chordButtons->setCheckedChord(m_progression->chordAt(m_progression->selectedPosition()));
}

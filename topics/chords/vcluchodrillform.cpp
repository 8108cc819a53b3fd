/*
 * Lays out the answer window, fills the staff with the starting note in every bar and hands the
 * written part to the drill. showQuestion reads startNoteEvents and chordCount, so the drill must
 * have generated its question first; storeAnswer copies the part into answerPart, where marking
 * looks for chord k in bar k. The staff, palette and buttons come from inherited make methods and
 * are reached later through accessors such as notation().
 */
#include "topics/chords/vcluchodrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "theory/cleftype.h"
#include "theory/musicconstants.h"
#include "topics/chords/vcluchodrill.h"
#include "topics/chords/vclucholevel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cluChoFormWidth = 600;
constexpr int cluChoFormHeight = 400;
constexpr int cluChoStaffWidth = 500;
constexpr int cluChoStaffHeight = 200;
constexpr int cluChoSpacerHeight = 20;
constexpr int cluChoMeasureSpace = 60;
constexpr int cluChoTempo = 180;
// One compact two-row strip.
constexpr int cluChoPaletteLayout = 1;
// Whole notes in voice 1 and the five accidentals, nothing else.
constexpr int cluChoPaletteMask = TNotePaletteOptions::Voice1 | TNotePaletteOptions::Natural
    | TNotePaletteOptions::Sharp | TNotePaletteOptions::Flat | TNotePaletteOptions::DoubleSharp
    | TNotePaletteOptions::DoubleFlat | TNotePaletteOptions::Whole;

} // namespace

// m_drill is null if the drill is of another class, and the other methods use it unchecked, so the
// form has to be given a TVCluChoDrill.
TVCluChoDrillForm::TVCluChoDrillForm(TDrill *drill, QWidget *parent)
    : TNotationAnswerForm(drill, parent), m_drill(qobject_cast<TVCluChoDrill *>(drill))
{
    setObjectName(QStringLiteral("TVCluChoDrillForm"));
    resize(cluChoFormWidth, cluChoFormHeight);
    setMinimumSize(cluChoFormWidth, cluChoFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    layout->addWidget(makeInstructionsLabel(Qt::AlignCenter));
    layout->addItem(
        new QSpacerItem(cluChoSpacerHeight, cluChoSpacerHeight, QSizePolicy::Minimum,
                        QSizePolicy::Fixed));

    TNotation *staff = makeAnswerNotation();
    staff->setMinimumSize(cluChoStaffWidth, cluChoStaffHeight);
    staff->setFrameShape(QFrame::Box);
    layout->addWidget(staff);
    layout->addWidget(makeNoSoundNotice());

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addWidget(makeNotePalette(cluChoPaletteMask, cluChoPaletteLayout));
    row->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 0,
                   Qt::AlignBottom);
    layout->addLayout(row);

    // Needs the help button and the instructions label, so it runs after the make calls above.
    retranslate();
}

void TVCluChoDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    instructionsLabel()->setText(tr("Enter the chords."));
}

void TVCluChoDrillForm::playQuestion()
{
    playNotes(m_drill->playEvents);
}

void TVCluChoDrillForm::showQuestion()
{
    notation()->reset();
    notation()->justified = TNotationJustification::SingleMiddle;
    notation()->editOptions |= TNotationScore::eoAllowDelete;
    notation()->timeSigDraw = false;
    notation()->measureMinimumAbove = cluChoMeasureSpace;
    notation()->measureMinimumBelow = cluChoMeasureSpace;
    notation()->defaultClef = TClefTypeClass::ctTreble;
    TNotationPart *part = notation()->addPart(-1);
    part->editable = true;
    // There is one bar more than there are chords: with chordCount 3, bars 0 to 3, bar 0 showing
    // the start alone. In chords 1 to 3 an untouched bar still holds the starting note, which
    // marking counts as one right note.
    for (int bar = 0; bar <= m_drill->chordCount; ++bar) {
        TNotationMeasure *measure = part->measure(bar);
        measure->setVoiceFromMusicEvents(m_drill->startNoteEvents, 0,
                                         m_drill->startNoteEvents.size() - 1, 0,
                                         int(TNotationStemDirection::Either));
        // Only the fourth chord may move the starting note.
        if (bar < TVCluChoLevel::maximumChords) {
            // The part stays editable, so the student can add notes to the bar; the lock covers
            // the given note only.
            TNotationEvent *start = measure->voice(0)->event(0);
            for (int i = 0; i < start->noteCount(); ++i)
                start->note(i)->editable = false;
        }
    }
    notation()->setMouseMode(TNotationMouseMode::EditingChords, true);
    notation()->relayout();
    notePalette()->show();
    // The question's chords are whole notes and the palette offers no other length, so the value
    // is selected for the student.
    notePalette()->selectButton(Music::WholeNote);
    applyTempo(cluChoTempo, notation()->defaultTimeSignature, QStringLiteral("S"));
    startAnswer();
}

void TVCluChoDrillForm::storeAnswer()
{
    // Without a part nothing is copied and answerPart keeps what it held.
    if (const TNotationPart *part = notation()->part(0))
        m_drill->answerPart.assign(*part, true, true, true);
}

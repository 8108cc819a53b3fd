/*
 * Adapts the comparison window to melodies. prepareQuestion fetches the level and has to succeed
 * first, because the notation questions use m_level without testing it. A question then either
 * shows just its text, or puts copies of the first melody into the notation and picks the mouse
 * mode for highlighting or for editing.
 */
#include "topics/melody/vmelcomdrillform.h"

#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "theory/musicconstants.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomlevel.h"
#include "topics/melody/vmeldicdrillform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int melComNotationStretch = 2;

} // namespace

// The cast is written twice because the base class is constructed before m_drill has its value.
// The palette's mask and layout are those of TVMelDicDrillForm.
TVMelComDrillForm::TVMelComDrillForm(TDrill *drill, QWidget *parent)
    : TComparisonDrillForm(qobject_cast<TVMelComDrill *>(drill), parent,
                           TVMelDicDrillForm::paletteMask, TVMelDicDrillForm::paletteButtonLayout),
      m_drill(qobject_cast<TVMelComDrill *>(drill))
{
    setObjectName(QStringLiteral("TVMelComDrillForm"));
    resize(formWidth, formHeight);

    QLabel *instructions = makeInstructionsLabel(Qt::AlignLeft | Qt::AlignVCenter);
    instructions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *topRow = new QHBoxLayout;
    topRow->addWidget(instructions);
    topRow->addWidget(helpButton(), 0, Qt::AlignRight | Qt::AlignTop);
    addTopRow(topRow);
    setNotationStretch(melComNotationStretch);
    // Called here because a virtual call made while the base class is being constructed would not
    // reach this class's version.
    retranslate();
}

void TVMelComDrillForm::retranslate()
{
    TComparisonDrillForm::retranslate();
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    multiInstructions()->setText(tr("instructions placeholder"));
    indicator1()->setText(tr("Melody 1"));
    indicator2()->setText(tr("Melody 2"));
    replaysLabel1()->setText(tr("lblMelody1NumReplays"));
    replaysLabel2()->setText(tr("lblMelody1NumReplays"));
}

// Returns false without a level of this topic. The level is kept for the question methods, which
// take the number of alterations from it.
bool TVMelComDrillForm::prepareQuestion()
{
    m_level = m_drill->melComLevel();
    if (!m_level)
        return false;
    notation()->setKeySignature(m_drill->firstPart.keySignature());
    return true;
}

void TVMelComDrillForm::showSameOrDifferentQuestion()
{
    // Clears the text that an earlier highlight or notate question may have left over the
    // notation.
    instructionsLabel()->clear();
    multiInstructions()->setText(tr("Are the two melodies the same or different?"));
}

// Every kind other than Notate is shown as a highlight question.
void TVMelComDrillForm::showNotationQuestion(int kind)
{
    if (kind == TVMelComLevel::Notate)
        showNotateQuestion();
    else
        showHighlightQuestion();
}

// The number shown comes from the same function that tells the drill how many pitches to alter, so
// text and melody agree: a stored 0 counts as 1 in both.
void TVMelComDrillForm::showHighlightQuestion()
{
    // One pitch has a text of its own: the source language's "%n pitches"
    // has no singular without a translation.
    const int count = m_level->alterationsForDifferent();
    instructionsLabel()->setText(
        !m_level->displayNumberAlterations
            ? tr("Select the pitches that are altered in the second melody.")
        : count == 1
            ? tr("Select the 1 pitch that is altered in the second melody.")
            : tr("Select the %n pitches that are altered in the second melody.", nullptr, count));
    TNotationPart *part = notation()->addPart(-1);
    // The part gets a copy with its notes, so what the student highlights stays out of the drill's
    // first melody.
    part->assign(m_drill->firstPart, true, false, true);
    notation()->setMouseMode(TNotationMouseMode::HighlightEventFG, true);
    notation()->relayout();
    // Highlighting enters no notes. showNotateQuestion shows the palette again, since the same
    // window may serve either kind.
    notePalette()->hide();
}

// Two copies of the first melody are shown: "Original" is locked and stays for reference, while
// "Modified" starts with the same notes and is the one the student corrects.
void TVMelComDrillForm::showNotateQuestion()
{
    const int count = m_level->alterationsForDifferent();
    instructionsLabel()->setText(
        !m_level->displayNumberAlterations
            ? tr("Correct the pitches that are altered in the second melody.")
        : count == 1
            ? tr("Correct the 1 pitch that is altered in the second melody.")
            : tr("Correct the %n pitches that are altered in the second melody.", nullptr, count));
    TNotationPart *original = notation()->addPart(-1);
    original->assign(m_drill->firstPart, true, false, true);
    original->partName = tr("Original");
    original->editable = false;
    TNotationPart *modified = notation()->addPart(-1);
    modified->assign(m_drill->firstPart, true, false, true);
    modified->partName = tr("Modified");
    // The mouse mode applies to the notation as a whole; this flag is what separates the part to
    // correct from the locked one.
    modified->editable = true;
    notation()->setMouseMode(TNotationMouseMode::EditingNotes, true);
    notation()->promptFollowsDurations = true;
    notation()->relayout();
    notePalette()->show();
    notePalette()->selectButton(Music::WholeNote);
}

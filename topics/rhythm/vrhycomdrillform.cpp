/*
 * Runs the question window for comparing two rhythms. The base form handles the shared flow and
 * calls the overrides here: prepareQuestion() caches the current level and copies the key of the
 * first rhythm, then a same-or-different, highlight or notate layout is put up. The two notation
 * layouts share the instruction labels and the sentence on altered bars, which depends on the
 * cached level. The notation is filled from the drill's first rhythm alone; the second one is
 * never drawn here.
 */
#include "topics/rhythm/vrhycomdrillform.h"

#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomlevel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int paletteButtonLayout = 1;

// Rests, dots, tuplets and every value from the breve to the
// demisemiquaver; no second voice, ties, zoom or accidentals.
constexpr int paletteMask = TNotePaletteOptions::Rest | TNotePaletteOptions::Dot1
    | TNotePaletteOptions::Dot2 | TNotePaletteOptions::Voice1 | TNotePaletteOptions::Tuplet
    | TNotePaletteOptions::Breve | TNotePaletteOptions::Whole | TNotePaletteOptions::Half
    | TNotePaletteOptions::Quarter | TNotePaletteOptions::Eighth
    | TNotePaletteOptions::Sixteenth | TNotePaletteOptions::ThirtySecond;

} // namespace

TVRhyComDrillForm::TVRhyComDrillForm(TDrill *drill, QWidget *parent)
    : TComparisonDrillForm(qobject_cast<TVRhyComDrill *>(drill), parent, paletteMask,
                           paletteButtonLayout),
      m_drill(qobject_cast<TVRhyComDrill *>(drill))
{
    setObjectName(QStringLiteral("TVRhyComDrillForm"));
    resize(formWidth, formHeight);

    // Both labels must exist before retranslate() at the end of the constructor, which writes to
    // m_extraInstructions. Called from here, retranslate() resolves to this class's version.
    m_notationInstructions = new QLabel(this);
    m_notationInstructions->setObjectName(QStringLiteral("notationInstructions"));
    m_notationInstructions->setWordWrap(true);
    m_notationInstructions->setProperty("style", QStringLiteral("topicInstructions"));
    m_extraInstructions = new QLabel(this);
    m_extraInstructions->setObjectName(QStringLiteral("extraInstructions"));
    auto *instructionsColumn = new QVBoxLayout;
    instructionsColumn->addWidget(m_notationInstructions);
    instructionsColumn->addWidget(m_extraInstructions);
    auto *topRow = new QHBoxLayout;
    topRow->addLayout(instructionsColumn, 1);
    topRow->addWidget(helpButton(), 0, Qt::AlignRight | Qt::AlignTop);
    addTopRow(topRow);
    retranslate();
}

void TVRhyComDrillForm::retranslate()
{
    TComparisonDrillForm::retranslate();
    indicator1()->setText(tr("Rhythm 1"));
    indicator2()->setText(tr("Rhythm 2"));
    m_extraInstructions->setProperty("style", tr("topicInstructions2"));
}

QString TVRhyComDrillForm::alterationsSentence() const
{
    // Without a level, or with the display setting off, the result is empty, and the callers then
    // leave out the separator too.
    if (!m_currentLevel || !m_currentLevel->displayNumberAlterations)
        return QString();
    // The number is the drill's count of bars that came out different, not the level's requested
    // number. With alteredBars at 2 the untranslated text reads "2 bar(s) have been changed."
    return tr("%n bar(s) have been changed.", nullptr, m_drill->alteredBars);
}

void TVRhyComDrillForm::showHighlightQuestion()
{
    m_notationInstructions->setText(tr("Highlight the notes or rests which have a different "
                                       "duration or rhythmic placement in the second rhythm."));
    // Only a melodic question warns about pitch, because a drum rhythm has no pitch changes to
    // ignore.
    QString extra = m_drill->melodic
                        ? tr("Ignore any pitch changes.  Each alteration may involve more than "
                             "one note.")
                        : tr("Each alteration may involve more than one note.");
    const QString altered = alterationsSentence();
    if (!altered.isEmpty())
        extra += QStringLiteral("  ") + altered;
    m_extraInstructions->setText(extra);
    m_extraInstructions->show();
    TNotationPart *part = notation()->addPart(-1);
    part->assign(m_drill->firstPart, true, false, true);
    // In this mode the student marks events of the first rhythm; the palette is hidden below since
    // no notes are entered.
    notation()->setMouseMode(TNotationMouseMode::HighlightEventFG, true);
    notation()->relayout();
    notePalette()->hide();
}

void TVRhyComDrillForm::showNotateQuestion()
{
    m_notationInstructions->setText(tr("Correct the modified part to match the second rhythm."));
    QString extra = tr("Each alteration may involve more than one note.");
    const QString altered = alterationsSentence();
    if (!altered.isEmpty())
        extra += QStringLiteral("  ") + altered;
    m_extraInstructions->setText(extra);
    m_extraInstructions->show();
    // The reference part is added first and is not made editable, so the student can still see the
    // first rhythm after changing the copy.
    TNotationPart *original = notation()->addPart(-1);
    original->assign(m_drill->firstPart, true, false, true);
    original->partName = tr("Original");
    TNotationPart *modified = notation()->addPart(-1);
    modified->makePercussion();
    // Despite its caption, this part starts as the first rhythm. It is built from the display
    // notes, which all sit on one pitch, so a melodic question is also corrected on a percussion
    // staff.
    modified->setVoiceFromMusicEvents(m_drill->firstDisplayNotes, notation(), 0,
                                      int(TNotationStemDirection::Either), true);
    modified->partName = tr("Modified");
    modified->editable = true;
    notation()->setMouseMode(TNotationMouseMode::EditingNotes, true);
    notation()->relayout();
    notePalette()->show();
    notePalette()->clearSelection();
}

bool TVRhyComDrillForm::prepareQuestion()
{
    // The level is fetched again for each question and may be null, which alterationsSentence()
    // allows for.
    m_currentLevel = m_drill->rhyComLevel();
    notation()->defaultKeySignature.count = m_drill->firstPart.keyCount;
    notation()->defaultKeySignature.type = m_drill->firstPart.keyType;
    return true;
}

void TVRhyComDrillForm::showSameOrDifferentQuestion()
{
    // This question's text goes in the base form's own label, so the two labels of this class are
    // emptied or hidden. The notation layouts call show() on the extra label to bring it back.
    multiInstructions()->setText(tr("Are the two rhythms the same or different?"));
    m_notationInstructions->clear();
    m_extraInstructions->hide();
}

void TVRhyComDrillForm::showNotationQuestion(int kind)
{
    // Any kind other than Notate gets the highlight layout.
    if (kind == TVRhyComLevel::Notate)
        showNotateQuestion();
    else
        showHighlightQuestion();
}

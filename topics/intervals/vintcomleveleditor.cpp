/*
 * Edits an interval comparison level on a single "Custom Level" tab holding the interval grid, the
 * starting note options and the direction options. The constructor builds the page by hand,
 * loadLevel copies the level into the widgets and storeLevel copies them back. Two slots keep
 * options that have no effect disabled. Both slots are connected through object names, so those
 * names are part of the working code.
 */
#include "topics/intervals/vintcomleveleditor.h"

#include "core/formutilities.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "topics/intervals/vintcomlevel.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The texts of the editor's form, filed for translation under its context.
struct TIntComFormTexts
{
    // Gives tr() the context TVIntComEditForm, the same one the distance names are marked with.
    // The editor's own tr() would look under its class name and miss these translations.
    Q_DECLARE_TR_FUNCTIONS(TVIntComEditForm)
};

// Item i of the distance box stands for i + 1 semitones.
const char *const distanceNames[] = {
    QT_TRANSLATE_NOOP("TVIntComEditForm", "minor 2nd"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Major 2nd"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "minor 3rd"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Major 3rd"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Perfect 4th"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Tritone"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Perfect 5th"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "minor 6th"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Major 6th"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "minor 7th"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Major 7th"),
    QT_TRANSLATE_NOOP("TVIntComEditForm", "Perfect 8ve")};

constexpr int formGridMinWidth = 300;
constexpr int formGridMinHeight = 340;

} // namespace

// Members are initialized in the order the class declares them, so the page and the two group
// boxes must be declared ahead of the widgets that take them as parent. The separate boxes also
// keep the radio buttons in two independent pairs, as buttons with the same parent exclude each
// other.
TVIntComLevelEditor::TVIntComLevelEditor(QWidget *parent)
    : TLevelEditor(parent),
      m_customPage(new QWidget(this)),
      m_intervals(new TSelectIntervalsGrid(m_customPage)),
      m_intervalShouldBox(new QGroupBox(m_customPage)),
      m_sameStartNote(new QRadioButton(m_intervalShouldBox)),
      m_line(new QFrame(m_intervalShouldBox)),
      m_differentStartNote(new QRadioButton(m_intervalShouldBox)),
      m_distanceLabel(new QLabel(m_intervalShouldBox)),
      m_startNoteIntervalBox(new TComboBox(m_intervalShouldBox)),
      m_distanceNote(new QLabel(m_intervalShouldBox)),
      m_naturalStartNote(new QCheckBox(m_intervalShouldBox)),
      m_directionBox(new QGroupBox(m_customPage)),
      m_eitherUpDownNotes(new QLabel(m_directionBox)),
      m_dirSame(new QRadioButton(m_directionBox)),
      m_dirEither(new QRadioButton(m_directionBox))
{
    setObjectName(QStringLiteral("TVIntComEditForm"));
    resize(editorWidth, editorHeight);
    m_customPage->setObjectName(QStringLiteral("customPage"));
    // This name ties the grid to on_intervals_intervalChanged. If either is renamed alone, the
    // slot is no longer called.
    m_intervals->setObjectName(QStringLiteral("intervals"));
    m_intervals->setMinimumSize(formGridMinWidth, formGridMinHeight);
    m_intervalShouldBox->setObjectName(QStringLiteral("intervalShouldBox"));
    // Likewise tied by name to on_sameStartNote_clicked.
    m_sameStartNote->setObjectName(QStringLiteral("sameStartNote"));
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_differentStartNote->setObjectName(QStringLiteral("differentStartNote"));
    m_distanceLabel->setObjectName(QStringLiteral("Label4"));
    m_distanceLabel->setWordWrap(false);
    m_startNoteIntervalBox->setObjectName(QStringLiteral("startNoteIntervalBox"));
    // Stays disabled until loadLevel or a click shows that different starting notes are wanted.
    m_startNoteIntervalBox->setEnabled(false);
    m_distanceNote->setObjectName(QStringLiteral("LMDSimpleLabel2"));
    m_distanceNote->setAlignment(Qt::AlignCenter);
    m_distanceNote->setWordWrap(true);
    m_naturalStartNote->setObjectName(QStringLiteral("naturalStartNote"));
    m_directionBox->setObjectName(QStringLiteral("directionBox"));
    m_eitherUpDownNotes->setObjectName(QStringLiteral("eitherUpDownNotes"));
    m_eitherUpDownNotes->setAlignment(Qt::AlignCenter);
    m_eitherUpDownNotes->setWordWrap(true);
    m_dirSame->setObjectName(QStringLiteral("dirSame"));
    m_dirEither->setObjectName(QStringLiteral("dirEither"));

    auto *distanceRow = new QHBoxLayout;
    distanceRow->addWidget(m_distanceLabel);
    distanceRow->addWidget(m_startNoteIntervalBox);
    auto *startLayout = new QVBoxLayout(m_intervalShouldBox);
    startLayout->addWidget(m_sameStartNote);
    startLayout->addWidget(m_line);
    startLayout->addWidget(m_differentStartNote);
    startLayout->addLayout(distanceRow);
    startLayout->addWidget(m_distanceNote);
    startLayout->addWidget(m_naturalStartNote);
    auto *directionLayout = new QVBoxLayout(m_directionBox);
    directionLayout->addWidget(m_eitherUpDownNotes);
    directionLayout->addWidget(m_dirSame);
    directionLayout->addWidget(m_dirEither);
    auto *pageLayout = new QGridLayout(m_customPage);
    // The grid spans both rows, so the two option boxes stand one above the other beside it.
    pageLayout->addWidget(m_intervals, 0, 0, 2, 2);
    pageLayout->addWidget(m_intervalShouldBox, 0, 2);
    pageLayout->addWidget(m_directionBox, 1, 2);
    // Added without a title; retranslate sets it, and finds the tab through the page widget.
    addTab(m_customPage, QString());

    // Each call places its second widget right after its first, so the calls must run from the
    // start of the chain to its end.
    setTabOrder(m_sameStartNote, m_differentStartNote);
    setTabOrder(m_differentStartNote, m_startNoteIntervalBox);
    setTabOrder(m_startNoteIntervalBox, m_naturalStartNote);
    setTabOrder(m_naturalStartNote, m_dirSame);
    setTabOrder(m_dirSame, m_dirEither);

    retranslate();
    // Has to follow the setObjectName calls, as it matches child names against the on_name_signal
    // slots.
    QMetaObject::connectSlotsByName(this);
    // Matching by name covers only the first radio button. The second needs its own connection to
    // the same slot, or choosing it would leave the distance box disabled.
    connect(m_differentStartNote, &QRadioButton::clicked, this,
            &TVIntComLevelEditor::on_sameStartNote_clicked);
    // Replaces the unscaled minimum set above and comes before the resize, so that sizeHint
    // already takes it into account.
    m_intervals->setMinimumSize(scaledPixels(gridWidth), scaledPixels(gridHeight));
    // The form's size, grown where the texts of this font need more.
    resize(QSize(editorWidth, editorHeight).expandedTo(sizeHint()));
}

void TVIntComLevelEditor::retranslate()
{
    m_intervalShouldBox->setTitle(TIntComFormTexts::tr("Intervals should..."));
    m_sameStartNote->setText(TIntComFormTexts::tr("Start on the same note"));
    m_differentStartNote->setText(TIntComFormTexts::tr("Have different starting notes"));
    m_distanceLabel->setText(TIntComFormTexts::tr("Maximum distance apart:"));
    m_distanceNote->setText(TIntComFormTexts::tr(
        "Please choose the maximum distance that the two starting notes can be apart."));
    m_naturalStartNote->setText(TIntComFormTexts::tr("Start on natural notes only"));
    m_directionBox->setTitle(TIntComFormTexts::tr("Direction"));
    m_eitherUpDownNotes->setText(TIntComFormTexts::tr(
        "Should the second interval be played in the same direction as the first?"));
    m_dirSame->setText(TIntComFormTexts::tr("Use the same direction for both."));
    m_dirEither->setText(TIntComFormTexts::tr("Second interval direction can be different. "));

    // Clearing the box loses the selection, so the index is kept and put back, and a change of
    // language does not alter the chosen distance.
    const int current = m_startNoteIntervalBox->currentIndex();
    m_startNoteIntervalBox->clear();
    for (const char *name : distanceNames)
        m_startNoteIntervalBox->addItem(TIntComFormTexts::tr(name));
    // An empty combo box selects the first item added to it. Restoring -1 undoes that, so a
    // distance not yet chosen does not turn into a minor 2nd.
    m_startNoteIntervalBox->setCurrentIndex(current);
    setTabText(indexOf(m_customPage), TIntComFormTexts::tr("Custom Level"));
}

// Null when there is no level or it is of another class; loadLevel and storeLevel then do nothing.
TVIntComLevel *TVIntComLevelEditor::editedLevel() const
{
    return qobject_cast<TVIntComLevel *>(level());
}

void TVIntComLevelEditor::loadLevel()
{
    const TVIntComLevel *edited = editedLevel();
    if (!edited)
        return;
    // Semitones become a list index: 7 selects item 6, "Perfect 5th", and 0 gives -1, which
    // selects nothing.
    m_startNoteIntervalBox->setCurrentIndex(edited->STARTNOTE_INTERVAL - 1);
    m_sameStartNote->setChecked(edited->STARTNOTE_SAME);
    // Both buttons of a pair are set because unchecking the checked one of an exclusive pair has
    // no effect. The call that passes true is the one that switches the pair.
    m_differentStartNote->setChecked(!edited->STARTNOTE_SAME);
    m_naturalStartNote->setChecked(edited->STARTNOTE_NATURAL);
    m_dirEither->setChecked(edited->EITHERUPDOWN);
    m_dirSame->setChecked(!edited->EITHERUPDOWN);
    m_intervals->load(edited->intervals);
    // setChecked does not emit clicked, so the slot has not run and the distance box is updated
    // here.
    m_startNoteIntervalBox->setEnabled(!m_sameStartNote->isChecked());
}

void TVIntComLevelEditor::storeLevel()
{
    TVIntComLevel *edited = editedLevel();
    if (!edited)
        return;
    // The reverse of loadLevel: no selection (-1) is stored as 0, which the level's check refuses
    // when the starting notes differ. The distance is stored even while the box is disabled, so it
    // survives a switch to a shared start.
    edited->STARTNOTE_INTERVAL = m_startNoteIntervalBox->currentIndex() + 1;
    edited->STARTNOTE_SAME = m_sameStartNote->isChecked();
    edited->EITHERUPDOWN = m_dirEither->isChecked();
    edited->STARTNOTE_NATURAL = m_naturalStartNote->isChecked();
    m_intervals->store(edited->intervals);
}

void TVIntComLevelEditor::on_intervals_intervalChanged()
{
    // Direction means something only for melodic intervals, so with harmonic ones alone the box is
    // disabled. Its setting stays as it was and is still stored.
    m_directionBox->setEnabled(
        m_intervals->checkedCount(TLevelIntervalGroup::Ascending)
            + m_intervals->checkedCount(TLevelIntervalGroup::Descending)
        > 0);
}

void TVIntComLevelEditor::on_sameStartNote_clicked()
{
    // Runs for a click on either radio button, so it reads the state of the pair instead of
    // assuming which one was clicked.
    m_startNoteIntervalBox->setEnabled(!m_sameStartNote->isChecked());
}

/*
 * Lets the user pick a level's chords and, for one included chord at a time, the contexts it may
 * stand in. All editing happens on m_chords, a copy filled by loadChords and written out by
 * storeChords. m_current names the chord whose contexts fill the two lists; its ticks go back into
 * it before another chord is shown or the level is stored. m_busy keeps the row-change slot quiet
 * while code fills the widgets.
 */
#include "editors/panels/leveleditorchord.h"

#include "theory/catalogues/chordcatalogue.h"
#include "theory/tonality.h"

#include "ui_leveleditorchord.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int chordRecognitionTopic = 211;
constexpr int chordSymbolTopic = 134;
// The topics that name chords as jazz musicians do.
constexpr int jazzNameTopics[] = {215, 216, 240, 127, chordSymbolTopic};

bool namesJazzChords(int topicNum)
{
    return std::find(std::begin(jazzNameTopics), std::end(jazzNameTopics), topicNum)
        != std::end(jazzNameTopics);
}

// Chord recognition offers the chords marked for it, the chord-symbol
// topic the chords that have symbols, every other topic every chord.
bool offers(int topicNum, const TChord &chord)
{
    // Topic 211 thus offers only chords with CHOREC set, 134 only those with symbols, and 216 the
    // whole catalogue, though under jazz names.
    if (topicNum == chordRecognitionTopic)
        return chord.CHOREC;
    if (topicNum == chordSymbolTopic)
        return chord.hasSymbols();
    return true;
}

} // namespace

TLevelEditorChord::TLevelEditorChord(QWidget *parent)
    : QWidget(parent), ui(new Ui::LevelEditorChord)
{
    {
        const TBusyGuard busy(&m_busy);
        ui->setupUi(this);
    }
    ui->chords->updateButtons();
}

TLevelEditorChord::~TLevelEditorChord() = default;

void TLevelEditorChord::loadChords(const TChordList &levelChords, int topicNum)
{
    {
        const TBusyGuard busy(&m_busy);
        // Cleared before m_chords is replaced, so that the next row change cannot store ticks
        // through a pointer into the old list.
        m_current = nullptr;
        m_chords.assign(levelChords);
        ui->chords->clear();
        ui->major->clear();
        ui->minor->clear();
        const int terminology =
            namesJazzChords(topicNum) ? TChord::JazzName : TChord::ClassicalName;
        for (const TChord *chord : TChordCatalogue::instance()->chords) {
            if (offers(topicNum, *chord))
                ui->chords->addItem(chord->CHORD_NUM, chord->displayName(terminology), false);
        }
        ui->chords->selectAvailableRow(0);
    }
    // Each chord moved in is shown once, which gives a chord without
    // contexts its default ones; the first included chord stays on show.
    ui->chords->setSelectedValues(m_chords.chordNumbers());
}

void TLevelEditorChord::storeChords(TChordList &levelChords)
{
    storeCurrentContexts();
    m_chords.syncToNumbers(ui->chords->selectedValues());
    levelChords.assign(m_chords);
}

void TLevelEditorChord::setContextsEnabled(bool enabled)
{
    ui->contextGroup->setEnabled(enabled);
    if (enabled)
        return;
    m_chords.resetContexts();
    if (!m_current)
        return;
    // The row is redrawn directly, not through the row-change slot. The slot would first store the
    // ticks still on show and so overwrite the default contexts just given back.
    const int row = ui->chords->selectedRowOfValue(m_current->CHORD_NUM);
    if (row >= 0)
        showIncludedRow(row);
}

void TLevelEditorChord::on_chords_selectedRowChanged(int row)
{
    if (m_busy.isSet())
        return;
    storeCurrentContexts();
    showIncludedRow(row);
}

void TLevelEditorChord::showIncludedRow(int row)
{
    const TBusyGuard busy(&m_busy);
    ui->major->clear();
    ui->minor->clear();
    m_current = row < 0 ? nullptr : m_chords.findOrAddChord(ui->chords->selectedValueAt(row));
    if (!m_current)
        return;
    // Has to come before the loop, which takes each tick from m_current->contexts. The rows
    // themselves come from links, so a linked context that is not chosen still gets an unticked
    // row.
    m_current->ensureContexts();
    for (const TChordContextLink &link : m_current->links) {
        const TChordContext *context = link.context;
        QString text = context->degreeText();
        if (link.NON_STANDARD)
            text += tr(" (Non standard)");
        TCheckBoxList *list =
            context->TONALITY == TTonalityClass::tonMajor ? ui->major : ui->minor;
        const bool selected =
            m_current->contexts.findContext(context->CHORD_CONTEXT_NUM) != nullptr;
        list->addItem(text, context->CHORD_CONTEXT_NUM, selected, true);
    }
    ui->major->selectFirstChecked();
    ui->minor->selectFirstChecked();
}

void TLevelEditorChord::storeCurrentContexts()
{
    if (!m_current)
        return;
    TChordContextList contexts(false);
    TChordCatalogue::instance()->contextsByNumbers(
        ui->major->checkedValues() + ui->minor->checkedValues(), contexts);
    m_current->setContexts(contexts);
}

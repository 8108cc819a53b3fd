/*
 * Lets the user pick a chord from a list and tick which of its symbols are enabled, working on a
 * private map until store() copies it into the options. m_currentChord names the chord whose boxes
 * are on screen, which can differ from the list's current row while a change is being handled.
 * Leaving a chord moves its boxes into the map and checks them before the next chord is shown.
 * m_updating mutes the list's change slot while the code itself alters the list.
 */
#include "student/syllabusoptionschordwidget.h"

#include "core/messageroutines.h"
#include "data/topics/drilloptions.h"
#include "drill/instruments/chordframe.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordsymboloptions.h"
#include "widgets/listwidget.h"

#include "ui_syllabusoptionschordwidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>

namespace {
constexpr int chordOptionsNoChord = 0;
}

TSyllabusOptionsChordWidget::TSyllabusOptionsChordWidget(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::syllabusOptionsChordWidget)
{
    ui->setupUi(this);
    // The two vectors run in parallel: index i must mean the same slot in both, and each needs
    // symbolSlots entries because showChord() indexes them without a size check.
    m_symbolFrames = {ui->chordSymbol1, ui->chordSymbol2, ui->chordSymbol3, ui->chordSymbol4,
                      ui->chordSymbol5, ui->chordSymbol6, ui->chordSymbol7, ui->chordSymbol8,
                      ui->chordSymbol9, ui->chordSymbol10, ui->chordSymbol11, ui->chordSymbol12};
    m_symbolChecks = {ui->cb1, ui->cb2, ui->cb3, ui->cb4, ui->cb5, ui->cb6,
                      ui->cb7, ui->cb8, ui->cb9, ui->cb10, ui->cb11, ui->cb12};
    // The flag starts out true, so a list change during setup cannot reach the slot before the
    // vectors are filled.
    m_updating = false;
}

TSyllabusOptionsChordWidget::~TSyllabusOptionsChordWidget() = default;

void TSyllabusOptionsChordWidget::loadChordList()
{
    m_updating = true;
    ui->chordList->setItems(TChordCatalogue::instance()->symbolChordChoices(), m_currentChord,
                            chordOptionsNoChord);
    m_updating = false;
}

void TSyllabusOptionsChordWidget::load(const TDrillOptions &options)
{
    // Forgetting the shown chord first keeps the slot from storing the old boxes into the map that
    // has just been loaded.
    m_currentChord = chordOptionsNoChord;
    m_symbolEnabled = options.chordSymbolsEnabled;
    // Selecting the row that is already current emits no change signal, so in that case the chord
    // is shown directly.
    if (ui->chordList->currentRow() != 0)
        ui->chordList->selectRow(0);
    else
        showChord();
}

bool TSyllabusOptionsChordWidget::store(TDrillOptions &options)
{
    if (!storeCurrentChord(true))
        return false;
    if (options.chordSymbolsEnabled != m_symbolEnabled) {
        options.chordSymbolsEnabled = m_symbolEnabled;
        options.chordSymbolsModified = true;
    }
    return true;
}

void TSyllabusOptionsChordWidget::retranslate()
{
    // The symbols on display are put aside and set again afterwards, so whatever retranslateUi()
    // writes into the frames does not stay.
    QStringList shown;
    for (const TChordFrame *frame : qAsConst(m_symbolFrames))
        shown << frame->chord();
    ui->retranslateUi(this);
    for (int i = 0; i < m_symbolFrames.size(); ++i)
        m_symbolFrames.at(i)->setChord(shown.at(i));
    loadChordList();
}

void TSyllabusOptionsChordWidget::placeSymbolsBelowList()
{
    // removeItem() only detaches the layout; its widgets live on and move with it to the row
    // below.
    ui->gridLayout_2->removeItem(ui->verticalLayout);
    ui->gridLayout_2->addLayout(ui->verticalLayout, 1, 0);
}

// When the chord being left fails its check, m_currentChord stays unchanged and the return to it
// waits for the event loop, because the list is still in the middle of changing its current item.
void TSyllabusOptionsChordWidget::on_chordList_currentItemChanged(QListWidgetItem *current,
                                                                  QListWidgetItem *previous)
{
    Q_UNUSED(current)
    if (m_updating)
        return;
    // The grid belongs to the previous item only when it is the shown chord.
    if (TListWidget::itemValue(previous, chordOptionsNoChord) != m_currentChord)
        showChord();
    else if (storeCurrentChord(false))
        showChord();
    else
        QTimer::singleShot(0, this, &TSyllabusOptionsChordWidget::reselectChord);
}

void TSyllabusOptionsChordWidget::reselectChord()
{
    if (m_currentChord <= chordOptionsNoChord)
        return;
    // The boxes still show this chord, so only the list row has to move; without the guard the
    // slot would take this for another change of chord.
    m_updating = true;
    ui->chordList->selectValue(m_currentChord);
    m_updating = false;
}

// Takes the chord from the list's current row, so the row must be set before the call. If the
// catalogue does not find the chord, all slots are blanked.
void TSyllabusOptionsChordWidget::showChord()
{
    m_currentChord = ui->chordList->currentValue(chordOptionsNoChord);
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(m_currentChord);
    m_updating = true;
    for (int i = 0; i < symbolSlots; ++i) {
        TChordFrame *frame = m_symbolFrames.at(i);
        QCheckBox *box = m_symbolChecks.at(i);
        if (chord && i < chord->symbols.size()) {
            const TChordSymbol *symbol = chord->symbols.at(i);
            frame->setChord(symbol->SYMBOL);
            box->setEnabled(true);
            // A symbol number missing from the map counts as disabled.
            box->setChecked(m_symbolEnabled.value(symbol->SYMBOL_NUM, false));
        } else {
            // Slots beyond the chord's symbols are emptied: with five symbols, indexes 5 to 11 end
            // up here.
            frame->setChord(QString());
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
    m_updating = false;
}

bool TSyllabusOptionsChordWidget::storeCurrentChord(bool final)
{
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(m_currentChord);
    if (!chord)
        return true;
    // Symbols past the last slot keep their map entries: of 15 symbols, 12 are read and three left
    // alone. qMin() takes references, and int() gives it a temporary instead of the class constant
    // itself.
    const int boxes = qMin(chord->symbols.size(), int(symbolSlots));
    for (int i = 0; i < boxes; ++i) {
        const int symbolNum = chord->symbols.at(i)->SYMBOL_NUM;
        const bool checked = m_symbolChecks.at(i)->isChecked();
        // Only differences are written. Merely looking at a chord therefore adds no false entries,
        // which would make the map unequal to the record's and mark it as modified in store().
        if (checked != m_symbolEnabled.value(symbolNum, false))
            m_symbolEnabled.insert(symbolNum, checked);
    }
    // The check needs the map with the boxes already in it, so refused choices remain in the map;
    // the record is not touched.
    QString message = TChordSymbolOptions::checkChord(m_symbolEnabled, chord);
    if (message.isEmpty() && final)
        message = TChordSymbolOptions::checkAll(m_symbolEnabled);
    if (message.isEmpty())
        return true;
    IMessageRoutines::showWarning(
        this, QCoreApplication::translate("TSyllabusOptionsChordWidget", "Chord Symbols"), message);
    return false;
}

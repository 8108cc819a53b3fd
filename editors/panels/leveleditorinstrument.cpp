/*
 * Moves instruments between a per-family offer and an included list, whose widget rows are the
 * only record of the choice. Loading sorts the offered instruments into m_families, kept in the
 * row order of the group list, and the available list is then derived as the selected family minus
 * the included rows. Storing reads the included rows back through the catalogue. While code fills
 * the widgets, m_updating keeps the group list's row signal from rebuilding the offer halfway.
 */
#include "editors/panels/leveleditorinstrument.h"

#include "core/buttonimages.h"
#include "theory/catalogues/instrumentdata.h"
#include "widgets/listwidget.h"

#include "ui_leveleditorinstrument.h"

#include <algorithm>

TLevelEditorInstrument::TLevelEditorInstrument(QWidget *parent)
    : QWidget(parent), ui(new Ui::formLevelEditorInstrument)
{
    // setupUi also connects the on_..._ slots by name, so the guard is set before any widget can
    // signal a row change.
    const TBusyGuard updating(&m_updating);
    ui->setupUi(this);
    TButtonImages::instance()->applyTo(ui->btnInclude);
    TButtonImages::instance()->applyTo(ui->btnExclude);
    connect(ui->availableList, &QListWidget::itemDoubleClicked, this,
            &TLevelEditorInstrument::on_btnInclude_clicked);
    connect(ui->includedList, &QListWidget::itemDoubleClicked, this,
            &TLevelEditorInstrument::on_btnExclude_clicked);
}

TLevelEditorInstrument::~TLevelEditorInstrument() = default;

void TLevelEditorInstrument::load(const TInstrumentList &offered, const TInstrumentList &included)
{
    // The family of the first included instrument offered, by family order.
    int shown = -1;
    {
        const TBusyGuard updating(&m_updating);
        ui->groupList->clear();
        ui->availableList->clear();
        ui->includedList->clear();
        m_families.clear();
        for (const TInstrumentGroup *group : instrumentData().groups)
            m_families.append({group->GROUP_NUM, group->name, {}});

        for (const TInstrument *instrument : offered) {
            const bool isIncluded = included.findInstrument(instrument->INSTRUMENT_NUM);
            for (const int group : instrument->groupNumbers) {
                const auto family =
                    std::find_if(m_families.begin(), m_families.end(),
                                 [group](const Family &entry) { return entry.number == group; });
                // A group number that the catalogue doesn't list has no row to appear in and is
                // passed over.
                if (family == m_families.end())
                    continue;
                family->instruments.append(instrument);
                const int index = int(family - m_families.begin());
                // Keeps the lowest family index: an included instrument found in families 3 and 1
                // gives 1.
                if (isIncluded && (shown < 0 || index < shown))
                    shown = index;
            }
        }
        // Runs backwards so that a removal doesn't shift rows still to be visited. Each removal
        // below shown moves it down: with shown 4 and families 1 and 2 empty, it ends at 2. The
        // family at shown holds an instrument, so it isn't removed itself.
        for (int index = m_families.count() - 1; index >= 0; --index) {
            if (m_families.at(index).instruments.isEmpty()) {
                m_families.removeAt(index);
                if (shown > index)
                    --shown;
            }
        }

        for (const Family &family : qAsConst(m_families))
            ui->groupList->addItem(family.name, family.number);
        for (const TInstrument *instrument : included)
            ui->includedList->addItem(instrument->name, instrument->INSTRUMENT_NUM);
    }
    const int family = qMax(shown, 0);
    // With no family at all the current row stays -1, which offers nothing.
    if (ui->groupList->currentRow() == family || ui->groupList->count() == 0)
        showFamily(ui->groupList->currentRow());
    else
        ui->groupList->setCurrentRow(family);
}

void TLevelEditorInstrument::store(TInstrumentList &instruments) const
{
    instruments.clear();
    for (int row = 0; row < ui->includedList->count(); ++row) {
        if (TInstrument *instrument =
                instrumentData().instruments.findInstrument(ui->includedList->valueAt(row, 0)))
            instruments.append(instrument);
    }
}

void TLevelEditorInstrument::showFamily(int row)
{
    const TBusyGuard updating(&m_updating);
    ui->availableList->clear();
    if (row >= 0 && row < m_families.count()) {
        for (const TInstrument *instrument : m_families.at(row).instruments) {
            if (ui->includedList->rowOfValue(instrument->INSTRUMENT_NUM) < 0)
                ui->availableList->addItem(instrument->name, instrument->INSTRUMENT_NUM);
        }
        // Preselects a row so that btnInclude has an item to take at once.
        ui->availableList->setCurrentRow(0);
    }
    updateButtons();
}

void TLevelEditorInstrument::updateButtons()
{
    ui->btnInclude->setEnabled(ui->availableList->count() > 0);
    ui->btnExclude->setEnabled(ui->includedList->count() > 0);
    ui->groupList->updateViewport();
    ui->availableList->updateViewport();
    ui->includedList->updateViewport();
}

void TLevelEditorInstrument::on_btnInclude_clicked()
{
    // takeItem gives up ownership and returns null when no row is current; the same item then
    // passes to the included list.
    if (QListWidgetItem *item = ui->availableList->takeItem(ui->availableList->currentRow())) {
        const int number = TListWidget::itemValue(item, 0);
        ui->includedList->appendItem(item);
        ui->includedList->setCurrentRow(ui->includedList->rowOfValue(number));
    }
    updateButtons();
}

void TLevelEditorInstrument::on_btnExclude_clicked()
{
    const int row = ui->includedList->currentRow();
    if (row < 0) {
        updateButtons();
        return;
    }
    // Deleted rather than moved back, because the instrument may not belong to the family on show;
    // showFamily offers it again where it does.
    delete ui->includedList->takeItem(row);
    showFamily(ui->groupList->currentRow());
}

void TLevelEditorInstrument::on_groupList_currentRowChanged(int row)
{
    if (!m_updating.isSet())
        showFamily(row);
}

/*
 * Lets the user choose the permitted beam groupings for each time signature, working on a private
 * map that store() compares with the options and copies back. m_currentTimeSig names the time
 * signature whose check boxes are on screen. When another row is chosen, those boxes are first
 * written to the map and checked, and a failure leads back to the old row. m_updating silences the
 * list's change slot while the lists are filled or the row is set by code.
 */
#include "student/syllabusoptionstimesigwidget.h"

#include "core/messageroutines.h"
#include "data/topics/drilloptions.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"
#include "theory/timesigoptions.h"
#include "widgets/checkboxlist.h"
#include "widgets/listwidget.h"

#include "ui_syllabusoptionstimesigwidget.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
constexpr int timeSigOptionsNoValue = -1;
}

TSyllabusOptionsTimeSigWidget::TSyllabusOptionsTimeSigWidget(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::syllabusOptionsTimeSigWidget),
      m_currentTimeSig(TTimeSigClass::tsNone)
{
    // setupUi() connects the slots by name, so the guard keeps list changes during setup from
    // reaching the slot.
    m_updating = true;
    ui->setupUi(this);
    m_updating = false;
    loadTimeSigs();
}

TSyllabusOptionsTimeSigWidget::~TSyllabusOptionsTimeSigWidget() = default;

void TSyllabusOptionsTimeSigWidget::load(const TDrillOptions &options)
{
    // With no time signature current, storeCurrentTimeSig() does nothing, so boxes left over from
    // the previous record cannot get into the new map.
    m_currentTimeSig = TTimeSigClass::tsNone;
    // Map and note naming must be in place before the row is selected, since that can call
    // showGroupings(), which uses both.
    m_groupings = options.timeSigGroupings;
    m_rhythmUS = options.rhythmUs;
    // Row 0 may already be current; selecting it again emits no signal, so the groupings are then
    // shown by a direct call.
    if (ui->timeSigList->currentRow() != 0)
        ui->timeSigList->selectRow(0);
    else
        showGroupings();
}

bool TSyllabusOptionsTimeSigWidget::store(TDrillOptions &options)
{
    if (!storeCurrentTimeSig(true))
        return false;
    if (options.timeSigGroupings != m_groupings) {
        options.timeSigGroupings = m_groupings;
        options.groupingsModified = true;
    }
    return true;
}

void TSyllabusOptionsTimeSigWidget::retranslate()
{
    ui->retranslateUi(this);
    loadTimeSigs();
}

void TSyllabusOptionsTimeSigWidget::loadTimeSigs()
{
    m_updating = true;
    // tsNone is not listed, so the first row becomes current without one.
    ui->timeSigList->setItems(TTimeSigData::timeSigChoices(), m_currentTimeSig,
                              timeSigOptionsNoValue);
    m_updating = false;
    // The slot was muted while the list was filled, so the boxes are brought into line here.
    showGroupings();
}

void TSyllabusOptionsTimeSigWidget::showGroupings()
{
    // The list decides what is shown; without a current value the method stops and leaves the
    // boxes alone.
    m_currentTimeSig = ui->timeSigList->currentValue(TTimeSigClass::tsNone);
    if (m_currentTimeSig == TTimeSigClass::tsNone)
        return;
    m_updating = true;
    ui->beamGroupList->clear();
    const TTimeSigItem &item = TTimeSigData::timeSigItem(m_currentTimeSig);
    ui->beamGroupList->setItems(item.groupingChoices(true), 0, 0, true);
    // On a non-const QMap, operator[] adds an empty list for a missing key, so showing such a time
    // signature already gives it an entry.
    ui->beamGroupList->setCheckedValues(m_groupings[m_currentTimeSig]);
    // The title names the unit of the groupings: sixteenths when the beat type is a sixteenth
    // note, eighths for every other beat type.
    const QString noteValues = expandDurationMarkup(
        item.beatType == Music::SixteenthNote ? QStringLiteral("[[ duration=16 plural ]]")
                                              : QStringLiteral("[[ duration=8 plural ]]"),
        m_rhythmUS ? TDuration::American : TDuration::British);
    ui->groupBoxGroupings->setTitle(
        QCoreApplication::translate("TSyllabusOptionsTimeSigWidget", "Groupings (%1)")
            .arg(noteValues));
    m_updating = false;
}

// On a failed check the row is put back only after this slot has returned, because the list is
// still busy with the change that called it.
void TSyllabusOptionsTimeSigWidget::on_timeSigList_currentItemChanged(QListWidgetItem *current,
                                                                      QListWidgetItem *previous)
{
    Q_UNUSED(current)
    if (m_updating)
        return;
    // The boxes belong to the previous item only when it is the shown one.
    if (TListWidget::itemValue(previous, 0) != m_currentTimeSig)
        showGroupings();
    else if (storeCurrentTimeSig(false))
        showGroupings();
    else
        QTimer::singleShot(0, this, &TSyllabusOptionsTimeSigWidget::reselectTimeSig);
}

void TSyllabusOptionsTimeSigWidget::reselectTimeSig()
{
    if (m_currentTimeSig == TTimeSigClass::tsNone)
        return;
    // Muted, because the boxes already belong to this time signature and must not be stored and
    // checked a second time.
    m_updating = true;
    ui->timeSigList->selectValue(m_currentTimeSig);
    m_updating = false;
}

bool TSyllabusOptionsTimeSigWidget::storeCurrentTimeSig(bool final)
{
    if (m_currentTimeSig == TTimeSigClass::tsNone)
        return true;
    // Written before the check, which reads the map and not the boxes; a refused selection
    // therefore stays in the map until it is corrected or load() replaces it.
    m_groupings.insert(m_currentTimeSig, ui->beamGroupList->checkedValues());
    QString message = TTimeSigOptions::checkTimeSig(m_groupings, m_currentTimeSig);
    // The shown time signature is checked first, so its message takes precedence; the others are
    // looked at only for the final store.
    if (message.isEmpty() && final)
        message = TTimeSigOptions::checkAll(m_groupings);
    if (message.isEmpty())
        return true;
    IMessageRoutines::showWarning(
        this, QCoreApplication::translate("TSyllabusOptionsTimeSigWidget", "Time Signatures"),
        message);
    return false;
}

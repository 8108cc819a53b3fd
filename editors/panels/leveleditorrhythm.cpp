/*
 * Edits rhythm settings per time signature, with one set of controls serving the selected row. The
 * entries of m_copy run parallel to the rows of the time-signature list, and m_current is the row
 * the controls stand for; showTimeSig fills the controls from its entry and storeControls reads
 * them back. A change of row stores before it shows, and m_updating blocks storing and the list's
 * slots while controls are being filled. Fragment choices bypass the controls: the dialogs write
 * them straight into the current entry.
 */
#include "editors/panels/leveleditorrhythm.h"

#include "core/messageroutines.h"
#include "student/leveleditrhythmfragments.h"
#include "theory/beatpositions.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/timesigdata.h"

#include "ui_leveleditorrhythm.h"

namespace {

// The note values are offered with their dotted and double-dotted forms.
constexpr int offeredDots = 2;

} // namespace

TLevelEditorRhythm::TLevelEditorRhythm(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::formLevelEditorRhythm)
{
    const TBusyGuard updating(&m_updating);
    ui->setupUi(this);
    // A spin box clamps setValue to its range, so the limits are set before any entry is shown.
    ui->bars_min->setMaximum(TLevelRhythmTimeSig::maximumBars);
    ui->bars_max->setMaximum(TLevelRhythmTimeSig::maximumBars);
    ui->timesigs->clear();
    ui->box_master->setEnabled(false);
    ui->numFragments->hide();
    ui->numTuplets->hide();
}

TLevelEditorRhythm::~TLevelEditorRhythm() = default;

void TLevelEditorRhythm::setMelodicAllowed(bool allowed)
{
    // The durations on show aren't recomputed here; restsOffered uses the new value the next time
    // showTimeSig runs, at the latest when store refreshes the current row.
    m_melodicAllowed = allowed;
    ui->box_play->setEnabled(allowed);
}

bool TLevelEditorRhythm::showAnacrusis() const
{
    // isHidden reports only whether this widget was itself hidden. isVisible would also be false
    // while a parent isn't shown, for instance on a tab in the background. The other show getters
    // rely on the same distinction.
    return !ui->anacrusis->isHidden();
}

void TLevelEditorRhythm::setShowAnacrusis(bool show)
{
    ui->anacrusis->setVisible(show);
    updateOptionsBox();
}

bool TLevelEditorRhythm::showSyncopation() const
{
    return !ui->syncopation->isHidden();
}

void TLevelEditorRhythm::setShowSyncopation(bool show)
{
    ui->syncopation->setVisible(show);
    updateOptionsBox();
}

bool TLevelEditorRhythm::showPlay() const
{
    return !ui->box_play->isHidden();
}

void TLevelEditorRhythm::setShowPlay(bool show)
{
    ui->box_play->setVisible(show);
}

bool TLevelEditorRhythm::showAccuracy() const
{
    return !ui->selectRhythmAccuracy->isHidden();
}

void TLevelEditorRhythm::setShowAccuracy(bool show)
{
    ui->selectRhythmAccuracy->setVisible(show);
}

void TLevelEditorRhythm::updateOptionsBox()
{
    // The frame goes only when both options in it are hidden, so that no empty box remains.
    ui->box_options->setHidden(ui->anacrusis->isHidden() && ui->syncopation->isHidden());
}

void TLevelEditorRhythm::load(TLevelRhythm &level)
{
    // Makes currentEntry return null, so the storeControls call below can't write the previous
    // level's controls into the new entries.
    m_current = -1;
    {
        const TBusyGuard updating(&m_updating);
        ui->timesigs->clear();
        m_copy.items.clear();
        m_copy.selectable = level.selectable;
        for (const int timeSig : qAsConst(level.selectable)) {
            ui->timesigs->addItem(TTimeSigData::timeSigText(timeSig), timeSig, false, true);
            // Every selectable signature gets an entry, with default settings if the level has
            // none for it, which keeps row numbers and m_copy indexes equal.
            TLevelRhythmTimeSig entry;
            entry.timeSig = TTimeSigClass::Type(timeSig);
            m_copy.items.append(entry);
        }
        ui->timesigs->uncheckAll();
        for (const TLevelRhythmTimeSig &entry : qAsConst(level.items)) {
            const int row = m_copy.indexOfTimeSig(entry.timeSig);
            if (row < 0)
                continue;
            m_copy.items[row] = entry;
            ui->timesigs->setRowChecked(row, true);
        }

        const bool barsFixed = m_fixedNumBars > 0;
        ui->bars_min->setEnabled(!barsFixed);
        ui->bars_max->setEnabled(!barsFixed);
        if (barsFixed) {
            ui->bars_min->setValue(m_fixedNumBars);
            ui->bars_max->setValue(m_fixedNumBars);
            // The fixed count is also written into the caller's level. The entries already copied
            // to m_copy keep their own counts until storeControls or store replaces them.
            for (TLevelRhythmTimeSig &entry : level.items) {
                entry.barsMin = m_fixedNumBars;
                entry.barsMax = m_fixedNumBars;
            }
        }
    }

    int row = ui->timesigs->firstCheckedRow();
    // With nothing checked the first row is shown, and -1 stands for an empty list.
    if (row < 0)
        row = ui->timesigs->count() > 0 ? 0 : -1;
    storeControls();
    const TBusyGuard updating(&m_updating);
    if (row >= 0)
        ui->timesigs->selectRow(row);
    showTimeSig(row);
}

void TLevelEditorRhythm::store(TLevelRhythm &level)
{
    if (m_updating.isSet())
        return;
    // Goes further than storeControls: the durations are reloaded for the entry's present options
    // before they are read back.
    refreshCurrent();
    level.items.clear();
    for (int row = 0; row < ui->timesigs->count() && row < m_copy.items.size(); ++row) {
        if (!ui->timesigs->isRowChecked(row))
            continue;
        TLevelRhythmTimeSig entry = m_copy.items.at(row);
        // Rows that were not shown since loading still carry their own counts, so the fixed one is
        // applied to each stored entry.
        if (m_fixedNumBars > 0) {
            entry.barsMin = m_fixedNumBars;
            entry.barsMax = m_fixedNumBars;
        }
        level.items.append(entry);
    }
}

// Points into m_copy.items, so the result must not be kept across a load, which rebuilds that
// list. Null means that no valid row is on show.
TLevelRhythmTimeSig *TLevelEditorRhythm::currentEntry()
{
    if (m_current < 0 || m_current >= m_copy.items.size())
        return nullptr;
    return &m_copy.items[m_current];
}

bool TLevelEditorRhythm::restsOffered(const TLevelRhythmTimeSig &entry) const
{
    // For showIfMelodic both conditions must hold: with melodic play allowed but playMelodic unset
    // in the entry, no rests are offered.
    return m_restsVisible == showRests
        || (m_restsVisible == showIfMelodic && m_melodicAllowed && entry.playMelodic);
}

void TLevelEditorRhythm::showTimeSig(int row)
{
    m_current = row;
    const TLevelRhythmTimeSig *entry = currentEntry();
    if (!entry) {
        ui->box_master->setEnabled(false);
        return;
    }
    ui->box_master->setEnabled(ui->timesigs->isRowChecked(row));
    ui->play_percussive->setChecked(entry->playPercussive);
    ui->play_melodic->setChecked(entry->playMelodic);
    ui->box_play->setEnabled(m_melodicAllowed);

    // Builds the choices in order: the durations of this signature first, then TBeatPositions on
    // that same list, and only then the control that displays it.
    timeSigDurations(m_choices, entry->timeSig, restsOffered(*entry), true, offeredDots);
    TBeatPositions(m_choices, entry->timeSig, QStringLiteral("S"));
    ui->durations->load(m_choices, entry->noteValues);

    // A hidden option is shown unchecked whatever the entry says, so the next storeControls writes
    // false for it.
    ui->anacrusis->setChecked(showAnacrusis() && entry->anacrusis);
    ui->syncopation->setChecked(showSyncopation() && entry->syncopated);
    // With a fixed count the spin boxes keep the value that load gave them.
    if (m_fixedNumBars == 0) {
        ui->bars_min->setValue(entry->barsMin);
        ui->bars_max->setValue(entry->barsMax);
    }
    ui->tempo_min->setValue(entry->tempoMin);
    ui->tempo_max->setValue(entry->tempoMax);
    ui->use_specific_fragments->setChecked(entry->useSpecificFragments);
    ui->choose_fragments->setEnabled(entry->useSpecificFragments);
    ui->numFragments->setVisible(entry->useSpecificFragments);
    if (showAccuracy())
        ui->selectRhythmAccuracy->setAccuracy(entry->accuracy);
    // Comes last because it narrows the visibility set above: the fragment label also needs at
    // least one chosen fragment.
    updateCounts();
}

void TLevelEditorRhythm::storeControls()
{
    if (m_updating.isSet())
        return;
    TLevelRhythmTimeSig *entry = currentEntry();
    if (!entry)
        return;
    ui->durations->store(entry->noteValues);
    entry->anacrusis = ui->anacrusis->isChecked();
    entry->syncopated = ui->syncopation->isChecked();
    entry->playPercussive = ui->play_percussive->isChecked();
    entry->playMelodic = ui->play_melodic->isChecked();
    if (m_fixedNumBars != 0) {
        entry->barsMin = m_fixedNumBars;
        entry->barsMax = m_fixedNumBars;
    } else {
        entry->barsMin = ui->bars_min->value();
        entry->barsMax = ui->bars_max->value();
    }
    entry->tempoMin = ui->tempo_min->value();
    entry->tempoMax = ui->tempo_max->value();
    entry->useSpecificFragments = ui->use_specific_fragments->isChecked();
    entry->accuracy = ui->selectRhythmAccuracy->accuracy();
}

void TLevelEditorRhythm::refreshCurrent()
{
    // Saves the edits first, since showTimeSig works from the entry: a play_melodic box just
    // checked affects the rests only once playMelodic is stored.
    storeControls();
    if (!currentEntry())
        return;
    {
        const TBusyGuard updating(&m_updating);
        showTimeSig(m_current);
    }
    // Reads back what the reloaded controls now hold. The guard above is confined to its own block
    // because storeControls does nothing while it is set.
    storeControls();
}

void TLevelEditorRhythm::updateCounts()
{
    const TLevelRhythmTimeSig *entry = currentEntry();
    if (!entry)
        return;
    // One tuplet uses the singular text and other counts the plural; at 0 the label is hidden, so
    // its text isn't seen.
    const int tuplets = entry->tupletFragments.size();
    ui->numTuplets->setVisible(tuplets > 0);
    ui->numTuplets->setText(tuplets == 1 ? tr("1 tuplet selected.")
                                         : tr("%1 tuplets selected.").arg(tuplets));
    const int fragments = entry->fragments.size();
    ui->numFragments->setVisible(fragments > 0 && entry->useSpecificFragments);
    ui->numFragments->setText(fragments == 1 ? tr("1 fragment selected.")
                                             : tr("%1 fragments selected.").arg(fragments));
}

void TLevelEditorRhythm::on_timesigs_itemSelected(int row)
{
    if (m_updating.isSet())
        return;
    storeControls();
    const TBusyGuard updating(&m_updating);
    showTimeSig(row);
}

void TLevelEditorRhythm::on_timesigs_itemToggled(int row, bool checked)
{
    Q_UNUSED(row)
    if (m_updating.isSet())
        return;
    ui->box_master->setEnabled(checked);
}

void TLevelEditorRhythm::on_use_specific_fragments_clicked()
{
    // Changes widgets only; the entry takes the new setting at the next storeControls.
    const bool use = ui->use_specific_fragments->isChecked();
    ui->choose_fragments->setEnabled(use);
    ui->numFragments->setVisible(use);
}

void TLevelEditorRhythm::keepOnePlayChecked()
{
    // Unchecking percussive while melodic is off checks it again, and unchecking melodic while
    // percussive is off switches to percussive. setChecked doesn't emit clicked, so the slots
    // aren't entered again.
    if (!ui->play_percussive->isChecked() && !ui->play_melodic->isChecked())
        ui->play_percussive->setChecked(true);
}

void TLevelEditorRhythm::on_play_percussive_clicked()
{
    if (m_updating.isSet())
        return;
    keepOnePlayChecked();
}

void TLevelEditorRhythm::on_play_melodic_clicked()
{
    if (m_updating.isSet())
        return;
    // Must come before the refresh, which stores both boxes; the refresh itself is needed because
    // the rests offered can depend on melodic play.
    keepOnePlayChecked();
    refreshCurrent();
}

void TLevelEditorRhythm::on_bars_max_valueChanged(int value)
{
    // Not muted by m_updating, so listeners also hear of values set while a level or row is being
    // shown.
    emit numBarsMaxChanged(value);
}

void TLevelEditorRhythm::on_btnTempoDefault_clicked()
{
    // Stores the other edits first, because showTimeSig below refills every control from the
    // entry.
    refreshCurrent();
    TLevelRhythmTimeSig *entry = currentEntry();
    if (!entry || !entry->setDefaultTempo())
        return;
    const TBusyGuard updating(&m_updating);
    showTimeSig(m_current);
}

bool TLevelEditorRhythm::chooseFragments(const TRhythmGenerator &generator, bool tuplets,
                                         QList<int> &chosen)
{
    auto *dialog = new TLevelEditRhythmFragments(generator, tuplets, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // A cancelled dialog leaves the caller's list untouched. The result is read before deleteLater
    // hands the dialog over for deletion.
    if (accepted)
        chosen = dialog->chosen;
    dialog->deleteLater();
    return accepted;
}

void TLevelEditorRhythm::on_choose_fragments_clicked()
{
    if (m_updating.isSet() || !currentEntry())
        return;
    // The generator is set up from the entry, so pending edits must reach it first.
    storeControls();
    TRhythmGenerator generator;
    currentEntry()->setupRhythm(generator, true);
    generator.selectFragments(false);
    if (generator.fragmentCount() == 0) {
        IMessageRoutines::showWarning(this, tr("Rhythm warning"),
                                      tr("There are no matching fragments for these options."));
        return;
    }
    // The entry's own list is passed by reference, so an accepted choice is in m_copy at once;
    // storeControls doesn't touch it, and only the labels need updating.
    if (chooseFragments(generator, false, currentEntry()->fragments))
        updateCounts();
}

void TLevelEditorRhythm::on_choose_tuplet_fragments_clicked()
{
    if (m_updating.isSet() || !currentEntry())
        return;
    storeControls();
    TRhythmGenerator generator;
    currentEntry()->setupRhythm(generator, true);
    generator.listTupletFragments();
    if (generator.fragmentCount() == 0) {
        IMessageRoutines::showWarning(
            this, tr("Rhythm warning"),
            tr("There are no matching tuplet fragments for this time signature."));
        return;
    }
    // Tuplets have a list of their own, and their label appears for any count above 0, whether or
    // not use_specific_fragments is checked.
    if (chooseFragments(generator, true, currentEntry()->tupletFragments))
        updateCounts();
}

/*
 * Copies one bar's settings between the score and the bar controls. show() takes the bar at the
 * list's current index and keeps a pointer to it; the setters write through that pointer and then
 * ask the score for a relayout. They do nothing while the shared refreshing flag is up or no bar
 * is held, so after clear() edits are ignored until show() finds a bar again.
 */
#include "admin/notation/notationeditorbarpanel.h"

#include "admin/notation/notationeditorstate.h"
#include "notation/model/notationbar.h"
#include "notation/view/notation.h"

#include "ui_notationeditor.h"

#include <QScopedValueRollback>

TNotationEditorBarPanel::TNotationEditorBarPanel(Ui::NotationEditor &ui,
                                                 TNotationEditorState &state)
    : m_ui(ui), m_state(state)
{
}

void TNotationEditorBarPanel::show()
{
    const TNotation *score = m_state.score;
    // The last remaining bar cannot be removed.
    m_ui.BarRemove->setEnabled(score->barCount() > 1);
    m_index = m_ui.BarNumber->currentIndex();
    // The index is -1 when the list has no current item; the setters then stop at the null bar.
    if (m_index < 0 || m_index >= score->barCount()) {
        m_bar = nullptr;
        return;
    }
    m_bar = score->barAt(m_index);
    // Raised before the first control is written, so that their change signals store nothing. The
    // earlier value comes back on return, which keeps an outer refresh intact.
    const QScopedValueRollback<bool> filling(m_state.refreshing, true);
    m_ui.BarLineType->setCurrentIndex(m_bar->barLineType);
    // The box shows the inverse of the field; storeCopyPrevious() inverts it back.
    m_ui.BarCopyPrev->setChecked(!m_bar->timeSigCopyPrev);
    m_ui.BarTimeSig->setCurrentIndex(m_bar->timeSig);
    m_ui.BarBeatGrouping->setText(m_bar->beatGrouping);
    m_ui.BarBeamGrouping->setText(m_bar->beamGrouping);
}

void TNotationEditorBarPanel::clear()
{
    m_bar = nullptr;
    m_index = 0;
}

void TNotationEditorBarPanel::setLineType(int index)
{
    if (m_state.refreshing || m_bar == nullptr)
        return;
    m_bar->barLineType = qMax(index, 0);
    m_state.score->relayout();
}

void TNotationEditorBarPanel::storeCopyPrevious()
{
    if (m_state.refreshing || m_bar == nullptr)
        return;
    m_bar->timeSigCopyPrev = !m_ui.BarCopyPrev->isChecked();
    m_state.score->relayout();
}

void TNotationEditorBarPanel::setTimeSignature(int index)
{
    if (m_state.refreshing || m_bar == nullptr)
        return;
    // No selection arrives as -1 and is stored as 0.
    m_bar->timeSig = qMax(index, 0);
    if (m_index == 0)
        m_state.score->defaultTimeSignature = m_bar->timeSig;
    m_state.score->relayout();
}

void TNotationEditorBarPanel::storeBeatGrouping()
{
    if (m_state.refreshing || m_bar == nullptr)
        return;
    m_bar->beatGrouping = m_ui.BarBeatGrouping->text();
    if (m_index == 0)
        m_state.score->defaultBeatGrouping = m_bar->beatGrouping;
    m_state.score->relayout();
}

void TNotationEditorBarPanel::storeBeamGrouping()
{
    if (m_state.refreshing || m_bar == nullptr)
        return;
    m_bar->beamGrouping = m_ui.BarBeamGrouping->text();
    if (m_index == 0)
        m_state.score->defaultBeamGrouping = m_bar->beamGrouping;
    m_state.score->relayout();
}

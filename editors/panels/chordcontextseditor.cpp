/*
 * Edits which contexts of one tonality a chord is linked to, with one row per context and check
 * marks for the link, the default and the non-standard flag. setTonality builds the rows and has
 * to come before loadChord, which only sets marks on rows that exist; storeChord reads the marks
 * back into the chord. The context number kept in each row's user data joins the three. Clicks are
 * corrected at once, so that one linked row carries the default mark.
 */
#include "editors/panels/chordcontextseditor.h"

#include "core/updatesblocker.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/tonality.h"

#include <QEvent>
#include <QHeaderView>

namespace {

const int checkColumns = 3;

bool isChecked(const QTreeWidgetItem *item, int column)
{
    return item->checkState(column) == Qt::Checked;
}

Qt::CheckState checkState(bool checked)
{
    return checked ? Qt::Checked : Qt::Unchecked;
}

} // namespace

TChordContextsEditor::TChordContextsEditor(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(checkColumns);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    // Each column as wide as its heading or its widest row, in any
    // language: a fixed width cut "Zusammenhang" and "Par défaut". A
    // narrow tree scrolls sideways to them.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemClicked, this, &TChordContextsEditor::myItemClicked);
}

void TChordContextsEditor::setTonality(int tonality)
{
    m_tonality = tonality;
    const TUpdatesBlocker blocker(this);
    clear();
    setHeaderLabels(headings());
    for (const TChordContext *context : TChordCatalogue::instance()->chordContexts) {
        if (context->TONALITY != tonality)
            continue;
        // Rows get no check state here, so they show no boxes until loadChord sets them.
        auto *item = new QTreeWidgetItem(this);
        item->setText(ContextColumn, context->degreeText());
        item->setData(ContextColumn, Qt::UserRole, context->CHORD_CONTEXT_NUM);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
}

void TChordContextsEditor::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    // Only the headings are translated again; the rows and their marks stay as they are.
    if (event->type() == QEvent::LanguageChange)
        setHeaderLabels(headings());
}

// A word a line: the columns hold only check marks and short degrees, so
// the headings take their width.
QStringList TChordContextsEditor::headings()
{
    QStringList texts{tr("Context"), tr("Default"), tr("Non Standard")};
    for (QString &text : texts)
        text.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return texts;
}

void TChordContextsEditor::loadChord(const TChord *chord)
{
    const TUpdatesBlocker blocker(this);
    // Any tonality other than major takes the chord's minor default.
    const int defaultContext = m_tonality == TTonalityClass::tonMajor
        ? chord->DEFAULT_CONTEXT_MAJOR
        : chord->DEFAULT_CONTEXT_MINOR;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = topLevelItem(row);
        const int number = item->data(ContextColumn, Qt::UserRole).toInt();
        const int link = TChord::indexOfLink(chord->links, number);
        // This must run before the two marks are set, because it clears both. For contexts 4 and
        // 7, with 7 linked as the default, row 4 ends with no marks and row 7 with link and
        // default checked.
        setContextChecked(item, link >= 0);
        if (link >= 0) {
            item->setCheckState(DefaultColumn, checkState(number == defaultContext));
            item->setCheckState(NonStandardColumn,
                                checkState(chord->links.at(link).NON_STANDARD));
        }
    }
}

void TChordContextsEditor::storeChord(TChord *chord) const
{
    const TChordContextList &contexts = TChordCatalogue::instance()->chordContexts;
    QList<TChordContextLink> links;
    // Stays 0 when no linked row carries the default mark.
    int defaultContext = 0;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = topLevelItem(row);
        // Marks on unlinked rows are ignored, and a number the catalogue doesn't know is skipped
        // below, so each stored link points to an existing context.
        if (!isChecked(item, ContextColumn))
            continue;
        const int number = item->data(ContextColumn, Qt::UserRole).toInt();
        TChordContext *context = contexts.findContext(number);
        if (!context)
            continue;
        links.append({context, isChecked(item, NonStandardColumn)});
        if (isChecked(item, DefaultColumn))
            defaultContext = number;
    }
    chord->setContexts(m_tonality, links, defaultContext);
}

// Leaves an existing default alone, otherwise marks the first linked row. With no row linked there
// is nothing to mark, and the chord has no default in this tonality.
void TChordContextsEditor::ensureDefault()
{
    QTreeWidgetItem *firstContext = nullptr;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = topLevelItem(row);
        if (!isChecked(item, ContextColumn))
            continue;
        if (isChecked(item, DefaultColumn))
            return;
        if (!firstContext)
            firstContext = item;
    }
    if (firstContext)
        firstContext->setCheckState(DefaultColumn, Qt::Checked);
}

// Makes the default column behave like radio buttons. The click has already changed the box when
// this runs, so checking a default clears the others. With rows I, IV and V linked and V the
// default, unchecking V's mark lets ensureDefault give it to I. Unchecking I's own mark while it
// is the default puts it straight back.
void TChordContextsEditor::myItemClicked(QTreeWidgetItem *item, int column)
{
    if (!isEnabled())
        return;
    if (column == DefaultColumn && isChecked(item, DefaultColumn)) {
        for (int row = 0; row < topLevelItemCount(); ++row) {
            QTreeWidgetItem *other = topLevelItem(row);
            if (other != item)
                other->setCheckState(DefaultColumn, Qt::Unchecked);
        }
    } else if (column == ContextColumn) {
        // Unlinking the default row drops its mark here, and ensureDefault then passes the default
        // to the first row still linked.
        setContextChecked(item, isChecked(item, ContextColumn));
    }
    ensureDefault();
}

// A linked row starts with neither mark; an unlinked one hides them.
void TChordContextsEditor::setContextChecked(QTreeWidgetItem *item, bool checked)
{
    item->setCheckState(ContextColumn, checkState(checked));
    item->setCheckState(DefaultColumn, Qt::Unchecked);
    item->setCheckState(NonStandardColumn, Qt::Unchecked);
    // Spanning the first column over the row is what hides the other two boxes; their state is
    // cleared above so that no unseen mark remains.
    item->setFirstColumnSpanned(!checked);
}

/*
 * Shows the generator's rhythm fragments as rows of notation with check marks and collects the
 * numbers of the checked ones in chosen. It works on its own copy of the generator, so the one
 * passed in stays as it was. fillTable builds the rows and restores the stored selection, the
 * filter only hides rows by tuplet kind, and closing the window gathers the result. Outside tuplet
 * mode the close is refused until a rhythm can be generated from the selection.
 */
#include "student/leveleditrhythmfragments.h"

#include "notation/geometry/notationnames.h"
#include "notation/view/notation.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/musicconstants.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"

#include "ui_leveleditrhythmfragments.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>

namespace {

constexpr Qt::WindowFlags fragmentsDialogFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
const QSize fragmentsDialogSize(418, 707);
constexpr int fragmentZoom = 75;
constexpr int minimumFragmentRowHeight = 30;
constexpr int fragmentRowPadding = 6;
// Room left of a row's notation for the item's check mark.
constexpr int checkMarkSpacing = 8;
// Holds the row's tuplet kind; Qt::UserRole itself holds the fragment's rhythm number.
constexpr int kindRole = Qt::UserRole + 1;

// A triplet puts three notes in the time of two, a duplet two in the time
// of three.
constexpr int tripletNotes = 3;
// A duplet uses the same two numbers the other way round, 2 in the time of 3.
constexpr int tripletSpan = 2;

} // namespace

TLevelEditRhythmFragments::TLevelEditRhythmFragments(const TRhythmGenerator &source,
                                                     bool tupletMode, QWidget *parent)
    : TKorvelForm(parent, fragmentsDialogFlags), ui(new Ui::formLevelRhythmFragments),
      m_generator(source), m_tupletMode(tupletMode)
{
    ui->setupUi(this);
    resize(fragmentsDialogSize);
    ui->fragments->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tupletGroup->setVisible(m_tupletMode);
    // The choices mean something only while the filter is on, and it starts off; filterChanged
    // enables them.
    for (QWidget *button : {ui->tripletsOnly, ui->dupletsOnly, ui->others})
        button->setEnabled(false);
    setWindowTitle(QStringLiteral(" "));
    ui->windowCaption->setText(captionText());
    fillTable();

    connect(ui->tupletFilter, &QCheckBox::clicked, this,
            &TLevelEditRhythmFragments::filterChanged);
    // Changing the choice toggles two buttons, one off and one on, so the slot runs twice. It
    // reads the buttons afresh each time and does not depend on the number of calls.
    for (QRadioButton *button : {ui->tripletsOnly, ui->dupletsOnly, ui->others})
        connect(button, &QRadioButton::toggled, this, &TLevelEditRhythmFragments::filterChanged);
    // Mouse events of an item view arrive at its viewport, so a filter on the table itself would
    // not see the presses.
    ui->fragments->viewport()->installEventFilter(this);
}

TLevelEditRhythmFragments::~TLevelEditRhythmFragments() = default;

QString TLevelEditRhythmFragments::captionText() const
{
    return m_tupletMode ? tr("Select tuplet fragments") : tr("Select rhythm fragments");
}

void TLevelEditRhythmFragments::retranslate()
{
    ui->retranslateUi(this);
    // The caption depends on the mode, which the form's own texts do not know, so it is set again
    // after them.
    ui->windowCaption->setText(captionText());
    setWindowTitle(QStringLiteral(" "));
}

int TLevelEditRhythmFragments::tupletKindOf(const TRhythmFragment &fragment)
{
    // The first tuplet note decides for the whole fragment, even if another kind follows. A
    // negative index means there is none.
    const int first = indexOfFirstTupletNote(fragment.notes);
    if (first < 0)
        return noTuplet;
    const TMidiPlayNote &note = fragment.notes.at(first);
    // 3 in the time of 2 is a triplet and 2 in the time of 3 a duplet; 5 in the time of 4 falls
    // through to the others.
    if (note.tupletLeft == tripletNotes && note.tupletRight == tripletSpan)
        return triplets;
    if (note.tupletLeft == tripletSpan && note.tupletRight == tripletNotes)
        return duplets;
    return otherTuplets;
}

void TLevelEditRhythmFragments::fillTable()
{
    QTableWidget *table = ui->fragments;
    const int rows = m_generator.fragmentCount();
    table->setRowCount(rows);
    // With an indicator 13 pixels wide the notation starts 21 pixels in, clear of the check mark.
    const int checkRoom = style()->pixelMetric(QStyle::PM_IndicatorWidth) + checkMarkSpacing;
    const TTimeSigItem &timeSig = TTimeSigData::timeSigItem(m_generator.timeSig);
    for (int row = 0; row < rows; ++row) {
        // Row and candidate index are the same throughout, so the rows must not be sorted or moved
        // while they are being filled.
        const TRhythmFragment *fragment = m_generator.candidate(row)->fragment;
        auto *item = new QTableWidgetItem;
        // Neither selectable nor editable: checking is the only thing a row offers.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        // Selections are stored as rhythm numbers and not as rows, so they can be found again if
        // the candidates come in another order.
        item->setData(Qt::UserRole, fragment->rhythmNum);
        item->setData(kindRole, tupletKindOf(*fragment));
        table->setItem(row, 0, item);

        // The row's check mark shows through the holder left of the notation;
        // clicks pass through both to the table.
        auto *holder = new QWidget;
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(checkRoom, 0, 0, 0);
        auto *notation = new TNotation(holder);
        notation->setObjectName(QStringLiteral("Notation%1").arg(row));
        notation->setAttribute(Qt::WA_TransparentForMouseEvents);
        notation->setFrameShape(QFrame::NoFrame);
        notation->reset();
        notation->setZoom(fragmentZoom);
        notation->setViewMargin(0);
        // The defaults are in place before the part is added and its notes are laid out by this
        // metre's grouping and beaming.
        notation->defaultTimeSignature = m_generator.timeSig;
        notation->defaultBeatGrouping = timeSig.defaultGrouping();
        notation->defaultBeamGrouping = timeSig.defaultBeaming();
        QList<TMidiPlayNote> notes;
        m_generator.candidateNotes(row, notes, Music::MiddleC);
        TNotationPart *part = notation->addPart(-1);
        part->setClefType(TClefTypeClass::ctPercussion);
        part->setVoiceFromMusicEvents(notes, notation, 0, int(TNotationStemDirection::Either),
                                      true);
        // The layout has to exist before the height is asked for below.
        notation->relayout();
        layout->addWidget(notation);
        // A notation 20 high gives a row of 36, from the minimum of 30 plus 6; one 52 high gives
        // 58.
        const int height =
            qMax(minimumFragmentRowHeight, notation->contentHeightHint(false)) + fragmentRowPadding;
        notation->setMinimumHeight(height);
        table->setRowHeight(row, height);
        // The table takes ownership of the holder, and with it of the notation inside, as it does
        // of the item set above.
        table->setCellWidget(row, 0, holder);
    }

    const QList<int> &selection =
        m_tupletMode ? m_generator.tupletFragments : m_generator.specificFragments;
    // A stored number without a row is passed over, and a repeated one just checks the same row
    // again.
    for (const int number : selection) {
        for (int row = 0; row < rows; ++row) {
            QTableWidgetItem *item = table->item(row, 0);
            if (item->data(Qt::UserRole).toInt() == number
                && (item->flags() & Qt::ItemIsUserCheckable)) {
                item->setCheckState(Qt::Checked);
                break;
            }
        }
    }
}

void TLevelEditRhythmFragments::filterChanged()
{
    const bool filtering = ui->tupletFilter->isChecked();
    for (QWidget *button : {ui->tripletsOnly, ui->dupletsOnly, ui->others})
        button->setEnabled(filtering);
    // noTuplet doubles as "no filter" here. With the filter on and neither of the first two
    // buttons chosen, the kind is the others.
    if (!filtering)
        m_filterKind = noTuplet;
    else if (ui->tripletsOnly->isChecked())
        m_filterKind = triplets;
    else if (ui->dupletsOnly->isChecked())
        m_filterKind = duplets;
    else
        m_filterKind = otherTuplets;
    applyFilter();
}

void TLevelEditRhythmFragments::applyFilter()
{
    QTableWidget *table = ui->fragments;
    for (int row = 0; row < table->rowCount(); ++row) {
        const int kind = table->item(row, 0)->data(kindRole).toInt();
        // While a filter is active, fragments without any tuplet are hidden too. Hiding leaves a
        // row's check mark as it is.
        table->setRowHidden(row, m_filterKind != noTuplet && kind != m_filterKind);
    }
}

bool TLevelEditRhythmFragments::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->fragments->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QTableWidgetItem *item = ui->fragments->itemAt(mouse->pos());
        // The whole cell works as the check box, not just its mark. Returning true keeps the press
        // from the table, so the current item has to be set by hand; a press beside the items goes
        // on as usual.
        if (item && (item->flags() & Qt::ItemIsUserCheckable)) {
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                  : Qt::Checked);
            ui->fragments->setCurrentItem(item);
            return true;
        }
    }
    return TKorvelForm::eventFilter(watched, event);
}

void TLevelEditRhythmFragments::closeEvent(QCloseEvent *event)
{
    // A refused close can be followed by another, and without the reset the numbers would be
    // collected twice.
    chosen.clear();
    const QTableWidget *table = ui->fragments;
    // Rows hidden by the filter count as well, so a checked fragment is kept whatever the filter
    // shows.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, 0);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            chosen.append(item->data(Qt::UserRole).toInt());
    }
    // In tuplet mode an empty selection is accepted, and no trial generation takes place.
    if (!m_tupletMode) {
        if (chosen.isEmpty()) {
            event->ignore();
            showWarning(tr("You must select at least one fragment!"));
            return;
        }
        // The trial runs on the dialog's own copy with just these fragments; if it fails, the
        // window stays open with the check marks unchanged.
        m_generator.specificFragments = chosen;
        if (!m_generator.generate()) {
            event->ignore();
            showWarning(tr("Cannot generate a rhythm with these selections!"));
            return;
        }
    }
    event->accept();
    // Closing the window thus counts as confirming the selection; the opener finds the numbers in
    // chosen.
    accept();
}

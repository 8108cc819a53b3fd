/*
 * Lets the user edit a working copy, m_range, of a note range through two note pickers and, if
 * offered, two radio buttons. loadRange() fills the copy and the widgets; a note click then writes
 * one end into it, moves the other picker's limit and recolours the notes. Closing the window runs
 * validate() and either accepts or warns and stays open. m_loading mutes the note slots and the
 * functions that load the pickers, so it has to be false before loadRange() can show a range.
 */
#include "student/frminputrange.h"

#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "editors/selectors/selectnotewidget.h"
#include "student/dialogcaptionrow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int rangeInstructionsWidth = 100;
constexpr int rangePickerWidth = 132;
constexpr int rangePickerHeight = 230;
const QString rangeHelpPage = QStringLiteral("general/input_range.html");

TSelectNoteWidget *rangePicker(QWidget *parent, const char *name)
{
    auto *picker = new TSelectNoteWidget(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setMinimumSize(rangePickerWidth, rangePickerHeight);
    // The dialog colours the notes itself, in recolour().
    picker->setAutoColor(false);
    return picker;
}

} // namespace

TfrmInputRange::TfrmInputRange(QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      m_captionRow(new TDialogCaptionRow(this)),
      m_rangeVocal(new QRadioButton(this)),
      m_rangeCustom(new QRadioButton(this)),
      m_rangeInstructions(new QLabel(this)),
      m_bottomNote(rangePicker(this, "bottomNote")),
      m_topNote(rangePicker(this, "topNote"))
{
    m_loading = true;
    setObjectName(QStringLiteral("frmInputRange"));
    m_rangeVocal->setObjectName(QStringLiteral("rangeVocal"));
    m_rangeCustom->setObjectName(QStringLiteral("rangeCustom"));
    m_rangeInstructions->setObjectName(QStringLiteral("rangeInstructions"));
    m_rangeInstructions->setMaximumWidth(rangeInstructionsWidth);
    m_rangeInstructions->setAlignment(Qt::AlignCenter);
    m_rangeInstructions->setWordWrap(true);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addLayout(m_captionRow, 0, 1, 1, 3);
    auto *choices = new QWidget(this);
    choices->setObjectName(QStringLiteral("widget"));
    auto *column = new QVBoxLayout(choices);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_rangeVocal);
    column->addWidget(m_rangeCustom);
    column->addStretch();
    column->addWidget(m_rangeInstructions);
    grid->addWidget(choices, 1, 1);
    grid->addWidget(m_bottomNote, 1, 2);
    grid->addWidget(m_topNote, 1, 3);
    // Close takes the range as closing the window does.
    addCloseButtonBox(this);

    retranslate();
    QMetaObject::connectSlotsByName(this);
    // Cleared before loadRange(), as showBottomNote() and showTopNote() return at once while it is
    // set.
    m_loading = false;
    loadRange(m_range, false);
}

bool TfrmInputRange::execute(TLevelStartNoteRange &range, QWidget *parent, bool allowVocalRange)
{
    auto *dialog = new TfrmInputRange(parent);
    dialog->loadRange(range, allowVocalRange);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted) {
        range = dialog->range();
        // With no choice on offer the radio buttons are hidden, and the type may still be the
        // vocal one the range came with.
        if (!allowVocalRange)
            range.range.rangeType = TPitchRange::Custom;
    }
    dialog->deleteLater();
    return accepted;
}

void TfrmInputRange::loadRange(const TLevelStartNoteRange &range, bool allowVocalRange)
{
    m_range = range;
    TPitchRange &ends = m_range.range;
    // Defaults come as a pair, when neither end is set and a custom range is wanted or forced. A
    // vocal range that is allowed keeps its empty ends, and a range with one end set is left as it
    // is.
    if ((ends.rangeType == TPitchRange::Custom || !allowVocalRange) && ends.bottom.isNone()
        && ends.top.isNone()) {
        ends.bottom = TStartNoteRange::defaultBottom();
        ends.top = TStartNoteRange::defaultTop();
    }
    showBottomNote();
    showTopNote();
    recolour();
    m_rangeVocal->setVisible(allowVocalRange);
    m_rangeCustom->setVisible(allowVocalRange);
    // Qt does not let the checked button of an exclusive pair be unchecked directly. When the type
    // goes from vocal to custom, it is the next line that clears this button, by checking the
    // other.
    m_rangeVocal->setChecked(ends.rangeType == TPitchRange::Vocal);
    m_rangeCustom->setChecked(ends.rangeType == TPitchRange::Custom);
    if (allowVocalRange)
        applyRangeKind();
}

// Asks isHidden(), which tells whether the choice was switched off, and not isVisible(), which is
// also false before the dialog is shown.
QString TfrmInputRange::validate()
{
    // A vocal range is the student's own: there is nothing to check.
    if (!m_rangeVocal->isHidden() && m_range.range.rangeType != TPitchRange::Custom)
        return QString();
    // The order comes first and its message wins; the width is checked only for ends in the right
    // order.
    const QString order = m_range.checkRangeOrder();
    return order.isEmpty() ? m_range.checkRangeWidth() : order;
}

void TfrmInputRange::closeEvent(QCloseEvent *event)
{
    // accept() hides the dialog, so a close event that comes after that goes to the base class and
    // is not validated again.
    if (!isVisible()) {
        TKorvelForm::closeEvent(event);
        return;
    }
    const QString warning = validate();
    if (!warning.isEmpty()) {
        showWarning(warning);
        event->ignore();
        return;
    }
    accept();
    event->accept();
}

void TfrmInputRange::retranslate()
{
    setWindowTitle(QStringLiteral(" "));
    m_captionRow->setTexts(tr("Range"));
    m_rangeVocal->setText(tr("Vocal Range"));
    m_rangeCustom->setText(tr("Custom Range"));
    m_rangeInstructions->setText(
        tr("If a single note turns red, your notes are either the same, or overlapping.  If "
           "both notes go red, your range is too small for the content you have specified.  "));
    m_bottomNote->setTitle(tr("&Bottom Note"));
    m_topNote->setTitle(tr("&Top Note"));
}

void TfrmInputRange::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(rangeHelpPage);
}

void TfrmInputRange::on_bottomNote_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.range.bottom = TPitch(noteName, octave);
    // The top picker's lower limit follows; this picker's own lower limit stays at the lowest
    // octave, as set in showBottomNote().
    m_topNote->setRangeBottom(m_range.range.bottom);
    recolour();
}

void TfrmInputRange::on_topNote_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.range.top = TPitch(noteName, octave);
    m_bottomNote->setRangeTop(m_range.range.top);
    recolour();
}

void TfrmInputRange::on_rangeCustom_clicked()
{
    applyRangeKind();
}

void TfrmInputRange::on_rangeVocal_clicked()
{
    applyRangeKind();
}

void TfrmInputRange::showBottomNote()
{
    if (m_loading)
        return;
    m_loading = true;
    // A copy, so that the widened limit reaches the picker and not m_range: with ends E4 and G5,
    // the picker gets C of the lowest octave up to G5 and has E4 as its note.
    TStartNoteRange shown = m_range;
    shown.startNote = m_range.range.bottom;
    shown.range.bottom = TPitch(TNoteNameClass::nnC, TSelectNoteWidget::lowestOctave);
    m_bottomNote->setStartNoteRange(shown, TClefTypeClass::ctNone);
    m_loading = false;
}

void TfrmInputRange::showTopNote()
{
    if (m_loading)
        return;
    m_loading = true;
    TStartNoteRange shown = m_range;
    shown.startNote = m_range.range.top;
    shown.range.top = TPitch(TNoteNameClass::nnB, TSelectNoteWidget::highestOctave);
    m_topNote->setStartNoteRange(shown, TClefTypeClass::ctNone);
    m_loading = false;
}

void TfrmInputRange::applyRangeKind()
{
    const bool custom = m_rangeCustom->isChecked();
    m_range.range.rangeType = custom ? TPitchRange::Custom : TPitchRange::Vocal;
    m_bottomNote->setEnabled(custom);
    m_topNote->setEnabled(custom);
    // loadRange() fills in the default ends and comes back here through its allowVocalRange
    // branch; the ends are set by then, so the nested call stops.
    if (custom && m_range.range.bottom.isNone() && m_range.range.top.isNone())
        loadRange(m_range, true);
}

void TfrmInputRange::recolour()
{
    QColor bottom(Qt::black);
    QColor top(Qt::black);
    // Wrong order reddens the top note alone, too small a span reddens both, which is what the
    // instructions tell the user.
    if (!m_range.checkRangeOrder().isEmpty())
        top = QColor(Qt::red);
    else if (!m_range.checkRangeWidth().isEmpty())
        bottom = top = QColor(Qt::red);
    m_bottomNote->setNoteColour(bottom);
    m_topNote->setNoteColour(top);
}

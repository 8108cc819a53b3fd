/*
 * Lets the user edit a working copy, m_range, of a level's range and starting note. loadRange()
 * sets the radio buttons, has the three show functions fill in or clear the notes and load the
 * pickers, then calls refresh(), which validates the copy and sets message, colours and enabled
 * state. The two range choices rewrite m_range and go back through loadRange(); the start choices
 * and note clicks change their own part and call refresh(). Closing the window validates again and
 * then accepts or warns. m_loading mutes these slots and the show functions while widgets are
 * being loaded.
 */
#include "student/frminputrangestartnote.h"

#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "editors/selectors/selectnotewidget.h"
#include "student/dialogcaptionrow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The width of the instruction labels beside the pickers: their wrapped
// text's height is worked out for it.
constexpr int instructionWidth = 102;
constexpr int groupSpacing = 9;
constexpr int startChoiceSpacing = 6;
const QString rangeStartNoteHelpPage = QStringLiteral("general/input_range_startnote.html");

// A range end picker shows its note between these outer limits.
TPitch lowestRangeNote()
{
    return TPitch(TNoteNameClass::nnC, TSelectNoteWidget::lowestOctave);
}

// The limits take in whole octaves, from C up to B. If the lowest octave were 2 and the highest 5,
// they would be C2 and B5.
TPitch highestRangeNote()
{
    return TPitch(TNoteNameClass::nnB, TSelectNoteWidget::highestOctave);
}

// The column of a group's two choices and their instructions.
QWidget *choiceColumn(QWidget *group, const char *name, QRadioButton *first, QRadioButton *second,
                      QLabel *instructions, bool stretch)
{
    // Both buttons move from the group to this new parent when they enter its layout. Radio
    // buttons exclude one another among siblings, so each pair, having its own column, is
    // independent of the other.
    auto *column = new QWidget(group);
    column->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(column);
    layout->addWidget(first);
    layout->addWidget(second);
    if (stretch)
        layout->addStretch();
    layout->addWidget(instructions);
    instructions->setFixedWidth(instructionWidth);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions->setWordWrap(true);
    return column;
}

} // namespace

// Each group has to be declared ahead of the widgets that take it as parent, because members are
// initialised in declaration order.
TfrmInputRangeStartNote::TfrmInputRangeStartNote(QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      m_captionRow(new TDialogCaptionRow(this)),
      m_rangeGroup(new QGroupBox(this)),
      m_rangeVocal(new QRadioButton(m_rangeGroup)),
      m_rangeCustom(new QRadioButton(m_rangeGroup)),
      m_rangeInstructions(new QLabel(m_rangeGroup)),
      m_rangeBottom(new TSelectNoteWidget(m_rangeGroup)),
      m_rangeTop(new TSelectNoteWidget(m_rangeGroup)),
      m_startGroup(new QGroupBox(this)),
      m_startRandom(new QRadioButton(m_startGroup)),
      m_startFixed(new QRadioButton(m_startGroup)),
      m_startInstructions(new QLabel(m_startGroup)),
      m_startNote(new TSelectNoteWidget(m_startGroup)),
      m_errMsg(new QLabel(this))
{
    m_loading = true;
    setObjectName(QStringLiteral("frmInputRangeStartNote"));
    m_rangeGroup->setObjectName(QStringLiteral("rangeGroup"));
    m_rangeVocal->setObjectName(QStringLiteral("rangeVocal"));
    m_rangeCustom->setObjectName(QStringLiteral("rangeCustom"));
    m_rangeInstructions->setObjectName(QStringLiteral("rangeInstructions"));
    m_rangeBottom->setObjectName(QStringLiteral("rangeBottom"));
    m_rangeTop->setObjectName(QStringLiteral("rangeTop"));
    m_startGroup->setObjectName(QStringLiteral("startGroup"));
    m_startRandom->setObjectName(QStringLiteral("startRandom"));
    m_startFixed->setObjectName(QStringLiteral("startFixed"));
    m_startInstructions->setObjectName(QStringLiteral("startInstruction1"));
    m_startNote->setObjectName(QStringLiteral("startNote"));
    m_errMsg->setObjectName(QStringLiteral("ErrMsg"));
    m_errMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *rangeLayout = new QHBoxLayout(m_rangeGroup);
    rangeLayout->setObjectName(QStringLiteral("horizontalLayout"));
    rangeLayout->addWidget(choiceColumn(m_rangeGroup, "widget", m_rangeVocal, m_rangeCustom,
                                        m_rangeInstructions, true));
    rangeLayout->addWidget(m_rangeBottom);
    rangeLayout->addWidget(m_rangeTop);
    auto *startLayout = new QHBoxLayout(m_startGroup);
    startLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    QWidget *startColumn = choiceColumn(m_startGroup, "widget_2", m_startRandom, m_startFixed,
                                        m_startInstructions, false);
    startColumn->layout()->setSpacing(startChoiceSpacing);
    startLayout->addWidget(startColumn);
    startLayout->addWidget(m_startNote);

    auto *groups = new QWidget(this);
    groups->setObjectName(QStringLiteral("widget_3"));
    auto *groupsLayout = new QHBoxLayout(groups);
    groupsLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    groupsLayout->setSpacing(groupSpacing);
    groupsLayout->addWidget(m_rangeGroup);
    groupsLayout->addWidget(m_startGroup);
    auto *message = new QWidget(this);
    message->setObjectName(QStringLiteral("widget_4"));
    auto *messageLayout = new QHBoxLayout(message);
    messageLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    messageLayout->addWidget(m_errMsg);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->addLayout(m_captionRow);
    layout->addWidget(groups);
    layout->addWidget(message);
    // Close takes the choice as closing the window does.
    addCloseButtonBox(this);
    setTabOrder(m_rangeVocal, m_rangeCustom);
    setTabOrder(m_rangeCustom, m_startRandom);
    setTabOrder(m_startRandom, m_startFixed);

    retranslate();
    // Connects by object name, so a renamed widget loses its slot without a build error.
    QMetaObject::connectSlotsByName(this);
    m_loading = false;
    // Puts the widgets in step with the default-made m_range, so the dialog is consistent before
    // execute() loads the caller's range.
    loadRange(m_range);
}

bool TfrmInputRangeStartNote::execute(TLevelStartNoteRange &range, QWidget *parent)
{
    auto *dialog = new TfrmInputRangeStartNote(parent);
    dialog->loadRange(range);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted)
        range = dialog->range();
    dialog->deleteLater();
    return accepted;
}

// The parameter may be m_range itself, as the range choice slots pass it; it is read once, before
// anything in m_range changes.
void TfrmInputRangeStartNote::loadRange(const TLevelStartNoteRange &range)
{
    m_range = range;
    m_loading = true;
    // Any type other than Custom is shown as vocal with a random start. fixedStart is dropped with
    // it, since a fixed note needs a custom range.
    if (m_range.range.rangeType == TPitchRange::Custom) {
        m_rangeCustom->setChecked(true);
        (m_range.fixedStart ? m_startFixed : m_startRandom)->setChecked(true);
    } else {
        m_rangeVocal->setChecked(true);
        m_range.fixedStart = false;
        m_startRandom->setChecked(true);
    }
    // Repeated for each loaded range because the range instructions depend on usesIntervals().
    retranslate();
    // The show functions return at once while this is set. refresh() comes after them because they
    // may still put default notes into m_range.
    m_loading = false;
    showBottomNote();
    showTopNote();
    showStartNote();
    refresh();
}

// Serves both the running message in refresh() and the warning on closing, so the two show the
// same text.
QString TfrmInputRangeStartNote::validate()
{
    return m_range.validate();
}

void TfrmInputRangeStartNote::closeEvent(QCloseEvent *event)
{
    // A close event for a dialog already hidden, as it is after accept(), goes to the base class,
    // so the range is not checked and accepted twice.
    if (!isVisible()) {
        TKorvelForm::closeEvent(event);
        return;
    }
    // The notes that do not apply are cleared only after the check has passed, so a refused close
    // leaves the picked notes alone.
    const QString warning = validate();
    if (!warning.isEmpty()) {
        showWarning(warning);
        event->ignore();
        return;
    }
    // A vocal range is the student's own, and a random start has no note.
    if (m_range.range.rangeType == TPitchRange::Vocal) {
        m_range.fixedStart = false;
        m_range.startNote = m_range.range.bottom = m_range.range.top = TPitch();
    } else if (!m_range.fixedStart) {
        m_range.startNote = TPitch();
    }
    accept();
    event->accept();
}

void TfrmInputRangeStartNote::retranslate()
{
    setWindowTitle(QStringLiteral(" "));
    m_captionRow->setTexts(tr("Range and Starting Note"));
    m_rangeGroup->setTitle(tr("Range"));
    m_rangeVocal->setText(tr("Vocal Range"));
    m_rangeCustom->setText(tr("Custom Range"));
    // Without interval limits a red note means the ends overlap or the range
    // is too small for the content.
    m_rangeInstructions->setText(
        m_range.usesIntervals()
            ? tr("If notes turn red,  your range is too small for the smallest interval required.")
            : tr("If a single note turns red, your notes are either the same, or overlapping.  If "
                 "both notes go red, your range is too small for the content you have specified."));
    m_rangeBottom->setTitle(tr("&Bottom Note"));
    m_rangeTop->setTitle(tr("&Top Note"));
    m_startGroup->setTitle(tr("Starting Note within Range"));
    m_startRandom->setText(tr("Random"));
    m_startFixed->setText(tr("Fixed"));
    m_startInstructions->setText(
        tr("Select your starting note on the staff.\n\nIf the note turns red, then it is not "
           "valid.\n\nIt is either outside the range, or it is too high or low for the content "
           "you have specified."));
    m_startNote->setTitle(tr("&Note"));
    // Asked of the layout as a least height, a language's longer text is
    // never cut short.
    for (QLabel *instructions : {m_rangeInstructions, m_startInstructions})
        instructions->setMinimumHeight(instructions->heightForWidth(instructionWidth));
}

// Going back to vocal empties both ends and the start note; ends picked before are not kept for a
// later return to custom.
void TfrmInputRangeStartNote::on_rangeVocal_clicked()
{
    if (m_loading)
        return;
    m_range.range.rangeType = TPitchRange::Vocal;
    m_range.fixedStart = false;
    m_range.startNote = m_range.range.bottom = m_range.range.top = TPitch();
    loadRange(m_range);
}

void TfrmInputRangeStartNote::on_rangeCustom_clicked()
{
    if (m_loading)
        return;
    m_range.range.rangeType = TPitchRange::Custom;
    // Custom starts from the default ends whatever was there before, with a random start until
    // Fixed is chosen.
    m_range.range.bottom = TStartNoteRange::defaultBottom();
    m_range.fixedStart = false;
    m_range.startNote = TStartNoteRange::defaultStartNote();
    m_range.range.top = TStartNoteRange::defaultTop();
    loadRange(m_range);
}

void TfrmInputRangeStartNote::on_rangeBottom_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.range.bottom = TPitch(noteName, octave);
    // The new bottom becomes the lower limit of the other two pickers; the picker just clicked
    // keeps the lowest range note as its own.
    m_rangeTop->setRangeBottom(m_range.range.bottom);
    m_startNote->setRangeBottom(m_range.range.bottom);
    refresh();
}

void TfrmInputRangeStartNote::on_rangeTop_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.range.top = TPitch(noteName, octave);
    m_rangeBottom->setRangeTop(m_range.range.top);
    m_startNote->setRangeTop(m_range.range.top);
    refresh();
}

void TfrmInputRangeStartNote::on_startRandom_clicked()
{
    if (m_loading)
        return;
    m_range.fixedStart = false;
    m_range.startNote = TPitch();
    m_startNote->setStartNoteRange(m_range, TClefTypeClass::ctNone);
    refresh();
}

void TfrmInputRangeStartNote::on_startFixed_clicked()
{
    if (m_loading)
        return;
    m_range.fixedStart = true;
    // The default is not fitted to the picked ends; refresh() validates it right after.
    m_range.startNote = TStartNoteRange::defaultStartNote();
    m_startNote->setStartNoteRange(m_range, TClefTypeClass::ctNone);
    refresh();
}

void TfrmInputRangeStartNote::on_startNote_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.startNote = TPitch(noteName, octave);
    refresh();
}

void TfrmInputRangeStartNote::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(rangeStartNoteHelpPage);
}

void TfrmInputRangeStartNote::showBottomNote()
{
    if (m_loading)
        return;
    m_loading = true;
    // A reference into m_range: a missing end is not only shown but stored, so refresh() validates
    // what was given to the picker. Vocal empties it, custom with no note takes the default, and a
    // custom note already set stays.
    TPitch &bottom = m_range.range.bottom;
    if (m_range.range.rangeType == TPitchRange::Vocal)
        bottom = TPitch();
    else if (bottom.isNone())
        bottom = TStartNoteRange::defaultBottom();
    // The copy carries the widened lower limit. With ends E4 and G5 the picker is given the lowest
    // range note up to G5, with E4 as its note, while m_range keeps E4 as its bottom.
    TStartNoteRange shown = m_range;
    shown.startNote = bottom;
    shown.range.bottom = lowestRangeNote();
    m_rangeBottom->setStartNoteRange(shown, TClefTypeClass::ctNone);
    m_loading = false;
}

void TfrmInputRangeStartNote::showTopNote()
{
    if (m_loading)
        return;
    m_loading = true;
    TPitch &top = m_range.range.top;
    if (m_range.range.rangeType == TPitchRange::Vocal)
        top = TPitch();
    else if (top.isNone())
        top = TStartNoteRange::defaultTop();
    TStartNoteRange shown = m_range;
    shown.startNote = top;
    // Mirrors showBottomNote(): the true bottom stays as the lower limit, and only the upper one
    // opens up.
    shown.range.top = highestRangeNote();
    m_rangeTop->setStartNoteRange(shown, TClefTypeClass::ctNone);
    m_loading = false;
}

void TfrmInputRangeStartNote::showStartNote()
{
    if (m_loading)
        return;
    m_loading = true;
    // Only a custom range with a fixed start keeps a note here; if that note is missing, it
    // becomes the default.
    if (m_range.range.rangeType == TPitchRange::Vocal || !m_range.fixedStart)
        m_range.startNote = TPitch();
    else if (m_range.startNote.isNone())
        m_range.startNote = TStartNoteRange::defaultStartNote();
    // Passed without widening, so the picker gets both range ends as they are.
    m_startNote->setStartNoteRange(m_range, TClefTypeClass::ctNone);
    m_loading = false;
}

void TfrmInputRangeStartNote::refresh()
{
    // Comes first: the colours below are read from m_range, and nothing in this dialog computes
    // them.
    m_errMsg->setText(validate());
    m_rangeBottom->setNoteColour(m_range.bottomColour);
    m_rangeTop->setNoteColour(m_range.topColour);
    const bool custom = m_rangeCustom->isChecked();
    m_rangeBottom->setEnabled(custom);
    m_rangeInstructions->setEnabled(custom);
    m_rangeTop->setEnabled(custom);
    m_startGroup->setEnabled(custom);
    // Vocal makes custom false, and fixed is then false too, whatever the start buttons say.
    // Custom with Random enables the range pickers and leaves the start picker disabled, its note
    // black.
    const bool fixed = custom && m_startFixed->isChecked();
    m_startInstructions->setEnabled(fixed);
    m_startNote->setEnabled(fixed);
    m_startNote->setNoteColour(fixed ? m_range.startColour : QColor(Qt::black));
}

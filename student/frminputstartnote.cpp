/*
 * Runs a modal dialog that picks a starting note on a staff and turns the way it ended into an
 * answer for the caller. execute() hands the range to the picker, waits in exec() and copies the
 * note back only on acceptance; executeWithText() wraps it and reads the note as text. The picker
 * holds the selected note, so the dialog keeps no second copy. Acceptance comes from closeEvent(),
 * once checkSelected() returns no warning.
 */
#include "student/frminputstartnote.h"

#include "core/helpsystem.h"
#include "editors/selectors/selectnotewidget.h"
#include "student/dialogcaptionrow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString startNoteHelpPage = QStringLiteral("general/input_startnote.html");

} // namespace

TfrmInputStartNote::TfrmInputStartNote(const TLevelStartNoteRange &range, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      m_captionRow(new TDialogCaptionRow(this)),
      m_selectNote(new TSelectNoteWidget(this)),
      m_instructions(new QLabel(this)),
      m_moreInstructions(new QLabel(this))
{
    setObjectName(QStringLiteral("frmInputStartNote"));
    m_selectNote->setObjectName(QStringLiteral("selectNote"));
    m_instructions->setObjectName(QStringLiteral("LMDSimpleLabel1"));
    m_moreInstructions->setObjectName(QStringLiteral("LMDSimpleLabel2"));
    for (QLabel *label : {m_instructions, m_moreInstructions}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }

    auto *texts = new QVBoxLayout;
    texts->setObjectName(QStringLiteral("verticalLayout"));
    texts->addWidget(m_instructions);
    texts->addWidget(m_moreInstructions);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->addLayout(m_captionRow, 0, 0, 1, 2);
    layout->addWidget(m_selectNote, 1, 0);
    layout->addLayout(texts, 1, 1);

    m_selectNote->setAutoColor(true);
    m_selectNote->setStartNoteRange(range, TClefTypeClass::ctNone);
    retranslate();
    // Connects on_btnHelp_clicked() by object name, so it has to run after the child widgets exist
    // and have their names.
    QMetaObject::connectSlotsByName(this);
}

bool TfrmInputStartNote::execute(TLevelStartNoteRange &range, QWidget *parent)
{
    auto *dialog = new TfrmInputStartNote(range, parent);
    bool result;
    if (dialog->exec() == QDialog::Accepted) {
        range.startNote = dialog->selectedNote();
        result = true;
    } else {
        // With fixedStart true and a note already set, leaving the dialog still answers true and
        // the old note stands; with fixedStart false the answer is false, even if a note is
        // stored.
        result = range.fixedStart && !range.startNote.isNone();
    }
    dialog->deleteLater();
    return result;
}

bool TfrmInputStartNote::executeWithText(TLevelStartNoteRange range, QString &text,
                                         QWidget *parent)
{
    const bool chosen = execute(range, parent);
    if (chosen)
        text = range.startNote.storageText();
    return chosen;
}

TPitch TfrmInputStartNote::selectedNote() const
{
    return m_selectNote->selectedNote();
}

void TfrmInputStartNote::closeEvent(QCloseEvent *event)
{
    // A close event that reaches the hidden dialog goes straight to the base class, so a finished
    // dialog neither warns nor accepts again.
    if (!isVisible()) {
        TKorvelForm::closeEvent(event);
        return;
    }
    const QString warning = m_selectNote->checkSelected();
    if (!warning.isEmpty()) {
        showWarning(warning);
        // Ignoring the event keeps the window open and exec() waiting, so the student can pick
        // another note.
        event->ignore();
        return;
    }
    accept();
    event->accept();
}

void TfrmInputStartNote::retranslate()
{
    setWindowTitle(QStringLiteral(" "));
    m_captionRow->setTexts(tr("Starting Note"));
    m_instructions->setText(tr("Select your starting note on the staff.\nIf a note that you have "
                               "selected turns red, then it is not valid."));
    m_moreInstructions->setText(tr("  It is either out of the range that is specified for this "
                                   "topic, or, it is too high or low for the content you have "
                                   "specified."));
}

void TfrmInputStartNote::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(startNoteHelpPage);
}

#include "student/frminputstartnote.h"

#include "editors/selectors/selectnotewidget.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmInputStartNote::TfrmInputStartNote(const TLevelStartNoteRange &range, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      m_selectNote(new TSelectNoteWidget(this)),
      m_caption(new QLabel(this)),
      m_instructions(new QLabel(this)),
      m_moreInstructions(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("frmInputStartNote"));
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    m_selectNote->setObjectName(QStringLiteral("selectNote"));
    m_buttons->setObjectName(QStringLiteral("buttons"));
    for (QLabel *label : {m_instructions, m_moreInstructions}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_instructions);
    texts->addWidget(m_moreInstructions);
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_caption, 0, 0, 1, 2);
    layout->addWidget(m_selectNote, 1, 0);
    layout->addLayout(texts, 1, 1);
    layout->addWidget(m_buttons, 2, 0, 1, 2);

    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_selectNote->setAutoColor(true);
    m_selectNote->setStartNoteRange(range, TClefTypeClass::ctNone);
    retranslate();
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
        result = range.fixedStart && !range.startNote.isNone();
    }
    dialog->deleteLater();
    return result;
}

TPitch TfrmInputStartNote::selectedNote() const
{
    return m_selectNote->selectedNote();
}

void TfrmInputStartNote::closeEvent(QCloseEvent *event)
{
    if (!isVisible()) {
        TKorvelForm::closeEvent(event);
        return;
    }
    if (!acceptNote().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    accept();
}

void TfrmInputStartNote::retranslate()
{
    setWindowTitle(QStringLiteral(" "));
    m_caption->setText(tr("Starting Note"));
    m_selectNote->setTitle(tr("Note"));
    m_instructions->setText(tr("Select your starting note on the staff.\nIf a note that you have "
                               "selected turns red, then it is not valid."));
    m_moreInstructions->setText(tr("  It is either out of the range that is specified for this "
                                   "topic, or, it is too high or low for the content you have "
                                   "specified."));
}

void TfrmInputStartNote::on_buttons_accepted()
{
    if (acceptNote().isEmpty())
        accept();
}

QString TfrmInputStartNote::acceptNote()
{
    const QString warning = m_selectNote->checkStartNote();
    if (!warning.isEmpty())
        showWarning(warning);
    return warning;
}

#include "student/solfegesyllablesform.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TSolfegeSyllablesForm::TSolfegeSyllablesForm(QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags),
      m_caption(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("SolfegeSyllablesForm"));
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    m_buttons->setObjectName(QStringLiteral("buttons"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_caption, 0, 0, 1, TSolfegeSyllables::FormCount + 1);
    for (int form = 0; form < TSolfegeSyllables::FormCount; ++form) {
        m_formHeadings[form] = new QLabel(this);
        layout->addWidget(m_formHeadings[form], 1, form + 1, Qt::AlignCenter);
    }
    for (int degree = 0; degree < TSolfegeSyllables::DegreeCount; ++degree) {
        layout->addWidget(new QLabel(QString::number(degree + 1), this), degree + 2, 0);
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form) {
            m_edits[degree][form] = new QLineEdit(this);
            m_edits[degree][form]->setObjectName(
                QStringLiteral("editSyllable%1_%2").arg(degree + 1).arg(form));
            layout->addWidget(m_edits[degree][form], degree + 2, form + 1);
        }
    }
    layout->addWidget(m_buttons, TSolfegeSyllables::DegreeCount + 2, 0, 1,
                      TSolfegeSyllables::FormCount + 1);

    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

void TSolfegeSyllablesForm::setSyllables(const TSolfegeSyllables &syllables)
{
    m_syllables = syllables;
    const int set = editedSet();
    for (int degree = 0; degree < TSolfegeSyllables::DegreeCount; ++degree) {
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form)
            m_edits[degree][form]->setText(m_syllables.syllables[set][degree][form]);
    }
}

int TSolfegeSyllablesForm::editedSet() const
{
    return m_syllables.doStyle == TSolfegeSyllables::FixedDo ? TSolfegeSyllables::FixedSet
                                                             : TSolfegeSyllables::MovableSet;
}

QLineEdit *TSolfegeSyllablesForm::syllableEdit(int degree, int form) const
{
    return m_edits[degree - 1][form];
}

void TSolfegeSyllablesForm::retranslate()
{
    setWindowTitle(QStringLiteral(" "));
    m_caption->setText(tr("Syllable Names"));
    m_formHeadings[TSolfegeSyllables::NaturalForm]->setText(tr("Natural"));
    m_formHeadings[TSolfegeSyllables::RaisedForm]->setText(tr("Sharp"));
    m_formHeadings[TSolfegeSyllables::LoweredForm]->setText(tr("Flat"));
}

void TSolfegeSyllablesForm::on_buttons_accepted()
{
    const int set = editedSet();
    for (int degree = 0; degree < TSolfegeSyllables::DegreeCount; ++degree) {
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form)
            m_syllables.syllables[set][degree][form] = m_edits[degree][form]->text().trimmed();
    }
    accept();
}

bool editSolfegeSyllables(TSolfegeSyllables &syllables, QWidget *parent)
{
    auto *form = new TSolfegeSyllablesForm(parent);
    form->setSyllables(syllables);
    form->exec();
    const TSolfegeSyllables &edited = form->syllables();
    const bool changed = !edited.sameSyllables(syllables, form->editedSet());
    if (changed)
        syllables = edited;
    form->deleteLater();
    return changed;
}

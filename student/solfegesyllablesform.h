#ifndef STUDENT_SOLFEGESYLLABLESFORM_H
#define STUDENT_SOLFEGESYLLABLESFORM_H

#include "core/korvelform.h"
#include "theory/catalogues/solfegesyllables.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Edits the syllable names of one table of a solfege set: the fixed table
// when the set's do style is fixed, the movable one otherwise, seven scale
// degrees in rows and the natural, raised and lowered forms in columns. OK
// takes the texts into the form's copy of the set; Cancel leaves it.
class TSolfegeSyllablesForm : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TSolfegeSyllablesForm(QWidget *parent);

    // Takes a copy of the set and fills the texts from its current table.
    void setSyllables(const TSolfegeSyllables &syllables);
    const TSolfegeSyllables &syllables() const { return m_syllables; }
    // The table the form edits.
    int editedSet() const;

    QLineEdit *syllableEdit(int degree, int form) const;
    QDialogButtonBox *buttons() const { return m_buttons; }

protected:
    void retranslate() override;

private slots:
    void on_buttons_accepted();

private:
    TSolfegeSyllables m_syllables;
    QLabel *m_caption;
    QLabel *m_formHeadings[TSolfegeSyllables::FormCount];
    QLineEdit *m_edits[TSolfegeSyllables::DegreeCount][TSolfegeSyllables::FormCount];
    QDialogButtonBox *m_buttons;
};

// Shows the form modally on a copy of the set. When the edited table of the
// copy then differs from the set's, the copy replaces the set and the
// result is true.
bool editSolfegeSyllables(TSolfegeSyllables &syllables, QWidget *parent);

#endif // STUDENT_SOLFEGESYLLABLESFORM_H

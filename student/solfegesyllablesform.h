#ifndef STUDENT_SOLFEGESYLLABLESFORM_H
#define STUDENT_SOLFEGESYLLABLESFORM_H

#include "core/korvelform.h"
#include "theory/catalogues/solfegesyllables.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Edits the syllable names of the solfege set that the do style uses: the
// fixed set for fixed do, else the movable set, one box for each of the 17
// chromatic syllables (no raised 3rd and 7th, no lowered 1st and 4th
// degree), the 7th degree at the top. Restore Defaults puts back the
// built-in names of both sets. The dialog ends when its window is closed,
// which it refuses while a box is empty.
class TSolfegeSyllablesForm : public TKorvelForm
{
    Q_OBJECT

public:
    static constexpr int PositionCount =
        TSolfegeSyllables::DegreeCount * TSolfegeSyllables::FormCount;

    // Shows the dialog modally on a copy of the syllables. When the set in
    // use then differs from the caller's, the copy replaces the caller's
    // syllables (both sets) and the answer is true.
    static bool execute(TSolfegeSyllables &syllables, QWidget *parent);

    explicit TSolfegeSyllablesForm(QWidget *parent);

    // Takes a copy of the syllables and fills the boxes from its set in use.
    void setSyllables(const TSolfegeSyllables &syllables);
    const TSolfegeSyllables &syllables() const { return m_syllables; }
    // The box of a degree (1 to 7) and form; null where the form has none.
    QLineEdit *syllableEdit(int degree, int form) const;
    QPushButton *restoreDefaultsButton() const { return m_btnRestoreDefaults; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnRestoreDefaults_clicked();

private:
    void setupUi();
    void showSyllables();
    // Stores every box, trimmed, into the set in use; the warning when a
    // box is empty, else an empty text.
    QString readSyllables();

    TSolfegeSyllables m_syllables;
    QLabel *m_windowCaption = nullptr;
    QPushButton *m_btnRestoreDefaults = nullptr;
    // In position order: degree 1 to 7, each natural, raised, lowered.
    QLineEdit *m_boxes[PositionCount] = {};
};

#endif // STUDENT_SOLFEGESYLLABLESFORM_H

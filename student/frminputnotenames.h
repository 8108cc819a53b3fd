#ifndef STUDENT_FRMINPUTNOTENAMES_H
#define STUDENT_FRMINPUTNOTENAMES_H

#include "core/korvelform.h"
#include "theory/notename.h"

#include <QList>
#include <QMap>

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;

// Asks for one or more starting notes by letter name, whatever the octave:
// the seven naturals and the ten common sharps and flats, each letter's
// altered names in its column. OK is refused while nothing is ticked.
class TfrmInputNoteNames : public TKorvelForm
{
    Q_OBJECT

public:
    // Ticks the names of the list that the dialog offers; others are left
    // out.
    TfrmInputNoteNames(const QList<TNoteName> &names, QWidget *parent);

    // Runs the dialog modally; OK replaces the list by the ticked names and
    // answers true, Cancel leaves it alone.
    static bool execute(QList<TNoteName> &names, QWidget *parent);

    // The ticked names in ascending order of their values.
    QList<TNoteName> checkedNames() const;
    QCheckBox *noteBox(TNoteName name) const { return m_boxes.value(name); }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

protected:
    void retranslate() override;

private slots:
    void on_buttonBox_accepted();

private:
    QMap<TNoteName, QCheckBox *> m_boxes;
    QGroupBox *m_group;
    QLabel *m_instructions;
    QDialogButtonBox *m_buttonBox;
};

#endif // STUDENT_FRMINPUTNOTENAMES_H

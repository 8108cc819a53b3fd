#ifndef EDITORS_PANELS_CHORDCONTEXTSEDITOR_H
#define EDITORS_PANELS_CHORDCONTEXTSEDITOR_H

#include <QTreeWidget>

class TChord;

// The contexts of one tonality in which a catalogue chord may stand, one
// row per context of the catalogue: whether the chord is linked to it, which
// linked context is its default and which links are non-standard uses.
// While any context is checked exactly one of them is the default; a row
// whose context is unchecked shows only its context text and check box.
// The tree edits the chord in memory only; saving it is the host's
// business.
class TChordContextsEditor : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column { ContextColumn = 0, DefaultColumn = 1, NonStandardColumn = 2 };

    explicit TChordContextsEditor(QWidget *parent = nullptr);

    // One row per catalogue context of the tonality (1 major, any other
    // value the minor side), none checked until a chord is shown.
    void setTonality(int tonality);
    void loadChord(const TChord *chord);
    // Replaces the chord's links and default of the tonality with the
    // checked rows; a chord left as it was keeps its modified flag.
    void storeChord(TChord *chord) const;
    // Makes the top-most checked context the default when none is.
    void ensureDefault();

    int tonality() const { return m_tonality; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void myItemClicked(QTreeWidgetItem *item, int column);

private:
    static QStringList headings();
    void setContextChecked(QTreeWidgetItem *item, bool checked);

    int m_tonality = 0;
};

#endif // EDITORS_PANELS_CHORDCONTEXTSEDITOR_H

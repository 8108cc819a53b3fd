#ifndef STUDENT_VCHOPROINFOWIDGET_H
#define STUDENT_VCHOPROINFOWIDGET_H

#include "theory/generators/harmony/harlabeloptions.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"

#include <QGroupBox>
#include <QList>

#include <memory>

namespace Ui {
class TVChoProInfoWidget;
}

class QListWidgetItem;
class THar_DBChord;

// The chords of the four-part harmony drills for a lesson page, in major
// or in minor: the selected chord written out in C major or C minor, and
// played on request, after the tonic triad and broken if asked.
class TVChoProInfoWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit TVChoProInfoWidget(QWidget *parent = nullptr);
    ~TVChoProInfoWidget() override;

private slots:
    void on_showMajor_clicked();
    void on_showMinor_clicked();
    void on_chordList_currentItemChanged(QListWidgetItem *current);
    void on_btnPlayChord_clicked();

private:
    // The harmony tonality the list shows: major or minor.
    int tonality() const;
    TKey key() const;
    // Sets the score's key and refills the list with the chords of the
    // tonality, keeping the current chord when the tonality has it.
    void fillList();
    // Null when no item is current or its chord has gone.
    const THar_DBChord *currentChord() const;
    // The chord's notes in the widget's key, moved by its octave offset.
    QList<TMidiPlayNote> chordNotes(const THar_DBChord &chord) const;

    std::unique_ptr<Ui::TVChoProInfoWidget> ui;
    const THar_LabelOptions m_labelOptions;
};

#endif // STUDENT_VCHOPROINFOWIDGET_H

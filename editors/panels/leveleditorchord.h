#ifndef EDITORS_PANELS_LEVELEDITORCHORD_H
#define EDITORS_PANELS_LEVELEDITORCHORD_H

#include "core/base/busyflag.h"
#include "theory/catalogues/chordlist.h"

#include <QWidget>

#include <memory>

class TChord;

namespace Ui {
class LevelEditorChord;
}

// The chords of a chord-topic level, chosen among the catalogue chords the
// topic offers, and for the included chord on show the major and minor
// contexts in which the drill may place it. The panel edits a copy of the
// level's chords and writes the whole list back when the host stores; a
// level chord that the topic does not offer is not shown and is left out
// at that store.
class TLevelEditorChord : public QWidget
{
    Q_OBJECT

public:
    explicit TLevelEditorChord(QWidget *parent = nullptr);
    ~TLevelEditorChord() override;

    // Offers the catalogue chords of the topic, under the jazz names for
    // the jazz chord topics, and includes the level's chords.
    void loadChords(const TChordList &levelChords, int topicNum);
    // Replaces the level's chords with deep copies of the included ones,
    // in the order of the working copy: the loaded chords, then those first
    // shown since.
    void storeChords(TChordList &levelChords);
    // Disabling gives every chord its default contexts back.
    void setContextsEnabled(bool enabled);

private slots:
    void on_chords_selectedRowChanged(int row);

private:
    void showIncludedRow(int row);
    void storeCurrentContexts();

    std::unique_ptr<Ui::LevelEditorChord> ui;
    TChordList m_chords;
    // The chord of m_chords whose contexts are on show, or null.
    TChord *m_current = nullptr;
    TBusyFlag m_busy;
};

#endif // EDITORS_PANELS_LEVELEDITORCHORD_H

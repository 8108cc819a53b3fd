#ifndef EDITORS_PANELS_LEVELEDITORHARMONY_H
#define EDITORS_PANELS_LEVELEDITORHARMONY_H

#include "core/base/busyflag.h"
#include "data/levels/levelharmony.h"
#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/harlabeloptions.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class TButtonGroup;
class TCheckBoxList;
class TLevelHarmonyTonality;

namespace Ui {
class leveledit_harmony;
}

// The harmony of a chord-progression level, as a topic editor places it on
// a tab: which tonalities (major, minor) the progressions use and, for each,
// its chords, chord vocabulary groups and internal and final cadences, all
// by their numbers in the harmony data. The host names the chords its
// topic offers and whether the vocabulary and cadence areas are shown. The
// panel keeps a record of both tonalities while it is open, shows the
// current row's, and stores only the checked tonalities. Each chord check
// box of the form carries its chord number in the property "chordNum".
class TLevelEditorHarmony : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showCadence READ showCadence WRITE setShowCadence)
    Q_PROPERTY(bool showVocab READ showVocab WRITE setShowVocab)

public:
    explicit TLevelEditorHarmony(QWidget *parent = nullptr);
    ~TLevelEditorHarmony() override;

    bool showCadence() const;
    void setShowCadence(bool show);
    bool showVocab() const;
    void setShowVocab(bool show);

    // Takes the level's major and minor records into the panel, offering
    // only the allowed chord numbers; the instructions follow the topic.
    void loadHarmony(const TLevelHarmony &harmony, const QList<int> &allowedChords, int topic);
    // Replaces the level's tonality records by the checked ones. The
    // applied chords, which the panel does not show, are written back as
    // they were loaded.
    void storeHarmony(TLevelHarmony &harmony);
    // Internal cadences can be chosen; off unchecks every one of them.
    void setInternalCadencesEnabled(bool enabled);
    void updateInstructions();

private slots:
    void on_btnChordsSelect_clicked();
    void on_btnChordsClear_clicked();
    void on_tonalities_itemSelected(int row);
    void on_tonalities_itemToggled(int row, bool checked);
    void chord_clicked(int chordNum);
    void vocab_toggled();

private:
    // A row of a chord grid: its label and its boxes in column order.
    struct ChordRow
    {
        QLabel *label = nullptr;
        QList<QCheckBox *> boxes;
    };
    // A tab of the chord area.
    struct ChordPage
    {
        QString title;
        // 0 for both tonalities.
        int tonality = 0;
        bool available = false;
        QWidget *widget = nullptr;
        // In the order the form made them.
        QList<QCheckBox *> boxes;
        // Empty for the pages that are not grids.
        QList<ChordRow> rows;
    };
    static constexpr int PageCount = 7;

    void addChordPage(int index, const QString &title, int tonality, QWidget *widget, bool grid);
    void addChordButton(QCheckBox *box);
    void addTonality(int tonality);
    void applyAllowed(const QList<int> &allowedChords);
    void applyAllowedRow(ChordPage &page, const ChordRow &row, const QList<int> &allowedChords);
    void showPages(int tonality);
    void showTonality(int row);
    void storeTonality();
    void refreshDependents();
    void refreshVocabs();
    void refreshCadences(const QList<int> &vocabNumbers,
                         const QList<int> *chordNumbers = nullptr);
    void setPageChecked(bool checked);
    void pageChordNumbers(int pageIndex, QList<int> &numbers, int appliedKind) const;
    void checkedCadenceNumbers(const TCheckBoxList *list, QList<int> &numbers) const;
    void checkCadenceRows(TCheckBoxList *list, const QList<int> &numbers) const;
    void clearCadences();
    int appliedPageIndex(int tonality) const;
    QList<TCheckBoxList *> internalLists() const;
    QList<TCheckBoxList *> finalLists() const;
    QList<TCheckBoxList *> cadenceLists() const;
    QList<int> defaultVocabNumbers() const;

    std::unique_ptr<Ui::leveledit_harmony> ui;
    TButtonGroup *m_chordButtons = nullptr;
    THar_DBSeqList m_allCadences;
    THar_DBSeqList m_distinctCadences;
    THar_LabelOptions m_labelOptions;
    int m_currentRow = -1;
    TLevelHarmonyTonality *m_current = nullptr;
    TBusyFlag m_busy;
    std::array<ChordPage, PageCount> m_pages;
    // A record per row of the tonality list, in row order.
    TLevelHarmony m_copy;
};

#endif // EDITORS_PANELS_LEVELEDITORHARMONY_H

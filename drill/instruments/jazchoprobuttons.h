#ifndef DRILL_INSTRUMENTS_JAZCHOPROBUTTONS_H
#define DRILL_INSTRUMENTS_JAZCHOPROBUTTONS_H

#include <QFrame>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

#include <array>
#include <memory>

class TButtonGroup;
class TChordCombo;
class TJazzChord;
class TKey;

namespace Ui {
class TJazChoProButtons;
}

// The palette that names one jazz chord: a root note, an optional slash
// (bass) note and a chord quality, picked from a grid of chord buttons or
// from four lists of further chords. It shows and reads the chord as a
// TJazzChord whose root and slash are scale degrees of a given key.
class TJazChoProButtons : public QFrame
{
    Q_OBJECT

public:
    explicit TJazChoProButtons(QWidget *parent = nullptr);
    ~TJazChoProButtons() override;

    // Gives the buttons the texts of the symbol map and offers the core
    // buttons alone, or with allChords every button and the lists of the
    // other chords with symbols. A chord picked before stays picked while
    // it is still offered.
    void setupChords(const QMap<int, QString> &symbolMap, bool allChords);
    // Shows the chord, its root and slash as notes of the key; a null
    // record or one without a chord clears everything. Emits nothing.
    void setDetails(const TJazzChord *chord, const TKey &key);
    // Reads root, slash and chord into the record (the duration stays).
    void details(TJazzChord &chord, const TKey &key) const;
    void setClearButtonsVisible(bool visible);
    // Puts the designer texts back, the chord buttons' texts included.
    void retranslate();

public slots:
    // Clears root, slash, buttons and lists; emits nothing.
    void clearDetails();

signals:
    void detailsChanged();
    void clearAll();

private slots:
    void on_btnClearChord_clicked();
    void chordButtonClicked();
    void comboCurrentIndexChanged(int index);

private:
    // JAZZ_UI_GROUP 1 to 4 name the lists.
    static constexpr int ListCount = 4;

    void registerButtons();
    // The chord picked in a button or list; 0 or below for none.
    int selectedChord() const;
    void selectChord(int chordNum);
    // Leaves no item current in every list but the one given.
    void clearCombos(const TChordCombo *keep);
    void clearAnswer();
    bool isOffered(int chordNum, bool allChords) const;

    std::unique_ptr<Ui::TJazChoProButtons> ui;
    TButtonGroup *m_chordGroup;
    std::array<TChordCombo *, ListCount + 1> m_combos{};
    // The list group of each chord the lists offer.
    QHash<int, int> m_listOfChord;
    QSet<int> m_coreChords;
    // Set while the palette changes its own selection: the lists' index
    // changes are then not the student's.
    bool m_updating = false;
};

#endif // DRILL_INSTRUMENTS_JAZCHOPROBUTTONS_H

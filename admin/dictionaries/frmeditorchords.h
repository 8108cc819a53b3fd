#ifndef ADMIN_DICTIONARIES_FRMEDITORCHORDS_H
#define ADMIN_DICTIONARIES_FRMEDITORCHORDS_H

#include "admin/dictionaries/dictionaryeditor.h"
#include "admin/dictionaries/shownfieldtexts.h"

#include <QList>

#include <memory>

class QLineEdit;
class QListWidgetItem;
class TChord;
class TChordFrame;
class TChordVoicing;
class TNotation;

namespace Ui {
class frmEditorChords;
}

// The chord dictionary: each chord's three names, its stacked notes
// (written on C), its key contexts in major and minor, up to twelve jazz
// symbols, its jazz palette group and its voicings on a two-staff score.
// Of a built-in chord only the classical and jazz names and the voicings'
// names and Enabled boxes can be changed. After the close the session
// rebuilds its chord-symbol map.
class TfrmEditorChords : public TDictionaryEditor
{
    Q_OBJECT

public:
    static constexpr int EDITOR_CHORDS = 51;
    static constexpr int symbolCount = 12;

    TfrmEditorChords(int adminKey, QObject *owner, QWidget *parent);
    ~TfrmEditorChords() override;

    void showEntry(TChord *chord);
    bool storeEntry(TChord *chord);
    void showVoicing(TChordVoicing *voicing);
    bool storeVoicing(TChord *chord, TChordVoicing *voicing);

protected:
    void retranslate() override;

private slots:
    void on_btnPlayVoiced_clicked();
    void on_btnPlayStacked_clicked();
    void on_lwChords_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_lwVoicings_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leChordName_textEdited(const QString &text);
    void on_leVoicingName_textEdited(const QString &text);
    void on_btnDeleteChord_clicked();
    void on_btnDeleteVoicing_clicked();
    void on_lwChords_currentRowChanged(int row);
    void on_btnNewChord_clicked();
    void on_btnNewVoicing_clicked();
    void on_btnHelp_clicked();
    void leChordSymbol_textEdited(const QString &text);
    void selectChordItem();
    void selectVoicingItem();
    void showNamesInTheLanguage();

private:
    QList<int> listedNumbers() const override;
    QString listText(int number) const override;
    void showEntryOf(int number) override;
    bool storeEntryOf(int number) override;
    bool isEntryEditable(int number) const override;
    QString entryName(int number) const override;
    void markEntryDeleted(int number) override;
    int appendNewEntry(TTaskResult &result) override;
    bool isCatalogueDirty() const override;
    bool saveCatalogue(TTaskResult &result, TSqlQuery &query) override;
    bool reloadCatalogue(TTaskResult &result) override;
    Messages messages() const override;
    void sortCatalogue() override;
    void beforeClosing() override;
    void firstShown() override;

    void setUpStaff(TNotation *score, int parts);
    void setUpJazzGroups();
    TChord *currentChord() const;
    TChordVoicing *voicingOf(const QListWidgetItem *item) const;
    // The symbol fields into the chord's symbols; the first error text, or
    // empty.
    QString storeSymbols(TChord *chord);
    void addVoicingItem(TChordVoicing *voicing);
    // A new voicing of that name appended to the chord and made current;
    // null, with the error shown, when no number can be had.
    TChordVoicing *appendVoicing(TChord *chord, const QString &name);

    std::unique_ptr<Ui::frmEditorChords> ui;
    TShownFieldTexts m_shownNames;
    QList<TChordFrame *> symbolFrames;
    QList<QLineEdit *> symbolEdits;
    QListWidgetItem *pendingVoicingItem = nullptr;
};

#endif // ADMIN_DICTIONARIES_FRMEDITORCHORDS_H

#ifndef ADMIN_DICTIONARIES_FRMEDITORSCALES_H
#define ADMIN_DICTIONARIES_FRMEDITORSCALES_H

#include "admin/dictionaries/dictionaryeditor.h"

#include <memory>

class QListWidgetItem;
class TScale;

namespace Ui {
class frmEditorScales;
}

// The scale dictionary: name, custom name, description, enharmonic entry,
// tonality, solfege base degree and the notes, entered on a one-staff
// score with the note palette and played through the MIDI player. Of a
// built-in scale only the custom name can be changed.
class TfrmEditorScales : public TDictionaryEditor
{
    Q_OBJECT

public:
    static constexpr int EDITOR_SCALES = 50;

    TfrmEditorScales(int adminKey, QObject *owner, QWidget *parent);
    ~TfrmEditorScales() override;

    void showEntry(TScale *scale);
    bool storeEntry(TScale *scale);

protected:
    void retranslate() override;

private slots:
    void on_btnPlayVoiced_clicked();
    void on_lwScales_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leScaleName_textEdited(const QString &text);
    void on_btnDeleteScale_clicked();
    void on_btnInsertScale_clicked();
    void on_btnHelp_clicked();
    void selectScaleItem();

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

    void setUpStaff();
    QString staffMusicString() const;

    std::unique_ptr<Ui::frmEditorScales> ui;
};

#endif // ADMIN_DICTIONARIES_FRMEDITORSCALES_H

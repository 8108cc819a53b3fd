/*
 * Declares the composer form. Its private overrides are the hooks through which the inherited
 * editor lists, shows, stores, adds, deletes and saves composers by number. The slots turn widget
 * signals into inherited calls or live updates of the form.
 */
#ifndef ADMIN_DICTIONARIES_FRMEDITORCOMPOSERS_H
#define ADMIN_DICTIONARIES_FRMEDITORCOMPOSERS_H

#include "admin/dictionaries/dictionaryeditor.h"

#include <QDate>

#include <memory>

class QListWidgetItem;
class TComposerItem;

namespace Ui {
class frmEditorComposers;
}

// The composer dictionary: names, web address, music period, country and
// dates of every composer of the content library, with the full name and
// age shown. Built-in composers are shown only; storing never refuses.
class TfrmEditorComposers : public TDictionaryEditor
{
    Q_OBJECT

public:
    // The key under which the form is registered and created.
    static constexpr int EDITOR_COMPOSERS = 56;

    TfrmEditorComposers(int adminKey, QObject *owner, QWidget *parent);
    ~TfrmEditorComposers() override;

    void showEntry(TComposerItem *composer);
    // Also true when nothing is stored: for null, while loading and for a built-in composer.
    bool storeEntry(TComposerItem *composer);

protected:
    void retranslate() override;

private slots:
    void on_lwComposers_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leNameFirst_textEdited(const QString &text);
    void on_leNameLast_textEdited(const QString &text);
    void on_btnDeleteComposer_clicked();
    void on_btnInsertComposer_clicked();
    void on_btnHelp_clicked();
    void on_deceased_clicked();
    void on_dateBirth_dateChanged(const QDate &date);
    void on_dateDeath_dateChanged(const QDate &date);
    void selectComposerItem();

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
    void afterClosing() override;
    void firstShown() override;

    // Works from the form's fields, not the stored composer, so it follows changes not yet stored.
    void showAge();
    void nameEdited();

    // The form class is only forward-declared here, so the destructor is defined in the .cpp,
    // where the type is complete and can be deleted.
    std::unique_ptr<Ui::frmEditorComposers> ui;
};

#endif // ADMIN_DICTIONARIES_FRMEDITORCOMPOSERS_H

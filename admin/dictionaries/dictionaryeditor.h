#ifndef ADMIN_DICTIONARIES_DICTIONARYEDITOR_H
#define ADMIN_DICTIONARIES_DICTIONARYEDITOR_H

#include "admin/adminform.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class QListWidgetItem;
class QToolButton;
class TListWidget;
class TSqlQuery;
class TTaskResult;

// The shape the dictionary editors share: a list of the entries of one
// process-wide catalogue beside the fields of the selected entry. The
// fields are copied into the catalogue's record when another entry is
// selected; nothing reaches the database until the window closes, when
// every changed, new or deleted record is written in one transaction.
//
// Each editor gives the entry-specific part (showing, storing, texts) and
// connects its named slots to the operations here.
class TDictionaryEditor : public TAdminForm
{
    Q_OBJECT

public:
    // The level every dictionary editor is registered with.
    static constexpr int registrationLevel = 2;

    // One editor's messages; %1 is the entry's name.
    struct Messages
    {
        QString deleteQuestion;
        QString notDeletable;
        QString newNumberFailure;
        QString saveFailure;
        QString commitFailure;
    };

protected:
    static constexpr Qt::WindowFlags editorWindowFlags = Qt::Dialog | Qt::WindowTitleHint
        | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

    TDictionaryEditor(int adminKey, QObject *owner, QWidget *parent);

    // After the generated controls: the help button follows the settings'
    // help switch and the caption lives in the heading, not the title.
    // selectSlot is the editor's own slot that restores a refused change,
    // by name so that this base can queue each editor's private slot.
    void setUpFrame(TListWidget *list, QToolButton *helpButton, const QString &helpPage,
                    const char *selectSlot);
    // Fills the list, shows its first row and ends the construction's
    // loading.
    void startEditing();
    virtual void arrangeList() {}

    // The frame's operations, called from the editor's named slots.
    void changeSelection(QListWidgetItem *current, QListWidgetItem *previous);
    void restorePendingItem();
    void setCurrentItemText(const QString &text);
    // True when an entry was added and made current.
    bool insertEntry();
    void deleteEntry();
    void openHelpPage() const;
    bool saveEntries();

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // The number an item carries; -1 for none.
    static int itemNumber(const QListWidgetItem *item);
    int currentNumber() const;
    TListWidget *entryList() const { return m_list; }

    // The editor's part. A number of -1 stands for no entry.
    virtual QList<int> listedNumbers() const = 0;
    virtual QString listText(int number) const = 0;
    virtual void showEntryOf(int number) = 0;
    virtual bool storeEntryOf(int number) = 0;
    virtual bool isEntryEditable(int number) const = 0;
    virtual QString entryName(int number) const = 0;
    virtual void markEntryDeleted(int number) = 0;
    // Appends a new record; its number, or 0 or less with the reason in
    // the result.
    virtual int appendNewEntry(TTaskResult &result) = 0;
    virtual bool isCatalogueDirty() const = 0;
    virtual bool saveCatalogue(TTaskResult &result, TSqlQuery &query) = 0;
    virtual bool reloadCatalogue(TTaskResult &result) = 0;
    virtual Messages messages() const = 0;
    // After a save that stands, and after a close with nothing to write.
    virtual void sortCatalogue() {}
    // Before the close is accepted, and after the base's close.
    virtual void beforeClosing() {}
    virtual void afterClosing() {}
    virtual void firstShown() {}

    QSqlDatabase m_database;
    QListWidgetItem *pendingItem = nullptr;
    bool loading = true;

private:
    TListWidget *m_list = nullptr;
    QString m_helpPage;
    const char *m_selectSlot = nullptr;
    bool m_firstShowSeen = false;
};

#endif // ADMIN_DICTIONARIES_DICTIONARYEDITOR_H

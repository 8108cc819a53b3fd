/*
 * Runs the list side of an editor: it moves edits between the fields and the catalogue's records
 * through the subclass's storeEntryOf and showEntryOf, and saves on close. setUpFrame has to run
 * before startEditing, which fills the list it was given. While loading is true, changeSelection
 * ignores changes, so the code here can move the selection itself. An entry that storeEntryOf
 * refuses stays selected, and blocks both a new entry and the close.
 */
#include "admin/dictionaries/dictionaryeditor.h"

#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "widgets/listwidget.h"

#include <QCloseEvent>
#include <QLayout>
#include <QTimer>
#include <QToolButton>

TDictionaryEditor::TDictionaryEditor(int adminKey, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent, editorWindowFlags),
      m_database(QSqlDatabase::database(mainConnectionName, true))
{
}

void TDictionaryEditor::setUpFrame(TListWidget *list, QToolButton *helpButton,
                                   const QString &helpPage, const char *selectSlot)
{
    m_list = list;
    m_helpPage = helpPage;
    m_selectSlot = selectSlot;
    helpButton->setVisible(TProgramSettings::instance()->showHelp());
    setWindowTitle(QStringLiteral(" "));
}

void TDictionaryEditor::startEditing()
{
    loading = true;
    for (const int number : listedNumbers())
        m_list->addItem(listText(number), number);
    arrangeList();
    m_list->selectRow(0);
    // With loading still true, changeSelection ignores the change made by selectRow, so the first
    // entry is shown directly.
    showEntryOf(currentNumber());
    if (layout())
        layout()->activate();
    adjustSize();
    loading = false;
}

int TDictionaryEditor::itemNumber(const QListWidgetItem *item)
{
    return item ? TListWidget::itemValue(item, -1) : -1;
}

int TDictionaryEditor::currentNumber() const
{
    return itemNumber(m_list->currentItem());
}

void TDictionaryEditor::changeSelection(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (loading)
        return;
    if (storeEntryOf(itemNumber(previous))) {
        showEntryOf(itemNumber(current));
        return;
    }
    // The selection goes back once this slot has returned.
    pendingItem = previous;
    QTimer::singleShot(0, this, m_selectSlot);
}

void TDictionaryEditor::restorePendingItem()
{
    if (!pendingItem)
        return;
    // The fields still hold the refused edits; loading keeps the move back from storing or showing
    // anything over them.
    loading = true;
    if (m_list->row(pendingItem) >= 0)
        m_list->setCurrentItem(pendingItem);
    loading = false;
    pendingItem = nullptr;
}

void TDictionaryEditor::setCurrentItemText(const QString &text)
{
    if (loading || !m_list->currentItem())
        return;
    m_list->setItemText(m_list->currentItem(), text);
}

bool TDictionaryEditor::insertEntry()
{
    // The entry being edited is stored first, so a refusal stops before a number is drawn or a
    // record appended.
    if (!storeEntryOf(currentNumber()))
        return false;
    TTaskResult result;
    const int number = appendNewEntry(result);
    if (number <= 0) {
        showError(messages().newNumberFailure, result);
        return false;
    }
    QListWidgetItem *item = m_list->addItem(listText(number), number);
    m_list->setCurrentItem(item);
    return true;
}

void TDictionaryEditor::deleteEntry()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const int number = itemNumber(item);
    const Messages texts = messages();
    if (!isEntryEditable(number)) {
        showWarning(texts.notDeletable.arg(entryName(number)));
        return;
    }
    if (!question(texts.deleteQuestion.arg(entryName(number)), QMessageBox::No))
        return;
    markEntryDeleted(number);
    // Taking the current row out makes the list choose another, and without loading that change
    // would store the fields for the entry just marked deleted.
    loading = true;
    delete m_list->takeItem(m_list->row(item));
    loading = false;
    showEntryOf(currentNumber());
}

void TDictionaryEditor::openHelpPage() const
{
    THelpSystem::instance()->showPage(m_helpPage, QString());
}

bool TDictionaryEditor::saveEntries()
{
    if (!isCatalogueDirty()) {
        sortCatalogue();
        return true;
    }
    const Messages texts = messages();
    bool saved = false;
    {
        // The transaction lives in this block so that it has ended, one way or the other, before
        // the records are read again below.
        TDbTransaction transaction(m_database);
        TSqlQuery query(m_database);
        TTaskResult result;
        if (!saveCatalogue(result, query))
            showError(texts.saveFailure, result);
        else if (!transaction.commit(result))
            showError(texts.commitFailure, result);
        else
            saved = true;
    }
    if (saved) {
        sortCatalogue();
        return true;
    }
    // The rollback left the rows as they were; the records are read again
    // so that what other screens show is what the database holds.
    TTaskResult reload;
    if (!reloadCatalogue(reload))
        qWarning("The dictionary could not be read again: %s", qPrintable(reload.fullText()));
    return false;
}

bool TDictionaryEditor::event(QEvent *event)
{
    // Show events come again whenever the window is hidden and shown, so firstShown is held to the
    // first.
    if (event->type() == QEvent::Show && !m_firstShowSeen) {
        m_firstShowSeen = true;
        firstShown();
    }
    return TAdminForm::event(event);
}

void TDictionaryEditor::closeEvent(QCloseEvent *event)
{
    if (!storeEntryOf(currentNumber())) {
        event->ignore();
        return;
    }
    // The window closes whatever this answers; a failure has already been reported by then.
    saveEntries();
    beforeClosing();
    event->accept();
    TAdminForm::closeEvent(event);
    afterClosing();
}

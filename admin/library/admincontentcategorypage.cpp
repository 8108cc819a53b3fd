// The question category page.

#include "admin/library/admincontentcategorypage.h"

#include "admin/adminpagefactory.h"
#include "admin/library/libraryadminkeys.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/content/contentcategory.h"
#include "data/content/contentcategorylist.h"
#include "data/content/contentquestiondata.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "widgets/listwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Passed to the list widget as the value for no category. Usable category numbers are above zero:
// on_btnInsert_clicked() refuses a new number of 0 or less.
constexpr int noCategory = 0;
constexpr int categoryListMinimumSize = 300;
constexpr int detailsMaximumWidth = 300;
constexpr int nameMinimumWidth = 200;
// The pause before a refused row change is undone, so that the event
// being handled ends first.
constexpr int categoryReselectDelayMs = 10;

// The texts of the page's form, filed for translation under its context.
struct TCategoryPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminContentCategoryPage)
};

// Ties the page's key and name to its class. create() returns a new page for the given owner and
// parent and passes on the key.
class TAdminContentCategoryPageADMIN_CONTENT_CATEGORY : public TAdminPageFactory
{
public:
    TAdminContentCategoryPageADMIN_CONTENT_CATEGORY()
        : TAdminPageFactory(LibraryAdminKey::categoryPage, QStringLiteral("content_category"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Content Category"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminContentCategoryPage(adminKey, owner, parent);
    }
};

// Built during static initialization, before a translator can be loaded. For that reason the title
// above is only marked for translation and not translated there.
TAdminContentCategoryPageADMIN_CONTENT_CATEGORY categoryPageFactory;

// Makes a button without text. Its object name is what connectSlotsByName() matches against the
// on_..._clicked slots, so it must be the one the slot is named after.
QPushButton *imageButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("style", QStringLiteral("btnTool"));
    return button;
}

} // namespace

// The page works on the category list of the shared TContentQuestionData and not on a copy, so a
// change to a record here is seen by whatever else uses that list.
TAdminContentCategoryPage::TAdminContentCategoryPage(int adminKey, QObject *owner,
                                                     QWidget *parent)
    : TAdminPage(adminKey, owner, parent),
      categories(&TContentQuestionData::instance()->categories)
{
    buildControls();
    retranslate();
    if (TAppSession *session = this->session()) {
        const int nameLength = TContentCategory::maxNameLength(session->database());
        // A length of 0 or less leaves the field with its default limit.
        if (nameLength > 0)
            edtName->setMaxLength(nameLength);
    }
    // Has to come after buildControls(), which gives the children the names that the slots are
    // matched with.
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    // m_updating starts out true and has held off the slots until now. Changes still pending in
    // the shared list are saved before it is shown; if that fails, the list isn't filled.
    m_updating = false;
    if (saveCategories())
        refreshList();
}

// Null when the owner is not the application session, so callers that can't count on one test the
// result.
TAppSession *TAdminContentCategoryPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

void TAdminContentCategoryPage::buildControls()
{
    list = new TListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setMinimumSize(categoryListMinimumSize, categoryListMinimumSize);
    btnInsert = imageButton(this, "btnInsert");
    btnDelete = imageButton(this, "btnDelete");
    questionDetails = new QGroupBox(this);
    questionDetails->setObjectName(QStringLiteral("questionDetails"));
    questionDetails->setMaximumWidth(detailsMaximumWidth);
    label = new QLabel(questionDetails);
    label->setObjectName(QStringLiteral("label"));
    edtName = new QLineEdit(questionDetails);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMinimumWidth(nameMinimumWidth);
    label->setBuddy(edtName);

    auto *details = new QGridLayout(questionDetails);
    details->addWidget(label, 0, 0);
    details->addWidget(edtName, 0, 1);
    details->setRowStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnInsert);
    buttons->addWidget(btnDelete);
    auto *right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addWidget(questionDetails, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(list, 1);
    layout->addLayout(right);
}

void TAdminContentCategoryPage::retranslate()
{
    setWindowTitle(TCategoryPageTexts::tr("Category Editor"));
    label->setText(TCategoryPageTexts::tr("&Name:"));
}

// Fills the list and keeps the shown category selected. A row that is already current would cause
// no selection change, so its details are shown directly; otherwise selectRow() brings them
// through the selection slot.
void TAdminContentCategoryPage::refreshList()
{
    m_updating = true;
    const int row = list->setItems(categories->categoryChoices(), m_shownCategory, noCategory,
                                   false);
    m_updating = false;
    if (row == list->currentRow() || row >= list->count())
        showCurrentCategory();
    else
        list->selectRow(row);
}

void TAdminContentCategoryPage::on_list_itemSelectionChanged()
{
    if (m_updating)
        return;
    // The category being left is still m_shownCategory here, because showCurrentCategory() moves
    // that on only after the save has gone through.
    if (!list->currentItem() || saveBeforeLeaving()) {
        showCurrentCategory();
        return;
    }
    // Stays set until reselectShown() runs, so that selection changes during the pause neither
    // save nor load anything.
    m_updating = true;
    QTimer::singleShot(categoryReselectDelayMs, this, &TAdminContentCategoryPage::reselectShown);
}

void TAdminContentCategoryPage::reselectShown()
{
    // reset() clears the selection and the current row without emitting signals, so the row chosen
    // below counts as a change even if it was current before.
    list->selectionModel()->reset();
    const int row = list->rowOfValueOrFirst(m_shownCategory);
    if (row == list->currentRow() || row >= list->count())
        showCurrentCategory();
    else
        list->selectRow(row);
    // Cleared only after the row is back: the selection slot has ignored that change, so the
    // refused name stays in the field to be corrected.
    m_updating = false;
    list->clearHover();
}

void TAdminContentCategoryPage::updateSelection()
{
    m_selectedCategories = list->selectedValues(noCategory);
    const int current = list->currentValue(noCategory);
    // A current row outside the selection replaces it. With 4 and 7 selected and 9 current, the
    // result is 9 alone.
    if (current > 0 && !m_selectedCategories.contains(current))
        m_selectedCategories = {current};
}

// Makes the list's current row the shown category and fills the details from it. With no such
// category the name is emptied and categorySelected carries null.
void TAdminContentCategoryPage::showCurrentCategory()
{
    updateSelection();
    m_shownCategory = list->currentValue(noCategory);
    // The caller may hold the guard already, as reselectShown() does, so the earlier value is put
    // back at the end instead of false.
    const bool wasUpdating = m_updating;
    m_updating = true;
    TContentCategory *category =
        m_shownCategory > 0 ? categories->findCategory(m_shownCategory) : nullptr;
    edtName->setText(category ? category->CATEGORY_NAME : QString());
    const bool editable = list->count() > 0 && !isBuiltInNumber(m_shownCategory);
    // Renaming and inserting need fewer than two selected categories. Deleting has no such limit,
    // as it works through the whole selection.
    const bool oneSelected = m_selectedCategories.count() < 2;
    edtName->setEnabled(editable && oneSelected);
    btnInsert->setEnabled(oneSelected);
    btnDelete->setEnabled(editable);
    m_updating = wasUpdating;
    emit categorySelected(category);
}

void TAdminContentCategoryPage::on_edtName_textEdited(const QString &text)
{
    if (m_updating || m_shownCategory <= 0)
        return;
    // Only the list's text and the listeners follow the typing. The record keeps its old name
    // until saveBeforeLeaving().
    list->setValueText(m_shownCategory, text);
    emit categoryRenamed(m_shownCategory, text);
}

bool TAdminContentCategoryPage::saveBeforeLeaving()
{
    // Nothing to save without a shown category, with a selection other than exactly one, or while
    // the page itself is changing the list.
    if (m_shownCategory <= 0 || m_selectedCategories.count() != 1 || m_updating)
        return true;
    TContentCategory *category = categories->findCategory(m_shownCategory);
    if (!category)
        return true;
    // Marked as modified only when the name differs, so walking through the rows doesn't make
    // records dirty.
    if (category->CATEGORY_NAME != edtName->text()) {
        category->CATEGORY_NAME = edtName->text();
        category->modified = true;
    }
    QString message = category->check();
    // Names are compared with the other categories only after the record's own check has passed,
    // so the user gets one message at a time.
    if (message.isEmpty() && categories->indexOfName(m_shownCategory, category->CATEGORY_NAME) >= 0)
        message = QStringLiteral("You cannot have two categories with the same Name");
    if (!message.isEmpty()) {
        showWarning(message);
        edtName->setFocus();
        return false;
    }
    return saveCategories();
}

bool TAdminContentCategoryPage::canDiscardChanges() const
{
    // discardChanges() uses the session without testing it and so depends on this answer being
    // true.
    return session() != nullptr;
}

void TAdminContentCategoryPage::discardChanges()
{
    TTaskResult result;
    if (!categories->readChangedAgain(result, session()->database()))
        showError(tr("We couldn't read category details."), result);
    // The list is filled again even when the reading failed, so that it shows what the records now
    // hold.
    showNewList(m_shownCategory);
}

void TAdminContentCategoryPage::showNewList(int number)
{
    // The row changes under the guard: the name field still holds the
    // category shown before, which is saved already.
    m_shownCategory = number;
    m_updating = true;
    const int row = list->setItems(categories->categoryChoices(), m_shownCategory, noCategory,
                                   false);
    if (row >= 0 && row != list->currentRow())
        list->selectRow(row);
    m_updating = false;
    // Called directly, because the selection slot ignored the row change made under the guard.
    showCurrentCategory();
}

bool TAdminContentCategoryPage::saveCategories()
{
    TAppSession *session = this->session();
    // Without a dirty record no transaction is opened, and the call only sorts the list.
    const bool dirty = std::any_of(categories->cbegin(), categories->cend(),
                                   [](const TContentCategory *c) { return c->isDirty(); });
    if (dirty && session) {
        TTaskResult result;
        TDbTransaction transaction(session->database());
        TSqlQuery query(session->database());
        if (!categories->save(result, query)) {
            showError(tr("We couldn't save category details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            showError(tr("We couldn't commit category details."), result);
            return false;
        }
    }
    // A renamed or new category takes its place by name here, so callers must fill the list widget
    // after this call.
    categories->sortByName();
    return true;
}

void TAdminContentCategoryPage::on_btnInsert_clicked()
{
    TAppSession *session = this->session();
    // The category being edited is saved first; if its name is refused, no new one is made.
    if (!session || !saveBeforeLeaving())
        return;
    TTaskResult result;
    const int number = TContentCategory::newCategoryNumber(result, session->database());
    if (number <= 0) {
        showError(tr("Unable to get new category number."), result);
        return;
    }
    auto *category = new TContentCategory;
    category->CATEGORY_NUM = number;
    category->CATEGORY_NAME = tr("< New Category >");
    category->isNew = true;
    categories->append(category);
    // The new category is written at once under its placeholder name, and only then shown as the
    // current row.
    if (saveCategories())
        showNewList(number);
    // With the whole name selected, the first key typed replaces the placeholder.
    edtName->selectAll();
    edtName->setFocus();
}

void TAdminContentCategoryPage::on_btnDelete_clicked()
{
    if (m_selectedCategories.isEmpty())
        return;
    const int number = m_selectedCategories.last();
    // Looked up before the deletion, while the row still has its neighbours. If 12 goes and 15 is
    // its neighbour, 15 is shown afterwards; without a neighbour the number shown before is passed
    // on.
    const int nextShown = list->neighbourValue(number, noCategory);
    if (!question(tr("Are you sure you wish to delete the '%1' category?")
                      .arg(list->valueText(number)),
                  QMessageBox::No))
        return;
    // This only marks the records. The deletion itself happens in saveCategories(), which finds
    // them dirty.
    for (int selected : qAsConst(m_selectedCategories))
        if (TContentCategory *category = categories->findCategory(selected))
            category->deleted = true;
    bool saved = false;
    {
        // The inner block ends the progress display before an error-free result fills the list
        // again.
        TLongRunningTask task(true, this, tr("Deleting categories"), true,
                              TProgressForm::HourglassAnimation, 0);
        saved = saveCategories();
    }
    if (saved)
        showNewList(nextShown > 0 ? nextShown : m_shownCategory);
}

/*
 * Edits a bank of rated concept questions: one question field, with the answers and ratings
 * handled by m_answers. Text passes through shownText on its way to the screen, and storeEntry
 * compares the question with that same shown form, so expanded text does not replace unchanged
 * markup. Look-up by number and the check for problems are inherited; this code supplies what is
 * special to concepts, such as the wording, the content of a new entry and the sorting of the
 * list.
 */
#include "admin/dictionaries/frmeditorconcepts.h"

#include "admin/registeredadmin.h"
#include "core/closebuttonbox.h"
#include "data/settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/listwidget.h"

#include "ui_frmeditorconcepts.h"

namespace {

const QString conceptsHelpPage = QStringLiteral("/editors/concepts.html");
// The applications whose texts name durations through markup.
constexpr int firstMarkupApplication = 1;
constexpr int lastMarkupApplication = 2;

class TfrmEditorConceptsEDITOR_CONCEPTS : public TRegisteredAdmin
{
public:
    TfrmEditorConceptsEDITOR_CONCEPTS()
        : TRegisteredAdmin(TfrmEditorConcepts::EDITOR_CONCEPTS,
                           TDictionaryEditor::registrationLevel)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmEditorConcepts(adminKey, owner, parent);
    }
};

// Its construction at program start is what makes the form available under its key.
TfrmEditorConceptsEDITOR_CONCEPTS conceptsRegistration;

} // namespace

TfrmEditorConcepts::TfrmEditorConcepts(int adminKey, QObject *owner, QWidget *parent)
    : TRatedQuestionEditor(adminKey, owner, parent), ui(new Ui::frmEditorConcepts)
{
    ui->setupUi(this);
    addCloseButtonBox(this);
    setUpFrame(ui->lwConcepts, ui->btnHelp, conceptsHelpPage, SLOT(selectConceptItem()));
    m_answers.setUp(this, QStringLiteral("edtAnswer"), QStringLiteral("comboRating"),
                    TConcept::answerLength(m_database));
    // A length of zero or less leaves the field's own limit in place, since setMaxLength(0) would
    // let nothing be typed.
    const int questionLength = TConcept::questionLength(m_database);
    if (questionLength > 0)
        ui->leConceptQuestion->setMaxLength(questionLength);
    startEditing();
}

TfrmEditorConcepts::~TfrmEditorConcepts() = default;

void TfrmEditorConcepts::retranslate()
{
    ui->retranslateUi(this);
    m_answers.retranslate();
}

// Expands the markup when the application number is 1 or 2; with number 3 the text comes back as
// stored. It is static because m_answers takes it as a plain function pointer.
QString TfrmEditorConcepts::shownText(const QString &text)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const int app = settings->appNum();
    if (app < firstMarkupApplication || app > lastMarkupApplication)
        return text;
    return expandDurationMarkup(text, settings->LANG_RHYTHM);
}

void TfrmEditorConcepts::arrangeList()
{
    entryList()->sortItems();
}

QString TfrmEditorConcepts::listText(int number) const
{
    const TConcept *entry = findItem(number);
    return entry ? shownText(entry->question) : QString();
}

void TfrmEditorConcepts::showEntryOf(int number)
{
    showEntry(findItem(number));
}

bool TfrmEditorConcepts::storeEntryOf(int number)
{
    return storeEntry(findItem(number));
}

void TfrmEditorConcepts::showEntry(TConcept *entry)
{
    const bool wasLoading = loading;
    loading = true;
    if (entry) {
        ui->leConceptQuestion->setText(shownText(entry->question));
        m_answers.show(*entry, &TfrmEditorConcepts::shownText);
        ui->leConceptQuestion->setEnabled(entry->editable);
    } else {
        ui->leConceptQuestion->clear();
    }
    loading = wasLoading;
}

// Copies the fields into the entry and then checks it. There is no test of editable, because the
// answers of a built-in concept may change; its question is protected by the field that showEntry
// disables. Null and a form still loading count as success.
bool TfrmEditorConcepts::storeEntry(TConcept *entry)
{
    if (!entry || loading)
        return true;
    const QString question = ui->leConceptQuestion->text().trimmed();
    // Compared with the shown form, not the stored one: otherwise a question with markup would
    // look changed at each store, and its markup would be lost to the expanded text.
    if (question != shownText(entry->question)) {
        entry->question = question;
        entry->modified = true;
    }
    if (m_answers.store(*entry, &TfrmEditorConcepts::shownText))
        entry->modified = true;
    // The entry already holds the new values at this point, and a refusal does not put the old
    // ones back.
    const QString problem =
        problemOf(entry, QStringLiteral("You cannot have two concepts with the same Question text"));
    if (problem.isEmpty())
        return true;
    showWarning(problem);
    ui->leConceptQuestion->setFocus();
    return false;
}

int TfrmEditorConcepts::appendNewEntry(TTaskResult &result)
{
    const int number = bank().newConceptNumber(result, m_database);
    // Without a valid number nothing is appended, and the caller gets the failing value.
    if (number <= 0)
        return number;
    auto *entry = new TConcept;
    entry->number = number;
    entry->question = tr(" < NEW Concept > ");
    entry->editable = true;
    entry->isNew = true;
    bank().append(entry);
    return number;
}

TDictionaryEditor::Messages TfrmEditorConcepts::messages() const
{
    return {tr("Are you sure you wish to delete the '%1' Concept?"),
            tr("You may not delete the '%1' concept."), tr("We couldn't save concept details."),
            tr("We couldn't save concept details."), tr("We couldn't commit concept details.")};
}

void TfrmEditorConcepts::on_lwConcepts_currentItemChanged(QListWidgetItem *current,
                                                         QListWidgetItem *previous)
{
    changeSelection(current, previous);
}

void TfrmEditorConcepts::on_leConceptQuestion_textEdited(const QString &text)
{
    // Keeps the list row in step with the typing, ahead of storeEntry.
    setCurrentItemText(text);
}

void TfrmEditorConcepts::on_btnDeleteConcept_clicked()
{
    deleteEntry();
}

void TfrmEditorConcepts::on_btnInsertConcept_clicked()
{
    if (!insertEntry())
        return;
    ui->leConceptQuestion->selectAll();
    ui->leConceptQuestion->setFocus();
}

void TfrmEditorConcepts::on_btnHelp_clicked()
{
    openHelpPage();
}

void TfrmEditorConcepts::selectConceptItem()
{
    restorePendingItem();
}

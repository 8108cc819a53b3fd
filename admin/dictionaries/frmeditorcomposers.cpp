/*
 * Lets the user browse and change the composer catalogue through one form: a list of composers
 * beside the fields of the current one. The inherited frame works through the overridden hooks,
 * which look a composer up by number; showEntry copies it into the fields and storeEntry copies
 * the fields back. Edits go straight into the items behind composers(), which carry their deleted,
 * isNew and modified marks until saveCatalogue passes them on with the query. The inherited
 * loading flag tells filling the fields apart from typing in them, so that storing and the live
 * updates do not act on a half-filled form.
 */
#include "admin/dictionaries/frmeditorcomposers.h"

#include "admin/registeredadmin.h"
#include "core/closebuttonbox.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentsearch.h"
#include "data/db/schemacache.h"
#include "data/session/country.h"
#include "data/session/countrylist.h"

#include "ui_frmeditorcomposers.h"

namespace {

const QString composersHelpPage = QStringLiteral("/editors/composers.html");
const QString composersTable = QStringLiteral("C_COMPOSER");
constexpr int composersWidth = 906;
constexpr int composersHeight = 640;

class TfrmEditorComposersEDITOR_COMPOSERS : public TRegisteredAdmin
{
public:
    TfrmEditorComposersEDITOR_COMPOSERS()
        : TRegisteredAdmin(TfrmEditorComposers::EDITOR_COMPOSERS,
                           TDictionaryEditor::registrationLevel)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmEditorComposers(adminKey, owner, parent);
    }
};

// Exists for its constructor, which registers the form during static initialisation. Nothing else
// here uses the object, yet without it the form could not be created by its key.
TfrmEditorComposersEDITOR_COMPOSERS composersRegistration;

} // namespace

TfrmEditorComposers::TfrmEditorComposers(int adminKey, QObject *owner, QWidget *parent)
    : TDictionaryEditor(adminKey, owner, parent), ui(new Ui::frmEditorComposers)
{
    // Has to come first: it creates the widgets used below and connects slots such as
    // on_btnHelp_clicked by name. Renaming a widget without its slot, or the reverse, breaks that
    // link without a compile error.
    ui->setupUi(this);
    addCloseButtonBox(this);
    // The slot is passed as text and matched only at run time, so selectComposerItem must stay a
    // slot without parameters.
    setUpFrame(ui->lwComposers, ui->btnHelp, composersHelpPage, SLOT(selectComposerItem()));
    // The limits are taken from the table's columns, so typed text cannot outgrow what they hold.
    ui->leNameFirst->setMaxLength(
        schemaColumnLength(m_database, composersTable, QStringLiteral("NAME_FIRST")));
    ui->leNameLast->setMaxLength(
        schemaColumnLength(m_database, composersTable, QStringLiteral("NAME_LAST")));
    ui->leURL->setMaxLength(schemaColumnLength(m_database, composersTable, QStringLiteral("URL")));
    adjustSize();
    ui->period->setItems(contentFiles().musicPeriodChoices(), 0, -1);
    TCountryList::fillComboBox(ui->country);
    // showEntry selects from the period and country choices, so both boxes must be filled before a
    // composer is shown.
    startEditing();
}

TfrmEditorComposers::~TfrmEditorComposers() = default;

void TfrmEditorComposers::retranslate()
{
    ui->retranslateUi(this);
}

QList<int> TfrmEditorComposers::listedNumbers() const
{
    QList<int> numbers;
    for (const TComposerItem *composer : composers()) {
        if (!composer->deleted)
            numbers.append(composer->COMPOSER_NUM);
    }
    return numbers;
}

QString TfrmEditorComposers::listText(int number) const
{
    const TComposerItem *composer = composers().findComposer(number);
    return composer ? composer->displayName(true) : QString();
}

void TfrmEditorComposers::showEntryOf(int number)
{
    showEntry(composers().findComposer(number));
}

bool TfrmEditorComposers::storeEntryOf(int number)
{
    return storeEntry(composers().findComposer(number));
}

void TfrmEditorComposers::showEntry(TComposerItem *composer)
{
    if (!composer)
        return;
    // The earlier value is put back at the end, not simply false, so a caller that is itself
    // loading stays protected.
    const bool wasLoading = loading;
    loading = true;
    ui->leNameFirst->setText(composer->firstName);
    ui->leNameLast->setText(composer->lastName);
    ui->leNameFull->setText(composer->displayName(false));
    ui->leURL->setText(composer->URL);
    // A date control keeps its date when given none.
    if (composer->DATE_BIRTH.isValid())
        ui->dateBirth->setDate(composer->DATE_BIRTH);
    if (composer->DATE_DEATH.isValid())
        ui->dateDeath->setDate(composer->DATE_DEATH);
    // A valid date of death is what marks a composer as deceased. setChecked does not emit
    // clicked, so on_deceased_clicked will not run and the visibility is set here too.
    ui->deceased->setChecked(composer->DATE_DEATH.isValid());
    ui->dateDeath->setVisible(ui->deceased->isChecked());
    showAge();
    ui->country->setCurrentIndex(TCountryList::indexOfIso(composer->COUNTRY_BIRTH));
    ui->period->setCurrentValue(composer->MUSIC_PERIOD);
    const bool editable = composer->EDITABLE;
    for (QWidget *field : {static_cast<QWidget *>(ui->leNameFirst),
                           static_cast<QWidget *>(ui->leNameLast),
                           static_cast<QWidget *>(ui->dateBirth),
                           static_cast<QWidget *>(ui->deceased), static_cast<QWidget *>(ui->leURL),
                           static_cast<QWidget *>(ui->period), static_cast<QWidget *>(ui->country)})
        field->setEnabled(editable);
    // Kept out of the loop above because this field also depends on there being a date of death.
    ui->dateDeath->setEnabled(editable && composer->DATE_DEATH.isValid());
    loading = wasLoading;
}

bool TfrmEditorComposers::storeEntry(TComposerItem *composer)
{
    if (!composer || loading || !composer->EDITABLE)
        return true;
    // Assigns and marks the composer modified only on a difference. The texts are trimmed first: a
    // field reading "Bach " matches a stored "Bach" and changes nothing.
    const auto replace = [composer](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            composer->modified = true;
        }
    };
    replace(composer->firstName, ui->leNameFirst->text().trimmed());
    replace(composer->lastName, ui->leNameLast->text().trimmed());
    replace(composer->URL, ui->leURL->text().trimmed());
    replace(composer->MUSIC_PERIOD, ui->period->currentValue(0));
    // When the index yields no country, the stored one is kept.
    if (const TCountry *country = TCountryList::at(ui->country->currentIndex()))
        replace(composer->COUNTRY_BIRTH, country->iso);
    replace(composer->DATE_BIRTH, ui->dateBirth->date());
    // Unticking the box stores a null date, which showEntry later reads as not deceased.
    replace(composer->DATE_DEATH, ui->deceased->isChecked() ? ui->dateDeath->date() : QDate());
    // A composer has no required field: its check never refuses.
    return composer->check().isEmpty();
}

// Counts from birth to the date of death, or to today while the box is unticked. A negative age is
// shown as dashes.
void TfrmEditorComposers::showAge()
{
    const QDate end = ui->deceased->isChecked() ? ui->dateDeath->date() : QDate::currentDate();
    const int age = composerAge(ui->dateBirth->date(), end);
    ui->leAge->setText(age < 0 ? tr("---") : QString::number(age));
}

bool TfrmEditorComposers::isEntryEditable(int number) const
{
    const TComposerItem *composer = composers().findComposer(number);
    return composer && composer->EDITABLE;
}

QString TfrmEditorComposers::entryName(int number) const
{
    const TComposerItem *composer = composers().findComposer(number);
    return composer ? composer->displayName(false) : QString();
}

// Only sets the flag: the item stays in the catalogue, and listedNumbers leaves it out from then
// on.
void TfrmEditorComposers::markEntryDeleted(int number)
{
    if (TComposerItem *composer = composers().findComposer(number))
        composer->deleted = true;
}

// The number is fetched before anything is created, so a failure, seen as zero or less, leaves the
// catalogue unchanged and is handed back to the caller.
int TfrmEditorComposers::appendNewEntry(TTaskResult &result)
{
    const int number = TComposerData::newComposerNumber(result, m_database);
    if (number <= 0)
        return number;
    auto *composer = new TComposerItem;
    composer->COMPOSER_NUM = number;
    composer->firstName = tr(" < First Name > ");
    composer->lastName = tr(" < Last Name > ");
    composer->EDITABLE = true;
    composer->isNew = true;
    composers().append(composer);
    return number;
}

bool TfrmEditorComposers::isCatalogueDirty() const
{
    for (const TComposerItem *composer : composers()) {
        if (composer->isDirty())
            return true;
    }
    return false;
}

bool TfrmEditorComposers::saveCatalogue(TTaskResult &result, TSqlQuery &query)
{
    return composers().save(result, query);
}

bool TfrmEditorComposers::reloadCatalogue(TTaskResult &result)
{
    if (!composers().load(result, m_database))
        return false;
    // The same order as in sortCatalogue, so a reload does not rearrange the composers.
    composers().sort(true);
    return true;
}

// Filled by position: the delete question, the refusal to delete, then the failures to get a
// number, to save and to commit.
TDictionaryEditor::Messages TfrmEditorComposers::messages() const
{
    return {tr("Are you sure you wish to delete the composer '%1'?"),
            tr("You may not delete the composer '%1'."),
            tr("We couldn't get a new composer number."), tr("We couldn't save composer details."),
            tr("We couldn't commit composer details.")};
}

void TfrmEditorComposers::sortCatalogue()
{
    composers().sort(true);
}

void TfrmEditorComposers::afterClosing()
{
    TContentSearch::invalidateComposers();
}

void TfrmEditorComposers::firstShown()
{
    resize(composersWidth, composersHeight);
}

// Mirrors the typed names in the list row and the full name before anything is stored. Johann and
// Bach give "Bach, Johann" in the row and "Johann Bach" as the full name.
void TfrmEditorComposers::nameEdited()
{
    if (loading || !entryList()->currentItem())
        return;
    // Both names go into one arg call, so a "%1" typed inside a name is not taken for a
    // placeholder.
    setCurrentItemText(QStringLiteral("%1, %2").arg(ui->leNameLast->text(), ui->leNameFirst->text()));
    ui->leNameFull->setText(
        QStringLiteral("%1 %2").arg(ui->leNameFirst->text(), ui->leNameLast->text()));
}

void TfrmEditorComposers::on_lwComposers_currentItemChanged(QListWidgetItem *current,
                                                           QListWidgetItem *previous)
{
    changeSelection(current, previous);
}

// textEdited reports typing but not setText, so filling the form does not lead here.
void TfrmEditorComposers::on_leNameFirst_textEdited(const QString &)
{
    nameEdited();
}

void TfrmEditorComposers::on_leNameLast_textEdited(const QString &)
{
    nameEdited();
}

void TfrmEditorComposers::on_btnDeleteComposer_clicked()
{
    deleteEntry();
}

void TfrmEditorComposers::on_btnInsertComposer_clicked()
{
    if (!insertEntry())
        return;
    // With the placeholder selected, the first key typed replaces it.
    ui->leNameFirst->selectAll();
    ui->leNameFirst->setFocus();
}

void TfrmEditorComposers::on_btnHelp_clicked()
{
    openHelpPage();
}

void TfrmEditorComposers::on_deceased_clicked()
{
    ui->dateDeath->setEnabled(ui->deceased->isChecked());
    ui->dateDeath->setVisible(ui->deceased->isChecked());
    showAge();
}

void TfrmEditorComposers::on_dateBirth_dateChanged(const QDate &)
{
    // dateChanged is also emitted by setDate, in the middle of showEntry, which calls showAge
    // itself once both dates and the box are set.
    if (!loading)
        showAge();
}

void TfrmEditorComposers::on_dateDeath_dateChanged(const QDate &)
{
    if (!loading)
        showAge();
}

void TfrmEditorComposers::selectComposerItem()
{
    restorePendingItem();
}

#include "admin/dictionaries/frmeditorterms.h"

#include "admin/registeredadmin.h"

#include "core/closebuttonbox.h"
#include "ui_frmeditorterms.h"

namespace {

const QString termsHelpPage = QStringLiteral("/editors/terms.html");
constexpr int termsWidth = 906;
constexpr int termsHeight = 640;

// The language codes a term is written with.
constexpr int termEnglish = 9;
constexpr int termGerman = 7;
constexpr int termFrench = 12;
constexpr int termItalian = 16;

enum TermCategoryCode { Tempo = 0, Dynamics = 1, Style = 2, Other = 3 };

class TfrmEditorTermsEDITOR_TERMS : public TRegisteredAdmin
{
public:
    TfrmEditorTermsEDITOR_TERMS()
        : TRegisteredAdmin(TfrmEditorTerms::EDITOR_TERMS, TDictionaryEditor::registrationLevel)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmEditorTerms(adminKey, owner, parent);
    }
};

TfrmEditorTermsEDITOR_TERMS termsRegistration;

QString asHeld(const QString &text)
{
    return text;
}

} // namespace

TfrmEditorTerms::TfrmEditorTerms(int adminKey, QObject *owner, QWidget *parent)
    : TRatedQuestionEditor(adminKey, owner, parent), ui(new Ui::frmEditorTerms)
{
    ui->setupUi(this);
    addCloseButtonBox(this);
    setUpFrame(ui->lwTerms, ui->btnHelp, termsHelpPage, SLOT(selectTermItem()));
    m_languages = {{ui->rbLangEnglish, termEnglish},
                   {ui->rbLangFrench, termFrench},
                   {ui->rbLangGerman, termGerman},
                   {ui->rbLangItalian, termItalian}};
    m_categories = {{ui->rbCategory0, Tempo},
                    {ui->rbCategory1, Dynamics},
                    {ui->rbCategory2, Style},
                    {ui->rbCategory3, Other}};
    m_answers.setUp(this, QStringLiteral("edtAnswer"), QStringLiteral("comboRating"),
                    TTerm::answerLength(m_database));
    const int questionLength = TTerm::questionLength(m_database);
    if (questionLength > 0)
        ui->leTermQuestion->setMaxLength(questionLength);
    startEditing();
}

TfrmEditorTerms::~TfrmEditorTerms() = default;

void TfrmEditorTerms::retranslate()
{
    ui->retranslateUi(this);
    m_answers.retranslate();
}

void TfrmEditorTerms::firstShown()
{
    resize(termsWidth, termsHeight);
}

void TfrmEditorTerms::checkCode(const QList<CodedButton> &buttons, int code)
{
    for (const CodedButton &coded : buttons) {
        if (coded.code == code) {
            coded.button->setChecked(true);
            return;
        }
    }
    buttons.first().button->setChecked(true);
}

int TfrmEditorTerms::checkedCode(const QList<CodedButton> &buttons)
{
    for (const CodedButton &coded : buttons) {
        if (coded.button->isChecked())
            return coded.code;
    }
    return buttons.first().code;
}

QString TfrmEditorTerms::listText(int number) const
{
    const TTerm *entry = findItem(number);
    return entry ? entry->question : QString();
}

void TfrmEditorTerms::showEntryOf(int number)
{
    showEntry(findItem(number));
}

bool TfrmEditorTerms::storeEntryOf(int number)
{
    return storeEntry(findItem(number));
}

void TfrmEditorTerms::showEntry(TTerm *entry)
{
    const bool wasLoading = loading;
    loading = true;
    if (entry) {
        ui->leTermQuestion->setText(entry->question);
        m_answers.show(*entry, asHeld);
        checkCode(m_languages, entry->questionLanguage);
        checkCode(m_categories, entry->category);
        ui->leTermQuestion->setEnabled(entry->editable);
    } else {
        ui->leTermQuestion->clear();
    }
    loading = wasLoading;
}

bool TfrmEditorTerms::storeEntry(TTerm *entry)
{
    if (!entry || loading)
        return true;
    const auto replace = [entry](int &field, int value) {
        if (field != value) {
            field = value;
            entry->modified = true;
        }
    };
    const QString question = ui->leTermQuestion->text().trimmed();
    if (question != entry->question) {
        entry->question = question;
        entry->modified = true;
    }
    replace(entry->questionLanguage, checkedCode(m_languages));
    replace(entry->category, checkedCode(m_categories));
    if (m_answers.store(*entry, asHeld))
        entry->modified = true;
    const QString problem =
        problemOf(entry, QStringLiteral("You cannot have two terms with the same Question text"));
    if (problem.isEmpty())
        return true;
    showWarning(problem);
    ui->leTermQuestion->setFocus();
    return false;
}

int TfrmEditorTerms::appendNewEntry(TTaskResult &result)
{
    const int number = bank().newTermNumber(result, m_database);
    if (number <= 0)
        return number;
    auto *entry = new TTerm;
    entry->number = number;
    entry->question = tr(" < NEW Term > ");
    entry->editable = true;
    entry->isNew = true;
    bank().append(entry);
    return number;
}

TDictionaryEditor::Messages TfrmEditorTerms::messages() const
{
    return {tr("Are you sure you wish to delete the '%1' term?"),
            tr("You may not delete the '%1' term."), tr("We couldn't get a new term number."),
            tr("We couldn't save term details."), tr("We couldn't commit term details.")};
}

void TfrmEditorTerms::on_lwTerms_currentItemChanged(QListWidgetItem *current,
                                                   QListWidgetItem *previous)
{
    changeSelection(current, previous);
}

void TfrmEditorTerms::on_leTermQuestion_textEdited(const QString &text)
{
    setCurrentItemText(text);
}

void TfrmEditorTerms::on_btnDeleteTerm_clicked()
{
    deleteEntry();
}

void TfrmEditorTerms::on_btnInsertTerm_clicked()
{
    if (!insertEntry())
        return;
    ui->leTermQuestion->selectAll();
    ui->leTermQuestion->setFocus();
}

void TfrmEditorTerms::on_btnHelp_clicked()
{
    openHelpPage();
}

void TfrmEditorTerms::selectTermItem()
{
    restorePendingItem();
}

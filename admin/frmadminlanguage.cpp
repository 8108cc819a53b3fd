/*
 * Builds the dialog for the program language and the school-wide terms, and registers a factory
 * for it under its admin key. The constructor notes three term settings as they stand, then fills
 * the panels from the shared TProgramSettings. On closing, the settings row is written if the
 * settings are flagged as changed, and the noted terms are compared with the current ones. A
 * difference is announced through the session and may lead to the syllabi being rewritten in one
 * transaction. A step that returns false makes closeEvent ignore the event, so the window stays
 * open.
 */
#include "admin/frmadminlanguage.h"

#include "admin/admincaptionrow.h"
#include "admin/registeredadmin.h"
#include "admin/settingsrowsave.h"
#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "core/korvelform.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "student/settingscadence.h"
#include "student/settingsharmony.h"
#include "student/settingslanguage.h"
#include "student/settingsnotenames.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int adminLanguageRegistration = 2;
constexpr int adminLanguageBoxMinWidth = 450;
// The widest the form may grow: it fits a 1024-pixel screen with its frame.
constexpr int adminLanguageWidestForm = 1000;
// What the boxes, margins and spacing add around the three panels.
constexpr int adminLanguageFrameWidth = 80;
// The syllabus update shows its progress once it has taken this long.
constexpr int adminLanguageProgressDelayMs = 500;
const QString adminLanguageHelpPage = QStringLiteral("/admin/language.html");

// Ties the form's admin key and registration number to a factory, so code that knows only
// TRegisteredAdmin can create the form without including its header.
class TfrmAdminLanguageRegistration : public TRegisteredAdmin
{
public:
    TfrmAdminLanguageRegistration()
        : TRegisteredAdmin(TfrmAdminLanguage::adminKeyLanguage, adminLanguageRegistration)
    {
    }

    // Each call makes a new form. The form has a single variant, so the sub mode and the course
    // number have no influence on the result.
    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmAdminLanguage(adminKey, owner, parent);
    }
};

// Constructed during static initialisation, before the application object can be relied on. Both
// values its constructor passes on are compile-time constants, so the initialisation order of
// other files cannot affect them.
TfrmAdminLanguageRegistration adminLanguageRegistrationObject;

} // namespace

// The three AtOpen members are const and are read before any panel exists, so they keep the terms
// from before the user could touch them; saveOnClosing depends on that. The connection is looked
// up with open set to false, so a closed one is not opened here.
TfrmAdminLanguage::TfrmAdminLanguage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent,
                 TKorvelForm::fixedDialogFlags | Qt::WindowCloseButtonHint),
      m_database(QSqlDatabase::database(mainConnectionName, false)),
      m_rhythmAtOpen(TProgramSettings::instance()->LANG_RHYTHM),
      m_choproAtOpen(TProgramSettings::instance()->LANG_CHOPRO),
      m_cadenceAtOpen(TProgramSettings::instance()->LANG_CADENCE)
{
    setObjectName(QStringLiteral("frmAdminLanguage"));
    // The window title is only a blank; the visible caption is the label in the caption row, which
    // retranslateTexts fills.
    setWindowTitle(QStringLiteral(" "));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));

    // The row helper is a local that ends with the constructor, while its label and button are
    // used for as long as the form lives; hence the pointers are copied into members.
    const TAdminCaptionRow top(this, "horizontalLayout_5");
    m_windowCaption = top.caption();
    m_btnHelp = top.helpButton();
    grid->addLayout(top.layout(), 0, 0);

    // The word-wrapped hints wrap rather than widen the form past the screen.
    setMaximumWidth(adminLanguageWidestForm);

    m_grpBoxLanguage = new QGroupBox(this);
    m_grpBoxLanguage->setObjectName(QStringLiteral("grpBoxLanguage"));
    m_grpBoxLanguage->setMinimumWidth(adminLanguageBoxMinWidth);
    auto *languageGrid = new QGridLayout(m_grpBoxLanguage);
    languageGrid->setObjectName(QStringLiteral("gridLayout_4"));
    m_languageHint = new QLabel(m_grpBoxLanguage);
    m_languageHint->setObjectName(QStringLiteral("Label4"));
    m_languageHint->setWordWrap(true);
    m_settingsLanguage = new TSettingsLanguage(m_grpBoxLanguage);
    m_settingsLanguage->setObjectName(QStringLiteral("settingsLanguage"));
    languageGrid->addWidget(m_languageHint, 0, 0, 1, 2);
    languageGrid->addWidget(m_settingsLanguage, 1, 0);
    // Column 1 holds nothing but the end of the hint and takes all spare width, so the language
    // panel keeps to the left.
    languageGrid->setColumnStretch(1, 1);
    grid->addWidget(m_grpBoxLanguage, 1, 0);

    m_grpBoxTerminology = new QGroupBox(this);
    m_grpBoxTerminology->setObjectName(QStringLiteral("grpBoxTerminology"));
    auto *terminologyGrid = new QGridLayout(m_grpBoxTerminology);
    terminologyGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_terminologyHeading = new QLabel(m_grpBoxTerminology);
    m_terminologyHeading->setObjectName(QStringLiteral("terminologyHeading"));
    m_terminologyHeading->setWordWrap(true);
    m_settingsNotenames = new TSettingsNoteNames(m_grpBoxTerminology);
    m_settingsNotenames->setObjectName(QStringLiteral("settingsNotenames"));
    m_settingsHarmony = new TSettingsHarmony(m_grpBoxTerminology);
    m_settingsHarmony->setObjectName(QStringLiteral("settingsHarmony"));
    m_settingsCadence = new TSettingsCadence(m_grpBoxTerminology);
    m_settingsCadence->setObjectName(QStringLiteral("settingsCadence"));
    // fitToTexts places the cadence panel again using these row and column numbers, so a change to
    // this grid has to be made there too.
    terminologyGrid->addWidget(m_terminologyHeading, 0, 0, 1, 3);
    terminologyGrid->addWidget(m_settingsNotenames, 1, 0, Qt::AlignTop);
    terminologyGrid->addWidget(m_settingsHarmony, 1, 1, Qt::AlignTop);
    terminologyGrid->addWidget(m_settingsCadence, 1, 2, Qt::AlignTop);
    grid->addWidget(m_grpBoxTerminology, 2, 0);
    setTabOrder(m_settingsLanguage, m_settingsNotenames);

    addCloseButtonBox(this);
    // The texts must be in place before fitToTexts measures the form. retranslate is not used here
    // because it would also queue a second fit.
    retranslateTexts();

    const TProgramSettings *settings = TProgramSettings::instance();
    fillLanguages();
    m_settingsNotenames->loadValues(settings->LANG_RHYTHM, settings->LANG_GERMAN_NOTATION);
    m_settingsHarmony->setValue(settings->LANG_CHOPRO);
    m_settingsCadence->setValue(settings->LANG_CADENCE);
    // Opened in German or French, the form fits its texts as after a switch.
    fitToTexts();
    // After the first filling: opening with German current changes nothing.
    connect(m_settingsLanguage, &TSettingsLanguage::setGermanNotation, m_settingsNotenames,
            &TSettingsNoteNames::setGermanNotation);
    connect(m_btnHelp, &QToolButton::clicked, this, &TfrmAdminLanguage::on_btnHelp_clicked);
}

void TfrmAdminLanguage::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(adminLanguageHelpPage, QString());
}

void TfrmAdminLanguage::fillLanguages()
{
    // A refill passes through the list's first language, which may be
    // German; only a choice may tick or clear H.
    const QSignalBlocker blocker(m_settingsLanguage);
    // The blocker silences the panel object until the function returns, so it covers both the
    // refill and the selection that restores the current language.
    m_settingsLanguage->fillLanguages();
    m_settingsLanguage->selectLanguage(TProgramSettings::instance()->LANG_CURRENT);
}

void TfrmAdminLanguage::retranslateTexts()
{
    m_btnHelp->setToolTip(tr("Help"));
    m_windowCaption->setText(tr("Language and Terminology"));
    m_grpBoxLanguage->setTitle(tr("Language"));
    m_languageHint->setText(
        tr("Select your language from the list below.  You will only be able to view the "
           "language correctly in the version of your operating system that supports the chosen "
           "language."));
    m_grpBoxTerminology->setTitle(tr("Terminology"));
    m_terminologyHeading->setText(
        tr("These terminology settings are general settings only, and mainly apply to custom "
           "level setup screens.  Within each syllabus, you may change the type of terminology "
           "that will be used."));
}

// The form's own texts and the language list come first, then the panels, and the fit is queued
// last. Passing this as the timer's context drops the queued call if the form is destroyed before
// it runs.
void TfrmAdminLanguage::retranslate()
{
    retranslateTexts();
    fillLanguages();
    m_settingsHarmony->retranslate();
    m_settingsNotenames->retranslate();
    m_settingsCadence->retranslate();
    // The panels' new texts reach the layouts through posted layout
    // requests; the size follows once they are handled.
    QTimer::singleShot(0, this, [this] { fitToTexts(); });
}

void TfrmAdminLanguage::fitToTexts()
{
    // The cadence names run long in German and French: beside the other
    // panels they would take the form past a 1024-pixel screen, so then
    // they go below them.
    auto *terminologyGrid = static_cast<QGridLayout *>(m_grpBoxTerminology->layout());
    // Each fit starts from the side-by-side arrangement, so going back to a language with shorter
    // names brings the cadence panel up again. removeWidget only takes it out of the grid; it
    // stays a child of the group box.
    terminologyGrid->removeWidget(m_settingsCadence);
    terminologyGrid->addWidget(m_settingsCadence, 1, 2, Qt::AlignTop);
    const int panelsWidth = m_settingsNotenames->sizeHint().width()
        + m_settingsHarmony->sizeHint().width() + m_settingsCadence->sizeHint().width();
    // With a frame of 80 and a limit of 1000, panels totalling 920 still fit side by side, while
    // 921 sends the cadence panel below.
    if (panelsWidth + adminLanguageFrameWidth > adminLanguageWidestForm) {
        terminologyGrid->removeWidget(m_settingsCadence);
        // Row 2, spanning the two columns of the other panels; column 2 is then left without a
        // panel and no longer adds its width.
        terminologyGrid->addWidget(m_settingsCadence, 2, 0, 1, 2, Qt::AlignTop);
    }
    // After this the height is only ever raised: at 500 with 540 needed it becomes 540, with 460
    // needed it stays 500.
    adjustSize();
    // The wrapped hints grow taller as the form narrows.
    if (layout()->hasHeightForWidth())
        resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
}

// Ignoring the event is what cancels a close in Qt; the base class sees the event only once saving
// has agreed.
void TfrmAdminLanguage::closeEvent(QCloseEvent *event)
{
    if (!saveOnClosing()) {
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

// Returns whether the form may close, which is not the same as whether something was written: with
// nothing changed it returns true at once.
bool TfrmAdminLanguage::saveOnClosing()
{
    TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->databaseSettingsChanged)
        return true;
    // The row is written before anyone is notified, so listeners and the syllabi never act on
    // terms that failed to be stored.
    if (!saveSettingsRow(*this, owner(), tr("We couldn't save language/terminology details."),
                         tr("We couldn't commit language/terminology details.")))
        return false;
    // The comparison is with the values at opening, so a term changed and then changed back counts
    // as unchanged: cadence 1 to 2 and back to 1 brings no notification and no question. Other
    // changed settings are written above but go no further than this.
    if (settings->LANG_RHYTHM == m_rhythmAtOpen && settings->LANG_CHOPRO == m_choproAtOpen
        && settings->LANG_CADENCE == m_cadenceAtOpen)
        return true;
    // The chord symbols and everything that names notes follow the new terms.
    auto *session = qobject_cast<TAppSession *>(owner());
    // The cast gives null when the owner is missing or is not a session. There is then nobody to
    // notify and no syllabus list to reach, and the form closes with its settings stored.
    if (!session)
        return true;
    session->notifyChordsChanged();
    emit session->languageOptionsChanged();
    // The syllabi are the school's too: only an administrator rewrites them.
    if (!session->currentUserHasAccess(TUser::Administrator))
        return true;
    const QString appName = settings->appName();
    // Declining does not hold the form open: the settings are already stored, and the syllabi
    // simply keep their terms.
    if (!question(tr("Terminology Settings"),
                  tr("%1 can automatically modify the terminology choices of all appropriate "
                     "syllabi to match your changes on this screen.  This is HIGHLY "
                     "recommended and will ensure that you don't have to alter the terminology "
                     "settings of these Syllabi.\n\nWould you like %1 to do this for you?")
                      .arg(appName),
                  QMessageBox::Yes))
        return true;
    return applyTerminologyToSyllabi(*session);
}

// Carries the new terms into the syllabi and returns whether that was committed. The cadence is
// passed as both its old and its new value, the rhythm and chord terms only as their new ones.
bool TfrmAdminLanguage::applyTerminologyToSyllabi(TAppSession &session)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    // Declared before the transaction and therefore destroyed after it, so the task lasts through
    // the commit as well as the changes.
    const TLongRunningTask task(true, this, tr("Changing the terminology of the syllabi"), true,
                                TProgressForm::connectionAnimation(settings->cloudMode()),
                                adminLanguageProgressDelayMs);
    TTaskResult result;
    TDbTransaction transaction(m_database);
    // The local shared pointer keeps the list alive for the whole call. A null list takes the same
    // error path as a failed change, with the result still as constructed.
    const QSharedPointer<TSyllabusList> syllabi = session.syllabi();
    if (!syllabi
        || !syllabi->changeTerminology(result, m_database, settings->LANG_RHYTHM,
                                       settings->LANG_CHOPRO, m_cadenceAtOpen,
                                       settings->LANG_CADENCE)) {
        showError(tr("We couldn't save your terminology for appropriate syllabi."), result);
        return false;
    }
    // Reached only when changeTerminology succeeded, so a change that failed is never committed.
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit your terminology for appropriate syllabi."), result);
        return false;
    }
    return true;
}

/*
 * Fills three scoring options from the program settings and, when the page is left, compares the
 * controls with those same settings to find what changed. The page keeps no copy of the starting
 * values, so the settings object is both source and target. Only a real difference leads on to
 * saveSettingsRow, whose answer decides whether the page may be left.
 */
#include "admin/scoringsystemsettings.h"

#include "admin/adminformgeneric.h"
#include "admin/settingsrowsave.h"
#include "data/settings/programsettings.h"
#include "widgets/buttongroup.h"

#include "ui_scoringsystemsettings.h"

namespace {

// How practice results are shown: the ids of the display buttons, which
// are the stored values.
enum ScoreDisplay { ScoreDisplayQuestion = 0, ScoreDisplayDetailed = 1, ScoreDisplayCount = 2 };

} // namespace

TScoringSystemSettings::TScoringSystemSettings(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent),
      scoreDisplayGroup(new TButtonGroup(this)),
      ui(new Ui::ScoringSystemSettings)
{
    ui->setupUi(this);
    // Each button's id is the value stored for it, so checkedId() and SCORE_DISPLAY compare
    // directly; with the detailed button checked, 1 is stored.
    scoreDisplayGroup->addButton(ui->rbScoreDisplayQuestion, ScoreDisplayQuestion);
    scoreDisplayGroup->addButton(ui->rbScoreDisplayQuestionDetailedFull, ScoreDisplayDetailed);
    scoreDisplayGroup->addButton(ui->rbScoreDisplayQuestionQtyDetailedFull, ScoreDisplayCount);

    const TProgramSettings *settings = TProgramSettings::instance();
    ui->score_retry_wrong->setChecked(settings->SCORE_RETRY_WRONG);
    ui->score_content_per_note->setChecked(settings->SCORE_CONTENT_PER_NOTE);
    scoreDisplayGroup->setCheckedId(settings->SCORE_DISPLAY);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TScoringSystemSettings::~TScoringSystemSettings() = default;

QString TScoringSystemSettings::helpPath() const
{
    return QStringLiteral("/admin/scoring_system_settings.html");
}

void TScoringSystemSettings::retranslate()
{
    ui->retranslateUi(this);
    // Sent after retranslateUi, which puts the window title into the new language.
    emit setFormTitle(windowTitle());
}

bool TScoringSystemSettings::saveBeforeLeaving()
{
    TProgramSettings *settings = TProgramSettings::instance();
    bool changed = false;
    if (ui->score_retry_wrong->isChecked() != settings->SCORE_RETRY_WRONG) {
        settings->SCORE_RETRY_WRONG = ui->score_retry_wrong->isChecked();
        changed = true;
    }
    if (ui->score_content_per_note->isChecked() != settings->SCORE_CONTENT_PER_NOTE) {
        settings->SCORE_CONTENT_PER_NOTE = ui->score_content_per_note->isChecked();
        changed = true;
    }
    if (scoreDisplayGroup->checkedId() != settings->SCORE_DISPLAY) {
        settings->SCORE_DISPLAY = scoreDisplayGroup->checkedId();
        changed = true;
    }
    // An untouched page is left without opening a transaction.
    if (!changed)
        return true;
    // Raised before the save, so that it is already set when the settings are asked to write their
    // row.
    settings->databaseSettingsChanged = true;
    return saveSettingsRow(*this, owner());
}

TAdminFormGeneric *createScoringSettingsForm(int adminKey, QObject *owner, QWidget *parent)
{
    // The page is made without a parent and handed to the window; the parent given here is the
    // window's.
    return new TAdminFormGeneric(new TScoringSystemSettings(adminKey, owner, nullptr), parent,
                                 TAdminFormGeneric::fixedWindowFlags);
}

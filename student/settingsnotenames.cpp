/*
 * Offers the choice between US and UK names for note lengths and the German H for B natural, and
 * writes changes straight to the program settings. Under the German language the choice is locked:
 * the US button is shown checked, but the stored rhythm naming is left alone so that it can return
 * when the language changes. The lock is renewed with each retranslation, which therefore has to
 * follow a change of language. While m_loading is set, nothing is stored.
 */
#include "student/settingsnotenames.h"

#include "data/settings/programsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const char *const settingsNoteNamesContext = "formSettingsNoteNames";

// The texts of the form, filed for translation under its context.
struct TNoteNamesTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsNoteNames)
};

// The lock follows the exact language code; other German variants keep
// their free choice.
bool noteNamesGermanLanguage()
{
    return TProgramSettings::instance()->LANG_CURRENT == QLatin1String("de_DE");
}
}

TSettingsNoteNames::TSettingsNoteNames(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(settingsNoteNamesContext));
    resize(292, 400);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    m_groupBoxOuter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *box = new QVBoxLayout(m_groupBoxOuter);
    box->setObjectName(QStringLiteral("verticalLayout"));
    m_rhythmUs = new QRadioButton(m_groupBoxOuter);
    m_rhythmUs->setObjectName(QStringLiteral("rhythm_us"));
    m_rhythmUk = new QRadioButton(m_groupBoxOuter);
    m_rhythmUk->setObjectName(QStringLiteral("rhythm_uk"));
    auto *line = new QFrame(m_groupBoxOuter);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_germanNotation = new QCheckBox(m_groupBoxOuter);
    m_germanNotation->setObjectName(QStringLiteral("germanNotation"));
    box->addWidget(m_rhythmUs);
    box->addWidget(m_rhythmUk);
    box->addWidget(line);
    box->addWidget(m_germanNotation);
    box->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(m_groupBoxOuter, 0, 0);
    setWindowTitle(TNoteNamesTexts::tr("Form"));
    // The slots are connected explicitly although their names fit Qt's scheme for automatic
    // connection; adding connectSlotsByName would connect them twice. The radio buttons use
    // clicked, which code does not trigger, while the check box uses toggled, which setChecked
    // triggers too.
    connect(m_rhythmUs, &QRadioButton::clicked, this, &TSettingsNoteNames::on_rhythm_us_clicked);
    connect(m_rhythmUk, &QRadioButton::clicked, this, &TSettingsNoteNames::on_rhythm_uk_clicked);
    connect(m_germanNotation, &QCheckBox::toggled, this,
            &TSettingsNoteNames::on_germanNotation_toggled);
    retranslate();
}

int TSettingsNoteNames::value() const
{
    return m_rhythmUs->isChecked() ? usNames : ukNames;
}

void TSettingsNoteNames::setValue(int naming)
{
    // While the language is German the naming asked for is ignored and US is shown.
    const bool us = naming == usNames || noteNamesGermanLanguage();
    m_rhythmUs->setChecked(us);
    // Both calls are needed. Qt refuses to uncheck the checked button of an exclusive group, so a
    // change from US to UK happens only here, where checking the UK button releases the other.
    m_rhythmUk->setChecked(!us);
}

bool TSettingsNoteNames::germanNotationChecked() const
{
    return m_germanNotation->isChecked();
}

void TSettingsNoteNames::setGermanNotation(bool german)
{
    // Called on its own, a change of state reaches storeValue through toggled and is stored;
    // loadValues sets m_loading to prevent that.
    m_germanNotation->setChecked(german);
}

void TSettingsNoteNames::loadValues(int naming, bool germanNotation)
{
    m_loading = true;
    setValue(naming);
    setGermanNotation(germanNotation);
    m_loading = false;
}

void TSettingsNoteNames::retranslate()
{
    m_groupBoxOuter->setTitle(TNoteNamesTexts::tr("Note Names"));
    m_rhythmUs->setText(TNoteNamesTexts::tr("US Style (half, quarter notes etc)"));
    m_rhythmUk->setText(TNoteNamesTexts::tr("UK Style (minims, crotchets etc)"));
    m_germanNotation->setText(TNoteNamesTexts::tr("Use H for note B natural"));
    // The lock depends on the current language, so it is brought up to date together with the
    // texts.
    applyGermanLock();
}

void TSettingsNoteNames::on_rhythm_us_clicked()
{
    storeValue();
}

void TSettingsNoteNames::on_rhythm_uk_clicked()
{
    storeValue();
}

void TSettingsNoteNames::on_germanNotation_toggled(bool checked)
{
    Q_UNUSED(checked)
    storeValue();
}

void TSettingsNoteNames::storeValue()
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    const int naming = value();
    // While locked, the US button is checked only for show. Storing it would lose a UK choice made
    // under another language.
    if (!m_rhythmLocked && settings->LANG_RHYTHM != naming) {
        settings->LANG_RHYTHM = naming;
        settings->databaseSettingsChanged = true;
    }
    const bool german = germanNotationChecked();
    // Writing only on a real difference keeps databaseSettingsChanged from being raised by a click
    // that alters nothing.
    if (settings->LANG_GERMAN_NOTATION != german) {
        settings->LANG_GERMAN_NOTATION = german;
        settings->databaseSettingsChanged = true;
    }
}

void TSettingsNoteNames::applyGermanLock()
{
    const bool german = noteNamesGermanLanguage();
    // Read before the flag is overwritten, since the restoring branch below needs to know that the
    // lock has just ended.
    const bool wasLocked = m_rhythmLocked;
    m_rhythmLocked = german;
    m_rhythmUs->setEnabled(!german);
    m_rhythmUk->setVisible(!german);
    // German names B natural H whatever is stored (the settings say so too).
    m_germanNotation->setEnabled(!german);
    if (german) {
        m_rhythmUs->setChecked(true);
    } else if (wasLocked) {
        // The previous flag is put back rather than cleared, so a retranslation during loading
        // does not end the loading state early.
        const bool loading = m_loading;
        m_loading = true;
        // With UK stored, a switch to German shows US and a switch away brings UK back. A
        // retranslation between two other languages does not come here and leaves the buttons as
        // they are.
        setValue(TProgramSettings::instance()->LANG_RHYTHM);
        m_loading = loading;
    }
}

/*
 * Fills a combo box with languages and switches the program when the user picks another one. Each
 * change of the current entry, by hand or from code, arrives in the same slot, which first reports
 * whether German is selected. m_filling then separates the two cases: while it is set, the slot
 * stops before it touches the settings or loads a language.
 */
#include "student/settingslanguage.h"

#include "core/i18nsystem.h"
#include "core/messageroutines.h"
#include "data/settings/programsettings.h"
#include "widgets/combobox.h"

#include <QHBoxLayout>

namespace {
const QString settingsLanguageGermanCode = QStringLiteral("de_DE");
}

TSettingsLanguage::TSettingsLanguage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("formSettingsLanguage"));
    resize(150, 20);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_comboLanguage = new TComboBox(this);
    m_comboLanguage->setObjectName(QStringLiteral("comboLanguage"));
    m_comboLanguage->setMinimumWidth(150);
    layout->addWidget(m_comboLanguage);
    connect(m_comboLanguage, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TSettingsLanguage::on_comboLanguage_currentIndexChanged);
}

void TSettingsLanguage::fillLanguages()
{
    // Entries added to an empty combo box make the first one current, which runs the slot; the
    // flag keeps that from switching the language.
    m_filling = true;
    fillLanguageCombo(Ti18nSystem::instance()->languages(), m_comboLanguage);
    m_filling = false;
}

int TSettingsLanguage::languageIndex(const QString &code) const
{
    for (int i = 0; i < m_comboLanguage->count(); ++i) {
        if (m_comboLanguage->itemData(i).toString() == code)
            return i;
    }
    return -1;
}

void TSettingsLanguage::selectLanguage(const QString &code)
{
    m_filling = true;
    selectLanguageIndex(code);
    m_filling = false;
}

void TSettingsLanguage::selectLanguageIndex(const QString &code)
{
    int index = languageIndex(code);
    if (index < 0)
        index = languageIndex(QLatin1String(defaultLanguageCode));
    if (index < 0)
        index = 0;
    m_comboLanguage->setCurrentIndex(index);
}

QString TSettingsLanguage::currentLanguage() const
{
    // An empty combo box has index -1 and no data to read.
    if (m_comboLanguage->currentIndex() < 0)
        return QLatin1String(defaultLanguageCode);
    return m_comboLanguage->currentData().toString();
}

void TSettingsLanguage::on_comboLanguage_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    const QString code = currentLanguage();
    // German to German gives false and then true, English to German just true, and a change
    // between two other languages gives no signal.
    if (m_german)
        emit setGermanNotation(false);
    m_german = code == settingsLanguageGermanCode;
    if (m_german)
        emit setGermanNotation(true);
    if (m_filling)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    if (code == settings->LANG_CURRENT)
        return;
    // Kept so that a failed load can be undone below.
    const QString oldCode = settings->LANG_CURRENT;
    settings->LANG_CURRENT = code;
    if (Ti18nSystem::instance()->setLanguage(code, true, settings->appName())) {
        settings->databaseSettingsChanged = true;
        return;
    }
    IMessageRoutines::showError(parentWidget(), tr("Language"),
                                tr("Cannot load the language file for: %1").arg(code)
                                    + QStringLiteral("\n\n") + tr("The language will not change."),
                                false);
    settings->LANG_CURRENT = oldCode;
    // Runs the slot again with m_filling set. If German failed to load over English, that nested
    // run emits false, taking back the true sent above, and returns without another load.
    selectLanguage(oldCode);
}

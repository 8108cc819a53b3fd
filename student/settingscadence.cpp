/*
 * Offers three cadence naming schemes as radio buttons and keeps the chosen one in the program
 * settings. The number from setValue becomes the checked state of the buttons, and value turns
 * that state back into a number. A user's click runs through one of three slots into storeValue,
 * which writes the setting and raises the changed flag. Setting the value from code does not store
 * anything.
 */
#include "student/settingscadence.h"

#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace {
const char *const settingsCadenceContext = "formSettingsCadence";

// The texts of the form, filed for translation under its context.
struct TCadenceTexts
{
    // Gives the struct a tr that looks texts up under formSettingsCadence; the widget's inherited
    // tr would look under its class name, TSettingsCadence, and miss those translations.
    Q_DECLARE_TR_FUNCTIONS(formSettingsCadence)
};
}

TSettingsCadence::TSettingsCadence(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(settingsCadenceContext));
    resize(342, 96);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    auto *buttons = new QGridLayout(m_groupBoxOuter);
    buttons->setObjectName(QStringLiteral("gridLayout_2"));
    m_cadenceUk = new QRadioButton(m_groupBoxOuter);
    m_cadenceUk->setObjectName(QStringLiteral("cadence_uk"));
    m_cadenceUsPerfAuth = new QRadioButton(m_groupBoxOuter);
    m_cadenceUsPerfAuth->setObjectName(QStringLiteral("cadence_us_perf_auth"));
    m_cadenceUsAuth = new QRadioButton(m_groupBoxOuter);
    m_cadenceUsAuth->setObjectName(QStringLiteral("cadence_us_auth"));
    buttons->addWidget(m_cadenceUk, 0, 0);
    buttons->addWidget(m_cadenceUsPerfAuth, 1, 0);
    buttons->addWidget(m_cadenceUsAuth, 2, 0);
    grid->addWidget(m_groupBoxOuter, 0, 0);
    retranslate();
    // clicked is emitted for a user's click but not for setChecked, so setValue leaves the
    // settings alone. The slots are connected by hand; a connectSlotsByName call added here would
    // run each of them twice per click.
    connect(m_cadenceUk, &QRadioButton::clicked, this, &TSettingsCadence::on_cadence_uk_clicked);
    connect(m_cadenceUsPerfAuth, &QRadioButton::clicked, this,
            &TSettingsCadence::on_cadence_us_perf_auth_clicked);
    connect(m_cadenceUsAuth, &QRadioButton::clicked, this,
            &TSettingsCadence::on_cadence_us_auth_clicked);
}

int TSettingsCadence::value() const
{
    if (m_cadenceUsAuth->isChecked())
        return UsAuthentic;
    if (m_cadenceUsPerfAuth->isChecked())
        return UsPerfectAuthentic;
    return UkNames;
}

void TSettingsCadence::setValue(int names)
{
    // Auto-exclusive buttons cannot all be cleared one by one.
    m_cadenceUk->setAutoExclusive(false);
    m_cadenceUsPerfAuth->setAutoExclusive(false);
    m_cadenceUsAuth->setAutoExclusive(false);
    // Names 1 checks just the perfect authentic button. Names 5 matches none, so all three end up
    // clear and value then returns 0.
    m_cadenceUk->setChecked(names == UkNames);
    m_cadenceUsAuth->setChecked(names == UsAuthentic);
    m_cadenceUsPerfAuth->setChecked(names == UsPerfectAuthentic);
    // Exclusive again, so that a click on one button clears the others; this does not alter the
    // checks just set.
    m_cadenceUk->setAutoExclusive(true);
    m_cadenceUsPerfAuth->setAutoExclusive(true);
    m_cadenceUsAuth->setAutoExclusive(true);
}

void TSettingsCadence::retranslate()
{
    setWindowTitle(TCadenceTexts::tr("Form"));
    m_groupBoxOuter->setTitle(TCadenceTexts::tr("Cadences"));
    m_cadenceUk->setText(TCadenceTexts::tr("Perfect, plagal, interrupted, imperfect"));
    m_cadenceUsPerfAuth->setText(
        TCadenceTexts::tr("Perfect authentic, Imperfect authentic, plagal, deceptive, half"));
    m_cadenceUsAuth->setText(TCadenceTexts::tr("Authentic, plagal, deceptive, half"));
}

void TSettingsCadence::on_cadence_uk_clicked()
{
    storeValue();
}

void TSettingsCadence::on_cadence_us_perf_auth_clicked()
{
    storeValue();
}

void TSettingsCadence::on_cadence_us_auth_clicked()
{
    storeValue();
}

void TSettingsCadence::storeValue()
{
    TProgramSettings *settings = TProgramSettings::instance();
    const int names = value();
    // Clicking the button that is already checked still emits clicked, and this return keeps it
    // from marking the settings as changed. Going from 0 to US authentic stores 2 and raises the
    // flag; a second click there stops here.
    if (settings->LANG_CADENCE == names)
        return;
    settings->LANG_CADENCE = names;
    settings->databaseSettingsChanged = true;
}

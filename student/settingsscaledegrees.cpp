/*
 * Offers three ways to name scale degrees and holds the choice in the radio buttons alone. A host
 * sets it with setValue and reads it with value; the click slots are connected but do nothing, so
 * no setting changes. After construction no button is checked until setValue or a click picks one.
 */
#include "student/settingsscaledegrees.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char *const settingsScaleDegreesContext = "formSettingsScaleDegrees";

// The texts of the form, filed for translation under its context.
struct TScaleDegreesTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsScaleDegrees)
};
} // namespace

TSettingsScaleDegrees::TSettingsScaleDegrees(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(settingsScaleDegreesContext));
    resize(301, 132);
    setWindowTitle(TScaleDegreesTexts::tr("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(TScaleDegreesTexts::tr("Scale Degrees"), this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    m_groupBoxOuter->setFocusPolicy(Qt::StrongFocus);
    auto *box = new QVBoxLayout(m_groupBoxOuter);
    box->setObjectName(QStringLiteral("verticalLayout"));
    m_alphaName = new QRadioButton(TScaleDegreesTexts::tr("Tonic, Dominant etc"), m_groupBoxOuter);
    m_alphaName->setObjectName(QStringLiteral("scadeg_alphaName"));
    m_ordinalName = new QRadioButton(TScaleDegreesTexts::tr("First, Fifth etc"), m_groupBoxOuter);
    m_ordinalName->setObjectName(QStringLiteral("scadeg_ordinalName"));
    m_number = new QRadioButton(TScaleDegreesTexts::tr("1, 5 etc"), m_groupBoxOuter);
    m_number->setObjectName(QStringLiteral("scadeg_number"));
    box->addWidget(m_alphaName);
    box->addWidget(m_ordinalName);
    box->addWidget(m_number);
    grid->addWidget(m_groupBoxOuter, 0, 0);
    // Connected by hand. The slot names also fit the pattern of connectSlotsByName, so calling
    // that as well would connect each slot twice.
    connect(m_alphaName, &QRadioButton::clicked, this,
            &TSettingsScaleDegrees::on_scadeg_alphaName_clicked);
    connect(m_ordinalName, &QRadioButton::clicked, this,
            &TSettingsScaleDegrees::on_scadeg_ordinalName_clicked);
    connect(m_number, &QRadioButton::clicked, this,
            &TSettingsScaleDegrees::on_scadeg_number_clicked);
}

int TSettingsScaleDegrees::value() const
{
    // Two buttons are tested and the third is the fallback, so a new form gives OrdinalNames,
    // which is 1, before anything is chosen.
    if (m_alphaName->isChecked())
        return AlphaNames;
    if (m_number->isChecked())
        return Numbers;
    return OrdinalNames;
}

void TSettingsScaleDegrees::setValue(int names)
{
    // The buttons exclude each other through their common parent, and Qt refuses to uncheck the
    // checked button of such a group. Going from names to setValue(2), the first line therefore
    // has no effect; the last one checks the numbers, and that unchecks the names. A value outside
    // 0 to 2, such as 7, leaves the earlier choice standing.
    m_alphaName->setChecked(names == AlphaNames);
    m_ordinalName->setChecked(names == OrdinalNames);
    m_number->setChecked(names == Numbers);
}

// The choice is only shown: the settings row keeps scale-degree names.
void TSettingsScaleDegrees::on_scadeg_alphaName_clicked() {}

void TSettingsScaleDegrees::on_scadeg_ordinalName_clicked() {}

void TSettingsScaleDegrees::on_scadeg_number_clicked() {}

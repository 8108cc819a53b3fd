/*
 * Offers two ways of writing chord symbols as a pair of radio buttons and keeps the choice as a
 * bool in the program settings. setValue and value translate between that bool and the buttons.
 * Clicks on either button end in storeValue, while changes made by setValue are not stored, since
 * setChecked emits no clicked signal.
 */
#include "student/settingsharmony.h"

#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const char *const settingsHarmonyContext = "formSettingsHarmony";

// The texts of the form, filed for translation under its context.
struct THarmonyTexts
{
    // Texts are looked up under formSettingsHarmony instead of the widget's class name.
    Q_DECLARE_TR_FUNCTIONS(formSettingsHarmony)
};
}

TSettingsHarmony::TSettingsHarmony(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(settingsHarmonyContext));
    resize(223, 216);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    m_groupBoxOuter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *box = new QVBoxLayout(m_groupBoxOuter);
    box->setObjectName(QStringLiteral("verticalLayout"));
    m_choproFigured = new QRadioButton(m_groupBoxOuter);
    m_choproFigured->setObjectName(QStringLiteral("chopro_figured"));
    m_choproLetters = new QRadioButton(m_groupBoxOuter);
    m_choproLetters->setObjectName(QStringLiteral("chopro_letters"));
    box->addWidget(m_choproFigured);
    box->addWidget(m_choproLetters);
    // Zero high but expanding, so it soaks up spare height and keeps both buttons at the top of
    // the box. The layout owns it.
    box->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(m_groupBoxOuter, 0, 0);
    retranslate();
    connect(m_choproFigured, &QRadioButton::clicked, this,
            &TSettingsHarmony::on_chopro_figured_clicked);
    connect(m_choproLetters, &QRadioButton::clicked, this,
            &TSettingsHarmony::on_chopro_letters_clicked);
}

bool TSettingsHarmony::value() const
{
    // Looks at the figured button alone, so a new form with nothing checked yet already gives
    // true.
    return !m_choproFigured->isChecked();
}

void TSettingsHarmony::setValue(bool letters)
{
    // Qt refuses to uncheck the checked button of an exclusive pair, so with letters true this
    // line may do nothing; checking the other button on the next line then clears it. One of the
    // two is always being checked, so exclusivity need not be switched off.
    m_choproFigured->setChecked(!letters);
    m_choproLetters->setChecked(letters);
}

void TSettingsHarmony::retranslate()
{
    setWindowTitle(THarmonyTexts::tr("Form"));
    m_groupBoxOuter->setTitle(THarmonyTexts::tr("Chord Progressions"));
    m_choproFigured->setText(THarmonyTexts::tr("Figured Bass (I, I6 etc)"));
    m_choproLetters->setText(THarmonyTexts::tr("Letters (I, Ib etc)"));
}

void TSettingsHarmony::on_chopro_figured_clicked()
{
    storeValue();
}

void TSettingsHarmony::on_chopro_letters_clicked()
{
    storeValue();
}

void TSettingsHarmony::storeValue()
{
    TProgramSettings *settings = TProgramSettings::instance();
    const bool letters = value();
    // A click on the button already chosen changes nothing and must not raise the changed flag.
    if (settings->LANG_CHOPRO == letters)
        return;
    settings->LANG_CHOPRO = letters;
    settings->databaseSettingsChanged = true;
}

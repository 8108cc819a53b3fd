/*
 * Lets the user pick the kind of answer picture and keeps the choice as a number in RESULTPICTURE.
 * loadSettings checks the button that fits the stored number; a click goes through its slot to
 * storeResultPicture, which writes the new number and raises databaseSettingsChanged. The host has
 * to call loadSettings, because the constructor leaves both buttons unchecked.
 */
#include "student/settingspictures.h"

#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {
const char *const picturesContext = "formSettingsPictures";
// The values of RESULTPICTURE; any other counts as the tick and cross.
constexpr int picturesTickCross = 1;
constexpr int picturesAll = 2;

// The texts of the form, filed for translation under its context.
struct TPicturesTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsPictures)
};
} // namespace

TSettingsPictures::TSettingsPictures(QWidget *parent) : QWidget(parent)
{
    // The order matters: connectSlotsByName finds the buttons by object name, and setupUi sets
    // those names. Renaming pictureAll without renaming on_pictureAll_clicked would cut the
    // connection, and the compiler would not notice.
    setupUi();
    QMetaObject::connectSlotsByName(this);
}

void TSettingsPictures::setupUi()
{
    setObjectName(QLatin1String(picturesContext));
    resize(374, 77);
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    outer->addWidget(m_groupBoxOuter, 0, 0);
    auto *choices = new QVBoxLayout(m_groupBoxOuter);
    m_pictureTickCross = new QRadioButton(m_groupBoxOuter);
    m_pictureTickCross->setObjectName(QStringLiteral("pictureTickCross"));
    m_pictureAll = new QRadioButton(m_groupBoxOuter);
    m_pictureAll->setObjectName(QStringLiteral("pictureAll"));
    choices->addWidget(m_pictureTickCross);
    choices->addWidget(m_pictureAll);
    retranslate();
}

void TSettingsPictures::retranslate()
{
    setWindowTitle(TPicturesTexts::tr("Form"));
    m_groupBoxOuter->setTitle(TPicturesTexts::tr("Correct and Incorrect Pictures"));
    m_pictureTickCross->setText(TPicturesTexts::tr("Tick and cross only"));
    m_pictureAll->setText(TPicturesTexts::tr("Full range of pictures"));
}

void TSettingsPictures::loadSettings()
{
    // While this guard lives, storeResultPicture returns early. A stored 0, for instance, shows as
    // tick and cross but stays 0 in the settings until the user clicks a button.
    const QScopedValueRollback<bool> guard(m_loading, true);
    if (TProgramSettings::instance()->RESULTPICTURE == picturesAll)
        m_pictureAll->setChecked(true);
    else
        m_pictureTickCross->setChecked(true);
}

void TSettingsPictures::on_pictureTickCross_clicked()
{
    storeResultPicture(picturesTickCross);
}

void TSettingsPictures::on_pictureAll_clicked()
{
    storeResultPicture(picturesAll);
}

void TSettingsPictures::storeResultPicture(int value)
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    // A click on a radio button that is already checked emits clicked again. The comparison keeps
    // such a click from marking the settings as changed: with 2 stored, clicking the full range
    // again does nothing, while tick and cross stores 1.
    if (settings->RESULTPICTURE != value) {
        settings->RESULTPICTURE = value;
        settings->databaseSettingsChanged = true;
    }
}

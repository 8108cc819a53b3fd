/*
 * Shows the print choices for reports and copies them into the program settings as soon as the
 * user clicks one. The setters fill the form from outside, while a click on any of the four
 * controls runs scrapeSettings, which reads the whole form again and not just the control that
 * changed. They share m_loading: while it is true scrapeSettings returns at once, so filling the
 * form writes nothing back. Fill in the stored values before the user can click, or the first
 * click also stores the defaults of the other controls.
 */
#include "student/settingspapersize.h"

#include "data/settings/programsettings.h"
#include "widgets/checkboxwrap.h"
#include "widgets/groupbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {
const char *const paperSizeContext = "formSettingsPaperSize";
const char *const paperSizeA4 = "A4";
const char *const paperSizeLetter = "Letter";

// The texts of the form, filed for translation under its context.
struct TPaperSizeTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsPaperSize)
};
} // namespace

TSettingsPaperSize::TSettingsPaperSize(QWidget *parent) : QWidget(parent)
{
    setupUi();
    // Letter is the starting choice, so one paper button is checked from the beginning. A
    // QRadioButton or QCheckBox emits clicked for a user's click but not for setChecked. m_loading
    // starts as true and is released after the last connection.
    m_paperLetter->setChecked(true);
    connect(m_paperLetter, &QRadioButton::clicked, this, &TSettingsPaperSize::scrapeSettings);
    connect(m_paperA4, &QRadioButton::clicked, this, &TSettingsPaperSize::scrapeSettings);
    connect(m_endlessPage, &QCheckBox::clicked, this, &TSettingsPaperSize::scrapeSettings);
    connect(m_onlyLoginName, &TCheckBoxWrap::clicked, this, &TSettingsPaperSize::scrapeSettings);
    m_loading = false;
}

void TSettingsPaperSize::setupUi()
{
    setObjectName(QLatin1String(paperSizeContext));
    resize(338, 134);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new TGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    m_groupBoxOuter->setFocusPolicy(Qt::StrongFocus);
    auto *paper = new QVBoxLayout(m_groupBoxOuter);
    m_paperLetter = new QRadioButton(m_groupBoxOuter);
    m_paperLetter->setObjectName(QStringLiteral("paper_letter"));
    m_paperA4 = new QRadioButton(m_groupBoxOuter);
    m_paperA4->setObjectName(QStringLiteral("paper_a4"));
    m_endlessPage = new QCheckBox(m_groupBoxOuter);
    m_endlessPage->setObjectName(QStringLiteral("endlessPage"));
    paper->addWidget(m_paperLetter);
    paper->addWidget(m_paperA4);
    paper->addWidget(m_endlessPage);

    m_groupBox = new TGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *names = new QVBoxLayout(m_groupBox);
    m_onlyLoginName = new TCheckBoxWrap(m_groupBox);
    m_onlyLoginName->setObjectName(QStringLiteral("onlyLoginName"));
    names->addWidget(m_onlyLoginName, 0, Qt::AlignTop);
    outer->addWidget(m_groupBoxOuter);
    outer->addWidget(m_groupBox);
    // Must come after the widgets are made, since it sets a text on them without checking for
    // null.
    retranslate();
}

void TSettingsPaperSize::retranslate()
{
    setWindowTitle(TPaperSizeTexts::tr("Form"));
    m_groupBoxOuter->setTitle(TPaperSizeTexts::tr("Paper Size"));
    m_paperLetter->setText(TPaperSizeTexts::tr("Letter"));
    m_paperA4->setText(TPaperSizeTexts::tr("A4"));
    m_endlessPage->setText(TPaperSizeTexts::tr("Endless page"));
    m_groupBox->setTitle(TPaperSizeTexts::tr("User name formatting"));
    m_onlyLoginName->setText(TPaperSizeTexts::tr("Only print login name"));
}

void TSettingsPaperSize::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TSettingsPaperSize::setPaperName(const QString &name)
{
    // The rollback restores the earlier value of m_loading and not plain false, so a setter called
    // during another fill does not unlock the form early. The comparison below is case-sensitive:
    // "a4" selects Letter.
    const QScopedValueRollback<bool> guard(m_loading, true);
    if (name == QLatin1String(paperSizeA4))
        m_paperA4->setChecked(true);
    else
        m_paperLetter->setChecked(true);
}

void TSettingsPaperSize::setEndlessPage(bool endless)
{
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_endlessPage->setChecked(endless);
}

void TSettingsPaperSize::setOnlyLoginName(bool onlyLoginName)
{
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_onlyLoginName->setChecked(onlyLoginName);
}

bool TSettingsPaperSize::isOnlyLoginName() const
{
    return m_onlyLoginName->isChecked();
}

void TSettingsPaperSize::scrapeSettings()
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    // The two paper buttons share a parent and so exclude each other. If neither were checked, the
    // name would stay empty and still be passed on.
    QString paper;
    if (m_paperA4->isChecked())
        paper = QLatin1String(paperSizeA4);
    else if (m_paperLetter->isChecked())
        paper = QLatin1String(paperSizeLetter);
    settings->setReportPaper(paper);
    settings->setReportEndlessPage(m_endlessPage->isChecked());
    // Compared first, so that a click on another control does not raise databaseSettingsChanged
    // here while the login name choice is the same.
    if (settings->REPORTS_ONLY_LOGIN_NAME != m_onlyLoginName->isChecked()) {
        settings->REPORTS_ONLY_LOGIN_NAME = m_onlyLoginName->isChecked();
        settings->databaseSettingsChanged = true;
    }
}

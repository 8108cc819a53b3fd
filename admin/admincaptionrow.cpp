#include "admin/admincaptionrow.h"

#include "data/settings/programsettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr int captionRowHelpIconSize = 20;

} // namespace

TAdminCaptionRow::TAdminCaptionRow(QWidget *form, const char *layoutName)
    : m_layout(new QHBoxLayout), m_caption(new QLabel(form)), m_helpButton(new QToolButton(form))
{
    m_layout->setObjectName(QLatin1String(layoutName));
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    m_helpButton->setObjectName(QStringLiteral("btnHelp"));
    m_helpButton->setIconSize(QSize(captionRowHelpIconSize, captionRowHelpIconSize));
    m_helpButton->setProperty("style", QStringLiteral("btnTool"));
    m_helpButton->setVisible(TProgramSettings::instance()->showHelp());
    m_layout->addWidget(m_caption);
    m_layout->addStretch();
    m_layout->addWidget(m_helpButton);
}

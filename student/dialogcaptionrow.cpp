/*
 * Builds a dialog's heading row in code, caption first and help button last; the caption has no
 * text until setTexts() is called, which can be repeated after a change of language.
 */
#include "student/dialogcaptionrow.h"

#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr int captionHelpIconSize = 20;

} // namespace

TDialogCaptionRow::TDialogCaptionRow(QWidget *dialog)
    : m_caption(new QLabel(dialog)), m_help(new QToolButton(dialog))
{
    setObjectName(QStringLiteral("horizontalLayout_5"));
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    // Connection by name depends on this exact object name, set before the dialog connects its
    // slots: on_btnHelp_clicked() finds its button through "btnHelp".
    m_help->setObjectName(QStringLiteral("btnHelp"));
    m_help->setProperty("style", QStringLiteral("btnTool"));
    m_help->setIconSize(QSize(captionHelpIconSize, captionHelpIconSize));
    m_help->setVisible(TProgramSettings::instance()->showHelp());
    addWidget(m_caption);
    addStretch();
    addWidget(m_help);
}

void TDialogCaptionRow::setTexts(const QString &caption)
{
    m_caption->setText(caption);
    m_help->setToolTip(QCoreApplication::translate("TDialogCaptionRow", "Help"));
}

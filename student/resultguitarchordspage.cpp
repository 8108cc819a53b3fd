/*
 * Shows one or two guitar chord boxes in a column, each with an icon and a caption. The
 * constructor builds both boxes the same way and hands their parts to the member pointers; fill()
 * and setIcons() then only change what those widgets show, so one page serves result after result.
 * The correct box is refilled on each fill(), the student's only when it is to be shown.
 */
#include "student/resultguitarchordspage.h"

#include "drill/instruments/guitartab.h"
#include "student/resultpagewidgets.h"
#include "widgets/labelwidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TResultGuitarChordsPage::TResultGuitarChordsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageGuiSym"));
    auto *layout = new QVBoxLayout(this);
    // The last three parameters are references to member pointers, so one lambda can set the
    // members of both boxes. The icon and label names are also selectors in the result page's
    // style sheet and have to match it.
    auto addChordBox = [this, layout](const char *iconName, const char *labelName,
                                      const char *tabName, TLabelWidget *&icon, QLabel *&label,
                                      TGuitarTab *&tab) {
        auto *grid = new QGridLayout;
        icon = makeResultIcon(iconName, this);
        label = makeResultLabel(labelName, this);
        tab = new TGuitarTab(this);
        tab->setObjectName(QLatin1String(tabName));
        grid->addWidget(icon, 0, 0);
        grid->addWidget(label, 0, 1);
        grid->addWidget(tab, 1, 1);
        layout->addLayout(grid);
    };
    addChordBox("guitabCorrectIcon", "guitabCorrectLabel", "guitabCorrect", m_correctIcon,
                m_correctLabel, m_correct);
    addChordBox("guitabYourAnswerIcon", "guitabYourAnswerLabel", "guitabYourAnswer",
                m_yourAnswerIcon, m_yourAnswerLabel, m_yourAnswer);
}

void TResultGuitarChordsPage::fill(const QString &correctCaption, const QStringList &correctFrets,
                                   const QString &answerCaption, const QStringList &answerFrets,
                                   bool answerShown)
{
    m_correctLabel->setText(correctCaption);
    m_correct->setStrings(correctFrets);
    for (QWidget *answer : {static_cast<QWidget *>(m_yourAnswerIcon),
                            static_cast<QWidget *>(m_yourAnswerLabel),
                            static_cast<QWidget *>(m_yourAnswer)})
        answer->setVisible(answerShown);
    // While hidden, the student's box keeps its old caption and frets.
    if (answerShown) {
        m_yourAnswerLabel->setText(answerCaption);
        m_yourAnswer->setStrings(answerFrets);
    }
}

void TResultGuitarChordsPage::setIcons(const QString &correctImage, const QString &answerImage)
{
    m_correctIcon->setImageName(correctImage);
    m_yourAnswerIcon->setImageName(answerImage);
}

/*
 * Shows one score through the widgets of a designer form. setScore decides from the attempted
 * count and the detail setting which groups are visible and fills only those; it runs once from
 * the constructor, on later updates and again after a language change.
 */
#include "student/pages/scorewidget.h"

#include "core/base/numbertext.h"

#include "ui_scorewidget.h"

#include <QEvent>

TScoreWidget::TScoreWidget(bool showDetailed, bool small, QWidget *parent)
    : QFrame(parent), ui(new Ui::TScoreWidget), m_showDetailed(showDetailed)
{
    setObjectName(QStringLiteral("TScoreWidget"));
    ui->setupUi(this);
    setProperty("smallscore", small);
    // Must follow setupUi, which creates the labels, bars and layout that setScore uses.
    setScore(TDrillScore());
}

// Defined here because the header only declares the form class, and unique_ptr needs the complete
// type to delete it.
TScoreWidget::~TScoreWidget() = default;

void TScoreWidget::setHeading(const QString &heading)
{
    ui->scoreHeading->setText(heading);
}

void TScoreWidget::setScore(const TDrillScore &score)
{
    m_score = score;
    const bool attempted = score.attempted >= 1;
    const bool detailed = attempted && m_showDetailed;
    ui->noResultHeading->setVisible(!attempted);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->questionScoreHeading, ui->questionScoreLabel, ui->questionScoreBar,
             ui->questionScorePercentLabel})
        widget->setVisible(attempted);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->detailedScoreHeading, ui->detailedScoreLabel, ui->detailedScoreBar,
             ui->detailedScorePercentLabel})
        widget->setVisible(detailed);
    const QString countsFormat = QStringLiteral("%1/%2");
    // With nothing attempted the old texts stay in the hidden labels, and no percentage is asked
    // for.
    if (attempted) {
        ui->questionScoreBar->setPercent(score.percentCorrect());
        ui->questionScorePercentLabel->setText(formatPercent(score.percentCorrect()));
        ui->questionScoreLabel->setText(countsFormat.arg(score.correct).arg(score.attempted));
    }
    if (detailed) {
        ui->detailedScoreBar->setPercent(score.complexPercent());
        ui->detailedScorePercentLabel->setText(formatPercent(score.complexPercent()));
        ui->detailedScoreLabel->setText(
            countsFormat.arg(score.complexCorrect).arg(score.complexAttempted()));
    }
    // Applies the changed visibility at once, so a container that adjusts its size right
    // afterwards measures the new height.
    layout()->activate();
}

// The percentages in the new language's conventions.
void TScoreWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // setScore assigns its argument to m_score, so it gets a copy instead of a reference to that
    // same member.
    if (event->type() == QEvent::LanguageChange)
        setScore(TDrillScore(m_score));
}

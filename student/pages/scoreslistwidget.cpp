/*
 * Shows practice totals for a period in one overall frame and a scrolling column of level frames.
 * setLevels builds the frames and maps them by level number; refreshScores turns the period into
 * two dates, reads the totals per level and hands them to the mapped frames, adding up the overall
 * score on the way. Changing the period refreshes at once, while new levels or a new reference day
 * show their scores only after the next refresh.
 */
#include "student/pages/scoreslistwidget.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/practicedaystats.h"
#include "data/session/user.h"
#include "student/pages/scorewidget.h"

#include <QFrame>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

namespace {

// The order must match the Period values, because periodItems uses the value as the index. The
// macro only marks the texts for translation; tr() looks them up when the list is built.
const char *const periodNames[] = {
    QT_TRANSLATE_NOOP("TScoresListWidget", "All"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "Today"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "Yesterday"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "This week"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "Last week"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "Last 7 days"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "This month"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "Last month"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "This year"),
    QT_TRANSLATE_NOOP("TScoresListWidget", "Last year"),
};

// "All" reaches back to before any statistics were kept.
const QDate firstStatisticsDay(2000, 1, 1);
constexpr int weekDays = 7;
// The overall frame's score until the first refresh.
constexpr int placeholderCorrect = 25;
constexpr int placeholderAttempted = 100;

} // namespace

TScoresListWidget::TScoresListWidget(bool showDetailed, TAppSession *session, QWidget *parent)
    : QWidget(parent), m_showDetailed(showDetailed), m_session(session)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_overall = new TScoreWidget(showDetailed, false, this);
    m_overall->setObjectName(QStringLiteral("overallScore"));
    m_overall->setHeading(tr("Overall score"));
    TDrillScore placeholder;
    placeholder.attempted = placeholderAttempted;
    placeholder.correct = placeholderCorrect;
    m_overall->setScore(placeholder);
    layout->addWidget(m_overall);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    layout->addWidget(line);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area leaves the container's size alone, so this class sets it: refreshScores
    // adjusts it to the frames and resizeEvent gives it a minimum width.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea, QFrame { background: transparent; /* border: 1px dashed red; */ }"));
    m_container = new QFrame;
    m_container->setFrameShape(QFrame::NoFrame);
    auto *containerLayout = new QVBoxLayout(m_container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setWidget(m_container);
    layout->addWidget(m_scrollArea);
}

void TScoresListWidget::setLevels(const TIntTextList &levels)
{
    // Every frame, also those of repeated numbers that the map lost.
    for (TScoreWidget *frame :
         m_container->findChildren<TScoreWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Taken out of the layout by hand, because deleteLater removes the frame only once control
        // is back in the event loop.
        m_container->layout()->removeWidget(frame);
        frame->deleteLater();
    }
    m_levelFrames.clear();
    for (int i = 0; i < levels.size(); ++i) {
        auto *frame = new TScoreWidget(m_showDetailed, true, m_container);
        frame->setObjectName(QStringLiteral("level%1Score").arg(i));
        frame->setHeading(levels.at(i).text);
        m_container->layout()->addWidget(frame);
        m_levelFrames.insert(levels.at(i).value, frame);
    }
}

TIntTextList TScoresListWidget::periodItems()
{
    TIntTextList items;
    for (int period = All; period <= LastYear; ++period)
        items << TIntText(period, tr(periodNames[period]));
    return items;
}

void TScoresListWidget::periodDates(int period, const QDate &today, QDate &first, QDate &last)
{
    // Qt counts Monday as 1 and Sunday as 7: a Thursday gives 1 - 4, three days back, a Sunday six
    // days back and a Monday none.
    const QDate monday = today.addDays(Qt::Monday - today.dayOfWeek());
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // Both ends start as today, so a case sets only the end that differs.
    first = last = today;
    switch (period) {
    case All:
        first = firstStatisticsDay;
        break;
    case Today:
        break;
    case Yesterday:
        first = last = today.addDays(-1);
        break;
    case ThisWeek:
        first = monday;
        // The current week, like the current month and year below, runs to its last day, even when
        // that lies after today.
        last = monday.addDays(weekDays - 1);
        break;
    case LastWeek:
        first = monday.addDays(-weekDays);
        last = monday.addDays(-1);
        break;
    case Last7Days:
        // Today is one of the seven days: on the 10th, 1 - 7 goes back six days to the 4th.
        first = today.addDays(1 - weekDays);
        break;
    case ThisMonth:
        first = firstOfMonth;
        // One day before the first of the next month, which finds the month's length by itself: 1
        // February 2024 leads to 1 March and back to 29 February.
        last = firstOfMonth.addMonths(1).addDays(-1);
        break;
    case LastMonth:
        // addMonths crosses the year: in January 2024 this is 1 December 2023, and the last day
        // becomes 31 December 2023.
        first = firstOfMonth.addMonths(-1);
        last = firstOfMonth.addDays(-1);
        break;
    case ThisYear:
        first = QDate(today.year(), 1, 1);
        last = QDate(today.year(), 12, 31);
        break;
    case LastYear:
        first = QDate(today.year() - 1, 1, 1);
        last = QDate(today.year() - 1, 12, 31);
        break;
    default:
        first = last = QDate();
        break;
    }
}

void TScoresListWidget::setPeriod(TScoresListWidget::Period p)
{
    m_period = p;
    refreshScores();
}

void TScoresListWidget::refreshScores()
{
    // Without a session there is nothing to read from, and the frames keep what they show.
    if (!m_session)
        return;
    QDate first;
    QDate last;
    periodDates(m_period, m_today.isValid() ? m_today : QDate::currentDate(), first, last);
    const QSharedPointer<TUser> user = m_session->currentUser();
    TTaskResult result;
    TSqlQuery query(m_session->database());
    QMap<int, TDrillScore> totals;
    // A failed read leaves every frame as it was.
    if (!TPracticeDayStats::readLevelTotals(result, query, user ? user->USER_NUM : 0, first,
                                            last, totals))
        return;

    TDrillScore overall;
    // Starts with the listed levels and loses those that have totals. The rest are reset below;
    // otherwise a level practised last month would keep that score when the period changes to
    // today.
    QSet<int> pending;
    for (auto it = m_levelFrames.cbegin(); it != m_levelFrames.cend(); ++it)
        pending.insert(it.key());
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        pending.remove(it.key());
        // Null for a level that is not listed. The check comes before the overall sum, so that sum
        // always matches the frames shown.
        TScoreWidget *frame = m_levelFrames.value(it.key());
        if (!frame)
            continue;
        frame->setScore(it.value());
        overall += it.value();
    }
    for (int levelNum : qAsConst(pending)) {
        if (TScoreWidget *frame = m_levelFrames.value(levelNum))
            frame->setScore(TDrillScore());
    }
    m_overall->setScore(overall);
    // Filling the scores shows or hides parts of the frames, so the container has to take its new
    // height here.
    m_container->adjustSize();
}

// Reserves the scroll bar's width whether or not the bar is showing, so that it does not cover the
// frames: a width of 300 and a bar of 16 give the container at least 284. Changes of height alone
// are ignored.
void TScoresListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bar's own width is not settled while it was never shown.
    if (event->size().width() != event->oldSize().width())
        m_container->setMinimumWidth(event->size().width()
                                     - m_scrollArea->verticalScrollBar()->sizeHint().width());
}

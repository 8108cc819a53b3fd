#ifndef STUDENT_PAGES_SCORESLISTWIDGET_H
#define STUDENT_PAGES_SCORESLISTWIDGET_H

#include "core/base/inttextlist.h"

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QFrame;
class QScrollArea;
class TAppSession;
class TScoreWidget;

// The current user's practice scores over a chosen period: an overall score
// frame on top and, in a scroll area below it, one small score frame per
// listed level, each adding up the user's daily statistics of that level.
// Statistics of levels not listed count nowhere. The page that embeds the
// panel lists the levels, chooses the period and refreshes the scores when
// results may have changed.
class TScoresListWidget : public QWidget
{
    Q_OBJECT

public:
    enum Period {
        All = 0,
        Today = 1,
        Yesterday = 2,
        ThisWeek = 3,
        LastWeek = 4,
        Last7Days = 5,
        ThisMonth = 6,
        LastMonth = 7,
        ThisYear = 8,
        LastYear = 9
    };
    Q_ENUM(Period)

    // The session is not owned.
    TScoresListWidget(bool showDetailed, TAppSession *session, QWidget *parent = nullptr);

    // (LEVEL_DEF_NUM, level name) pairs, one frame each in list order; a
    // repeated number is scored in its last frame only.
    void setLevels(const TIntTextList &levels);
    // The ten periods with their names, in value order, for a chooser.
    static TIntTextList periodItems();
    // The first and last day of a period counted from today (weeks run from
    // Monday to Sunday); an unknown period gives invalid days.
    static void periodDates(int period, const QDate &today, QDate &first, QDate &last);
    // The day the periods are counted from; an invalid day, the default,
    // follows the clock.
    void setToday(const QDate &today) { m_today = today; }

public slots:
    void refreshScores();
    void setPeriod(TScoresListWidget::Period p);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const bool m_showDetailed;
    TAppSession *m_session;
    int m_period = All;
    QDate m_today;
    QMap<int, QPointer<TScoreWidget>> m_levelFrames;
    QPointer<TScoreWidget> m_overall;
    QPointer<QFrame> m_container;
    QPointer<QScrollArea> m_scrollArea;
};

#endif // STUDENT_PAGES_SCORESLISTWIDGET_H

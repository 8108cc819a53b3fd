#ifndef REPORTS_TESTENTRYGRID_H
#define REPORTS_TESTENTRYGRID_H

#include "student/pages/reportgrid.h"

#include <QList>
#include <QString>

// A test's results per entry under the end-of-test percentages: a row per
// entry (topic and syllabus, level, questions, time taken and the scores
// the test's score display shows) over the totals of them all. The rows
// are the test-entry report that openReport ran into the grid's query.
class TTestEntryGrid : public TReportGrid
{
    Q_OBJECT

public:
    explicit TTestEntryGrid(QWidget *parent = nullptr);
    ~TTestEntryGrid() override;

    // Columns of SCORE_DISPLAY 1 (question and detailed scores) or 2 (the
    // detailed score only); any other value keeps the columns there are.
    void setScoreDisplay(int scoreDisplay);
    // The rows and totals of the report in the query, which it lets go of.
    void fill(int scoreDisplay);

    // Tests whose syllabus, level and topic names are shown translated.
    QList<int> translatedCourses;
    // The totals as the grid shows them: the percentages with two decimals.
    QString questionPercentText;
    QString detailedPercentText;
    // The same percentages as numbers, rounded to hundredths.
    double questionPercent = 0.0;
    double detailedPercent = 0.0;
    QString totalQuestionsText;

private:
    int m_questionScoreColumn = -1;
    int m_questionMarksColumn = -1;
    int m_questionPercentColumn = -1;
    int m_detailedScoreColumn = -1;
    // The score shown alone, headed "Score", counts questions: the parts of
    // the detailed score are of each topic's kind (beats, notes, chords)
    // and do not add up across entries.
    bool m_plainScore = false;
    int m_detailedMarksColumn = -1;
    int m_detailedPercentColumn = -1;
};

#endif // REPORTS_TESTENTRYGRID_H

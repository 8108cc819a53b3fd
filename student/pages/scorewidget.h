#ifndef STUDENT_PAGES_SCOREWIDGET_H
#define STUDENT_PAGES_SCOREWIDGET_H

#include "data/topics/drillscore.h"

#include <QFrame>

#include <memory>

namespace Ui {
class TScoreWidget;
}

// One score frame of the score list: a heading, then the question score
// (correct answers of the questions attempted) as counts, a bar and a
// percentage, and, when the frame shows details, the same for the complex
// answer parts; "NOT ATTEMPTED" in their place while nothing was tried. The
// "smallscore" property selects the smaller look of the style sheet.
class TScoreWidget : public QFrame
{
    Q_OBJECT

public:
    TScoreWidget(bool showDetailed, bool small, QWidget *parent = nullptr);
    ~TScoreWidget() override;

    void setHeading(const QString &heading);
    void setScore(const TDrillScore &score);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TScoreWidget> ui;
    // The score shown, written again after a language change.
    TDrillScore m_score;
    const bool m_showDetailed;
};

#endif // STUDENT_PAGES_SCOREWIDGET_H

#ifndef STUDENT_DPOLRHYINFOWIDGET_H
#define STUDENT_DPOLRHYINFOWIDGET_H

#include <QFrame>

#include <memory>

namespace Ui {
class TDPolRhyInfo;
}

// The polyrhythm browser of a lesson page: the catalogue's patterns, the
// selected one as a two-staff score for the right and left hand, and Play,
// which sounds the hands as two percussion sounds, the pattern repeated as
// often as the student asks. Note-value markup in the pattern names reads
// in the lesson's naming style.
class TDPolRhyInfoWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TDPolRhyInfoWidget(int nameStyle, QWidget *parent = nullptr);
    ~TDPolRhyInfoWidget() override;

private slots:
    void on_patterns_currentRowChanged(int row);
    void on_playControls_playClicked();

private:
    // Percussion settings and hand names for a score of the two hands.
    void prepareHands();

    std::unique_ptr<Ui::TDPolRhyInfo> ui;
};

#endif // STUDENT_DPOLRHYINFOWIDGET_H

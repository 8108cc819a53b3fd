#ifndef ADMIN_COURSES_ADMINCOURSEDRILLPERCENTAGEFORM_H
#define ADMIN_COURSES_ADMINCOURSEDRILLPERCENTAGEFORM_H

#include "core/korvelform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TCourse;
class TCourseEntry;
class TCourseEntryDrill;

// The dialog in which a teacher sets the score bands of a drill entry: the
// two thresholds that split a score into moving backwards, remaining and
// moving forward, and the next activities each band offers. Every close
// stores the bands into the entry's drill part in memory, or is refused
// with the reason while they are not usable; the entries page saves them.
class TAdminCourseDrillPercentageForm : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TAdminCourseDrillPercentageForm(QWidget *parent);

    // Loads the bands of the entry's drill part; nothing without one.
    void setCourseEntry(TCourse *course, TCourseEntry *entry);

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();

private:
    void buildWidgets();
    TCourseEntryDrill *drill() const;
    // The action boxes by band and action, as the drill part orders them.
    QCheckBox *actionBox(int band, int action) const;

    TCourse *course = nullptr;
    TCourseEntry *entry = nullptr;

    QLabel *windowCaption;
    QToolButton *btnHelp;
    QGroupBox *groupBackward;
    QGroupBox *groupStationary;
    QGroupBox *groupForwards;
    QLabel *label_4;
    QLabel *label_5;
    QLabel *label_6;
    QLabel *label_2;
    QLabel *label_8;
    QSpinBox *backPercentage;
    QSpinBox *forwardPercentage;
    QCheckBox *backRepeatDrills;
    QCheckBox *backLessons;
    QCheckBox *backContinue;
    QCheckBox *stationaryRepeatDrills;
    QCheckBox *stationaryLessons;
    QCheckBox *stationaryContinue;
    QCheckBox *forwardRepeatDrills;
    QCheckBox *forwardLessons;
    QCheckBox *forwardContinue;
    QCheckBox *resetQuestions;
};

#endif // ADMIN_COURSES_ADMINCOURSEDRILLPERCENTAGEFORM_H

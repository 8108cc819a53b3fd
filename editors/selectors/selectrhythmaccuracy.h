#ifndef EDITORS_SELECTORS_SELECTRHYTHMACCURACY_H
#define EDITORS_SELECTORS_SELECTRHYTHMACCURACY_H

#include <QGroupBox>

#include <memory>

namespace Ui {
class formSelectRhythmAccuracy;
}

// The box in which a teacher chooses how far a tapped note may lie from its
// time and still count: an item per TTapEnums::TRhyTap_Accuracy, worded
// with the rhythm names the program settings ask for when it is built.
class TSelectRhythmAccuracy : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSelectRhythmAccuracy(QWidget *parent = nullptr);
    ~TSelectRhythmAccuracy() override;

    // An accuracy outside the items leaves none current.
    void setAccuracy(int accuracy);
    // -1 when no item is current.
    int accuracy() const;

private:
    std::unique_ptr<Ui::formSelectRhythmAccuracy> ui;
};

#endif // EDITORS_SELECTORS_SELECTRHYTHMACCURACY_H

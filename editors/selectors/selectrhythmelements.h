#ifndef EDITORS_SELECTORS_SELECTRHYTHMELEMENTS_H
#define EDITORS_SELECTORS_SELECTRHYTHMELEMENTS_H

#include <QList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;

namespace Ui {
class formSelectRhythmElements;
}

// The check boxes with which the rhythm element level editors choose the
// one-beat elements a level uses, each beside its picture, simple-time
// elements on one tab and compound-time elements on the other. Unless the
// coupling is switched off, the quaver triplet (7) and three quavers (10)
// exclude each other whenever a box is clicked. The pictures are loaded on
// the first show, in double resolution on a dense screen.
class TSelectRhythmElements : public QWidget
{
    Q_OBJECT

public:
    static constexpr int tripletElement = 7;
    static constexpr int threeQuaversElement = 10;

    explicit TSelectRhythmElements(QWidget *parent = nullptr);
    ~TSelectRhythmElements() override;

    // Elements outside 0..50 are ignored; no coupling and no signal follow.
    void setChecked(int element, bool checked);
    bool isChecked(int element) const;
    void setNoTripletCoupling(bool off);
    int simpleCheckedCount() const;
    int compoundCheckedCount() const;

    QCheckBox *elementBox(int element) const;
    QLabel *elementLabel(int element) const;

signals:
    // After every click on a box, checking or clearing.
    void customElementClicked(int element);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void elementClicked();

private:
    void applyTripletCoupling();
    int checkedCount(bool simple) const;

    std::unique_ptr<Ui::formSelectRhythmElements> ui;
    QList<QCheckBox *> m_boxes;
    QList<QLabel *> m_labels;
    bool m_noTripletCoupling = false;
    bool m_imagesLoaded = false;
};

#endif // EDITORS_SELECTORS_SELECTRHYTHMELEMENTS_H

#ifndef EDITORS_SELECTORS_SELECTRHYTHMELEMENTSBTN_H
#define EDITORS_SELECTORS_SELECTRHYTHMELEMENTSBTN_H

#include "widgets/buttongroup.h"

#include <QWidget>

#include <memory>

namespace Ui {
class formSelectRhythmElementsBtn;
}

// The answer pad of the rhythm element drills: one picture button per
// element, simple-time elements on one page and compound-time elements on
// the other, of which at most one is checked.
class TSelectRhythmElementsBtn : public QWidget
{
    Q_OBJECT

public:
    explicit TSelectRhythmElementsBtn(QWidget *parent = nullptr);
    ~TSelectRhythmElementsBtn() override;

    // Shows the simple-time page, or the compound-time one.
    void setSimple(bool simple);
    // Unknown elements are ignored.
    void setChecked(int element);
    void uncheckAll();
    void setElementEnabled(int element, bool enabled);

    QAbstractButton *elementButton(int element) const;
    bool isSimpleShown() const;

signals:
    void elementClicked(int element);

private:
    std::unique_ptr<Ui::formSelectRhythmElementsBtn> ui;
    TButtonGroup m_buttons;
};

#endif // EDITORS_SELECTORS_SELECTRHYTHMELEMENTSBTN_H
